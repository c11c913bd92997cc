/*
 * Walks customers through a shop visit in a room made by hand, so that reservation, posing, trying
 * on and leaving can be checked without a real shop. TestShop plays the room: the stroll asks it
 * for paths, spots and fitting rooms, and it records who holds a spot and who was booked. Admit
 * starts a visit and its browsing bar; the bar's end calls StrollOver, whose continuation raises
 * the test's counter. The tests then step time until a state is reached and compare the stroll's
 * fields with the shop's records.
 */
#include "AgentsEnv.h"

#include <map>

#include "mall/rooms/IShopRoomVisit.h"

using namespace agents_test;

namespace {

// A shop room built in the test: `paths` stroll loops of `points` points each, `spots` display
// spots per point, `rooms` fitting rooms (three points each) with one approach path.
class TestShop : public IShopRoomVisit {
public:
    // Points lie 1.5 apart along x and paths 3 apart along z, with the spots beside their point:
    // point 2 of path 1 is at (3, 0, 3) and its first spot at (3, 0, 3.5).
    TestShop(int id, int paths, int points, int spots, int rooms) : id_(id) {
        for (int p = 0; p < paths; ++p) {
            std::vector<engine::Transform*> path;
            for (int i = 0; i < points; ++i) {
                auto* pt = engine::GameObject::Create("p" + std::to_string(p) + "_" + std::to_string(i));
                pt->transform()->setPosition({static_cast<float>(i) * 1.5f, 0, static_cast<float>(p) * 3});
                for (int s = 0; s < spots; ++s) {
                    auto* spot = engine::GameObject::Create(s == 0 ? "Left" : "spot", pt->transform());
                    spot->transform()->setPosition(pt->transform()->position() + engine::Vector3{0, 0, 0.5f + s});
                }
                path.push_back(pt->transform());
            }
            paths_.push_back(path);
        }
        for (int r = 0; r < rooms; ++r) {
            std::vector<engine::Transform*> three;
            for (int k = 0; k < 3; ++k) {
                auto* n = engine::GameObject::Create("fit" + std::to_string(r) + "_" + std::to_string(k));
                // Fitting rooms take negative x, clear of the stroll paths, which start at x = 0.
                // Room 0 runs from (-3, 0, 0) to (-3, 0, 2), room 1 from (-5, 0, 0) to (-5, 0, 2).
                n->transform()->setPosition({-3.0f - r * 2, 0, static_cast<float>(k)});
                three.push_back(n->transform());
            }
            fitting_.push_back(three);
            // Null means free. holder_, fitting_ and anims_ grow together, so one index names the
            // same room in all three.
            holder_.push_back(nullptr);
            auto* a = engine::GameObject::Create("anim" + std::to_string(r));
            anims_.push_back(a->AddComponent<engine::Animator>());
        }
        // Without fitting rooms approach_ stays empty. Otherwise its single path goes (-1, 0, 2),
        // (-2, 0, 2), in line with the point of room 0 at (-3, 0, 2).
        if (rooms > 0) {
            std::vector<engine::Transform*> approach;
            for (int i = 0; i < 2; ++i) {
                auto* n = engine::GameObject::Create("walk" + std::to_string(i));
                n->transform()->setPosition({-1.0f - i, 0, 2});
                approach.push_back(n->transform());
            }
            approach_.push_back(approach);
        }
    }
    int RoomId() const override { return id_; }
    int RoomIndex() const override { return id_ - 1; }
    const std::vector<std::vector<engine::Transform*>>& StrollPaths() override { return paths_; }
    Ai_Move* SpotHolder(engine::Transform* spot) override {
        // Looked up with find, so that asking about a spot adds no entry; a spot never booked
        // counts as free.
        auto it = spots_.find(spot);
        return it == spots_.end() ? nullptr : it->second;
    }
    void SetCustomerIndex(engine::Transform* spot, Ai_Move* ai) override {
        // The new holder still replaces the old one; the clash shows only in this counter, which
        // the tests expect to stay 0.
        if (SpotHolder(spot)) ++doubleBooked;
        spots_[spot] = ai;
    }
    // Releases by customer: the spot is only tested for null, and the first entry held by this
    // customer is emptied. The entry itself stays in the map with a null holder, which Held skips.
    void ResetCustomerIndex(engine::Transform* spot, Ai_Move* ai) override {
        if (!spot) return;
        for (auto& [s, who] : spots_)
            if (who == ai) {
                who = nullptr;
                return;
            }
    }
    const std::vector<std::vector<engine::Transform*>>& ClothesRoomPaths() override { return approach_; }
    // A room index out of range gives null, but k is not checked and must be 0 to 2.
    engine::Transform* TryClothesPoint(int room, int k) override {
        return room >= 0 && room < static_cast<int>(fitting_.size()) ? fitting_[static_cast<size_t>(room)][static_cast<size_t>(k)] : nullptr;
    }
    // Claims the first free fitting room for the customer, or returns false when all are taken.
    // CheckClothesing succeeds only after this claim.
    bool CheckClothe(Ai_Move* ai) override {
        for (auto& h : holder_)
            if (!h) {
                h = ai;
                return true;
            }
        return false;
    }
    bool CheckClothesing(Ai_Move* ai) override {
        for (size_t i = 0; i < holder_.size(); ++i)
            if (holder_[i] == ai) {
                ai->aiStorll->clothesingIndex = static_cast<int>(i);
                std::vector<engine::Vector3> pts;
                // Walked from point 2 down to point 0, so in room 0 the customer goes from z = 2
                // to z = 0 before the door clip plays and the try-on begins.
                for (int k : {2, 1, 0}) pts.push_back(fitting_[i][static_cast<size_t>(k)]->position());
                // The callback keeps this, so the shop must still exist whenever a step can finish
                // the walk.
                ai->SetAiTarget(pts, [this, i](Ai_Move* a) {
                    anims_[i]->Play("TryClothes_open");
                    a->aiStorll->BeginTryClothes(static_cast<int>(i));
                });
                return true;
            }
        return false;
    }
    void TryClothesOver(Ai_Move* ai) override {
        for (auto& h : holder_)
            if (h == ai) h = nullptr;
    }
    engine::Animator* TryClothesAnimator(int i) override { return anims_[static_cast<size_t>(i)]; }
    void EndCashier_new(Ai_Move* ai) override { booked.push_back(ai); }
    float BrowsingTime() override { return 10; }
    size_t Held() const {
        size_t n = 0;
        for (auto& [s, who] : spots_) n += who != nullptr;
        return n;
    }

    std::vector<Ai_Move*> booked;
    int doubleBooked = 0;
    std::vector<engine::Animator*> anims_;

private:
    int id_;
    std::vector<std::vector<engine::Transform*>> paths_, approach_, fitting_;
    std::map<engine::Transform*, Ai_Move*> spots_;
    std::vector<Ai_Move*> holder_;
};

class Stroll : public AgentsTest {
public:
    void SetUp() override {
        AgentsTest::SetUp();
        ASSERT_TRUE(Enter(1));
        // Stops the generator from making customers of its own while a test steps. It has to
        // follow Enter, since the pointer is used unchecked.
        AIGenerator::Existing()->CreateAi = false;
    }
    // Admits a customer as a shop does: strolling, the browsing bar of `browse` seconds
    // started, its end winding the visit down; `done` counts the shop's continuation.
    AiCustomer_Move* Admit(TestShop& shop, float browse, int& done) {
        auto* ai = Agent<AiCustomer_Move>(WorkerType::client, {0, 0, -2}, true);
        ai->inRoomType = RoomType::ShopRoom;
        ai->BeginStorll();
        ai->aiStorll->SetAiTarget_ClassRoom(&shop, false);
        ai->aiBaseCol->SetCDTime(browse);
        // Both callbacks hold done by reference, so the caller's counter must outlive the last
        // step that can end the bar or the walk out.
        ai->aiBaseCol->BeginRunCD(CdFillType::storll, [&done](Ai_Move* a) {
            a->aiStorll->StrollOver([&done](Ai_Move*) { ++done; });
        });
        return ai;
    }
};

TEST_F(Stroll, CustomersReserveDistinctSpotsAndHoldThemUntilTheyLeave) {
    TestShop shop(2, 2, 3, 1, 0);  // six spots
    int done = 0;
    std::vector<AiCustomer_Move*> in;
    for (int i = 0; i < 6; ++i) in.push_back(Admit(shop, 5, done));
    // No time has been stepped yet: the spots are taken on admission, not on arrival.
    EXPECT_EQ(shop.Held(), 6u);
    EXPECT_EQ(shop.doubleBooked, 0);
    std::set<engine::Transform*> reserved;
    for (auto* c : in) reserved.insert(c->aiStorll->reservePos);
    // Two customers sharing a spot, or two without one, would collapse into one set entry and give
    // fewer than six.
    EXPECT_EQ(reserved.size(), 6u);
    EXPECT_TRUE(StepUntil(60, [&] { return done == 6; }));
    EXPECT_EQ(shop.Held(), 0u) << "every spot freed";
    EXPECT_EQ(shop.booked.size(), 6u);
    for (auto* c : in) EXPECT_EQ(c->aiStorll->storllState, StorllState::over);
}

TEST_F(Stroll, AtTheSpotTheCustomerPosesAndTheBarCountsThenWalksBackPastTheFirstPoint) {
    TestShop shop(3, 1, 4, 1, 0);
    int done = 0;
    AiCustomer_Move* ai = Admit(shop, 3, done);
    AiStorll* s = ai->aiStorll.get();
    ASSERT_EQ(s->storllState, StorllState::Storll_walk);
    EXPECT_TRUE(StepUntil(20, [&] { return ai->aiState == AiState::shoe; })) << "shop 3 poses with shoes";
    EXPECT_EQ(s->storllState, StorllState::Storll_idle);
    EXPECT_TRUE(ai->aiBaseCol->existingBubble()->beginSales);
    EXPECT_GE(s->stiorllTime, 29);  // a shop without fitting rooms: 30..49 s
    // The bar of 3 s ends long before the stroll time above could, so it is the bar that turns the
    // customer towards the way out.
    EXPECT_TRUE(StepUntil(20, [&] { return s->storllState == StorllState::Storll_out; }));
    // The booking is made as the walk out begins; done rises only when that walk has ended.
    EXPECT_EQ(shop.booked.size(), 1u);
    EXPECT_TRUE(StepUntil(20, [&] { return done == 1; }));
    EXPECT_EQ(s->curPathPosIndex, -1);
}

TEST_F(Stroll, AFittingRoomShopSendsTheCustomerToTryOnAndWindsDownThroughTheDoor) {
    TestShop shop(1, 1, 3, 1, 1);
    int done = 0;
    AiCustomer_Move* ai = Admit(shop, 30, done);
    AiStorll* s = ai->aiStorll.get();
    EXPECT_TRUE(StepUntil(30, [&] { return s->storllState == StorllState::Storll_tryClothesIng; }));
    EXPECT_EQ(shop.anims_[0]->currentState, "TryClothes_open");
    EXPECT_TRUE(ai->changeClothes);
    EXPECT_TRUE(ai->aiBaseCol->existingBubble()->tryCloth);
    EXPECT_EQ(s->clothesingIndex, 0);
    EXPECT_EQ(shop.Held(), 0u) << "the display spot was freed for the fitting room";
    EXPECT_TRUE(StepUntil(40, [&] { return done == 1; }));
    // TestShop plays only the opening clip, so the closing one comes from the stroll's side.
    EXPECT_EQ(shop.anims_[0]->currentState, "TryClothes_close");
    EXPECT_EQ(shop.booked.size(), 1u);
    EXPECT_EQ(s->clothesingIndex, -1);
    EXPECT_FALSE(s->tryClothes);
}

TEST_F(Stroll, ACustomerWithNoFreeSpotLeavesAfterOneLap) {
    TestShop shop(3, 1, 3, 1, 0);  // three spots
    int done = 0;
    // Bars of 200 s outlast the 30 s stepped below, so no spot is freed by a bar running out and
    // the late customer's own bar cannot end its visit.
    for (int i = 0; i < 3; ++i) Admit(shop, 200, done);
    AiCustomer_Move* late = Admit(shop, 200, done);
    EXPECT_EQ(late->aiStorll->reservePos, nullptr);
    EXPECT_TRUE(StepUntil(30, [&] { return late->aiStorll->storllState == StorllState::over; }))
        << "instead of circling its path for ever";
    EXPECT_TRUE(Logged("no free spot in shop 3"));
    EXPECT_EQ(shop.doubleBooked, 0);
}

TEST_F(Stroll, AnApproachPathWithoutPointsEndsInStrollingNotALoop) {
    // A fitting-room shop whose approach path is empty: the search gives up at once.
    struct EmptyApproach : TestShop {
        EmptyApproach() : TestShop(1, 1, 3, 1, 1) {}
        // One path holding no points, which is not the same as having no path at all; the fitting
        // room itself still exists and is free.
        std::vector<std::vector<engine::Transform*>> none{{}};
        const std::vector<std::vector<engine::Transform*>>& ClothesRoomPaths() override { return none; }
    } shop;
    int done = 0;
    AiCustomer_Move* ai = Admit(shop, 60, done);
    AiStorll* s = ai->aiStorll.get();
    EXPECT_TRUE(StepUntil(20, [&] { return s->storllState == StorllState::Storll_idle && ai->isStorll; }));
    s->SetAiState(StorllState::Storll_GOTOtryClothes);
    // Read without a step in between, so the fall back to walking has to happen inside SetAiState.
    EXPECT_EQ(s->storllState, StorllState::Storll_walk);
}

TEST_F(Stroll, TheStartUpPopulationStandsOnAPathAndWalksToASpot) {
    TestShop shop(5, 2, 3, 1, 0);
    auto* ai = Agent<AiCustomer_Move>(WorkerType::client, {50, 0, 50}, true);
    ai->aiStorll->FakeDatas(&shop);
    AiStorll* s = ai->aiStorll.get();
    EXPECT_EQ(s->storllState, StorllState::Storll_walk);
    EXPECT_NE(s->reservePos, nullptr);
    // Also read before any step. The customer was made at x = 50 and the paths end at x = 3, so it
    // was moved there and did not walk.
    EXPECT_LT(ai->transform()->position().x, 10) << "put on the first point of a path";
    EXPECT_TRUE(StepUntil(20, [&] { return ai->aiState == AiState::Bag; }));
}

}  // namespace
