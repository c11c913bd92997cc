/*
 * Binds the tip panel's widgets once, hides its three cards, and then lets callers replay the
 * quest banner, fill the room card or spawn a pooled tip. Each of those calls both drives the
 * widgets and writes what was asked into public fields. The fields are written even when a widget
 * or pooled tip is missing, so they tell what was requested, not what is on screen. Widget access
 * goes through handles that OnInit fills, and each use checks for null.
 */
#include "ui/mall/TipsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "player/PlayerDataMgr.h"
#include "ui/mall/ComTipsTrans.h"

using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;

namespace {
// Hidden and shown again, so that its entry animation starts over.
void Restart(GameObject* o) {
    if (!o) return;
    // Switching off first matters when the object is already active: switching it on alone would
    // change nothing, and a second banner soon after the first would not replay.
    o->SetActive(false);
    o->SetActive(true);
}
}  // namespace

// Shown once and kept up by the tips manager: it must not count as a panel in the way of a
// tutorial lesson, or no lesson could start after the first tip or reward.
TipsPanel::TipsPanel() {
    uiLevel = Vantor::UILevel::Tips;
    AlwaysDisplayed = true;
}

std::vector<Vantor::WidgetDecl> TipsPanel::Widgets() {
    using namespace Vantor;
    return {Node("TaskTipsBg_obj"),
            Widget<Text>("TaskTipsBg_obj/TaskTipsDec_Text"),
            Node("tipsParent_trans"),
            Node("roomUnlockTips_obj"),
            Widget<Image>("roomUnlockTips_obj/roomIconFrame_obj/roomIcon_img"),
            Widget<Text>("roomUnlockTips_obj/roomName_Text"),
            Widget<Text>("roomUnlockTips_obj/roomUnlockTips_Text"),
            Node("unlockAvatar_obj"),
            Widget<Text>("unlockAvatar_obj/avatarTips_Text")};
}

void TipsPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    TaskTipsBg_obj = engine::Handle<GameObject>(bind.Object("TaskTipsBg_obj"));
    TaskTipsDec_Text = engine::Handle<Text>(bind.Get<Text>("TaskTipsBg_obj/TaskTipsDec_Text"));
    // Only the transform is kept, because the node serves as the parent of spawned tips. It is
    // reached through the object, hence the null check before the handle is made.
    if (GameObject* p = bind.Object("tipsParent_trans")) tipsParent_trans = engine::Handle<engine::Transform>(p->transform());
    roomUnlockTips_obj = engine::Handle<GameObject>(bind.Object("roomUnlockTips_obj"));
    roomIcon_img = engine::Handle<Image>(bind.Get<Image>("roomUnlockTips_obj/roomIconFrame_obj/roomIcon_img"));
    roomName_Text = engine::Handle<Text>(bind.Get<Text>("roomUnlockTips_obj/roomName_Text"));
    roomUnlockTips_Text = engine::Handle<Text>(bind.Get<Text>("roomUnlockTips_obj/roomUnlockTips_Text"));
    unlockAvatar_obj = engine::Handle<GameObject>(bind.Object("unlockAvatar_obj"));
    avatarTips_Text = engine::Handle<Text>(bind.Get<Text>("unlockAvatar_obj/avatarTips_Text"));

    // The cards start hidden whatever state the template left them in, and a missing one is
    // skipped.
    for (auto* o : {TaskTipsBg_obj.get(), unlockAvatar_obj.get(), roomUnlockTips_obj.get()})
        if (o) o->SetActive(false);
    if (Text* t = TaskTipsDec_Text.get()) LanguageMgr::SetTranstionStr(t, 33, 5);
    if (Text* t = avatarTips_Text.get()) LanguageMgr::SetTranstionStr(t, 65, 4);
}

void TipsPanel::OnShow(UIDataPtr uiDataBase) {
    // Null data or data of another type fails the cast and leaves the earlier mPanelData in place.
    if (auto d = std::dynamic_pointer_cast<TipsPanelData>(uiDataBase)) mPanelData = d;
}

void TipsPanel::TaskFinish() {
    // Counts calls, not finished animations: two quests done in quick succession give 2, while the
    // banner simply starts over.
    ++taskFinishCount;
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_taskFinish);
    Restart(TaskTipsBg_obj.get());
}

void TipsPanel::ShowRoomUI(TagTypeName roomTypeName, const std::string& iconName, const std::string& roomName,
                           const std::string& tipsText) {
    Restart(roomUnlockTips_obj.get());
    // The whole record is reset before it is filled, so nothing of the previous card stays. After
    // a shop room and then a toilets room, iconShown is false and iconName is empty again.
    roomTip = RoomTip{};
    roomTip.roomTypeName = roomTypeName;
    roomTip.roomName = roomName;
    roomTip.tipsText = tipsText;
    if (Text* t = roomName_Text.get()) t->text = roomName;
    if (Text* t = roomUnlockTips_Text.get()) t->text = tipsText;
    Image* icon = roomIcon_img.get();
    // The frame is found as the icon's parent, so switching it hides or shows the border and the
    // icon together.
    GameObject* frame = icon && icon->transform()->parent() ? icon->transform()->parent()->gameObject() : nullptr;
    if (roomTypeName == TagTypeName::ToiletsRoom) {
        if (frame) frame->SetActive(false);
    } else if (roomTypeName == TagTypeName::ShopRoom) {
        if (frame) frame->SetActive(true);
        roomTip.iconName = iconName;
        // The atlas depends on the current chapter: in chapter 2 it is "RoomIcon2". The sprite is
        // then looked up by both icon name and atlas.
        roomTip.iconAtlas = "RoomIcon" + std::to_string(Vantor::PlayerDataMgr::Inst()->GetGameChaperId());
        roomTip.iconShown = true;
        if (icon) icon->sprite = engine::ui::Sprite(iconName, roomTip.iconAtlas);
    }
    roomTipShown = true;
}

void TipsPanel::OpenTips(TipsType tipsType, const std::string& dec) {
    if (tipsType != TipsType::CommonTips) return;
    // Recorded before the spawn, so the text is kept even when the pool returns nothing.
    toasts.push_back(dec);
    engine::Transform* t = Vantor::PoolMgr::Inst()->Spawn(ComTipsTrans::kPoolName, tipsParent_trans.get());
    if (!t) return;
    // Sets the scale explicitly, so the tip does not depend on the one it was spawned with. OnInit
    // then runs on each spawn, which gives the tip this call's text.
    t->setLocalScale(engine::Vector3{1, 1, 1});
    if (auto* tip = t->gameObject()->GetComponent<ComTipsTrans>()) tip->OnInit(dec);
}
