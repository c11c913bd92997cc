/*
 * Keeps one live manager of the developer switches, reachable through a shared handle. Awake fills
 * the handle and OnDestroy empties it; Inst finds or creates the manager, while Instance only
 * looks.
 */
#include "debug/InputTestMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/world/Input.h"
#include "framework/startup/GameConfig.h"
#include "debug/IDebugTools.h"
#include "ui/IScreens.h"

namespace {
engine::Handle<InputTestMgr>& Live() {
    static engine::Handle<InputTestMgr> h;
    return h;
}
}  // namespace

InputTestMgr::InputTestMgr() { SetFrameHooks(true, false, false); }

InputTestMgr* InputTestMgr::Instance() { return Live().get(); }

InputTestMgr* InputTestMgr::Inst() {
    if (InputTestMgr* m = Live().get()) return m;
    // Finds a manager that is in the world but has not yet put itself in the handle, so no second
    // one is created.
    if (auto* found = engine::World::Get().FindObjectOfType<InputTestMgr>()) return found;
    engine::GameObject* go = engine::GameObject::Create("InputTestMgr");
    auto* m = go->AddComponent<InputTestMgr>();
    // Applied after AddComponent; Awake leaves the fields alone in debug mode.
    if (Vantor::GameConfig::IsDebugModel()) m->ApplyDefaults(true);
    return m;
}

void InputTestMgr::ApplyDefaults(bool debugModel) {
    isHaveStore = true;
    CreatAi = true;
    folieCreatAi = false;
    isCloseGuide = closeUnlockSkill = showAllGift = toNextShopping = failtoNextShopping = roomUiPlan2 = debugModel;
}

void InputTestMgr::Awake() {
    Live() = engine::Handle<InputTestMgr>(this);
    engine::World::Get().DontDestroyOnLoad(gameObject());
    // Fields from a scene are set before Awake: a player's build keeps the player's values.
    if (!Vantor::GameConfig::IsDebugModel()) ApplyDefaults(false);
}

void InputTestMgr::Update() {
    if (!Vantor::GameConfig::IsDebugModel()) return;
    if (engine::Input::GetKeyDown("space")) Vantor::Served<IScreens>::Get().ShowUI("PurchaseLoading_Panel");
}

void InputTestMgr::OnDestroy() {
    // Only the registered manager clears the handle, so destroying another one does not lose the
    // live one.
    if (Live().get() == this) {
        Live().reset();
    }
}
