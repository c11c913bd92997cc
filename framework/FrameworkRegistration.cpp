/*
 * Registers the framework's component types, then its service providers and the resources it loads
 * by name. Most managers register themselves through a static Register, while the UI components
 * are described field by field in a helper. The helper also connects the UI driver to the grey
 * shader and to the state of ComButton.
 */
#include "framework/FrameworkRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/SpriteField.h"
#include "engine/ui/UiTypes.h"
#include "framework/audio/AudioMgr.h"
#include "framework/helpers/ImageExtension.h"
#include "framework/loading/GameLoadingMgr.h"
#include "framework/loading/JumpSceneMgr.h"
#include "framework/pool/AutoDespawn.h"
#include "framework/pool/PoolMgr.h"
#include "framework/startup/GameEntry.h"
#include "framework/taps/CameraSetting.h"
#include "framework/taps/ClickRayMgr.h"
#include "framework/taps/ScreenToWorldMgr.h"
#include "framework/taps/TapHandlers.h"
#include "framework/ui/AutoHide.h"
#include "framework/ui/AutoHide_Alpha.h"
#include "framework/ui/AutoRandAnimat.h"
#include "framework/ui/AutoSetFont.h"
#include "framework/ui/LanguageText.h"
#include "framework/ui/AutoShow.h"
#include "framework/ui/ButtonClick.h"
#include "framework/ui/ComAnima_UI.h"
#include "framework/ui/ComButton.h"
#include "framework/ui/FllowUI.h"
#include "framework/ui/GoldOrJewel.h"
#include "framework/ui/IScreenServices.h"
#include "framework/ui/IphoneXCutRact.h"
#include "framework/ui/IphoneXSetting.h"
#include "framework/ui/LookAtCamera.h"
#include "framework/ui/RotateSelf.h"
#include "framework/ui/ScreenAdita.h"
#include "framework/ui/SpineHelp_SkeletonGraphic.h"
#include "framework/resources/ResourceCatalog.h"
#include "framework/topup/TopUpMgr.h"
#include "framework/ui/TextFade.h"
#include "framework/ui/UIMgr.h"

using engine::ComponentRegistry;

namespace {

// The UI component types the root and panel templates name; also the grey and shimmer shaders and the UI
// driver's button-look reader.
void RegisterUiComponents() {
    engine::ui::RegisterUiComponentTypes();
    // The same constant is handed to the UI driver further down, so the registered shader and the
    // one the driver asks for cannot drift apart.
    engine::ui::Shader::Register(ImageExtension::kGrayShaderName);
    engine::ui::Shader::Register(ImageExtension::kShimmerShaderName);
    auto& r = ComponentRegistry::Get();
    // The registered name leaves out the namespace, as it does for the other namespaced types
    // here, so templates write the bare name.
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
    // imgState is not among the fields; a template supplies the sprites and settings here, while
    // the state is read later by the look reader.
    r.Register<ComButton>("ComButton")
        .Field("m_NormalSprite", &ComButton::m_NormalSprite)
        .Field("m_orangSprite", &ComButton::m_orangSprite)
        .Field("m_GraySprite", &ComButton::m_GraySprite)
        .Field("m_MaxLevSprite", &ComButton::m_MaxLevSprite)
        .Field("m_IsLinking", &ComButton::m_IsLinking)
        .Field("durationThreshold", &ComButton::durationThreshold);
    r.Register<ButtonClick>("ButtonClick").Field("TimeInterval", &ButtonClick::TimeInterval);
    // A type registered without fields can still be placed by a template, but this registration
    // gives the template nothing to set on it.
    r.Register<GoldOrJewel>("GoldOrJewel");
    r.Register<TextFade>("TextFade").Field("useEffect", &TextFade::useEffect).Field("effectDistance", &TextFade::effectDistance);
    r.Register<AutoHide>("AutoHide").Field("hideTime", &AutoHide::hideTime);
    r.Register<AutoHide_Alpha>("AutoHide_Alpha").Field("hideTime", &AutoHide_Alpha::hideTime);
    // The key is hideTime here too, as for the two hiding components, so a template for AutoShow
    // must use that word.
    r.Register<AutoShow>("AutoShow").Field("hideTime", &AutoShow::hideTime);
    r.Register<AutoRandAnimat>("AutoRandAnimat").Field("clipName", &AutoRandAnimat::clipName);
    r.Register<LookAtCamera>("LookAtCamera");
    r.Register<Vantor::RotateSelf>("RotateSelf")
        .Field("DirVector3", &Vantor::RotateSelf::DirVector3)
        .Field("RoateSpeed", &Vantor::RotateSelf::RoateSpeed);
    // The keys repeat the members' spelling letter for letter, and templates have to match it.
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
    // The driver gets the button state through this callback, so it needs no knowledge of
    // ComButton itself. The lambda captures nothing and can therefore be kept after this function
    // returns.
    engine::ui::UiDriver::SetLookReader("ComButton", [](engine::GameObject* w, engine::ui::WidgetLook& look) {
        // A widget without a ComButton leaves the look untouched.
        if (auto* b = w->GetComponent<ComButton>()) look.state = ComButton::StateName(b->imgState);
    });
}

}  // namespace

namespace Vantor {

void RegisterFramework() {
    GameEntry::Register();
    GameLoadingMgr::Register();
    JumpSceneMgr::Register();
    PoolMgr::Register();
    AutoDespawn::Register();
    AudioMgr::Register();
    AutoSetFont::Register();
    LanguageText::Register();
    ClickRayMgr::Register();
    CameraSetting::Register();
    ScreenToWorldMgr::Register();
    // This type has no Register call of its own here, so its single field is described in place.
    ComponentRegistry::Get().Register<TapTargetStub>("TapTargetStub").Field("kind", &TapTargetStub::kind);
    RegisterUiComponents();
    // Real providers, served through the same slots a test double may take.
    Served<IScreenServices>::Install(&GlobalMethodScreenServices::Get());
    // The address of the object is handed over, not a copy, so that object has to live as long as
    // it is served.
    Served<ISkeletonDataSource>::Install(&BundleSkeletonDataSource::Get());
    // The sounds (every named effect's clip, each mall's music and the battle's) and the
    // floating top-up button the framework loads.
    ResourceCatalog::Declare("framework", [](ResourceCatalog::List& out) {
        // Walks the effect values upwards from 0 and stops at the first one without a clip name.
        // If 0, 1 and 2 have names and 3 gives null, three clips are declared. The named values
        // must therefore follow one another without a gap, or the clips after it are left out, and
        // EffClipName must return null past the last one, or the loop would not end.
        for (int v = 0;; ++v)
            if (const char* clip = AudioMgr::EffClipName(static_cast<MusicEffType>(v))) out.push_back(ResourceName::Audio(clip));
            else break;
        // Unlike the effects, the music is listed by hand, so a new track has to be added here to
        // be declared.
        for (const char* music : {"BG0", "BG1", "battle_bgm"}) out.push_back(ResourceName::Audio(music));
        // Taking the name from TopUpMgr keeps the declared template the same as its constant.
        out.push_back(ResourceName::Template(TopUpMgr::kTopUpBtnName));
    });
}

}  // namespace Vantor
