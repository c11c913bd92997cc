#pragma once
// The screen services the UI components use: the status bar and notch of the device, and the
// placement of a rectangle over a world position. GlobalMethod provides them; the framework's
// registration installs that provider, and a test may install its own through Served<>.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "framework/startup/StandIns.h"

namespace engine {
class RectTransform;
namespace ui {
struct SkeletonDataAsset;
}
}  // namespace engine

struct IScreenServices {
    virtual ~IScreenServices() = default;
    // GlobalMethod.GetStatusBarHeight (canvas units) and hasNotch.
    virtual float GetStatusBarHeight() = 0;
    virtual bool HasNotch() = 0;
    // GlobalMethod.SetScreenPos: places a rectangle over a world position's screen point.
    virtual void SetScreenPos(engine::RectTransform* element, engine::Vector3 world) = 0;
};

// Skeleton data by bundle and asset name (ResMgr.LoadAsset); none when missing.
struct ISkeletonDataSource {
    virtual ~ISkeletonDataSource() = default;
    virtual std::shared_ptr<const engine::ui::SkeletonDataAsset> Load(const std::string& bundle,
                                                                      const std::string& asset) = 0;
};

// Through the started GlobalMethod; before it starts: no status bar, no notch, no placement.
class GlobalMethodScreenServices : public IScreenServices {
public:
    float GetStatusBarHeight() override;
    bool HasNotch() override;
    void SetScreenPos(engine::RectTransform* element, engine::Vector3 world) override;
    static GlobalMethodScreenServices& Get();
};

// Through the resource manager's bundles.
class BundleSkeletonDataSource : public ISkeletonDataSource {
public:
    std::shared_ptr<const engine::ui::SkeletonDataAsset> Load(const std::string& bundle,
                                                              const std::string& asset) override;
    static BundleSkeletonDataSource& Get();
};

namespace Vantor {
template <> IScreenServices& Served<IScreenServices>::StandIn();
template <> const char* Served<IScreenServices>::Name();
template <> ISkeletonDataSource& Served<ISkeletonDataSource>::StandIn();
template <> const char* Served<ISkeletonDataSource>::Name();
}  // namespace Vantor
