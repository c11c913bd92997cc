/*
 * Fills the shared component registry with the UI types, tying the type and field names found in
 * JSON data to C++ classes and their members. Register starts a chain for one type: Field binds a
 * key straight to a member, while Custom hands the JSON value to a lambda that checks it and
 * applies it by hand. A Custom reader returns true once the value is applied and false when it is
 * refused, with err carrying the message. The quoted names are the data format, so renaming one
 * breaks the files that use it.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"

namespace engine::ui {

void RegisterUiComponentTypes() {
    auto& r = ComponentRegistry::Get();
    r.Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("planeDistance", &Canvas::planeDistance);
    r.Register<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
    r.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // The Custom readers cast the Component without checking its type, so each must stay in the
    // chain of the type it casts to.
    r.Register<Image>("Image")
        .Field<Color>("color", &Image::color)
        .Field<bool>("raycastTarget", &Image::raycastTarget)
        .Custom("sprite",
                [](Component& c, const nlohmann::json& v, FieldContext&, std::string& err) {
                    // "name" or {"name", "texture", "size": [w, h]}
                    auto& img = static_cast<Image&>(c);
                    // The short form names the sprite alone and replaces the whole Sprite value,
                    // so no size set earlier carries over.
                    if (v.is_string()) {
                        img.sprite = Sprite(v.get<std::string>());
                        return true;
                    }
                    // Numbers, arrays and null are refused here, before the image is touched.
                    if (!v.is_object()) {
                        err = "expected a sprite name or {name, texture}";
                        return false;
                    }
                    // Both keys are optional, a missing one reading as an empty string. With
                    // {"name": "star", "texture": "icons", "size": [64, 32]} the two names build
                    // the sprite, then size.x becomes 64 and size.y 32.
                    img.sprite = Sprite(v.value("name", std::string()), v.value("texture", std::string()));
                    // Has to follow the assignment above, which would otherwise overwrite the
                    // size. ReadFloats gets the address of x and a count of 2, so y must sit
                    // directly after x. A size that fails to read reports an error but leaves the
                    // new sprite in place.
                    if (v.contains("size")) ReadFloats(v["size"], &img.sprite.size.x, 2, err);
                    return err.empty();
                })
        .Custom("fillAmount", [](Component& c, const nlohmann::json& v, FieldContext&, std::string& err) {
            if (!v.is_number()) {
                err = "expected a number";
                return false;
            }
            // Set through the setter, not bound as a plain member, so a loaded value takes the
            // same path as one set by code.
            static_cast<Image&>(c).setFillAmount(v.get<float>());
            return true;
        })
        // An own material: {"shader": NAME}; a shader the build does not have is refused.
        .Custom("material", [](Component& c, const nlohmann::json& v, FieldContext&, std::string& err) {
            // The checks run left to right, so "shader" is read only from an object that has it as
            // a string. A wrong shape and an unknown shader name both end as null and share one
            // error.
            auto shader = v.is_object() && v.contains("shader") && v["shader"].is_string()
                              ? Shader::Find(v["shader"].get<std::string>())
                              : nullptr;
            if (!shader) {
                err = "expected {\"shader\": NAME} of a registered shader";
                return false;
            }
            // Each image gets a Material of its own, so a property changed on one does not show on
            // other images using the same shader.
            static_cast<Image&>(c).setMaterial(std::make_shared<Material>(shader));
            return true;
        });
    r.Register<Text>("Text")
        .Field("text", &Text::text)
        .Field<Color>("color", &Text::color)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field<bool>("raycastTarget", &Text::raycastTarget);
    r.Register<Button>("Button").Custom("interactable",
                                        [](Component& c, const nlohmann::json& v, FieldContext&, std::string& err) {
                                            // Only JSON true and false pass; 0, 1 and "true" are
                                            // refused and leave the button as it was.
                                            if (!v.is_boolean()) {
                                                err = "expected true or false";
                                                return false;
                                            }
                                            static_cast<Button&>(c).setInteractable(v.get<bool>());
                                            return true;
                                        });
    r.Register<Toggle>("Toggle")
        .Field("graphic", &Toggle::graphic)
        .Custom("isOn",
                [](Component& c, const nlohmann::json& v, FieldContext&, std::string& err) {
                    if (!v.is_boolean()) {
                        err = "expected true or false";
                        return false;
                    }
                    // Sets the starting state without the change event, so loading a file does not
                    // run handlers as if a player had tapped.
                    static_cast<Toggle&>(c).SetIsOnWithoutNotify(v.get<bool>());
                    return true;
                })
        .Custom("group", [](Component& c, const nlohmann::json& v, FieldContext& ctx, std::string& err) {
            Handle<ToggleGroup> g;
            // The codec turns the JSON value into a handle with the help of ctx and fills err
            // itself; on failure the toggle keeps its current group. setGroup then takes the plain
            // pointer from the local handle.
            if (!FieldCodec<Handle<ToggleGroup>>::Read(v, g, ctx, err)) return false;
            static_cast<Toggle&>(c).setGroup(g.get());
            return true;
        });
    r.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    r.Register<InputField>("InputField")
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder);
    r.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical);
    r.Register<GridLayoutGroup>("GridLayoutGroup")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup").Field<float>("spacing", &HorizontalLayoutGroup::spacing);
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup").Field<float>("spacing", &VerticalLayoutGroup::spacing);
    r.Register<SkeletonGraphic>("SkeletonGraphic")
        .Field("startingAnimation", &SkeletonGraphic::startingAnimation)
        .Field("startingLoop", &SkeletonGraphic::startingLoop);
    // Registered by name alone: data can ask for the component but has no fields to set on it
    // here.
    r.Register<UIParticleSystem>("UIParticleSystem");
}

}  // namespace engine::ui
