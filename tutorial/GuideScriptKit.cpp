/*
 * Turns panels, widgets and mall objects into named hand targets, presses buttons for the player,
 * and moves the camera between the chapter's anchors. The tutorial scripts build their hand
 * entries from these helpers and pass their continuation through Camera. Lookups answer null or a
 * target without a transform instead of failing, so a script can go on when a panel, anchor or
 * camera is absent.
 */
#include <vector>

#include "agents/camera/CameraExcursion.h"
#include "agents/effects/EffectMgr.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiDriver.h"
#include "framework/audio/AudioMgr.h"
#include "framework/ui/ComButton.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tutorial/GameGuidePanel.h"
#include "tutorial/GuideBegin.h"
#include "tutorial/GuideScripts.h"

namespace GuideScripts {

std::string PathOf(const engine::Transform* t) {
    std::vector<std::string> parts;
    // Names are gathered from the object up to its root and joined in reverse: shop0 below
    // ShopRoomList gives "ShopRoomList/shop0".
    for (; t; t = t->parent()) parts.push_back(t->gameObject()->name());
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
    return out;
}

GuideTarget WorldTarget(engine::Transform* t) { return {t, t ? PathOf(t) : "(missing mall object)"}; }

GuideTarget UiTarget(const std::string& panel, engine::Transform* widget) {
    GuideTarget out{nullptr, panel + (widget ? " " + widget->gameObject()->name() : " (missing widget)")};
    // A widget that is hidden, or sits below something hidden, keeps its name but gets no
    // transform, so it counts as missing.
    if (widget && widget->gameObject()->activeInHierarchy()) out.transform = widget;
    return out;
}

GuideTarget UiTarget(const std::string& panel, engine::ui::Button* b) {
    return UiTarget(panel, b ? b->transform() : nullptr);
}

GuideTarget UiTarget(const std::string& panel, ComButton* b) { return UiTarget(panel, b ? b->transform() : nullptr); }

GuideTargetGetter UiNamed(std::string panel, std::string widget) {
    // The search runs at each call and the closure owns both strings, so a hand may be registered
    // before its panel is loaded.
    return [panel = std::move(panel), widget = std::move(widget)] {
        GuideTarget out{nullptr, panel + " " + widget};
        Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
        UIBase* p = ui ? ui->dicAllUI.Get(Vantor::UIMgr::PanelKey(panel)) : nullptr;
        if (!p || !p->gameObject()->activeInHierarchy()) return out;
        engine::GameObject* w = engine::ui::UiDriver::FindWidget(p->gameObject(), widget);
        if (w && w->activeInHierarchy()) out.transform = w->transform();
        return out;
    };
}

void Press(engine::ui::Button* b) {
    if (b) b->onClick().Invoke();
}

void Press(ComButton* b) {
    if (b && b->button()) b->button()->onClick().Invoke();
}

void Click() { AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click); }

namespace {
SceneModelEffertPos* Anchors() {
    EffectMgr* fx = EffectMgr::Existing();
    return fx ? fx->ModelEffPos.get() : nullptr;
}
engine::Transform* At(const NodeList& list, int i) {
    // The sign is tested before the cast; otherwise -1 would turn into a huge index.
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}
}  // namespace

engine::Transform* LookDoorPos() {
    auto* a = Anchors();
    return a ? a->LookDoorPos.get() : nullptr;
}
engine::Transform* LookFountainPos() {
    auto* a = Anchors();
    return a ? a->LookFountainPos.get() : nullptr;
}
engine::Transform* CamToParking(int i) {
    auto* a = Anchors();
    return a ? At(a->CamTo_parking, i) : nullptr;
}
engine::Transform* ShopRoomAnchor(int i) {
    auto* a = Anchors();
    return a ? At(a->ShopRoomList, i) : nullptr;
}
engine::Transform* LookShopRoomPos(int i) {
    auto* a = Anchors();
    return a ? At(a->LookShopRoomPos, i) : nullptr;
}

void Camera(engine::Transform* target, float seconds, std::function<void()> done, int size) {
    CameraExcursion* cam = CameraExcursion::Existing();
    if (target && cam) {
        // Zero counts as a zoom size; only a negative size picks the glide without zoom.
        if (size >= 0) cam->MoveCamera(target, size, seconds, std::move(done));
        else cam->MoveCamera(target, std::move(done), seconds);
        return;
    }
    engine::Log::Error(std::string("tutorial: camera move skipped (") + (target ? "no camera" : "no target") + ")");
    // The continuation is put off, not called here: a script calls Camera in the middle of a
    // sub-step, and a direct call would enter the script again before that sub-step has returned.
    if (done) GuideBegin::Inst()->Later(std::move(done));
}

void Clear(GameGuidePanel* o) {
    if (!o) return;
    // Hiding comes first, because the blocker is part of the same layer and has to be up at the
    // end.
    o->HideThisPanelAllUI();
    o->SetBgActive(true);
}

void ClearTrg(GameGuidePanel* o) {
    if (!o) return;
    o->HideThisPanelTriggerUI();
    o->SetTriggerBgActive(true);
}

int Chapter() {
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    // Without loaded player data the answer is chapter 1.
    return mgr && mgr->data ? mgr->data->curChapter : 1;
}

}  // namespace GuideScripts
