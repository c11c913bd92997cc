// The card album: locked and owned cards, a card's one-time gem reward, the progress boxes and
// the heads that open and close a mall's page.
#include "StoreFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tables/PictorialBook.h"
#include "tables/VIPCustomer.h"
#include "ui/store/cards/CardCollectionPanel.h"

namespace store_test {
namespace {

const std::string kList = "album_obj/heads/Viewport/Content/";
const std::string kCards = kList + "container_obj/cards/";

class CardCollectionTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        test_support::UseShippedPanel("CardCollectionPanel");
    }
    CardCollectionPanel* Open() {
        Vantor::UIMgr::Inst()->ShowUI<CardCollectionPanel>(std::make_shared<PictorialBookPanelData>());
        Run(0.05);
        CardCollectionPanel* p = Vantor::UIMgr::Inst()->GetUIByAllUIDic<CardCollectionPanel>();
        Press("CardCollectionPanel", "album_btn");
        return p;
    }
    // Whether the image of progress box n (from 1) is drawn.
    static bool BoxImage(int n) {
        engine::GameObject* go = engine::ui::UiDriver::FindWidget("CardCollectionPanel", "album_obj/progress/box" + std::to_string(n) + "/img");
        auto* img = go ? go->GetComponent<engine::ui::Image>() : nullptr;
        return img && img->enabled();
    }
    static void Own(int n) {
        const auto& rows = PictorialBook_DataGetter::GetArray(1);
        for (int i = 0; i < n; ++i) Mgr()->AddPictorialBookCar(rows[static_cast<size_t>(i)].ID, 1);
    }
};

TEST_F(CardCollectionTest, NoOwnedCardListsAllLockedAndTheBoxesStayClosed) {
    CardCollectionPanel* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->openChapter, 1);
    const int n = PictorialBook_DataGetter::GetArrayLenth(1);
    for (int i = 1; i <= n; ++i) EXPECT_TRUE(Shown("CardCollectionPanel", kCards + "card" + std::to_string(i) + "/lock_obj")) << i;
    const int64_t gems = Mgr()->GetJewel();
    const engine::BigInteger gold = Mgr()->GetCurGold(-1);
    Press("CardCollectionPanel", "album_obj/progress/claimAll_btn");
    EXPECT_EQ(Mgr()->GetJewel(), gems);
    EXPECT_EQ(Mgr()->GetCurGold(-1), gold);
    // The open mall's head closes its page.
    Press("CardCollectionPanel", kList + "head1");
    EXPECT_EQ(p->openChapter, 0);
    EXPECT_FALSE(Shown("CardCollectionPanel", kList + "container_obj"));
}

TEST_F(CardCollectionTest, ProgressBoxesPayOnceWhenReached) {
    const VIPCustomer_PropertyBase& prog = VIPCustomer_DataGetter::GetDataByIndex(0, 1);
    Own(prog.collectPrognum[0]);
    Open();
    EXPECT_EQ(TextOf("CardCollectionPanel", "album_obj/progress/prog_Text")->text,
              LanguageMgr::GetTranstionStr(54, 4) +
                  engine::Format(" <color=#089835>{0}</color>/{1}", prog.collectPrognum[0], prog.collectPrognum[3]));
    ASSERT_EQ(prog.collectProgChapterType[0], 1);
    const engine::BigInteger gold = Mgr()->GetCurGold(-1);
    Press("CardCollectionPanel", "album_obj/progress/box1");
    EXPECT_EQ(Mgr()->GetCurGold(-1) - gold, engine::BigInteger(prog.collectProgChapterNum[0]));
    EXPECT_TRUE(Mgr()->GetCardCollectionMsgState(1)[0]);
    EXPECT_FALSE(BoxImage(1)) << "a box tapped open bursts: its image goes";
    Press("CardCollectionPanel", "album_obj/progress/box1");
    EXPECT_EQ(Mgr()->GetCurGold(-1) - gold, engine::BigInteger(prog.collectProgChapterNum[0])) << "paid once";
    EXPECT_EQ(TextOf("CardCollectionPanel", "album_obj/progress/tip_obj/tip_Text")->text, LanguageMgr::GetTranstionStr(54, 1));
    // Not reached: a tip with the cards still missing.
    Press("CardCollectionPanel", "album_obj/progress/box2");
    EXPECT_EQ(TextOf("CardCollectionPanel", "album_obj/progress/tip_obj/tip_Text")->text,
              LanguageMgr::GetTranstionStr(54, 2, engine::Format("<color=#00BE16>{0}</color>",
                                                                prog.collectPrognum[1] - prog.collectPrognum[0])));
    EXPECT_FALSE(Mgr()->GetCardCollectionMsgState(1)[1]);
    // Claim all pays every reached box not yet taken.
    Own(prog.collectPrognum[1]);
    Open();
    const int64_t gems = Mgr()->GetJewel();
    Press("CardCollectionPanel", "album_obj/progress/claimAll_btn");
    EXPECT_EQ(Mgr()->GetJewel() - gems, prog.collectProgChapterNum[1]);
    EXPECT_TRUE(Mgr()->GetCardCollectionMsgState(1)[1]);
    EXPECT_FALSE(Mgr()->GetCardCollectionMsgState(1)[2]);
    EXPECT_TRUE(BoxImage(2)) << "claiming all pays and marks the box, with no burst";
}

// A page holds one card view per card of its mall, copies of the layout's one template card.
TEST_F(CardCollectionTest, EachPageHasACardViewPerCardOfItsMall) {
    CardCollectionPanel* p = Open();
    ASSERT_NE(p, nullptr);
    const int n = PictorialBook_DataGetter::GetArrayLenth(1);
    ASSERT_GT(n, 1);
    EXPECT_EQ(static_cast<int>(p->cards.size()), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p->cards[static_cast<size_t>(i)]->name(), "card" + std::to_string(i + 1));
        EXPECT_TRUE(p->cards[static_cast<size_t>(i)]->gameObject()->activeSelf());
        EXPECT_EQ(p->cards[static_cast<size_t>(i)]->cardId, PictorialBook_DataGetter::GetArray(1)[static_cast<size_t>(i)].ID)
            << "none owned: table order";
    }
    Press("CardCollectionPanel", kList + "head1");
    Press("CardCollectionPanel", kList + "head1");
    EXPECT_EQ(static_cast<int>(p->cards.size()), n) << "the views are reused when the page opens again";
}

// The heads and the open page stack taller than the album's column: they scroll inside it, the
// content as tall as what it holds, and the album shows from the top each time it opens.
TEST_F(CardCollectionTest, TheListScrollsInItsColumnAndOpensAtTheTop) {
    using engine::ui::EventSystem;
    using engine::ui::UiDriver;
    CardCollectionPanel* p = Open();
    ASSERT_NE(p, nullptr);
    Run(0.05);
    engine::GameObject* go = UiDriver::FindWidget("CardCollectionPanel", "album_obj/heads");
    auto* scroll = go ? go->GetComponent<engine::ui::ScrollRect>() : nullptr;
    ASSERT_TRUE(scroll && scroll->content.get() && scroll->viewport.get());
    engine::RectTransform* content = scroll->content.get();
    const auto box = EventSystem::GetScreenRect(content);
    const auto view = EventSystem::GetScreenRect(scroll->viewport.get());
    ASSERT_TRUE(box && view);
    EXPECT_GT(box->size().y, view->size().y + 1) << "the open page and the heads overflow the column";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    auto rectOf = [](engine::GameObject* g) { return EventSystem::GetScreenRect(g->rectTransform()); };
    // Within the content's height (the test screen is narrower than the album's column).
    auto inside = [&](engine::GameObject* g) {
        const auto r = rectOf(g);
        constexpr float e = 0.5f;
        return r && r->yMin >= box->yMin - e && r->yMax <= box->yMax + e;
    };
    ASSERT_EQ(static_cast<int>(p->cards.size()), PictorialBook_DataGetter::GetArrayLenth(1));
    for (Card_Tab* c : p->cards) EXPECT_TRUE(inside(c->gameObject())) << c->name() << " lies in the scroll content";
    engine::GameObject* head4 = UiDriver::FindWidget("CardCollectionPanel", kList + "head4");
    ASSERT_NE(head4, nullptr);
    EXPECT_TRUE(inside(head4));
    EXPECT_FALSE(UiDriver::InView(head4)) << "the last head lies below the column";
    EXPECT_EQ(Press("CardCollectionPanel", kList + "head4"), engine::ui::PressResult::OutOfView);
    // A finger drags the list up from a card: the last head comes into view, the list held at
    // its end however far the finger goes.
    engine::GameObject* first = p->cards.front()->gameObject();
    const auto from = UiDriver::ScreenCenter(first);
    ASSERT_TRUE(from);
    EXPECT_EQ(UiDriver::Drag(first, {from->x, from->y + 2 * view->size().y}), engine::ui::PressResult::Pressed);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
    EXPECT_TRUE(UiDriver::InView(head4));
    EXPECT_FALSE(Shown("CardCollectionPanel", "detail_obj")) << "a drag is no tap";
    // Shown again, the album is back at its top.
    Press("CardCollectionPanel", "staff_btn");
    Press("CardCollectionPanel", "album_btn");
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    EXPECT_FALSE(UiDriver::InView(head4));
    // A closed page leaves only the heads: the content shrinks to them and fits the column.
    Press("CardCollectionPanel", kList + "head1");
    Run(0.05);
    EXPECT_LE(EventSystem::GetScreenRect(content)->size().y, view->size().y);
    EXPECT_TRUE(UiDriver::InView(head4));
}

TEST_F(CardCollectionTest, OwnedCardsComeFirstAndPayTheirGemsOnce) {
    const auto& rows = PictorialBook_DataGetter::GetArray(1);
    const auto& last = rows.back();
    Mgr()->AddPictorialBookCar(last.ID, 1);
    CardCollectionPanel* p = Open();
    EXPECT_EQ(p->cards[0]->cardId, last.ID) << "owned first";
    EXPECT_TRUE(Shown("CardCollectionPanel", kCards + "card1/red_obj"));
    EXPECT_FALSE(Shown("CardCollectionPanel", kCards + "card1/lock_obj"));
    Press("CardCollectionPanel", kCards + "card2");
    EXPECT_FALSE(Shown("CardCollectionPanel", "detail_obj")) << "a locked card has no detail";
    Press("CardCollectionPanel", kCards + "card1");
    ASSERT_TRUE(Shown("CardCollectionPanel", "detail_obj"));
    EXPECT_EQ(TextOf("CardCollectionPanel", "detail_obj/award_Text")->text, "+" + std::to_string(last.awardNum));
    const int64_t gems = Mgr()->GetJewel();
    Press("CardCollectionPanel", "detail_obj/reward_btn");
    Press("CardCollectionPanel", "detail_obj/reward_btn");
    EXPECT_EQ(Mgr()->GetJewel() - gems, last.awardNum);
    EXPECT_FALSE(Shown("CardCollectionPanel", kCards + "card1/red_obj"));
}

}  // namespace
}  // namespace store_test
