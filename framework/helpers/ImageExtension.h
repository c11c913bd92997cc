#pragma once
// The grey look of images: a material of the grey shader with "_IsGray" at -1.
#include <memory>

#include "engine/ui/Graphic.h"

class ImageExtension {
public:
    static inline std::shared_ptr<engine::ui::Shader> m_grayShader;
    static constexpr const char* kGrayShaderName = "UI/ImageGreyShader";
    // The quest hint's shimmer (the "TaskTips" object's first image carries it).
    static constexpr const char* kShimmerShaderName = "UI/CustomShimmer";

    // The grey shader, looked up once and kept.
    static std::shared_ptr<engine::ui::Shader> GrayShader();
    static void SetGray(engine::ui::Image* image);
    // Drops the image's own material: it draws with the default one again.
    static void SetNormal(engine::ui::Image* image);
};
