// The wish-house gift: the weighted pick over the eligible rows, one chosen gift paid (raised by
// skill8), all three after an advert, and the cooldown that starts with the draw.
#include "RewardsFixture.h"
#include "engine/Log.h"
#include "framework/helpers/DataTimeHelp.h"
#include "engine/ui/SkeletonGraphic.h"
#include "ui/rewards/pack/Choice3PackPanel.h"

using TessoraOPS::Choice3PackPanel;

namespace {

TEST(Choice3PackPick, RunningSumsPickTheFirstBandHoldingT) {
    const std::vector<int> sums = {30, 50, 70};
    EXPECT_EQ(Choice3PackPanel::Pick(sums, 0), 0);
    EXPECT_EQ(Choice3PackPanel::Pick(sums, 29), 0);
    EXPECT_EQ(Choice3PackPanel::Pick(sums, 30), 1);
    EXPECT_EQ(Choice3PackPanel::Pick(sums, 69), 2);
    engine::LogCapture log;
    // 70 equals the last sum, so no band holds it. Pick answers -1 and logs an error instead of
    // falling back to the last row. An empty list has no band for t = 0 either.
    EXPECT_EQ(Choice3PackPanel::Pick(sums, 70), -1);
    EXPECT_TRUE(log.Contains("随机奖励错误"));
    EXPECT_EQ(Choice3PackPanel::Pick({}, 0), -1);
}

class Choice3PackTest : public rewards_test::RewardsTest {};

// Balances taken before a payment. Brace initialisation fills the members by position, so their
// order has to match the order of the values given.
struct BigIntegerSnapshot {
    engine::BigInteger gold;
    int64_t gems;
    engine::BigInteger books;
};

TEST_F(Choice3PackTest, OneChosenGiftOrAllThreeAfterAnAdvertAndTheCooldownStartsOnShow) {
    for (const auto& r : Choice3PackPanel::EligibleRows(1)) EXPECT_LE(r.PrerequisiteChapter, 1);
    Mgr()->SetLastWishTime(-1);
    // The clock moves an hour after the wish time is written, so the equality below holds only if
    // opening the panel writes the time anew.
    engine::Clock::Advance(3600.0);
    Choice3PackPanel* p = Open<Choice3PackPanel>();
    ASSERT_NE(p, nullptr);
    // An ASSERT, because the test indexes gifts[1] further down.
    ASSERT_EQ(p->gifts.size(), 3u);
    EXPECT_EQ(Mgr()->GetLastWishTime(-1), DataTimeHelp::Now()) << "the cooldown starts with the draw";
    // Close without a choice: nothing paid, and the cooldown already runs.
    const BigIntegerSnapshot before{Gold(), Mgr()->GetJewel(), Mgr()->GetBook()};
    EXPECT_TRUE(Press("Choice3PackPanel", "Close_btn"));
    EXPECT_EQ(Gold(), before.gold);
    EXPECT_EQ(Mgr()->GetJewel(), before.gems);

    // Closing paid no gold or gems, so the snapshot still serves as the baseline for the chosen
    // gift.
    p = Open<Choice3PackPanel>();
    // Copied before the presses, so the expected payment doesn't depend on what the panel keeps
    // after collecting. Index 1 belongs to card2, since the widgets count from 1.
    const Choice3PackGift g = p->gifts[1];
    EXPECT_TRUE(Press("Choice3PackPanel", "card2"));
    EXPECT_EQ(p->chosen, 1);
    EXPECT_TRUE(Press("Choice3PackPanel", "Collect_btn"));
    // The draw is random, so the kind decides which balance is compared: 1 is gold by amount, 2
    // gems by count, 3 books by count.
    if (g.kind == 1) { EXPECT_EQ(Gold(), before.gold + g.amount); }
    if (g.kind == 2) { EXPECT_EQ(Mgr()->GetJewel(), before.gems + g.count); }
    if (g.kind == 3) { EXPECT_EQ(Mgr()->GetBook(), before.books + engine::BigInteger(g.count)); }

    // The advert pays all three.
    p = Open<Choice3PackPanel>();
    engine::BigInteger gold(0);
    int64_t gems = 0, books = 0;
    // Summed per kind because two of the three gifts may share one: gem gifts of 5 and 10 must
    // raise the gems by 15.
    for (const auto& x : p->gifts) {
        if (x.kind == 1) gold += x.amount;
        if (x.kind == 2) gems += x.count;
        if (x.kind == 3) books += x.count;
    }
    // Fresh baselines, as the chosen gift has already been paid.
    const engine::BigInteger g0 = Gold(), b0 = Mgr()->GetBook();
    const int64_t j0 = Mgr()->GetJewel();
    Run(1.5);
    // The outcome is set before the press that asks for the advert; the run afterwards gives the
    // advert time to finish and pay.
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Complete);
    EXPECT_TRUE(Press("Choice3PackPanel", "Ad_btn"));
    Run(3);
    EXPECT_EQ(Gold(), g0 + gold);
    EXPECT_EQ(Mgr()->GetJewel(), j0 + gems);
    EXPECT_EQ(Mgr()->GetBook(), b0 + engine::BigInteger(static_cast<long long>(books)));
    EXPECT_FALSE(Ui()->CheckUIisShow<Choice3PackPanel>());
}

// The chosen card wears skin "1" and its chosen animation, the others skin "2"; each card's icon
// waits for its animation's "Boom", and shows at once on a card whose skeleton raises none. The
// third card plays the shipped skeleton.
TEST_F(Choice3PackTest, TheChosenCardTakesTheChosenSkinAndEachIconComesWithItsCardsBoom) {
    Choice3PackPanel* p = Open<Choice3PackPanel>();
    ASSERT_NE(p, nullptr);
    std::vector<GiftItem*> cards;
    for (int n = 1; n <= 3; ++n) {
        engine::GameObject* go = engine::ui::UiDriver::FindWidget("Choice3PackPanel", "Result_obj/gift" + std::to_string(n));
        ASSERT_NE(go, nullptr) << n;
        cards.push_back(go->GetComponent<GiftItem>());
        ASSERT_NE(cards.back(), nullptr);
    }
    // Looks the skeleton up through the card's child at each call, so it works before the panel
    // has chosen anything.
    auto anim = [&](int i) { return cards[static_cast<size_t>(i)]->transform()->Find("card_anim")->gameObject()->GetComponent<engine::ui::SkeletonGraphic>(); };
    // The first card's skeleton raises "Boom" half a second in; the second's raises nothing.
    ASSERT_NE(anim(0), nullptr);
    // The replacement goes in before the card is pressed, so the reveal plays from this data and
    // its "Boom" time is known to be 0.5 s.
    anim(0)->skeletonDataAsset = engine::ui::SkeletonDataAsset::FromJson(
        "wishcard", R"({"skins": ["1", "2"], "animations": {"chosen": {"events": [{"time": 0.5, "name": "Boom"}], "bones": {"root": {"rotate": [{"time": 1.0}]}}},
                                                              "notChosen": {"events": [{"time": 0.5, "name": "Boom"}], "bones": {"root": {"rotate": [{"time": 1.0}]}}}}})");
    anim(0)->Initialize(true);
    // Only "chosen" is defined here, which is enough because this is the card that gets pressed.
    anim(1)->skeletonDataAsset = engine::ui::SkeletonDataAsset::FromJson(
        "quietcard", R"({"skins": ["1", "2"], "animations": {"chosen": {"bones": {"root": {"rotate": [{"time": 1.0}]}}}}})");
    anim(1)->Initialize(true);
    EXPECT_TRUE(Press("Choice3PackPanel", "card2"));
    ASSERT_EQ(p->chosen, 1);
    ASSERT_TRUE(anim(2)->skeletonDataAsset) << "the shipped card";
    EXPECT_EQ(anim(2)->skeletonDataAsset->name, std::string(GiftItem::kSkeleton) + "_SkeletonData.asset");
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(cards[i]->card_anim.get(), nullptr);
        EXPECT_EQ(cards[i]->card_anim.get()->skeleton().skinName, i == 1 ? "1" : "2");
        const auto& played = cards[i]->card_anim.get()->animationState().history();
        ASSERT_FALSE(played.empty());
        // Only the latest entry counts, so animations played before the choice don't matter.
        EXPECT_EQ(played.back().name, i == 1 ? GiftItem::kChosenAnimation : GiftItem::kOtherAnimation);
    }
    EXPECT_FALSE(PanelUi::Shown(cards[0]->icon_obj)) << "before its Boom";
    EXPECT_TRUE(PanelUi::Shown(cards[1]->icon_obj)) << "no Boom to wait for";
    EXPECT_FALSE(PanelUi::Shown(cards[2]->icon_obj)) << "before the shipped reveal's Boom";
    // One second passes the first card's event at 0.5 s and has to cover the shipped skeleton's
    // event as well.
    Run(1);
    EXPECT_TRUE(PanelUi::Shown(cards[0]->icon_obj)) << "after its Boom";
    EXPECT_TRUE(PanelUi::Shown(cards[2]->icon_obj)) << "after the shipped reveal's Boom";
}

}  // namespace
