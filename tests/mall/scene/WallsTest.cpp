/*
 * Puts a mall into a chosen state, enters its scene, and checks what UnlockRoomWallMgr shows for
 * the twelve places. The chapter and the shop records must be set before Enter, because the
 * starting look comes from them; later changes go through UnlockClassRoom. Looks reads each place
 * back as a word, while Shown checks single objects where the two chapters differ in how an opened
 * wall appears.
 */
#include "MallSceneEnv.h"

#include "mall/rooms/RoomModelLvCol.h"
#include "mall/rooms/UnlockRoomWallMgr.h"
#include "player/MallRoomRecords.h"

using namespace mall_test;

namespace {

using Walls = MallSceneTest;

// Indices 0 to 9 are shops, 10 the toilets and 11 the food court. The manager is used without a
// null test, so call this only after Enter has succeeded.
std::vector<std::string> Looks() {
    std::vector<std::string> out;
    UnlockRoomWallMgr* w = UnlockRoomWallMgr::Existing();
    for (int k = 0; k < 12; ++k) out.push_back(w->PlaceLook(k));
    return out;
}

// False for an empty handle as well as for an inactive object; a test that must tell them apart
// checks the handle itself.
bool Shown(const engine::Handle<engine::GameObject>& h) { return h && h->activeSelf(); }

TEST_F(Walls, ANewMallWithoutShopsShowsOnlyClosedWalls) {
    for (int ch : {1, 2}) {
        // The framework runs SetUp once per test, so each pass rebuilds the scene by hand to keep
        // the previous chapter's state out.
        TearDown();
        SetUp();
        MakeCurrent(ch);
        // A new mall already owns one shop; without this, place 0 would not be locked.
        Mgr()->GetAllShopRoomData(-1).clear();
        ASSERT_TRUE(Enter(ch));
        UnlockRoomWallMgr* w = UnlockRoomWallMgr::Existing();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->lockPlane.size(), 12u);
        ASSERT_EQ(w->calssRoom.size(), 10u);
        EXPECT_EQ(Looks(), std::vector<std::string>(12, "locked")) << "chapter " << ch;
        for (auto& room : w->calssRoom) EXPECT_FALSE(room->gameObject()->activeSelf());
        for (auto& c : w->CustomersNumUI) EXPECT_FALSE(Shown(c));
        for (auto& site : w->waitOpenPlane) {
            EXPECT_FALSE(Shown(site.first));
            EXPECT_TRUE(Shown(site.second));
        }
    }
}

TEST_F(Walls, BuildingAShopShowsItsModelAndOpensTheNextBuildSite) {
    MakeCurrent(1);
    Mgr()->GetAllShopRoomData(-1).clear();
    ASSERT_TRUE(Enter(1));
    UnlockRoomWallMgr* w = UnlockRoomWallMgr::Existing();
    w->UnlockClassRoom(0);
    // Chapter 1, place 0: the closed wall stays and the open wall shows too.
    EXPECT_TRUE(Shown(w->lockPlane[0].first));
    EXPECT_TRUE(Shown(w->lockPlane[0].second));
    EXPECT_TRUE(w->calssRoom[0]->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(w->CustomersNumUI[0]));
    EXPECT_STREQ(w->PlaceLook(1), "buildable");
    EXPECT_STREQ(w->PlaceLook(2), "locked");
    w->UnlockClassRoom(1);
    EXPECT_FALSE(Shown(w->lockPlane[1].first));
    EXPECT_TRUE(Shown(w->lockPlane[1].second));
}

TEST_F(Walls, TheToiletsAndTheFoodCourtBecomeBuildableAfterTheirShop) {
    struct Case {
        int chapter, shops;
        const char* toilets;
        const char* canteen;
    };
    // The toilets' threshold depends on the chapter: in chapter 1 they open for building at the
    // fourth shop, while in chapter 2 four shops are too few and six are enough.
    for (const Case& c : {Case{1, 3, "locked", "locked"}, Case{1, 4, "buildable", "locked"},
                          Case{2, 4, "locked", "locked"}, Case{2, 6, "buildable", "locked"},
                          Case{1, 8, "buildable", "buildable"}, Case{2, 8, "buildable", "buildable"}}) {
        TearDown();
        SetUp();
        MakeCurrent(c.chapter);
        Mgr()->GetAllShopRoomData(-1).clear();
        OpenShops(c.shops);
        ASSERT_TRUE(Enter(c.chapter));
        auto looks = Looks();
        EXPECT_EQ(looks[10], c.toilets) << "chapter " << c.chapter << ", " << c.shops << " shops";
        EXPECT_EQ(looks[11], c.canteen) << "chapter " << c.chapter << ", " << c.shops << " shops";
        for (int k = 0; k < c.shops; ++k) EXPECT_EQ(looks[static_cast<size_t>(k)], "open") << k;
        if (c.shops < 10) { EXPECT_EQ(looks[static_cast<size_t>(c.shops)], "buildable"); }
    }
}

TEST_F(Walls, ASavedChapter2MallWithToiletsStartsAsTheSaveSays) {
    MakeCurrent(2);
    Mgr()->GetAllShopRoomData(-1).clear();
    OpenShops(6);
    // A default record is enough: its presence alone makes place 10 read as open.
    Mgr()->GetChapterData(-1)->toiletSave = std::make_shared<Vantor::ToiletSave>();
    ASSERT_TRUE(Enter(2));
    UnlockRoomWallMgr* w = UnlockRoomWallMgr::Existing();
    auto looks = Looks();
    for (int k = 0; k < 6; ++k) EXPECT_EQ(looks[static_cast<size_t>(k)], "open");
    EXPECT_EQ(looks[6], "buildable");
    EXPECT_EQ(looks[10], "open");
    EXPECT_FALSE(Shown(w->lockPlane[10].first));
    // Chapter 2 has no open walls: the closed wall itself goes.
    EXPECT_FALSE(Shown(w->lockPlane[0].first));
    EXPECT_FALSE(w->lockPlane[0].second);
}

}  // namespace

namespace {

TEST_F(Walls, ARoomModelWithoutItsWallGroupIsLoggedOnceAndLeavesTheMallStanding) {
    ASSERT_TRUE(Enter(1));
    UnlockRoomWallMgr* w = UnlockRoomWallMgr::Existing();
    engine::World::Get().DestroyImmediate(w->transform()->Find("daditu")->gameObject());
    // Drops what entering the scene logged, so that the count below covers only the calls that
    // follow.
    errors.clear();
    w->OnInit();
    w->OnInit();
    // With the wall lists empty, this call must return without indexing into them.
    w->UnlockClassRoom(3);
    int logged = 0;
    for (auto& e : errors) logged += e == "layout: missing node RoomModel_1/daditu/neibuqiang";
    EXPECT_EQ(logged, 1);
    EXPECT_TRUE(w->lockPlane.empty());
    EXPECT_STREQ(w->PlaceLook(0), "absent");
}

}  // namespace
