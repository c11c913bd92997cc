/*
 * Finds the skeleton graphic on its own object and fills it with data fetched through the
 * ISkeletonDataSource service. Start, GetSkeleton and LoadSkeletonData all lead to
 * LoadByAssetBundle, but load only when the asset mode is not EditorMode.
 */
#include "framework/ui/SpineHelp_SkeletonGraphic.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "framework/startup/GameConfig.h"
#include "framework/ui/IScreenServices.h"

using engine::ui::SkeletonGraphic;

bool SpineHelp_SkeletonGraphic::BundleMode() {
    return Vantor::GameConfig::GameSetting()->assetLoadMode != Vantor::AssetLoadMode::EditorMode;
}

void SpineHelp_SkeletonGraphic::Start() {
    if (autoLoadSpine) GetSkeleton();
}

void SpineHelp_SkeletonGraphic::OnInit() {
    if (!skeletonGraphic) skeletonGraphic = engine::Handle<SkeletonGraphic>(gameObject()->GetComponent<SkeletonGraphic>());
}

SkeletonGraphic* SpineHelp_SkeletonGraphic::GetSkeleton() {
    // A graphic already held is returned as it is, with no load; the steps below run only while
    // the handle is empty.
    if (skeletonGraphic) return skeletonGraphic.get();
    OnInit();
    if (spineAssetBundleName.empty()) {
        engine::Log::Error(gameObject()->name() + " : spineAssetBundleName is empty");
        return nullptr;
    }
    std::string name = spineAssetName.empty() ? spineAssetBundleName : spineAssetName;
    if (BundleMode()) LoadByAssetBundle(spineAssetBundleName, name);
    return skeletonGraphic.get();
}

void SpineHelp_SkeletonGraphic::LoadByAssetBundle(const std::string& ABname, const std::string& spineName) {
    OnInit();
    SkeletonGraphic* g = skeletonGraphic.get();
    if (!g) return;
    std::string name = spineName.empty() ? ABname : spineName;
    // The data must be in place before Initialize runs. Bundle "hero" with no asset name asks for
    // "hero_SkeletonData.asset".
    g->skeletonDataAsset =
        Vantor::Served<ISkeletonDataSource>::Get().Load(ABname, name + "_SkeletonData.asset");
    g->Initialize(true);
}

void SpineHelp_SkeletonGraphic::LoadSkeletonData(const std::string& ABname, const std::string& spineName) {
    std::string name = spineName.empty() ? ABname : spineName;
    // In editor mode this leaves the graphic unchanged.
    if (BundleMode()) LoadByAssetBundle(ABname, name);
}
