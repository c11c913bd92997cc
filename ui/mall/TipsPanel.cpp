#include "ui/mall/TipsPanel.h"

#include "player/PlayerDataMgr.h"

TipsPanel::TipsPanel() { uiLevel = Vantor::UILevel::Tips; }

std::vector<Vantor::WidgetDecl> TipsPanel::Widgets() {
    return {Vantor::Widget<engine::ui::Text>("tips_text"), Vantor::Widget<engine::ui::Text>("room_name")};
}

void TipsPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    tips_text = bind.Get<engine::ui::Text>("tips_text");
    room_name = bind.Get<engine::ui::Text>("room_name");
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
    if (auto* t = room_name.get()) t->text = roomName;
}

void TipsPanel::OpenTips(TipsType tipsType, const std::string& dec) {
    if (tipsType != TipsType::CommonTips) return;
    toasts.push_back(dec);
    if (auto* t = tips_text.get()) t->text = dec;
}
