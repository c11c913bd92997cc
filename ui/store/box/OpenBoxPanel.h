#pragma once
// Opens one of the three reward boxes: decides the price (free, advert, gems or a ranking
// ticket), rolls the contents, reveals them card by card and grants them when it closes.
// Between the roll and the close the contents wait in the save, less the fragments already
// added during the reveal, so an interrupted box is paid at the next chapter start.
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "ui/store/box/BoxRoll.h"

namespace engine::ui {
class Text;
class Button;
class Image;
class SkeletonGraphic;
}  // namespace engine::ui
class ComButton;
class CardItem;

class PanelTextData;

class OpenBoxPanelData : public UIDataBase {
public:
    explicit OpenBoxPanelData(int index = 0) : boxIndex(index) {}
    int boxIndex;
    // "boxIndex=1".
    std::string ToText() const override { return "boxIndex=" + std::to_string(boxIndex); }
    // boxIndex; the first box when absent.
    static std::shared_ptr<OpenBoxPanelData> FromText(const PanelTextData& text);
};

class OpenBoxPanel : public UIBase {
public:
    OpenBoxPanel() { uiLevel = Vantor::UILevel::Dialog; }
    static std::vector<Vantor::WidgetDecl> Widgets();
    // Seconds between the box animation's start and the card's appearance, when the skeleton
    // carries no event of its own.
    static constexpr float kRevealDelay = 0.5f;

    void ShowCardAllItem();
    void PlayClipEffect();
    void ShowClickText(bool show);
    ComButton* GetOpenButton() { return open_btn; }
    // Bumped by every show, summary and hide: a delayed step of an older one does nothing.
    int Generation() const { return generation_; }
    // The saved pending rewards are granted and cleared (closing, and the chapter start).
    static void GrantPending();
    // Adds a fragment amount that the reveal granted at once: it leaves the pending rewards.
    static void TakeFromPending(int id, int amount);

    int boxIndex = 0;
    std::vector<BoxAward> curAward;
    std::vector<CardItem*> cardItemList;
    int curShowCarNum = 0;
    float curShowCarTime = -1000.f;
    CardItem* cardItem = nullptr;

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;

private:
    void RefreshOpenButton();
    void OnOpen();
    void OnTicket();
    void OpenBox(bool counted);
    void ShowNextCard();
    void OnCardShown(int generation);
    void OnNext();
    void CloseBox(bool toStore);
    void SummaryStep(size_t i, int generation);
    int Tickets() const;
    void SendBoxEvent(const std::string& key, const std::string& value);

    int generation_ = 0;
    std::vector<engine::GameObject*> boxIcons;
    engine::ui::Text* name_Text = nullptr;
    engine::ui::Text* title_Text = nullptr;
    engine::GameObject* counterFrame_obj = nullptr;
    engine::ui::Text* counter_Text = nullptr;
    engine::ui::Button* ticket_btn = nullptr;
    engine::ui::Text* ticket_Text = nullptr;
    std::vector<engine::GameObject*> probRows;
    std::vector<engine::ui::Text*> probNum;
    std::vector<engine::ui::Text*> probChance;
    ComButton* open_btn = nullptr;
    engine::ui::Text* open_Text = nullptr;
    engine::GameObject* ads_obj = nullptr;
    engine::GameObject* jewel_obj = nullptr;
    engine::ui::Text* clickHint_Text = nullptr;
    engine::ui::Text* revealHint_Text = nullptr;
    engine::GameObject* bg2_obj = nullptr;
    engine::GameObject* clipEffect_obj = nullptr;
    engine::GameObject* light_obj = nullptr;
    engine::ui::SkeletonGraphic* boxAnim = nullptr;
    engine::ui::SkeletonGraphic* cardAnim = nullptr;
    engine::ui::Button* next_btn = nullptr;
    engine::ui::Button* showAll_btn = nullptr;
    engine::ui::Button* summaryClose_btn = nullptr;
    engine::ui::Text* summaryClose_Text = nullptr;
    engine::ui::Button* close_btn = nullptr;
    engine::ui::Button* bgClose_btn = nullptr;
};
