#include "framework/ui/UIMgrLoader.h"

#include "framework/resources/BundlePanelLoader.h"

#include "engine/ui/SkeletonGraphic.h"
#include "framework/startup/GameConfig.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UiSeams.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiTypes.h"
#include "framework/ui/AutoHide.h"
#include "framework/ui/AutoHide_Alpha.h"
#include "framework/ui/AutoRandAnimat.h"
#include "framework/ui/AutoShow.h"
#include "framework/ui/ButtonClick.h"
#include "framework/ui/ComAnima_UI.h"
#include "framework/ui/ComButton.h"
#include "framework/ui/FllowUI.h"
#include "framework/ui/GoldOrJewel.h"
#include "framework/helpers/ImageExtension.h"
#include "framework/ui/IphoneXCutRact.h"
#include "framework/ui/IphoneXSetting.h"
#include "framework/ui/LookAtCamera.h"
#include "framework/ui/RotateSelf.h"
#include "framework/ui/ScreenAdita.h"
#include "framework/ui/SpineHelp_SkeletonGraphic.h"
#include "framework/ui/TextFade.h"
#include "framework/helpers/TransformExtension.h"
#include "framework/ui/UIMgr.h"

using engine::ComponentRegistry;

void UIMgrLoader::RegisterUiTypes() {
    engine::ui::RegisterUiComponentTypes();
    engine::ui::Shader::Register(ImageExtension::kGrayShaderName);
    auto& r = ComponentRegistry::Get();
    r.Register<Vantor::UIMgr>("UIMgr")
        .Field("PreLoadPanelName", &Vantor::UIMgr::PreLoadPanelName)
        .Field("WorldToScreenTrans", &Vantor::UIMgr::WorldToScreenTrans)
        .Field("BottomTrans", &Vantor::UIMgr::BottomTrans)
        .Field("ViewTrans", &Vantor::UIMgr::ViewTrans)
        .Field("DialogTrans", &Vantor::UIMgr::DialogTrans)
        .Field("FrontTrans", &Vantor::UIMgr::FrontTrans)
        .Field("GuideTrans", &Vantor::UIMgr::GuideTrans)
        .Field("TipsTrans", &Vantor::UIMgr::TipsTrans)
        .Field("DesignObj", &Vantor::UIMgr::DesignObj)
        .Field("uiCamera", &Vantor::UIMgr::uiCamera)
        .Field("uiCameraTrans", &Vantor::UIMgr::uiCameraTrans);
    r.Register<Vantor::ScreenAdita>("ScreenAdita")
        .Field("BaseResolution", &Vantor::ScreenAdita::BaseResolution)
        .Field("MatchWidth", &Vantor::ScreenAdita::MatchWidth)
        .Field("MatchHeight", &Vantor::ScreenAdita::MatchHeight);
    r.Register<ComButton>("ComButton")
        .Field("m_MaxLevSprite", &ComButton::m_MaxLevSprite)
        .Field("m_IsLinking", &ComButton::m_IsLinking)
        .Field("durationThreshold", &ComButton::durationThreshold);
    r.Register<ButtonClick>("ButtonClick").Field("TimeInterval", &ButtonClick::TimeInterval);
    r.Register<GoldOrJewel>("GoldOrJewel");
    r.Register<TextFade>("TextFade").Field("useEffect", &TextFade::useEffect).Field("effectDistance", &TextFade::effectDistance);
    r.Register<AutoHide>("AutoHide").Field("hideTime", &AutoHide::hideTime);
    r.Register<AutoHide_Alpha>("AutoHide_Alpha").Field("hideTime", &AutoHide_Alpha::hideTime);
    r.Register<AutoShow>("AutoShow").Field("hideTime", &AutoShow::hideTime);
    r.Register<AutoRandAnimat>("AutoRandAnimat").Field("clipName", &AutoRandAnimat::clipName);
    r.Register<LookAtCamera>("LookAtCamera");
    r.Register<Vantor::RotateSelf>("RotateSelf")
        .Field("DirVector3", &Vantor::RotateSelf::DirVector3)
        .Field("RoateSpeed", &Vantor::RotateSelf::RoateSpeed);
    r.Register<FllowUI>("FllowUI").Field("fllowTran", &FllowUI::fllowTran).Field("fllowType", &FllowUI::fllowType);
    r.Register<SpineHelp_SkeletonGraphic>("SpineHelp_SkeletonGraphic")
        .Field("spineAssetBundleName", &SpineHelp_SkeletonGraphic::spineAssetBundleName)
        .Field("spineAssetName", &SpineHelp_SkeletonGraphic::spineAssetName)
        .Field("autoLoadSpine", &SpineHelp_SkeletonGraphic::autoLoadSpine);
    r.Register<IphoneXCutRact>("IphoneXCutRact");
    r.Register<IphoneXSetting>("IphoneXSetting");
    r.Register<Mq::ComAnima_UI>("ComAnima_UI")
        .Field("followParent", &Mq::ComAnima_UI::followParent)
        .Field("type", &Mq::ComAnima_UI::type);

    engine::ui::UiDriver::SetGreyShaderName(ImageExtension::kGrayShaderName);
    engine::ui::UiDriver::SetLookReader("ComButton", [](engine::GameObject* w, engine::ui::WidgetLook& look) {
        if (auto* b = w->GetComponent<ComButton>()) look.state = ComButton::StateName(b->imgState);
    });
}

void UIMgrLoader::Init() {
    RegisterUiTypes();
    // Templates the panel factory does not build come from the asset bundles.
    Vantor::UIMgr::SetPanelLoader(std::make_shared<BundlePanelLoader>());
    // The skeleton views' data comes from the bundles too, in the bundle load mode.
    if (!UiSeams::LoadSkeletonDataAsset)
        UiSeams::LoadSkeletonDataAsset = [](const std::string& ab, const std::string& asset)
            -> std::shared_ptr<const engine::ui::SkeletonDataAsset> {
            auto data = ResMgr::Inst()->LoadAsset<engine::SkeletonData>(ab, asset);
            if (!data) return nullptr;
            return engine::ui::SkeletonDataAsset::FromJson(asset, data->json);
        };
    if (!UiSeams::IsBundleLoadMode)
        UiSeams::IsBundleLoadMode = [] {
            return Vantor::GameConfig::GameSetting()->assetLoadMode != Vantor::AssetLoadMode::EditorMode;
        };
    engine::World& world = engine::World::Get();
    if (world.Find("UIRoot")) {
        Vantor::UIMgr::Inst()->Init();
        return;
    }
    const std::string path = std::string("ModulesAssets/") + "UIRoot";
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("The built-in resource '" + path + "' couldn't be loaded");
        return;
    }
    engine::Template tmpl = engine::SceneLoader::ParseTemplate(*text, path);
    engine::GameObject* root = tmpl ? engine::SceneLoader::Instantiate(tmpl) : nullptr;
    if (!root) return;
    root->setName("UIRoot");
    TransformExtension::Identity(root->transform());
    if (auto* mgr = root->GetComponent<Vantor::UIMgr>()) mgr->Init();
    else engine::Log::Error("The UI root has no UIMgr component");
}
