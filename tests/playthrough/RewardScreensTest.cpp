// The reward screens as a player reaches them: the ranking's reward list and the reward claimed
// from the ranking list, its marker on the HUD after days in the background, the card album's
// pages scrolled and a card's gems, the thief caught in the mall and paid, the wish house's three
// gifts with one chosen (its card revealed in skin "1", each icon on its reveal's "Boom") and
// collected, the battle team reordered by dragging.
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDriver.h"
#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class RewardScreens : public PlayThrough {
protected:
    // The line of `shown` that holds `part` ("" when none does).
    static std::string Line(const std::string& shown, const std::string& part) {
        const size_t at = shown.find(part);
        if (at == std::string::npos) return "";
        const size_t begin = shown.rfind('\n', at), end = shown.find('\n', at);
        return shown.substr(begin == std::string::npos ? 0 : begin + 1, end == std::string::npos ? std::string::npos : end - begin - 1);
    }
    long long Gems() { return std::stoll(WidgetText(Show("TopmostPanel"), "Jewel_text")); }
    // The lines of `shown` that hold `part`.
    static int Count(const std::string& shown, const std::string& part) {
        int n = 0;
        for (size_t at = shown.find(part); at != std::string::npos; at = shown.find(part, at + 1)) ++n;
        return n;
    }
    // The four-shop mall settled (quests, cards and a due lesson out of the way) and the album
    // opened from the main menu on its staff tab.
    void OpenTheAlbumOnFourShops() {
        LoadFixture("four_shops");
        if (IsShown("QuestPanel")) Press("QuestPanel", "Close_btn");
        TapAwayCards();
        FollowLessonIfShown();
        Press("MainMenuPanel", "Card_Btn");
        ASSERT_TRUE(IsShown("WorkerPanel")) << Panels();
    }
};

TEST_F(RewardScreens, TheRankingRewardListShowsEveryBandAndTheRewardOnceDueIsClaimedFromTheList) {
    LoadFixture("chapter2_six_shops");  // a second mall opens the ranking
    Press("MainMenuPanel", "Ranking_btn");
    Run("type RenamePanel ReanmeInput_inputField Star Mall");
    Press("RenamePanel", "Rename_Btn");
    ASSERT_TRUE(IsShown("RankingListPanel")) << Panels();
    std::string list = Show("RankingListPanel");
    EXPECT_EQ(WidgetText(list, "MyRankingCount_Text"), "1") << list;
    // The reward is not due yet: the rewards button lists the bands and counts down.
    Press("RankingListPanel", "rankinglist_btn");
    ASSERT_TRUE(IsShown("RewardListPanel")) << Panels();
    Wait(1);
    std::string rewards = Show("RewardListPanel");
    EXPECT_EQ(Count(rewards, "Ranking_Text: "), 7) << "one row per band of the reward table\n" << rewards;
    for (const char* band : {"Ranking_Text: 1\n", "Ranking_Text: 2\n", "Ranking_Text: 3\n", "Ranking_Text: 4-10\n",
                             "Ranking_Text: 201-500\n"})
        EXPECT_TRUE(Has(rewards, band)) << band << rewards;
    // The podium's three bands in their own looks; the others give the band button to its marker.
    EXPECT_TRUE(Has(rewards, "row1/Ranking_Nbtn (interactable, green)")) << rewards;
    EXPECT_TRUE(Has(rewards, "row2/Ranking_Nbtn (interactable, ornge)")) << rewards;
    EXPECT_TRUE(Has(rewards, "row3/Ranking_Nbtn (interactable, greyed, gray)")) << rewards;
    EXPECT_FALSE(Has(rewards, "row4/Ranking_Nbtn")) << rewards;
    const std::string countdown = WidgetText(rewards, "RewardTime_text");
    EXPECT_EQ(countdown.rfind("Next rewards in ", 0), 0u) << rewards;
    EXPECT_EQ(WidgetText(Show("RankingListPanel"), "DownTime_text"), countdown.substr(16)) << "both count to the same time";
    Press("RewardListPanel", "close_btn");
    ASSERT_FALSE(IsShown("RewardListPanel")) << Panels();

    // Days later the reward is due: the HUD marks it, and the same button opens the reward of
    // the player's place.
    Press("RankingListPanel", "close_btn");
    Restart(3 * 86400.0);
    if (IsShown("OfflineEarningsPanel")) Press("OfflineEarningsPanel", "Continue_btn");
    Wait(2);
    if (IsShown("QuestPanel")) Press("QuestPanel", "Close_btn");
    TapAwayCards();
    EXPECT_EQ(WidgetText(Show("MainMenuPanel"), "TowerRankingTips_obj"), "!") << "the HUD marks the reward due";
    Press("MainMenuPanel", "Ranking_btn");
    ASSERT_TRUE(IsShown("RankingListPanel")) << Panels();
    Press("RankingListPanel", "rankinglist_btn");
    ASSERT_TRUE(IsShown("RankingReceivePanel")) << Panels();
    const std::string receive = Show("RankingReceivePanel");
    const long long gems = Gems();
    const long long award = std::stoll(WidgetText(receive, "award_text1"));
    Press("RankingReceivePanel", "Receive_Btn");
    Wait(2);
    EXPECT_EQ(Gems(), gems + award) << receive;
    EXPECT_FALSE(Has(Show("MainMenuPanel"), "TowerRankingTips_obj")) << "claimed: the HUD's marker goes\n" << Show("MainMenuPanel");
    // Claimed: the countdown starts again, so the button lists the bands once more.
    Press("RankingListPanel", "rankinglist_btn");
    EXPECT_TRUE(IsShown("RewardListPanel")) << Panels();
    EXPECT_FALSE(IsShown("RankingReceivePanel")) << Panels();
}

TEST_F(RewardScreens, ThePlayerBackFromDaysInTheBackgroundSeesTheRankingRewardMarkedAtOnce) {
    LoadFixture("chapter2_six_shops");
    Press("MainMenuPanel", "Ranking_btn");
    Run("type RenamePanel ReanmeInput_inputField Star Mall");
    Press("RenamePanel", "Rename_Btn");
    ASSERT_TRUE(IsShown("RankingListPanel")) << Panels();
    Press("RankingListPanel", "close_btn");
    EXPECT_FALSE(Has(Show("MainMenuPanel"), "TowerRankingTips_obj")) << "not due yet\n" << Show("MainMenuPanel");
    // Days away: the reward falls due meanwhile, and nothing is reopened to see it.
    Background(3 * 86400.0);
    Wait(1);
    ASSERT_TRUE(IsShown("MainMenuPanel")) << Panels();
    EXPECT_EQ(WidgetText(Show("MainMenuPanel"), "TowerRankingTips_obj"), "!") << "back from the background, the reward is marked\n"
                                                                             << Panels();
}

TEST_F(RewardScreens, TheThiefTappedInTheMallIsCaughtAndClosingItsPanelPaysThePlainReward) {
    LoadFixture("four_shops");  // shops 2 to 4 have no manager to keep a thief out
    const std::string thief = WaitForTappable("Thief", 700);
    ASSERT_FALSE(thief.empty()) << Run("objects");
    std::string answer;
    for (int i = 0; i < 12 && !IsShown("AiThiefPanel"); ++i) {
        TapAwayCards();
        FollowLessonIfShown();  // the first thief comes with a lesson that points at it
        if (IsShown("AiThiefPanel")) break;
        if (!TryRun("tap " + thief, answer)) break;  // caught: it leaves the tappable objects
        actions.push_back("tap " + thief + ": " + answer);
    }
    ASSERT_TRUE(IsShown("AiThiefPanel")) << answer << "\n" << Panels();
    // The handcuffs first, then the reward: the plain one, or more after an advert.
    EXPECT_FALSE(Has(Show("AiThiefPanel"), "ordinary_btn")) << Show("AiThiefPanel");
    Wait(3);
    const std::string shown = Show("AiThiefPanel");
    ASSERT_TRUE(Has(shown, "ordinary_btn")) << shown;
    const double withAdvert = Amount(WidgetText(shown, "score_Text"));
    EXPECT_TRUE(Tappable("Thief").empty()) << "the caught thief has left the mall\n" << Run("objects");
    const engine::BigInteger before = Gold();
    Press("AiThiefPanel", "CloseBtn_Btn");
    EXPECT_FALSE(IsShown("AiThiefPanel")) << Panels();
    const double paid = (Gold() - before).ToDouble();
    EXPECT_GT(paid, 0) << "the plain reward";
    EXPECT_LT(paid, withAdvert) << "below what the advert would have paid";
}

TEST_F(RewardScreens, ACardWonInTheMallShowsFirstInTheAlbumAndPaysItsGemsOnce) {
    LoadFixture("four_shops");
    for (int i = 0; i < 30 && !IsShown("UnlockCustomerPanel"); ++i) Wait(10);
    ASSERT_TRUE(IsShown("UnlockCustomerPanel")) << "a special customer served wins a card\n" << Panels();
    TapAwayCards();
    FollowLessonIfShown();
    // The album opens on the staff tab; the staff list's own tab back to the cards (where the
    // finger lands, over the album's) opens the current mall's page.
    Press("MainMenuPanel", "Card_Btn");
    ASSERT_TRUE(IsShown("CardCollectionPanel")) << Panels();
    EXPECT_TRUE(IsShown("WorkerPanel")) << Panels();
    Press("WorkerPanel", "Title_btn");
    EXPECT_FALSE(IsShown("WorkerPanel")) << Panels();
    std::string album = Show("CardCollectionPanel");
    EXPECT_EQ(Count(album, "[button] card"), 20) << "a view per card of the first mall\n" << album;
    EXPECT_FALSE(Has(album, "[button] card1 \"Not hired\"")) << "the card won comes first\n" << album;
    EXPECT_TRUE(Has(album, "[button] card20 \"Not hired\"")) << album;
    EXPECT_TRUE(Has(album, "Collected <color=#089835>")) << album;
    // Its detail pays its gems once.
    Press("CardCollectionPanel", "card1");
    const std::string detail = Show("CardCollectionPanel");
    const std::string award = WidgetText(detail, "award_Text");
    ASSERT_EQ(award.rfind("+", 0), 0u) << detail;
    const long long gems = Gems();
    Press("CardCollectionPanel", "reward_btn");
    Press("CardCollectionPanel", "reward_btn");
    Wait(2);
    EXPECT_EQ(Gems(), gems + std::stoll(award.substr(1))) << detail;
    Press("CardCollectionPanel", "detail_obj/close_btn");
    // The open mall's head closes its page and opens it again.
    Press("CardCollectionPanel", "head1");
    EXPECT_FALSE(Has(Show("CardCollectionPanel"), "[button] card1")) << Show("CardCollectionPanel");
    Press("CardCollectionPanel", "head1");
    EXPECT_TRUE(Has(Show("CardCollectionPanel"), "[button] card1")) << Show("CardCollectionPanel");
    // The page and the heads overflow the album's column: the last head lies out of view until
    // the player drags the list up from the last card; the last card is tapped there.
    album = Show("CardCollectionPanel");
    EXPECT_TRUE(Has(Line(album, "[button] head4"), "out of view")) << album;
    std::string answer;
    EXPECT_FALSE(TryRun("press CardCollectionPanel head4", answer)) << answer;
    Run("drag CardCollectionPanel card20 head1");
    album = Show("CardCollectionPanel");
    EXPECT_FALSE(Has(Line(album, "[button] head4"), "out of view")) << album;
    EXPECT_FALSE(Has(Line(album, "[button] card20"), "out of view")) << album;
    Press("CardCollectionPanel", "card20");
    EXPECT_FALSE(Has(Show("CardCollectionPanel"), "award_Text")) << "a card not won has no detail";
    // Opened again, the album starts at its top.
    Press("CardCollectionPanel", "staff_btn");
    Press("WorkerPanel", "Title_btn");
    EXPECT_TRUE(Has(Line(Show("CardCollectionPanel"), "[button] head4"), "out of view")) << Show("CardCollectionPanel");
    Press("CardCollectionPanel", "close_btn");
    EXPECT_FALSE(IsShown("CardCollectionPanel")) << Panels();
}

// The staff list scrolls inside its column: the rows below it are out of view until the player
// drags the list up, and none of them lies over the album's close button or, once the album is
// closed, over the main menu.
TEST_F(RewardScreens, TheStaffListScrollsInsideItsColumnAndLeavesTheAlbumsCloseButtonFree) {
    ASSERT_NO_FATAL_FAILURE(OpenTheAlbumOnFourShops());
    const std::string shown = Show("WorkerPanel");
    ASSERT_TRUE(Has(shown, "[button] item0/UnlockBtn")) << shown;
    // The rows follow the finger: the list is a scroll view (a plain list cannot be dragged).
    Run("drag WorkerPanel item0/UnlockBtn Title1_Text");
    // The album closes where the finger lands on its button (no row over it), the staff list
    // with it, and no row is left over the main menu.
    Press("CardCollectionPanel", "close_btn");
    EXPECT_FALSE(IsShown("CardCollectionPanel")) << Panels();
    EXPECT_FALSE(IsShown("WorkerPanel")) << Panels();
    Press("MainMenuPanel", "Setting_Btn");
    EXPECT_TRUE(IsShown("SettingPanel")) << Panels();
}

// The album's own pictures: each mall not reached shows its lock on its head, each card not won
// its lock, each progress box its chest; nothing of the album, on the staff tab or the cards',
// is a bare white square.
TEST_F(RewardScreens, TheAlbumsLocksAndProgressChestsShowTheirPicturesAndNoBlankSquare) {
    ASSERT_NO_FATAL_FAILURE(OpenTheAlbumOnFourShops());
    EXPECT_EQ(BareWhitePictures("CardCollectionPanel"), "") << "the staff tab";
    EXPECT_EQ(BareWhitePictures("WorkerPanel"), "") << "the staff list";
    Press("WorkerPanel", "Title_btn");
    EXPECT_EQ(BareWhitePictures("CardCollectionPanel"), "") << "the cards' tab\n" << Show("CardCollectionPanel");
    auto picture = [](const std::string& widget) {
        const engine::ui::WidgetLook look = engine::ui::UiDriver::Look("CardCollectionPanel", widget);
        return look.activeInHierarchy ? look.sprite : std::string("hidden");
    };
    EXPECT_EQ(picture("head1/lock_obj"), "hidden") << "the mall reached";
    EXPECT_EQ(picture("head2/lock_obj"), "lock") << "the second mall, not reached";
    EXPECT_EQ(picture("card20/lock_obj"), "lock") << "a card not won\n" << Show("CardCollectionPanel");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(picture("box" + std::to_string(i) + "/img"), "box_" + std::to_string(i));
}

// The album of a player who has reached the second mall: each mall's page, opened by its head,
// lies in the album's column with every card inside it and its background ending at the page's
// bottom, over no head below it; every piece of the album lies on the screen (a piece of the
// column within the column), and a finger on each head around the open page, the column dragged
// up to the ones below, reaches that head.
TEST_F(RewardScreens, EachMallsAlbumPageFitsInTheColumnAndLeavesTheHeadsAroundItToTheFinger) {
    using engine::ui::ScreenRect;
    LoadFixture("chapter2_six_shops");
    if (IsShown("QuestPanel")) Press("QuestPanel", "Close_btn");
    TapAwayCards();
    FollowLessonIfShown();
    Press("MainMenuPanel", "Card_Btn");
    Press("WorkerPanel", "Title_btn");
    engine::GameObject* root = engine::ui::UiDriver::FindPanel("CardCollectionPanel");
    ASSERT_NE(root, nullptr) << Panels();
    const std::string list = "album_obj/heads/Viewport/Content";
    auto find = [&](const std::string& path) { return engine::ui::UiDriver::FindWidget(root, path); };
    auto rectOf = [](engine::GameObject* g) {
        auto* rt = g ? g->rectTransform() : nullptr;
        return rt ? engine::ui::EventSystem::GetScreenRect(rt) : std::nullopt;
    };
    auto inside = [](const ScreenRect& a, const ScreenRect& b) {
        constexpr float e = 0.5f;
        return a.xMin >= b.xMin - e && a.yMin >= b.yMin - e && a.xMax <= b.xMax + e && a.yMax <= b.yMax + e;
    };
    auto text = [](const std::string& name, const ScreenRect& r) {
        return name + " [" + std::to_string(static_cast<int>(r.xMin)) + "," + std::to_string(static_cast<int>(r.yMin)) + " - " +
               std::to_string(static_cast<int>(r.xMax)) + "," + std::to_string(static_cast<int>(r.yMax)) + "]";
    };
    auto below = [](engine::GameObject* g, engine::GameObject* top) {
        for (engine::Transform* t = g->transform()->parent(); t; t = t->parent())
            if (t->gameObject() == top) return true;
        return false;
    };
    const ScreenRect screen{0, 0, static_cast<float>(engine::Application::ScreenWidth()),
                            static_cast<float>(engine::Application::ScreenHeight())};
    // The open page of mall `c`: where each piece lies.
    auto pageFits = [&](int c) {
        engine::GameObject* content = find(list);
        engine::GameObject* page = find(list + "/container_obj");
        engine::GameObject* bg = find(list + "/container_obj/bg_obj");
        ASSERT_TRUE(content && page && bg && page->activeInHierarchy()) << "mall " << c << "'s page is open\n" << Show("CardCollectionPanel");
        const ScreenRect column = *rectOf(content), pageRect = *rectOf(page), bgRect = *rectOf(bg);
        for (engine::RectTransform* rt : root->GetComponentsInChildren<engine::RectTransform>()) {
            engine::GameObject* g = rt->gameObject();
            auto r = rectOf(g);
            if (g == content || !g->activeInHierarchy() || !r || r->size().x < 1 || r->size().y < 1) continue;
            const std::string name = engine::ui::UiDriver::PathOf(root, g);
            if (below(g, page) && g != bg) EXPECT_TRUE(inside(*r, pageRect)) << text(name, *r) << " leaves mall " << c << "'s page " << text("", pageRect);
            else if (below(g, content)) EXPECT_TRUE(inside(*r, column)) << text(name, *r) << " leaves the column " << text("", column);
            else EXPECT_TRUE(inside(*r, screen)) << text(name, *r) << " leaves the screen";
        }
        EXPECT_NEAR(bgRect.yMin, pageRect.yMin, 0.5f) << "the page's background ends with the page: " << text("bg", bgRect) << text(" page", pageRect);
        for (int h = c + 1; h <= 4; ++h) {
            const ScreenRect head = *rectOf(find(list + "/head" + std::to_string(h)));
            EXPECT_TRUE(head.yMax <= bgRect.yMin + 0.5f || head.yMin >= bgRect.yMax - 0.5f)
                << "the page's background lies over head" << h << ": " << text("bg", bgRect) << text(" head", head);
        }
    };
    // A finger on the middle of head `h` (in view) meets that head.
    auto reached = [&](int h) {
        engine::GameObject* head = find(list + "/head" + std::to_string(h));
        ASSERT_NE(head, nullptr);
        ASSERT_TRUE(engine::ui::UiDriver::InView(head)) << "head" << h << " is in view\n" << Show("CardCollectionPanel");
        const auto hits = engine::ui::EventSystem::RaycastAll(rectOf(head)->center());
        ASSERT_FALSE(hits.empty());
        EXPECT_TRUE(hits.front() == head || below(hits.front(), head))
            << "a finger on head" << h << " meets " << engine::ui::UiDriver::PathOf(root, hits.front());
    };
    // The album opens on the current mall, the second: the heads above its page take the finger,
    // and the one below it too once the column is dragged up.
    pageFits(2);
    reached(1);
    reached(2);
    Run("drag CardCollectionPanel card20 head1");
    reached(3);
    // The first mall's page, from the top of the column: its heads, and the second mall's below.
    Press("CardCollectionPanel", "close_btn");
    Press("MainMenuPanel", "Card_Btn");
    Press("WorkerPanel", "Title_btn");
    Press("CardCollectionPanel", "head2");
    Press("CardCollectionPanel", "head1");
    pageFits(1);
    reached(1);
    Run("drag CardCollectionPanel card20 head1");
    reached(2);
    // The second mall's head pressed there: its page opens under it, and fits as well.
    Press("CardCollectionPanel", "head2");
    pageFits(2);
}

// The battle team: chosen on the editor, reordered by dragging a card onto another on both
// screens, a drop beside every filled slot snapping back, and the order kept over a restart.
TEST_F(RewardScreens, TheBattleTeamChosenAndReorderedByDragKeepsItsOrder) {
    LoadFixture("battle_team");
    Press("MainMenuPanel", "Combat_Btn");
    FollowLessonIfShown();
    ASSERT_TRUE(IsShown("Battle_Main_Panel")) << Panels();
    auto names = [&](const std::string& panel) {
        std::vector<std::string> out;
        std::istringstream in(Show(panel));
        for (std::string line; std::getline(in, line);)
            if (const auto at = line.find("mgrNameText: "); at != std::string::npos && line.rfind("    ", 0) != 0)
                out.push_back(line.substr(at + 13));
        return out;
    };
    // An empty slot opens the editor; each owned manager pressed joins the first free slot.
    Press("Battle_Main_Panel", "Mgr0/bg_off");
    ASSERT_TRUE(IsShown("Battle_TeamUp_Panel")) << Panels();
    for (const char* owned : {"Owned_1/bg_on", "Owned_2/bg_on", "Owned_3/bg_on"}) Press("Battle_TeamUp_Panel", owned);
    const std::vector<std::string> team = names("Battle_TeamUp_Panel");
    ASSERT_EQ(team.size(), 3u) << Show("Battle_TeamUp_Panel");
    // The first slot dropped on the second: they swap. The third dropped on an empty slot: back.
    Run("drag Battle_TeamUp_Panel Slot0 Slot1");
    Run("drag Battle_TeamUp_Panel Slot2 Slot4");
    Press("Battle_TeamUp_Panel", "Confirm_Btn");
    ASSERT_FALSE(IsShown("Battle_TeamUp_Panel")) << Panels();
    EXPECT_EQ(names("Battle_Main_Panel"), (std::vector<std::string>{team[1], team[0], team[2]})) << Show("Battle_Main_Panel");
    // The same on the battle screen: the first card dropped on the third.
    Run("drag Battle_Main_Panel Mgr0 Mgr2");
    Restart(0);
    Press("MainMenuPanel", "Combat_Btn");
    FollowLessonIfShown();
    ASSERT_TRUE(IsShown("Battle_Main_Panel")) << Panels();
    EXPECT_EQ(names("Battle_Main_Panel"), (std::vector<std::string>{team[2], team[0], team[1]}))
        << "the order is the save's\n" << Show("Battle_Main_Panel");
    // A tap on a filled slot opens that manager's panel.
    Press("Battle_Main_Panel", "Mgr0");
    EXPECT_TRUE(IsShown("StoreManagerInfoPanel")) << Panels();
}

TEST_F(RewardScreens, TheWishHouseTappedOffersThreeGiftsRevealsThemAndPaysTheOneChosen) {
    LoadFixture("four_shops");
    // The fixture's wish was made as it was written: the house opens once its cooldown passes.
    Wait(610);
    const std::string wish = WaitForTappable("WishHouse", 300);
    ASSERT_FALSE(wish.empty()) << Run("objects");
    // The clown walks about the square: tapped once it is in reach.
    std::string answer;
    for (int i = 0; i < 30 && !IsShown("Choice3PackPanel"); ++i) {
        TapAwayCards();
        FollowLessonIfShown();
        if (!TryRun("tap " + wish, answer)) Wait(2);
    }
    ASSERT_TRUE(IsShown("Choice3PackPanel")) << answer << "\n" << Panels();
    std::string shown = Show("Choice3PackPanel");
    for (const char* card : {"[button] card1", "[button] card2", "[button] card3"}) EXPECT_TRUE(Has(shown, card)) << shown;
    EXPECT_FALSE(Has(shown, "count_text")) << "face down until one is chosen\n" << shown;
    Press("Choice3PackPanel", "card2");
    shown = Show("Choice3PackPanel");
    EXPECT_FALSE(Has(shown, "[button] card1")) << shown;
    // The chosen card wears skin "1" and plays its reveal, the others skin "2" and theirs; each
    // gift's icon comes with its reveal's "Boom", the chosen one's first.
    EXPECT_TRUE(Has(shown, "[anim] gift2/card_anim: skin \"1\", \"chosen\"")) << shown;
    for (const char* other : {"gift1", "gift3"})
        EXPECT_TRUE(Has(shown, std::string("[anim] ") + other + "/card_anim: skin \"2\", \"notChosen\"")) << shown;
    auto iconShown = [this](int card) {
        const std::string icon = Run("show Choice3PackPanel gift" + std::to_string(card) + "/icon_obj");
        EXPECT_TRUE(Has(icon, "hidden") || Has(icon, "[image]")) << icon;
        return Has(icon, "[image]");
    };
    for (int card : {1, 2, 3}) EXPECT_FALSE(iconShown(card)) << "gift " << card << " before its reveal's Boom";
    Wait(0.6);
    EXPECT_TRUE(iconShown(2)) << "the chosen gift after its Boom";
    EXPECT_FALSE(iconShown(1)) << "the others reveal later";
    Wait(0.4);
    for (int card : {1, 2, 3}) EXPECT_TRUE(iconShown(card)) << "gift " << card << " after its reveal's Boom";
    shown = Show("Choice3PackPanel");
    std::vector<std::string> amounts;
    std::istringstream in(shown);
    for (std::string line; std::getline(in, line);)
        if (const auto at = line.find("count_text: "); at != std::string::npos) amounts.push_back(line.substr(at + 12));
    ASSERT_EQ(amounts.size(), 3u) << "all three revealed\n" << shown;
    const engine::BigInteger before = Gold();
    const long long gems = Gems();
    Press("Choice3PackPanel", "Collect_btn");
    EXPECT_FALSE(IsShown("Choice3PackPanel")) << Panels();
    Wait(2);
    // The chosen gift alone: gold shown as an amount, or a count of gems or gold bricks.
    const double gold = (Gold() - before).ToDouble();
    if (gold > 0) EXPECT_NEAR(gold, Amount(amounts[1]), Amount(amounts[1]) * 0.01 + 1) << shown;
    else EXPECT_TRUE(Gems() - gems == std::stoll(amounts[1]) || Gems() == gems) << shown;
    EXPECT_FALSE(TryRun("tap " + wish, answer)) << "the wish house waits out its cooldown";
    EXPECT_FALSE(IsShown("Choice3PackPanel")) << Panels();
}

}  // namespace
