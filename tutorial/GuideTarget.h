#pragma once
// Where a pointing hand points. Targets are looked up by name when the hand is shown, because they
// are often on a panel the previous tap opened (or on a room or panel that is built later): a
// target names what it looked for, so that a missing one can be reported and skipped.
#include <functional>
#include <string>

namespace engine {
class Transform;
}

struct GuideTarget {
    engine::Transform* transform = nullptr;  // none when the target is missing
    std::string name;                        // what was looked for, for the log and the console
};

using GuideTargetGetter = std::function<GuideTarget()>;

namespace GuideTargets {
// A widget of a loaded panel, by the panel's class name and the widget's path below the panel
// ("StoreRoomPanel", "Up_btn"); missing when the panel was never loaded, is hidden, or lacks it.
GuideTarget UiElement(const std::string& panelClass, const std::string& path);
// An active object of the mall by name or path ("LookDoorPos", "EffectPos/CamTo_parking").
GuideTarget WorldObject(const std::string& nameOrPath);
// Getter forms of the two, for hand entries.
GuideTargetGetter Ui(std::string panelClass, std::string path);
GuideTargetGetter World(std::string nameOrPath);
}  // namespace GuideTargets
