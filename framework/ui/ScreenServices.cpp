/*
 * Ties two service interfaces to the objects that stand in for them: screen questions go on to
 * GlobalMethod, and skeleton data comes out of bundles through ResMgr. Both objects are static and
 * hold no state of their own here, so each call looks up its source afresh.
 */
#include "engine/ui/SkeletonGraphic.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/IScreenServices.h"

namespace Vantor {
template <> IScreenServices& Served<IScreenServices>::StandIn() { return GlobalMethodScreenServices::Get(); }
template <> const char* Served<IScreenServices>::Name() { return "IScreenServices"; }
template <> ISkeletonDataSource& Served<ISkeletonDataSource>::StandIn() { return BundleSkeletonDataSource::Get(); }
template <> const char* Served<ISkeletonDataSource>::Name() { return "ISkeletonDataSource"; }
}  // namespace Vantor

GlobalMethodScreenServices& GlobalMethodScreenServices::Get() {
    static GlobalMethodScreenServices s;
    return s;
}

float GlobalMethodScreenServices::GetStatusBarHeight() {
    GlobalMethod* gm = GlobalMethod::Existing();
    // Until GlobalMethod exists and has started, the height reads 0; HasNotch and SetScreenPos
    // make the same test, so an early caller gets "no notch" or an unmoved element.
    return gm && gm->Started() ? gm->GetStatusBarHeight() : 0.0f;
}

bool GlobalMethodScreenServices::HasNotch() {
    GlobalMethod* gm = GlobalMethod::Existing();
    return gm && gm->Started() && gm->hasNotch;
}

void GlobalMethodScreenServices::SetScreenPos(engine::RectTransform* element, engine::Vector3 world) {
    GlobalMethod* gm = GlobalMethod::Existing();
    if (gm && gm->Started()) gm->SetScreenPos(world, element);
}

BundleSkeletonDataSource& BundleSkeletonDataSource::Get() {
    static BundleSkeletonDataSource s;
    return s;
}

std::shared_ptr<const engine::ui::SkeletonDataAsset> BundleSkeletonDataSource::Load(const std::string& bundle,
                                                                                    const std::string& asset) {
    // A failed load gives null; otherwise the JSON text is turned into a data asset under the
    // asset's name.
    auto data = ResMgr::Inst()->LoadAsset<engine::SkeletonData>(bundle, asset);
    if (!data) return nullptr;
    return engine::ui::SkeletonDataAsset::FromJson(asset, data->json);
}
