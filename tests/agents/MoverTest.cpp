/*
 * Checks how agents walk routes, choose their end points, turn their models, ride escalators and
 * get reported when they stand too long. A test gives an Ai_Move a target in one of the
 * SetAiTarget forms, steps the world and reads state, waypoint index, animation or position.
 * Customers walk at 3 units a second, or 7 during a certain tutorial step, and a waypoint counts
 * as reached from a short distance away. The step lengths are chosen from these numbers, so a
 * change of speed or reach means working them out again.
 */
#include "AgentsEnv.h"

#include "agents/LiftThresholds.h"

using namespace agents_test;

namespace {

class Mover : public AgentsTest {};

TEST_F(Mover, AOnePointRouteEndsWithinReachCallsBackOnceAndStandsIdle) {
    Ai_Move* ai = Agent(WorkerType::client);
    int calls = 0;
    ai->SetAiTarget(engine::Vector3{2, 0, 0}, [&](Ai_Move*) { ++calls; });
    EXPECT_EQ(ai->aiState, AiState::move);
    EXPECT_EQ(ai->curAni->current, "walk");
    Step(0.5f);  // 1.5 units at 3 u/s: still walking
    EXPECT_EQ(calls, 0);
    // Two units take at most 0.67 s at this speed, so the full second leaves time to arrive and go
    // idle.
    Step(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ai->aiState, AiState::stop);
    EXPECT_EQ(ai->curAni->current, "idle");
    EXPECT_TRUE(ai->targetLineList_vect3.empty());
    EXPECT_LT(engine::Vector3::Distance(ai->transform()->position(), {2, 0, 0}), 0.3f);
    Step(1);
    EXPECT_EQ(calls, 1) << "the callback runs once";
}

TEST_F(Mover, AStrollStepKeepsItsStateAndWalksAtTheTutorialSpeed) {
    Ai_Move* ai = Agent(WorkerType::client);
    Data().CurGameGuide = static_cast<int32_t>(GuideStep::FirstSigninGame);
    EXPECT_EQ(ai->MoveSpeed(), 7);
    ai->SetAiTarget_Storll(engine::Vector3{3.5f, 0, 0}, nullptr);
    // At 7 units a second this covers 3.29 units and leaves 0.21, which is within reach. Walking
    // the whole 3.5 would take 0.5 s, so the route ends here only because of the reach.
    Step(0.47f);
    EXPECT_TRUE(ai->targetLineList_vect3.empty()) << "7 u/s comes within reach of 3.5 units in under half a second";
    EXPECT_EQ(ai->aiState, AiState::move) << "a stroll step leaves the state as it was";
    // The speed is worked out from the guide step at each call, so the same agent slows down
    // without a new route.
    Data().CurGameGuide = static_cast<int32_t>(GuideStep::guideOver);
    EXPECT_EQ(ai->MoveSpeed(), 3);
}

TEST_F(Mover, ACallbackMayGiveTheNextRouteAndTheCallersListIsNeverChanged) {
    Ai_Move* ai = Agent(WorkerType::client);
    const std::vector<engine::Vector3> first{{1, 0, 0}, {2, 0, 0}};
    const std::vector<engine::Vector3> second{{2, 0, 2}};
    bool done = false;
    ai->SetAiTarget(first, [&](Ai_Move* a) { a->SetAiTarget(second, [&](Ai_Move*) { done = true; }); });
    // In 0.8 s the agent walks up to 2.4 units: enough to finish the first route of 2 units, too
    // little to finish the second as well.
    Step(0.8f);
    // Ending a route must not set stop and idle after the callback has run, or it would overwrite
    // the walk the callback has just begun.
    EXPECT_EQ(ai->aiState, AiState::move) << "the new route stands after the callback";
    EXPECT_EQ(ai->curAni->current, "walk");
    EXPECT_TRUE(StepUntil(2, [&] { return done; }));
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(Mover, OnlyThePointsFormKeepsTheWaypointIndexClampedToTheNewRoute) {
    Ai_Move* ai = Agent(WorkerType::client);
    ai->SetAiTarget(std::vector<engine::Vector3>{{0.1f, 0, 0}, {5, 0, 0}, {9, 0, 0}}, nullptr);
    // The first waypoint is only 0.1 away and so within reach almost at once, which moves the
    // index on to 1.
    Step(0.1f);
    ASSERT_EQ(ai->m_curIndex, 1);
    ai->SetAiTarget(std::vector<engine::Vector3>{{0, 0, 4}}, nullptr);
    EXPECT_EQ(ai->m_curIndex, 1) << "kept";
    // The kept index 1 lies beyond a route of one point. Asking for the next position clamps it to
    // the last waypoint and also stores the result, so the index reads 0 afterwards.
    EXPECT_EQ(ai->GetNextTargetPos().z, 4) << "clamped to the last waypoint";
    EXPECT_EQ(ai->m_curIndex, 0);
    // The index is put back by hand so that the next call has something to reset; it was already 0
    // after the clamp.
    ai->m_curIndex = 1;
    ai->SetAiTarget(engine::Vector3{1, 0, 1}, nullptr);
    EXPECT_EQ(ai->m_curIndex, 0);
}

TEST_F(Mover, CustomersSpreadOverAPointsChildrenStaffAndStrollersWalkToThePointItself) {
    engine::Transform* group = Point("group", {4, 0, 0}, 3);
    std::set<std::pair<float, float>> ends;
    for (int run = 0; run < 12; ++run) {
        Ai_Move* ai = Agent(WorkerType::client);
        ai->SetAiTarget(std::vector<engine::Transform*>{Point("start", {0.1f, 0, 0}), group}, nullptr);
        Step(3);
        const engine::Vector3 p = ai->transform()->position();
        // Standing farther than the reach from the group's own position shows that the customer
        // went to one of its children.
        EXPECT_GT(engine::Vector3::Distance(p, group->position()), 0.3f);
        // Rounding to whole units merges small differences in where agents stop, so the set counts
        // different children and not stopping places.
        ends.insert({std::round(p.x), std::round(p.z)});
    }
    // If three children are drawn evenly, twelve runs all pick the same one about once in 177,000
    // times.
    EXPECT_GE(ends.size(), 2u) << "a child chosen anew each time";
    Ai_Move* staff = Agent(WorkerType::cashier);
    staff->SetAiTarget(std::vector<engine::Transform*>{Point("start", {0.1f, 0, 0}), group}, nullptr);
    Step(3);
    EXPECT_LT(engine::Vector3::Distance(staff->transform()->position(), group->position()), 0.3f);
    Ai_Move* stroller = Agent(WorkerType::client);
    // This is a client like the twelve above, yet while strolling it goes to the point itself.
    stroller->BeginStorll();
    stroller->SetAiTarget(group, nullptr, true);
    Step(3);
    EXPECT_LT(engine::Vector3::Distance(stroller->transform()->position(), group->position()), 0.3f);
}

TEST_F(Mover, FacingFollowsTheTravelDirection) {
    struct Case {
        engine::Vector3 to;
        const char* shown;
    };
    // Each direction along an axis has its own part of the model. On the exact diagonal {3, 0, 3}
    // the z direction wins, giving the same part as {0, 0, 5}.
    for (const Case& c : {Case{{0, 0, -5}, "UpAndRight/back"}, Case{{5, 0, 0}, "DownAndLeft/back"},
                          Case{{-5, 0, 0}, "UpAndRight/front"}, Case{{0, 0, 5}, "DownAndLeft/front"},
                          Case{{3, 0, 3}, "DownAndLeft/front"}}) {
        Ai_Move* ai = Agent(WorkerType::client);
        ai->SetAiTarget(c.to, nullptr);
        // After 0.2 s the agent has gone 0.6 units and is still walking, so the part shown belongs
        // to the travel and not to standing.
        Step(0.2f);
        engine::Transform* model = ai->m_modelTrans.get();
        for (const char* path : {"UpAndRight/back", "UpAndRight/front", "DownAndLeft/front", "DownAndLeft/back"}) {
            engine::GameObject* sub = model->Find(path)->gameObject();
            EXPECT_EQ(sub->activeSelf(), std::string(path) == c.shown) << c.shown << " vs " << path;
            EXPECT_EQ(sub->GetComponent<engine::Animation>()->enabled(), std::string(path) == c.shown);
        }
    }
}

TEST_F(Mover, AnEscalatorReleasesItsRiderPastTheChaptersThreshold) {
    struct Case {
        int chapter, lift;
        engine::Vector3 from, step;
        bool upstairs;
    };
    // In both chapters lift 0 leads up and lift 1 down, but the release is measured along x in
    // chapter 1 and along z in chapter 2, so the steps follow those axes.
    for (const Case& c : {Case{1, 0, {34, 0, 0}, {0.1f, 0, 0}, true}, Case{1, 1, {24, 4, 0}, {-0.1f, 0, 0}, false},
                          Case{2, 1, {0, 4, -7}, {0, 0, 0.1f}, false}, Case{2, 0, {0, 0, -12}, {0, 0, -0.1f}, true}}) {
        MakeCurrent(c.chapter);
        Ai_Move* ai = Agent(WorkerType::client, c.from);
        // Starting with the opposite value makes sure that the ride itself sets the floor.
        ai->upstairs = !c.upstairs;
        engine::Transform* car = Point("car", c.from);
        ai->TakeElevator(c.lift, car);
        ai->TakeElevator(c.lift, car);  // a second boarding is refused
        EXPECT_TRUE(Logged("2131231313123"));
        int frames = 0;
        // At 0.1 units a frame the car moves up to 10 units; a rider who is never released then
        // fails the check below instead of looping forever.
        while (ai->elevator && frames++ < 100) {
            car->setPosition(car->position() + c.step);
            engine::World::Get().Step(1.0f / 60);
        }
        EXPECT_FALSE(ai->elevator);
        EXPECT_EQ(ai->upstairs, c.upstairs);
        EXPECT_TRUE(LiftThresholdFor(c.chapter, c.lift)->Released(ai->transform()->position()));
    }
}

TEST_F(Mover, AnEmptyRouteEndsOnTheNextFrameNotInsideTheCall) {
    Ai_Move* ai = Agent(WorkerType::client);
    int calls = 0;
    ai->SetAiTarget(std::vector<engine::Vector3>{}, [&](Ai_Move*) { ++calls; });
    // The callback waits for a frame, so a caller can finish its own work after SetAiTarget even
    // when the route is empty.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ai->GetNextTargetPos().x, ai->transform()->position().x) << "no waypoint: where it stands";
    Step(0.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ai->aiState, AiState::stop);
}

TEST_F(Mover, AStandingCustomerIsReportedOnceAfterTwoMinutes) {
    Ai_Move* ai = Agent(WorkerType::client, {1, 0, 2});
    ai->StopMove();
    Step(119);
    EXPECT_FALSE(Logged("stuck agent"));
    // The total is now 121 s, just past the two minutes; the 119 s before it were just short of
    // them.
    Step(2);
    EXPECT_TRUE(Logged("stuck agent: " + ai->name() + " state stop stroll None at (1.00, 0.00, 2.00)"));
    size_t n = 0;
    // Another full two minutes go by, so a report that repeated itself would be counted twice.
    Step(130);
    for (auto& l : lines) n += l.find("stuck agent") != std::string::npos;
    EXPECT_EQ(n, 1u);
    Ai_Move* walker = Agent(WorkerType::client);
    // At 3 units a second the 1000 units take over five minutes, so the walker cannot arrive and
    // stand still during the 125 s below.
    walker->SetAiTarget(engine::Vector3{0, 0, 1000}, nullptr);  // walking is not standing
    Ai_Move* staff = Agent(WorkerType::cashier);
    staff->StopMove();
    // The first customer's report is still in the log and would be found again. That customer
    // keeps standing, so the last check also shows that it stays reported only once.
    lines.clear();
    Step(125);
    EXPECT_FALSE(Logged("stuck agent"));
}

// Positive z is Down, negative z Up, positive x Left and negative x Right. With both parts present
// the larger one decides: {-0.1, 0, 0.5} is Down, not Right.
TEST(GetPlayerDirTest, ClassifiesDirections) {
    EXPECT_EQ(GetPlayerDir::SetPlayerDir({0, 0, 1}), AiDir::Down);
    EXPECT_EQ(GetPlayerDir::SetPlayerDir({1, 0, 0}), AiDir::Left);
    EXPECT_EQ(GetPlayerDir::SetPlayerDir({0.1f, 0, -1}), AiDir::Up);
    EXPECT_EQ(GetPlayerDir::SetPlayerDir({-1, 0, 0}), AiDir::Right);
    EXPECT_EQ(GetPlayerDir::SetPlayerDir({-0.1f, 0, 0.5f}), AiDir::Down);
}

}  // namespace
