#pragma once
// Sprites as template fields: "name", or {"name", "texture", "size": [w, h]} (the form an
// image's own sprite takes).
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

template <>
struct FieldCodec<ui::Sprite> {
    static bool Read(const nlohmann::json& v, ui::Sprite& out, FieldContext&, std::string& err) {
        if (v.is_string()) {
            out = ui::Sprite(v.get<std::string>());
            return true;
        }
        if (!v.is_object()) {
            err = "expected a sprite name or {name, texture}";
            return false;
        }
        out = ui::Sprite(v.value("name", std::string()), v.value("texture", std::string()));
        if (v.contains("size")) return ReadFloats(v["size"], &out.size.x, 2, err);
        return true;
    }
};

}  // namespace engine
