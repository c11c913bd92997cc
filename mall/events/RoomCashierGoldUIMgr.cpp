/*
 * Maps lazy workers to pooled markers. ShowLazyUI finds or spawns the marker, binds it through
 * AiLazyUI::ShowUI and tells the main menu panel; HideLazyUI unbinds it, returns it to the pool
 * and tells the panel that the lazy spell is over. Entries of vanished workers are swept out in
 * ShowLazyUI, so they can linger until its next call.
 */
#include "mall/events/RoomCashierGoldUIMgr.h"

#include <algorithm>

#include "agents/IAgentScene.h"
#include "agents/staff/AiCashier.h"
#include "engine/Log.h"
#include "framework/pool/PoolMgr.h"
#include "mall/events/AiLazyUI.h"
#include "ui/IScreens.h"

namespace Vantor {

namespace {
bool Same(const engine::Handle<Ai_Move>& h, const Ai_Move* ai) { return h.get() == ai; }
}  // namespace

void RoomCashierGoldUIMgr::OnInit() {
    aiLazyUI_.clear();
    hasMarkers_ = true;
}

void RoomCashierGoldUIMgr::ShowLazyUI(Ai_Move* ai) {
    if (!ai) return;
    if (!hasMarkers_) OnInit();
    // Workers that are gone leave no marker behind.
    aiLazyUI_.erase(std::remove_if(aiLazyUI_.begin(), aiLazyUI_.end(), [](const auto& e) { return !e.first; }),
                    aiLazyUI_.end());
    auto it = std::find_if(aiLazyUI_.begin(), aiLazyUI_.end(), [ai](const auto& e) { return Same(e.first, ai); });
    AiLazyUI* marker = it != aiLazyUI_.end() ? it->second.get() : nullptr;
    // An entry can outlive its marker; the new marker then goes into that entry, so the worker
    // does not get a second one.
    if (it == aiLazyUI_.end() || !marker) {
        engine::Transform* t = PoolMgr::Inst()->Spawn("AiLazyUI");
        if (!t) return;  // the pool logged the missing template
        marker = t->gameObject()->GetComponent<AiLazyUI>();
        if (!marker) marker = t->gameObject()->AddComponent<AiLazyUI>();
        if (it != aiLazyUI_.end())
            it->second = engine::Handle<AiLazyUI>(marker);
        else
            aiLazyUI_.emplace_back(engine::Handle<Ai_Move>(ai), engine::Handle<AiLazyUI>(marker));
    }
    marker->ShowUI(ai);
    Served<IMainMenuPanel>::Get().BeginLazy(ai->name(), static_cast<int>(aiLazyUI_.size()) - 1);
}

void RoomCashierGoldUIMgr::HideLazyUI(Ai_Move* ai) {
    auto it = std::find_if(aiLazyUI_.begin(), aiLazyUI_.end(), [ai](const auto& e) { return Same(e.first, ai); });
    if (!ai || it == aiLazyUI_.end()) return;
    if (AiLazyUI* marker = it->second.get()) {
        // Cleared before the despawn, so the pooled marker no longer refers to this worker when it
        // is spawned for another.
        marker->ai = nullptr;
        PoolMgr::Inst()->Despawn(marker->transform());
    }
    aiLazyUI_.erase(it);
    Served<IMainMenuPanel>::Get().Lazyover(ai->name());
}

}  // namespace Vantor
