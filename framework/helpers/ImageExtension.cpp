#include "framework/helpers/ImageExtension.h"

#include "engine/Log.h"

using engine::Log;

std::shared_ptr<engine::ui::Shader> ImageExtension::GrayShader() {
    if (!m_grayShader) m_grayShader = engine::ui::Shader::Find(kGrayShaderName);
    return m_grayShader;
}

void ImageExtension::SetGray(engine::ui::Image* image) {
    if (!image) {
        Log::Error("图片丢失！");
        return;
    }
    auto shader = GrayShader();
    if (!shader) {
        Log::Error("找不到置灰材质");
        return;
    }
    if (image->material()->shader() != shader) image->setMaterial(std::make_shared<engine::ui::Material>(shader));
    auto m = image->material();
    if (m->GetInt("_IsGray") != -1) {
        m->SetInt("_IsGray", -1);
        image->RecalculateMasking();
    }
}

void ImageExtension::SetNormal(engine::ui::Image* image) {
    if (!image) {
        Log::Error("图片丢失！");
        return;
    }
    image->setMaterial(nullptr);
}
