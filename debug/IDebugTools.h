#pragma once
// The debug tools as the rest of the game reaches them. Owned here because the debug console
// will implement them; until then recording stand-ins serve them.
#include "framework/startup/StandIns.h"

namespace engine {
class GameObject;
}

// The in-game debug console, handed the loaded debug panel in debug mode (LogMgr).
struct IDebugConsole {
    virtual ~IDebugConsole() = default;
    virtual void Init(engine::GameObject* logPanel) = 0;
};

// The debug console's switches (InputTestMgr).
struct IInputTestMgr {
    virtual ~IInputTestMgr() = default;
    // The tutorial is switched off for testing.
    virtual bool isCloseGuide() = 0;
};

class StandInDebugConsole : public IDebugConsole {
public:
    void Init(engine::GameObject* logPanel) override;
};

// Answers "off".
class StandInInputTestMgr : public IInputTestMgr {
public:
    bool isCloseGuide() override { return false; }
};

namespace Vantor {
template <> IDebugConsole& Served<IDebugConsole>::StandIn();
template <> const char* Served<IDebugConsole>::Name();
template <> IInputTestMgr& Served<IInputTestMgr>::StandIn();
template <> const char* Served<IInputTestMgr>::Name();
}  // namespace Vantor
