#pragma once
// A chapter scene whose tutorial is over, with the spawner's countdowns off so that the tests
// alone bring cars and customers; accessors for the car park's parts.
#include "mall/scene/MallSceneEnv.h"

#include <algorithm>

#include "agents/AIGenerator.h"
#include "agents/Ai_Move.h"
#include "agents/CarAi.h"
#include "debug/InputTestMgr.h"
#include "engine/core/World.h"
#include "mall/parking/ParkingLotMgr.h"
#include "mall/parking/ParkingLotQueueLine.h"
#include "mall/parking/ParkingLot_down.h"
#include "mall/parking/ParkingLot_up.h"
#include "mall/paths/RoadPathMgr.h"

namespace park_test {

class CarParkTest : public mall_test::MallSceneTest {
public:
    void EnterMall(int chapter, int shops = 1) {
        MakeCurrent(chapter);
        Mgr()->SetCurGuideRate(chapter == 1 ? GuideStep::guideOver : GuideStep::guideOver_2, -1);
        OpenShops(shops);
        InputTestMgr::Inst()->CreatAi = false;
        ASSERT_TRUE(Enter(chapter));
        ASSERT_NE(Lot(), nullptr);
        ASSERT_NE(Up(), nullptr);
        ASSERT_NE(Down(), nullptr);
        ASSERT_NE(Queue(), nullptr);
    }
    static ParkingLotMgr* Lot() { return ParkingLotMgr::Existing(); }
    static ParkingLot_up* Up() { return Lot() ? Lot()->parkingLot_up : nullptr; }
    static ParkingLot_down* Down() { return Lot() ? Lot()->parkingLot_down : nullptr; }
    static ParkingLotQueueLine* Queue() { return Up() ? Up()->parkingLotQueue : nullptr; }
    static Vantor::ParkingSave& Save() { return *Mgr()->GetParkingLotSave(-1); }
    static AIGenerator* Gen() { return AIGenerator::Inst(); }
    static CarAi* NewCar() { return Gen()->SpawnCar(0); }
    static void Frames(float seconds) {
        const int n = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < n; ++i) engine::World::Get().Step(1.0f / 60);
    }
    // Steps frames until `done` holds (true) or `limit` seconds have passed (false).
    template <class F>
    static bool Until(F done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            engine::World::Get().Step(1.0f / 60);
        }
        return done();
    }
    // No missing layout node and none of the car park's own errors were logged.
    void NoParkingErrors() const {
        for (auto& e : errors)
            for (const char* bad : {"layout", "地面停车场没有这个车", "排队出错", "章节待处理", "尽然没有这个人"})
                if (e.find(bad) != std::string::npos) ADD_FAILURE() << e;
    }
    static bool InPlay(CarAi* car) { return car && car->gameObject()->activeInHierarchy(); }
    static std::vector<Ai_Move*> Customers() {
        std::vector<Ai_Move*> out;
        for (auto& h : Gen()->allAi)
            if (h) out.push_back(h.get());
        return out;
    }
};

}  // namespace park_test
