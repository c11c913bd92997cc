#include "ui/mall/TipsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "player/PlayerDataMgr.h"

TipsPanel::TipsPanel() { uiLevel = Vantor::UILevel::Tips; }

void TipsPanel::BuildTemplate() {
    engine::GameObject::Create("tips_text", transform(), true)->AddComponent<engine::ui::Text>();
    engine::GameObject::Create("room_name", transform(), true)->AddComponent<engine::ui::Text>();
}

static void SetText(engine::Transform* root, const std::string& child, const std::string& text) {
    if (engine::Transform* t = root->Find(child))
        if (auto* label = t->gameObject()->GetComponent<engine::ui::Text>()) label->text = text;
}

void TipsPanel::TaskFinish() { ++taskFinishCount; }

void TipsPanel::ShowRoomUI(TagTypeName roomTypeName, const std::string& iconName, const std::string& roomName,
                           const std::string& tipsText) {
    roomTip = RoomTip{};
    roomTip.roomTypeName = roomTypeName;
    roomTip.roomName = roomName;
    roomTip.tipsText = tipsText;
    if (roomTypeName == TagTypeName::ShopRoom) {
        roomTip.iconName = iconName;
        roomTip.iconAtlas = "RoomIcon" + std::to_string(Vantor::PlayerDataMgr::Inst()->GetGameChaperId());
        roomTip.iconShown = true;
    }
    roomTipShown = true;
    SetText(transform(), "room_name", roomName);
}

void TipsPanel::OpenTips(TipsType tipsType, const std::string& dec) {
    if (tipsType != TipsType::CommonTips) return;
    toasts.push_back(dec);
    SetText(transform(), "tips_text", dec);
}
