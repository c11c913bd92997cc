#pragma once
// The shop tests' fixture: a mall entered with its shipped layout, customers as bare movers
// driven through the recording walk and customer doubles, and a helper that plays a
// customer's arrivals until it reaches a place the rooms hand it to.
#include "../scene/MallSceneEnv.h"

#include <memory>
#include <vector>

#include "agents/IAgentScene.h"
#include "agents/IAiCustomer.h"
#include "agents/StandInAgents.h"
#include "support/RecordingAiCustomer.h"
#include "support/RecordingFacilityMgrs.h"
#include "support/RecordingAiWalk.h"
#include "mall/rooms/RoomMgrController.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/rooms/shop/ShopRoomPath.h"
#include "tables/AppConst.h"

namespace shop_test {

using namespace mall_test;

// The spawner as these tests see it: a customer handed back is recorded and put away (bare
// movers were never the spawner's own).
struct RecordingSpawner : IAIGenerator {
    void OnInit() override {}
    void DestroyAi(Ai_Move* ai) override {
        StandInCalls::Record("AIGenerator.DestroyAi");
        if (ai) ai->gameObject()->SetActive(false);
    }
    bool HasThief() override { return false; }
    void SpawnThief(engine::Transform*, RoomBase*) override { StandInCalls::Record("AIGenerator.SpawnThief"); }
};

class ShopTest : public MallSceneTest {
public:
    // Enters `chapter` with shops 0..open-1 built (each with `places` customer places).
    bool EnterWith(int chapter, int open, int places = 4) {
        MakeCurrent(chapter);
        OpenShops(open);
        for (auto& r : Mgr()->GetAllShopRoomData(-1)) r->customersNum = places;
        const bool ok = engine::World::Get().LoadSceneNow("Chapter_" + std::to_string(chapter));
        Vantor::Served<IAIGenerator>::Install(&spawner);
        return ok;
    }
    Ai_Move* NewCustomer() {
        auto* go = engine::GameObject::Create("customer" + std::to_string(++made));
        return go->AddComponent<Ai_Move>();
    }
    void SetUp() override {
        MallSceneTest::SetUp();
        Walk().Reset();
        Cust().Reset();
        Vantor::Served<IAiWalk>::Install(&Walk());
        Vantor::Served<IAiCustomer>::Install(&Cust());
        // A hand-over to a facility is seen, not played: the routing rules end there.
        Vantor::Served<IFacilityMgrs>::Install(&RecordingFacilityMgrs::Get());
    }
    static RecordingAiWalk& Walk() { return RecordingAiWalk::Get(); }
    static RecordingAiCustomer& Cust() { return RecordingAiCustomer::Get(); }
    static AiRouteState& St(Ai_Move* ai) { return Walk().State(ai); }
    static ShopRoom* Shop(int k) { return ShopRoomMgr::Existing()->At(k); }
    static RoomMgrController* Hub() { return RoomMgrController::Inst(); }
    static AppConst_Property& Consts() { return const_cast<AppConst_Property&>(Const_DataGetter::Data()); }

    // Plays arrivals until the customer is at a shop ("shop K"), hands over to another room
    // ("wc", "vending", "canteen"), rides an escalator ("escalator K"), leaves ("out") or gets
    // no further order ("stuck"). Hand-overs are read from the calls recorded since the last
    // StandInCalls::Reset().
    std::string Follow(Ai_Move* ai, int maxSteps = 60) {
        for (int step = 0; step < maxSteps; ++step) {
            for (int k = 0; k < ShopRoomMgr::Existing()->Count(); ++k) {
                ShopRoom* s = Shop(k);
                if (!s) continue;
                for (Ai_Move* a : s->queueLineArr[0]->GetInQueueLineAiList())
                    if (a == ai) return "shop " + std::to_string(k);
                for (Ai_Move* a : s->roomPathArr->StudyingList)
                    if (a == ai) return "shop " + std::to_string(k);
            }
            for (auto& c : StandInCalls::calls) {
                if (c.rfind("ToiletsMgr.CheckQueueLine", 0) == 0) return "wc";
                if (c.rfind("VendingMgr.CheckQueueLine", 0) == 0) return "vending";
                if (c.rfind("CanteenMgr.CheckQueueLine", 0) == 0) return "canteen";
                if (c == "AIGenerator.DestroyAi" || c == "ParkingLotMgr.GoOutParkingLot") return "out";
            }
            const auto& o = Walk().LastOrder(ai);
            if (o.form == "ride") return "escalator " + std::to_string(o.index);
            if (o.form.empty()) return "stuck";
            Walk().Arrive(ai);
        }
        return "loop";
    }

    int made = 0;
    RecordingSpawner spawner;
};

}  // namespace shop_test
