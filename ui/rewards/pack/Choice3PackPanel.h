#pragma once
// The wish-house gift: three weighted gifts from the Choice3Pack table; the player picks one, or
// watches an advert for all three. Gifts are raised by the skill8 bonus. The wish cooldown
// starts when the gifts are shown, so closing without a choice and reopening draws nothing new
// before the cooldown has passed.
#include <cstdint>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/core/Component.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "tables/Choice3Pack.h"
#include "ui/PanelHelpers.h"

class WishHouseOpenBtn;

struct Choice3PackGift {
    int kind = 0;  // 1 gold, 2 gems, 3 books
    engine::BigInteger amount;  // gold
    int count = 0;              // gems, books
    static Choice3PackGift FromRow(const Choice3Pack_PropertyBase& row);
};

namespace engine::ui {
class SkeletonGraphic;
}

// One of the three gift cards: its amount text, its icon and its animated card (skin "1" for
// the chosen card, "2" for the others; the card's animation raises "Boom" to show the icon).
class GiftItem : public engine::Component {
public:
    GiftItem() { SetFrameHooks(false, false, false); }
    // The card's skeleton, shipped in the panel's own bundle.
    static constexpr const char* kSkeletonBundle = "Choice3PackPanel";
    static constexpr const char* kSkeleton = "Choice3Card";
    static constexpr const char* kChosenSkin = "1";
    static constexpr const char* kOtherSkin = "2";
    static constexpr const char* kChosenAnimation = "chosen";
    static constexpr const char* kOtherAnimation = "notChosen";
    static constexpr const char* kBoom = "Boom";
    PanelUi::TextH count_text;
    PanelUi::ObjectH icon_obj;
    engine::Handle<engine::ui::SkeletonGraphic> card_anim;
    bool chosen = false;
    void Begin(const Choice3PackGift& gift, bool isChosen, float bonus);

private:
    void Bind();
    bool bound_ = false;
};

namespace TessoraOPS {

class Choice3PackPanel : public UIBase {
public:
    static constexpr int kGifts = 3;
    Choice3PackPanel();

    std::vector<int> weights;  // running sums of the eligible rows' weights
    std::vector<Choice3PackGift> gifts;
    int chosen = -1;
    bool watchedAdvert = false;
    bool choiceShown = false;
    WishHouseOpenBtn* nw = nullptr;

    // The eligible rows (PrerequisiteChapter <= chapter) in table order.
    static std::vector<Choice3Pack_PropertyBase> EligibleRows(int chapter);
    // The 0-based eligible row drawn for t in [0, total); -1 (logged) when nothing fits.
    static int Pick(const std::vector<int>& runningSums, int t);

    void Choose(int k);
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;

private:
    void Draw();
    void Finish();
    uint64_t adRequest_ = 0;
    PanelUi::TextH hand_text, ad_text, collect_text;
    PanelUi::ObjectH Choice_obj, Result_obj, bg_obj, AdIcon_obj;
    std::vector<engine::Handle<GiftItem>> resultCards;
    std::vector<PanelUi::ButtonH> choiceButtons;
    PanelUi::ButtonH Ad_btn, Collect_btn, Close_btn;
};

}  // namespace TessoraOPS
