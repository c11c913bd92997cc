#pragma once
// The layout rule behind world taps: the tap detector's ray stops only at a collider, and it
// dispatches on the tag of the object whose collider it hit. So every object of a scene or
// template whose tag has a tap handler (TapHandlers) must carry a collider itself.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace TapTargets {

// The paths ("Root/child/grandchild") of the objects in a scene or template tree (the JSON object
// of one object, as the scene loader reads it) that carry a handled tag and no collider.
std::vector<std::string> WithoutCollider(const nlohmann::json& object, const std::string& parentPath = "");

}  // namespace TapTargets
