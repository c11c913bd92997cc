#pragma once
// What a tap on a world object does, by the object's tag. ClickRayMgr finds the object a tap
// hits and calls the handler its tag registered; each game folder registers the handlers of
// the tags it owns from its registration function:
//     TapHandlers::Register("ShopRoom", "mall", [](engine::Transform* hit) { ... });
// A tag without a handler does nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The time of the last tap consumed by a bubble, thief or lazy-staff marker (scaled engine
// time). GlobalMethod.clickTime's subsystem writes it; the scene taps read it.
struct GlobalMethodClock {
    static inline float clickTime = 0;
};

// Stands for a tapped component (WaitOpen, RoomCashierGoldUI, AiThief) on an object until that
// component exists; `kind` is the class name.
class TapTargetStub : public engine::Component {
public:
    TapTargetStub() { SetFrameHooks(false, false, false); }
    std::string kind;
    // The stub of that kind on the object, or none.
    static TapTargetStub* Find(engine::GameObject* go, const std::string& kind);
};

class TapHandlers {
public:
    using Handler = std::function<void(engine::Transform* hit)>;
    struct Entry {
        std::string tag;
        std::string owner;  // the folder that registered it
        Handler handler;
    };
    // Adds the handler of a tag, or replaces the one the tag had.
    static void Register(const std::string& tag, const std::string& owner, Handler handler);
    static const Entry* Find(const std::string& tag);
    // Every registered tag, in the order first registered.
    static std::vector<const Entry*> All();
    static void ResetForTests();
};
