/*
 * Sets up the panel system in two steps: it installs the bundle loader as the source of panel
 * templates, then makes sure a UI root exists and starts its manager. A root already in the world
 * is reused. Otherwise one is built from the built-in text resource, parsed, instantiated and
 * started through its UIMgr component. A failure while building leaves the manager unstarted and
 * returns normally, so the caller gets no result to check.
 */
#include "framework/ui/UIMgrLoader.h"

#include "framework/resources/BundlePanelLoader.h"

#include "engine/ui/SkeletonGraphic.h"
#include "framework/startup/GameConfig.h"
#include "framework/resources/ResMgr.h"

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

// The loader goes in before either path calls UIMgr's Init, so panels loaded from there on use it.
void UIMgrLoader::Init() {
    // Templates the panel factory does not build come from the asset bundles.
    Vantor::UIMgr::SetPanelLoader(std::make_shared<BundlePanelLoader>());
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
    // Reached with null when parsing or instantiation gave nothing.
    if (!root) return;
    // The lookup above goes by this exact name, so a later call finds this root and doesn't build
    // a second one.
    root->setName("UIRoot");
    TransformExtension::Identity(root->transform());
    if (auto* mgr = root->GetComponent<Vantor::UIMgr>()) mgr->Init();
    else engine::Log::Error("The UI root has no UIMgr component");
}
