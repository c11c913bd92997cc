#include "MallSceneEnv.h"

#include "agents/AIGenerator.h"
#include "agents/camera/CameraExcursion.h"
#include "agents/effects/EffectMgr.h"
#include "framework/globalmethod/GlobalMethod.h"

#include "engine/ui/Graphic.h"
#include "mall/paths/RoadPathMgr.h"
#include "mall/scene/ChapterSceneColl.h"
#include "player/GuideProgress.h"
#include "player/PlayerRecords.h"
#include "player/RankingSave.h"

using namespace mall_test;

namespace {

using ChapterSetUp = MallSceneTest;

// The calls the set-up makes of managers that are served by stand-ins, in the order made.
std::vector<std::string> SetUpCalls() {
    std::vector<std::string> out;
    static const char* kWatched[] = {"RoomMgrController.OnInit", "ParkingLotMgr.OnInit",
                                     "AIGenerator.OnInit", "EffectMgr.OnInit", "UIMgr.ShowUI TopmostPanel",
                                     "UIMgr.ShowUI MainMenuPanel", "CameraExcursion.OnInit", "GuideMgr.OnInit",
                                     "CameraExcursion.UpdateChangeCamPos"};
    for (auto& c : StandInCalls::calls)
        for (const char* w : kWatched)
            if (c.rfind(w, 0) == 0) out.push_back(c);
    return out;
}

class ChapterSetUpBoth : public MallSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChapterSetUpBoth, RunsEveryStepInOrderWithTheMallsLayoutAndNoMissingNode) {
    const int ch = GetParam();
    ASSERT_TRUE(Enter(ch));
    std::vector<int> steps;
    for (auto& l : lines)
        if (l.rfind("chapter set-up ", 0) == 0) steps.push_back(std::stoi(l.substr(15)));
    std::vector<int> expected;
    for (int i = 1; i <= 25; ++i) expected.push_back(i);
    EXPECT_EQ(steps, expected);
    // The tutorial of a new mall is unfinished: it starts, and no camera move or offline panel.
    // The room model brings the routing hub, which serves the set-up's step 8 itself.
    EXPECT_FALSE(Vantor::Served<IRoomMgrController>::IsStandIn());
    // The scene's car park serves step 9 itself.
    EXPECT_FALSE(Vantor::Served<IParkingLotMgr>::IsStandIn());
    EXPECT_EQ(SetUpCalls(), (std::vector<std::string>{"UIMgr.ShowUI TopmostPanel", "UIMgr.ShowUI MainMenuPanel",
                                                      "GuideMgr.OnInit"}));
    // The scene effects and the camera moves are the scene's own: the anchor set is loaded.
    EXPECT_FALSE(Vantor::Served<IEffectMgr>::IsStandIn());
    EXPECT_FALSE(Vantor::Served<ICameraExcursion>::IsStandIn());
    ASSERT_NE(EffectMgr::Existing(), nullptr);
    ASSERT_TRUE(EffectMgr::Existing()->ModelEffPos);
    EXPECT_EQ(EffectMgr::Existing()->ModelEffPos->gameObject()->name(), "SceneModelEffertPos_" + std::to_string(ch));
    ASSERT_NE(CameraExcursion::Existing(), nullptr);
    EXPECT_TRUE(CameraExcursion::Existing()->controller);
    // The spawner is the real one: set up after the car park, its countdowns switched on.
    ASSERT_NE(AIGenerator::Existing(), nullptr);
    EXPECT_TRUE(AIGenerator::Existing()->CreateAi);
    EXPECT_TRUE(Logged("chapter set-up 5: StoreSDkMgr.SignSDK"));
    EXPECT_TRUE(Logged(std::string("chapter set-up 17: BG") + std::to_string(ch - 1)));
    EXPECT_TRUE(Logged("刘海屏检测：False"));
    for (auto& e : errors) EXPECT_EQ(e.find("layout: missing"), std::string::npos) << e;
    ChapterSceneColl* coll = ChapterSceneColl::Ins();
    ASSERT_NE(coll, nullptr);
    EXPECT_TRUE(coll->GameBegin);
    ASSERT_TRUE(coll->ParkingText_Up);
    EXPECT_NE(Find("AiPath_" + std::to_string(ch)), nullptr);
    EXPECT_NE(Find("RoomModel_" + std::to_string(ch)), nullptr);
    EXPECT_NE(Find("WordUIMgr/Chapter" + std::to_string(ch) + "UI"), nullptr);
    EXPECT_NE(Data().rankingSave, nullptr);
    EXPECT_EQ(RoadPathMgr::Existing()->in_ShopRoom_Path.size(), ch == 1 ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Malls, ChapterSetUpBoth, ::testing::Values(1, 2));

TEST_F(ChapterSetUp, AFinishedTutorialMovesTheCameraToTheDoorOrTheLastShop) {
    struct Case {
        int chapter, shops;
        const char* anchor;  // the look point of the door or of the last shop
        bool immediate;
    };
    for (const Case& c : {Case{1, 1, "LookDoorPos", false}, Case{1, 3, "LookShopRoomPos/shop2", true},
                          Case{2, 1, "LookShopRoomPos/shop0", true}}) {
        TearDown();
        SetUp();
        MakeCurrent(c.chapter);
        Mgr()->SetCurGuideRate(c.chapter == 1 ? GuideStep::guideOver : GuideStep::guideOver_2, -1);
        Mgr()->GetAllShopRoomData(-1).clear();
        OpenShops(c.shops);
        StandInCalls::Reset();
        ASSERT_TRUE(engine::World::Get().LoadSceneNow("Chapter_" + std::to_string(c.chapter)));
        EXPECT_EQ(StandInCalls::Count("GuideMgr.OnInit"), 0u);
        engine::Transform* anchor = EffectMgr::Existing()->ModelEffPos->transform()->Find(c.anchor);
        ASSERT_NE(anchor, nullptr) << c.anchor;
        CameraExcursion* cam = CameraExcursion::Existing();
        const engine::Vector3 want = GlobalMethod::Inst()->GetCameraMovePos(anchor);
        // An immediate look takes a hundredth of a second, the door's glide half a second.
        for (int i = 0; i < (c.immediate ? 3 : 40); ++i) engine::World::Get().Step(1.0f / 60);
        EXPECT_LT(engine::Vector3::Distance(cam->transform()->position(), want), 1e-3f)
            << "chapter " << c.chapter << ", " << c.shops << " shops";
        EXPECT_FLOAT_EQ(cam->GetCamSize(), cam->CamSize);
    }
}

// The progress is one value for the whole game: a mall's tutorial is over once it has reached
// or passed that mall's end (chapter 1 after the second mall's introduction is past it), and only
// a mall whose tutorial is not over starts the tutorial instead of the welcome-back screen.
TEST_F(ChapterSetUp, AMallsTutorialIsOverOnceTheProgressReachesOrPassesItsEnd) {
    struct Case {
        int chapter, progress;
        bool finished;
    };
    for (const Case& c : {Case{1, 0, false}, Case{1, 4, false}, Case{1, 5, true}, Case{1, 10, true}, Case{1, 11, true},
                          Case{2, 5, false}, Case{2, 10, false}, Case{2, 11, true}}) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + ", progress " + std::to_string(c.progress));
        EXPECT_EQ(Vantor::IsGuideFinished(c.chapter, static_cast<GuideStep>(c.progress)), c.finished);
        TearDown();
        SetUp();
        MakeCurrent(c.chapter);
        Mgr()->SetCurGuideRate(static_cast<GuideStep>(c.progress), -1);
        OpenShops(3);
        StandInCalls::Reset();
        ASSERT_TRUE(engine::World::Get().LoadSceneNow("Chapter_" + std::to_string(c.chapter)));
        EXPECT_EQ(StandInCalls::Count("GuideMgr.OnInit"), c.finished ? 0u : 1u);
    }
}

TEST_F(ChapterSetUp, CatchesUpTheDoubleIncomeBoostAndCountsItDownEachFrame) {
    struct Case {
        int minutesAgo;
        float left;
    };
    for (const Case& c : {Case{15, 0.0f}, Case{5, 300.0f}}) {
        TearDown();
        SetUp();
        auto store = Mgr()->GetStoreData();
        store->DoubleIncome_DownTime = 600;
        store->DoubleIncomeTime = FixedNow().AddSeconds(-60.0 * c.minutesAgo);
        ASSERT_TRUE(Enter(1));
        EXPECT_FLOAT_EQ(store->DoubleIncome_DownTime, c.left) << c.minutesAgo;
        engine::World::Get().Step(0.5f);
        EXPECT_FLOAT_EQ(store->DoubleIncome_DownTime, c.left > 0 ? c.left - 0.5f : 0.0f);
    }
}

TEST_F(ChapterSetUp, SendsTheReturnDayEventOnDays2To7And14AndStampsToday) {
    struct Case {
        int daysAway;
        const char* logged;  // null: nothing sent
    };
    for (const Case& c : {Case{1, "存留打点-2"}, Case{6, "存留打点-7"}, Case{7, nullptr}, Case{13, "存留打点-14"}, Case{0, nullptr}}) {
        TearDown();
        SetUp();
        Data().playGameDay = FixedNow().AddSeconds(-86400.0 * c.daysAway - 30);
        ASSERT_TRUE(Enter(1));
        bool any = false;
        for (auto& l : lines) any = any || l.rfind("存留打点-", 0) == 0;
        if (c.logged) EXPECT_TRUE(Logged(c.logged)) << c.daysAway;
        else EXPECT_FALSE(any) << c.daysAway;
        EXPECT_EQ(Data().playGameDay, engine::DateTime(2030, 6, 1, 0, 0, 1));
    }
}

TEST_F(ChapterSetUp, PaysInterruptedBoxRewardsAndEmptiesThem) {
    const int before = Data().workerAdvExp;
    Data().tempWorkerId_OpenBox = {{0, 5}, {-3, 2}};
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(Data().workerAdvExp, before + 7);
    EXPECT_TRUE(Data().tempWorkerId_OpenBox.empty());
}

}  // namespace
