#pragma once
// The album of customer cards, one page per mall, with four collection-progress boxes that pay
// gold or gems, each owned card's one-time gem reward in its detail view, and a tab to the staff
// list. Card_Tab is one card of the album.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

namespace engine::ui {
class Text;
class Button;
class Image;
class SkeletonGraphic;
class ScrollRect;
}  // namespace engine::ui
class CardCollectionPanel;
struct PictorialBook_PropertyBase;

class PictorialBookPanelData : public UIDataBase {};

class Card_Tab : public engine::Component {
public:
    Card_Tab() { SetFrameHooks(false, false, false); }
    static std::vector<Vantor::WidgetDecl> Widgets();
    void Bind(CardCollectionPanel* panel);
    void Show(int cardId, int chapter);
    void Refresh();

    int cardId = 0;
    int chapter = 1;
    CardCollectionPanel* panel = nullptr;
    engine::ui::Image* portrait_img = nullptr;
    engine::ui::Text* name_Text = nullptr;
    engine::GameObject* lock_obj = nullptr;
    engine::GameObject* red_obj = nullptr;
    std::vector<engine::GameObject*> stars;
    engine::ui::Button* btn = nullptr;
};

class CardCollectionPanel : public UIBase {
public:
    CardCollectionPanel() { uiLevel = Vantor::UILevel::View; }
    static std::vector<Vantor::WidgetDecl> Widgets();
    static constexpr int kBoxes = 4;
    // The album's own pictures: the lock over a mall not reached and over a card not won, and
    // the progress boxes' chests (box_1..box_4).
    static constexpr const char* kAtlas = "CardCollection";
    static constexpr const char* kLock = "lock";
    static std::string BoxPicture(int i);  // box i from 0

    // From the staff list: back to the album on the current mall.
    void ShowStudent();
    void OpenChapter(int c);
    void ShowCardInfor(int cardId, int chapter);
    void ClickBox(int i);
    void ClaimAll();
    // Owned cards of the open chapter.
    int OwnedCards() const;

    int openChapter = 0;
    std::vector<Card_Tab*> cards;

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;

private:
    void RefreshProgress();
    // Pays box i when reached and not taken; `burst`: the box opens with its animation and its
    // image goes (a tap on the box; claiming all only pays and marks).
    bool PayBox(int i, bool burst);
    void ShowStaff();
    int ChapterCount() const;
    // Sizes the scroll content to what it stacks (the heads and the open page).
    void FitList();

    engine::GameObject* album_obj = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
    std::vector<engine::GameObject*> heads;
    engine::GameObject* container_obj = nullptr;
    engine::GameObject* containerBg_obj = nullptr;
    engine::ui::Image* bar_img = nullptr;
    float barWidth = 600.f;
    engine::ui::Text* prog_Text = nullptr;
    std::vector<engine::ui::Button*> boxBtns;
    std::vector<engine::ui::Image*> boxImgs;
    std::vector<engine::GameObject*> boxAnims;
    engine::GameObject* tip_obj = nullptr;
    engine::ui::Text* tipAmount_Text = nullptr;
    engine::ui::Text* tip_Text = nullptr;
    engine::ui::Button* tipGold_btn = nullptr;
    engine::GameObject* detail_obj = nullptr;
    engine::ui::SkeletonGraphic* detailSpine = nullptr;
    std::vector<engine::GameObject*> detailStars;
    engine::ui::Image* detailFrame_img = nullptr;
    engine::ui::Text* detailName_Text = nullptr;
    engine::ui::Text* detailDesc_Text = nullptr;
    engine::ui::Text* detailAward_Text = nullptr;
    engine::ui::Button* reward_btn = nullptr;
    engine::GameObject* taken_obj = nullptr;
    int detailCard = 0;
    int detailChapter = 1;
};
