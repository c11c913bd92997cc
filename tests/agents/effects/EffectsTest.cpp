// The camera moves and the scene effects in the shipped mall: each move's zoom, target and
// duration, the pan lock, the overlay camera; the gold amounts, the unlock sequence and the
// upgrade sparkles spawned from the pool and returning to it by themselves.
#include "tests/agents/AgentsEnv.h"

#include "agents/camera/CameraExcursion.h"
#include "agents/effects/EffectMgr.h"
#include "engine/core/World.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/pool/PoolMgr.h"
#include "ui/IScreens.h"
#include "mall/IMallManagers.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/scene/WordUIMgr.h"
#include "player/MallRoomRecords.h"

using namespace agents_test;

namespace {

class SceneMovesTest : public AgentsTest {
public:
    bool EnterMall(int shops = 1) {
        MakeCurrent(1);
        OpenShops(shops);
        return engine::World::Get().LoadSceneNow("Chapter_1");
    }
    static CameraExcursion* Cam() { return CameraExcursion::Existing(); }
    static SceneModelEffertPos* Anchors() { return EffectMgr::Existing()->ModelEffPos.get(); }
    static engine::Vector3 CamPos() { return Cam()->transform()->position(); }
    static engine::Vector3 Centred(engine::Transform* t) { return GlobalMethod::Inst()->GetCameraMovePos(t); }
    static engine::Vector3 OnPanel(engine::Transform* t) { return GlobalMethod::Inst()->GetCameraMovePos2(t); }
    static bool Near(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Distance(a, b) < 1e-3f; }
    // Instances of a pool handed out and still active.
    static int Out(const std::string& pool) {
        const auto* p = Vantor::PoolMgr::Inst()->FindPool(pool);
        int n = 0;
        if (p)
            for (auto& h : p->spwanedList)
                if (h && h->gameObject()->activeSelf()) ++n;
        return n;
    }
};

}  // namespace

TEST_F(SceneMovesTest, TheChapterSceneServesTheRealCameraAndEffects) {
    ASSERT_TRUE(EnterMall());
    EXPECT_FALSE(Vantor::Served<ICameraExcursion>::IsStandIn());
    EXPECT_FALSE(Vantor::Served<IEffectMgr>::IsStandIn());
    EXPECT_FALSE(Vantor::Served<IShopEffects>::IsStandIn());
    ASSERT_NE(Anchors(), nullptr);
    EXPECT_NEAR(engine::Vector3::Distance(Anchors()->transform()->position(), {-3, 0, 9.97f}), 0, 1e-3f);
    EXPECT_EQ(Anchors()->ShopRoomArr.size(), 10u);
    EXPECT_EQ(Anchors()->ShopRoomArr[0].size(), 10u);
    EXPECT_EQ(Anchors()->upShopRoomLookArr[0].size(), 10u);
    EXPECT_EQ(Anchors()->wcEffList.size(), 10u);
    EXPECT_EQ(Anchors()->LookShopRoomPos.size(), 10u);
    // The overlay camera is off and the main camera draws the scene's layers.
    EXPECT_EQ(Cam()->MainCamera->cullingMask, CameraExcursion::kSceneMask);
    Cam()->ShowRoomUpCamera(-1);
    EXPECT_TRUE(Cam()->RoomUpCamera->activeSelf());
    EXPECT_FLOAT_EQ(Cam()->RoomUp_Camera->orthographicSize, 35);
    EXPECT_EQ(Cam()->MainCamera->cullingMask, CameraExcursion::kOverlayMask);
    Cam()->HideRoomUpCamera();
    EXPECT_FALSE(Cam()->RoomUpCamera->activeSelf());
    EXPECT_EQ(Cam()->MainCamera->cullingMask, CameraExcursion::kSceneMask);
}

// Each move: the zoom it sets, where it ends (centred or above a panel) and how long it takes.
TEST_F(SceneMovesTest, EachMoveZoomsAndGlidesToItsTarget) {
    ASSERT_TRUE(EnterMall());
    Step(1);  // the set-up's own look at the door has ended
    engine::Transform* target = Anchors()->LookFountainPos.get();
    ASSERT_NE(target, nullptr);
    struct Case {
        const char* name;
        std::function<void()> move;
        float zoom;
        bool panel;
        float seconds;
    };
    const float before = 12;
    const Case cases[] = {
        {"MoveCamera -1", [&] { Cam()->MoveCamera(target, -1.0f); }, 35, false, 0.3f},
        {"MoveCamera 15", [&] { Cam()->MoveCamera(target, 15.0f); }, 15, false, 0.3f},
        {"MoveCameOnPanel -1", [&] { Cam()->MoveCameOnPanel(target, -1.0f); }, 35, true, 0.3f},
        {"MoveCamera callback", [&] { Cam()->MoveCamera(target, std::function<void()>(), 1.0f); }, 35, true, 1.0f},
        {"MoveCamera size 20", [&] { Cam()->MoveCamera(target, 20, 0.5f, nullptr); }, 20, true, 0.5f},
        {"MoveCamera size -1", [&] { Cam()->MoveCamera(target, -1, 0.5f, nullptr); }, 35, true, 0.5f},
        {"MoveCamera1", [&] { Cam()->MoveCamera1(target, 0.3f); }, 20, false, 0.3f},
        {"MoveCamera2", [&] { Cam()->MoveCamera2(target, 0.5f); }, before, false, 0.5f},
    };
    for (const Case& c : cases) {
        Cam()->transform()->setPosition({0, 40, 0});
        Cam()->SetCamSize(before);
        c.move();
        // Where the glide ends is fixed when it starts (the zoom is set by then).
        const engine::Vector3 want = c.panel ? OnPanel(target) : Centred(target);
        EXPECT_FLOAT_EQ(Cam()->GetCamSize(), c.zoom) << c.name;
        Step(c.seconds * 0.5f);
        EXPECT_FALSE(Near(CamPos(), want)) << c.name << ": still gliding at half time";
        Step(c.seconds * 0.5f + 0.1f);
        EXPECT_TRUE(Near(CamPos(), want)) << c.name;
    }
}

// The glide of an unlock or upgrade, by target kind: its anchor, and whether it calls back.
TEST_F(SceneMovesTest, UpdateChangeCamPosTargetsByKind) {
    ASSERT_TRUE(EnterMall());
    SceneModelEffertPos* a = Anchors();
    struct Case {
        CamToTrans kind;
        int room;
        engine::Transform* target;  // null: only the zoom changes
        bool callsBack;
    };
    const Case cases[] = {
        {CamToTrans::CamTo_ShopRoom, 2, a->LookShopRoomPos[2].get(), true},
        {CamToTrans::CamTo_ShopRoom, 12, nullptr, false},
        {CamToTrans::CamTo_TechTree, 0, nullptr, false},
        {CamToTrans::CamTo_Fountain, 0, a->LookFountainPos.get(), false},
        {CamToTrans::CamTo_Door, 0, a->LookDoorPos.get(), false},
        {CamToTrans::CamTo_Vending, 0, a->LookVendingPos.get(), true},
        {CamToTrans::CamTo_Toilets, 0, a->Lookwc.get(), true},
        {CamToTrans::CamTo_Office, 0, a->CamTo_Office.get(), true},
        {CamToTrans::CamTo_Parking, 0, a->CamTo_parking[1].get(), false},
        {CamToTrans::CamTo_Canteen, 0, a->CamTo_Canteen.get(), true},
    };
    for (const Case& c : cases) {
        const std::string name = "kind " + std::to_string(static_cast<int>(c.kind)) + " room " + std::to_string(c.room);
        Cam()->transform()->setPosition({0, 40, 0});
        Cam()->SetCamSize(12);
        const engine::Vector3 start = CamPos();
        const engine::Vector3 want = c.target ? Centred(c.target) : start;
        int called = 0;
        Cam()->UpdateChangeCamPos(c.kind, c.room, false, [&called] { ++called; });
        EXPECT_FLOAT_EQ(Cam()->GetCamSize(), 35) << name;
        EXPECT_EQ(called, 0) << name << ": never inside the call";
        Step(0.3f);
        if (c.target) { EXPECT_FALSE(Near(CamPos(), want)) << name; }
        Step(0.3f);
        EXPECT_TRUE(Near(CamPos(), want)) << name;
        EXPECT_EQ(called, c.callsBack ? 1 : 0) << name;
    }
    // An immediate move looks at the shop: above the panel for shops 4 to 7, centred otherwise.
    for (int room : {3, 5}) {
        Cam()->transform()->setPosition({0, 40, 0});
        engine::Transform* shop = a->LookShopRoomPos[static_cast<size_t>(room)].get();
        const engine::Vector3 want = room == 5 ? OnPanel(shop) : Centred(shop);
        Cam()->UpdateChangeCamPos(CamToTrans::CamTo_Door, room, true);
        Step(0.05f);
        EXPECT_TRUE(Near(CamPos(), want)) << "shop " << room;
    }
}

TEST_F(SceneMovesTest, APanLockEndsByItselfAfterTenSeconds) {
    ASSERT_TRUE(EnterMall());
    Cam()->IsShowMoveCamera(false);
    EXPECT_FALSE(Cam()->PanningAllowed());
    Step(9.5f);
    EXPECT_FALSE(Cam()->PanningAllowed());
    Step(0.6f);
    EXPECT_TRUE(Cam()->PanningAllowed());
    Cam()->IsShowMoveCamera(false);
    Cam()->IsShowMoveCamera(true);
    EXPECT_TRUE(Cam()->PanningAllowed());
    EXPECT_FLOAT_EQ(Cam()->openCameraDowdtime, 0);
}

// The gold over a paying customer: the amount, the doubled one half a unit higher, an empty
// label for nothing; the effects go back to their pool by themselves.
TEST_F(SceneMovesTest, GoldEffectsShowTheAmountAndReturnToThePool) {
    ASSERT_TRUE(EnterMall());
    EffectMgr* fx = EffectMgr::Existing();
    const engine::Vector3 at{4, 1, 20};
    struct Case {
        bool doubled;
        int money;
        const char* pool;
        std::string text;
        float lift;
    };
    for (const Case& c : {Case{false, 1500, "GoldPool_Eff", "+", 0}, Case{true, 3000, "DoubleEarning", "+", 0.5f},
                          Case{false, 0, "GoldPool_Eff", "", 0}}) {
        const int before = Out(c.pool);
        if (c.doubled) fx->PlayShoppingGoldEff_double(0, at, engine::BigInteger(c.money));
        else fx->PlayShoppingGoldEff(0, at, engine::BigInteger(c.money));
        ASSERT_EQ(Out(c.pool), before + 1) << c.pool;
        const auto* p = Vantor::PoolMgr::Inst()->FindPool(c.pool);
        engine::Transform* t = p->spwanedList.back().get();
        EXPECT_EQ(t->parent(), WordUIMgr::Inst()->transform());
        EXPECT_TRUE(Near(t->position(), at + engine::Vector3{0, c.lift, 0})) << c.pool;
        auto* e = t->gameObject()->GetComponent<EffectPrefab>();
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->money_Text);
        if (c.text.empty()) {
            EXPECT_EQ(e->money_Text->text, "");
            EXPECT_FLOAT_EQ(e->Text_CGroup->alpha, 0);
        } else {
            EXPECT_EQ(e->money_Text->text, "+" + GlobalMethod::Inst()->NumberExtension(engine::BigInteger(c.money)));
            EXPECT_FLOAT_EQ(e->Text_CGroup->alpha, 1);
        }
        EXPECT_GE(e->effect->playCount, 1) << "the particles play in every case";
    }
    Step(3);
    EXPECT_EQ(Out("GoldPool_Eff"), 0);
    EXPECT_EQ(Out("DoubleEarning"), 0);
}

// Unlocking: input blocked for 2.5 s at once, then the camera glides to the room, and only when
// it arrives the effect appears and the room opens; a kind that is no room only plays the effect.
TEST_F(SceneMovesTest, TheUnlockSequenceBlocksGlidesThenPlaysAndOpens) {
    ASSERT_TRUE(EnterMall(1));
    ShopRoom* next = ShopRoomMgr::Existing()->At(1);
    ASSERT_EQ(next->roomState, RoomState::_waitUnlock);
    OpenShops(2);  // the build has written the record
    engine::Transform* sign = Anchors()->LookShopRoomPos[1].get();
    EffectMgr::Existing()->PlayUnlockRoomEff(1, 2, CamToTrans::CamTo_ShopRoom, sign);
    EXPECT_TRUE(Vantor::Served<IScreens>::Get().CheckUIisShow("OverlayPanel"));
    EXPECT_EQ(Out("room_eff"), 0);
    EXPECT_EQ(next->roomState, RoomState::_waitUnlock);
    Step(0.25f);
    EXPECT_EQ(next->roomState, RoomState::_waitUnlock) << "the camera is still on its way";
    EXPECT_EQ(Out("room_eff"), 0);
    Step(0.35f);
    EXPECT_EQ(Out("room_eff"), 1);
    EXPECT_EQ(next->roomState, RoomState::_open);
    // The thief's or tech tree's kind plays the effect and opens nothing.
    ShopRoom* third = ShopRoomMgr::Existing()->At(2);
    const RoomState thirdBefore = third->roomState;
    EffectMgr::Existing()->PlayUnlockRoomEff(2, 3, CamToTrans::CamTo_Fountain, sign);
    Step(0.6f);
    EXPECT_EQ(third->roomState, thirdBefore);
}

// Upgrades: a level that starts a stage sparkles at that stage's anchors and glides to its
// look point; other levels do neither; two food-court seat anchors light up per unlock.
TEST_F(SceneMovesTest, UpgradeSparklesByStageAndSeat) {
    ASSERT_TRUE(EnterMall());
    EffectMgr* fx = EffectMgr::Existing();
    Vantor::ClassRoomSave save;
    const size_t anchors = Anchors()->ShopRoomArr[0][3].size();
    ASSERT_GT(anchors, 0u);
    struct Case {
        int level;
        int sparkles;
        bool glides;
    };
    for (const Case& c : {Case{30, static_cast<int>(anchors), true}, Case{31, 0, false}}) {
        Step(3);  // earlier sparkles have gone back
        Cam()->transform()->setPosition({0, 40, 0});
        engine::Transform* look = Anchors()->upShopRoomLookArr[0][3].get();
        save.roomLevel = c.level;
        fx->UpShopRoomEff(0, save);
        const engine::Vector3 want = OnPanel(look);
        EXPECT_EQ(Out("GoodsUp_Ui"), c.sparkles) << "level " << c.level;
        Step(0.4f);
        EXPECT_EQ(Near(CamPos(), want), c.glides) << "level " << c.level;
    }
    Step(3);
    fx->UnlockCanteenSit(4);
    EXPECT_EQ(Out("GoodsUp_Ui"), 2);
    const auto* p = Vantor::PoolMgr::Inst()->FindPool("GoodsUp_Ui");
    std::vector<engine::Vector3> where;
    for (auto& h : p->spwanedList)
        if (h && h->gameObject()->activeSelf()) where.push_back(h->position());
    ASSERT_EQ(where.size(), 2u);
    EXPECT_TRUE(Near(where[0], Anchors()->lookCanteenSit[2]->position()));
    EXPECT_TRUE(Near(where[1], Anchors()->lookCanteenSit[3]->position()));
}
