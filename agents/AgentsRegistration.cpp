#include "agents/AgentsRegistration.h"

#include "engine/Log.h"
#include "engine/core/Transform.h"
#include "framework/taps/TagController.h"
#include "framework/taps/TapHandlers.h"
#include "mall/events/StandInCalls.h"

namespace Vantor {

void RegisterAgents() {
    // STAND-IN until the thief agent exists: a tap on its stub is logged and recorded.
    TapHandlers::Register(TagController::Name(TagTypeName::Thief), "agents", [](engine::Transform* hit) {
        engine::GameObject* go = hit->gameObject();
        if (!TapTargetStub::Find(go, "AiThief")) return;
        const std::string text = "AiThief.OnClick " + go->name();
        engine::Log::Info(text);
        StandInCalls::Record(text);
    });
}

}  // namespace Vantor
