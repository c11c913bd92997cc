#pragma once
// Loads the skeleton data of the UI skeleton graphic on its object from an asset bundle.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/SkeletonGraphic.h"

class SpineHelp_SkeletonGraphic : public engine::Component {
public:
    std::string spineAssetBundleName;
    std::string spineAssetName;  // empty: the bundle name
    bool autoLoadSpine = false;
    engine::Handle<engine::ui::SkeletonGraphic> skeletonGraphic;

    SpineHelp_SkeletonGraphic() { SetFrameHooks(false, false, false); }
    void Start() override;

    void OnInit();
    void LoadSkeletonData(const std::string& ABname, const std::string& spineName);
    engine::ui::SkeletonGraphic* SkeletonGraphic_Loadeder() { return GetSkeleton(); }
    // The graphic, loaded on first use; none when the bundle name is empty (logged).
    engine::ui::SkeletonGraphic* GetSkeleton();
    void LoadByAssetBundle() { LoadByAssetBundle(spineAssetBundleName, spineAssetName); }
    void LoadByAssetBundle(const std::string& ABname, const std::string& spineName);
    void LoadByEditor() {}

private:
    static bool BundleMode();
};
