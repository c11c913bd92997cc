// The shops' costs in the real first mall: one routing decision of the hub (a customer leaving a
// shop, sent on by the rules), and a whole frame of the mall with every shop built and full of
// customers and every entrance line full. The customers are the spawner's own, so the frame
// covers rooms and agents together.
#include <benchmark/benchmark.h>

#include "BootedMall.h"
#include "agents/Ai_Move.h"
#include "agents/AIGenerator.h"
#include "agents/IAiWalk.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mall/rooms/RoomMgrController.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/rooms/shop/ShopRoomPath.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"

namespace {

using engine::World;

// Boots the game into mall 1 and builds every shop with its places full; runs `body`.
template <class F>
void InFullMall(benchmark::State& state, F body) {
    bench_support::InBootedMall(state, "rooms", [&](GameApp& app) {
        auto* mgr = Vantor::PlayerDataMgr::Inst();
        ShopRoomMgr* shops = ShopRoomMgr::Inst();
        for (int k = 1; k < shops->Count(); ++k) {
            mgr->UnlockShopRoomSave(k, -1);
            RoomMgrController::Inst()->UnlockRoom(RoomType::ShopRoom, k);
        }
        int made = 0;
        for (int k = 0; k < shops->Count(); ++k) {
            ShopRoom* shop = shops->At(k);
            if (!shop || !shop->shopRoomSave) continue;
            shop->shopRoomSave->customersNum = 10;
            shop->GetCurMaxSit();
            for (int c = 0; c < 10 + 3; ++c) {
                Ai_Move* ai = AIGenerator::Inst()->CreateAiModel(nullptr);
                if (!ai) continue;
                ++made;
                if (c < 10) {
                    shop->FakeData(ai);
                } else {
                    Vantor::Served<IAiWalk>::Get().State(ai).classRoomIndex = k;
                    shop->CheckQueueLine(ai);
                }
            }
        }
        if (made == 0) state.SkipWithError("no customer could be made");
        for (int i = 0; i < 60; ++i) app.Frame();
        body(app, state);
    });
}

void BM_RoutingDecision(benchmark::State& state) {
    InFullMall(state, [](GameApp&, benchmark::State& st) {
        auto* go = engine::GameObject::Create("router");
        Ai_Move* ai = go->AddComponent<Ai_Move>();
        RoomMgrController* hub = RoomMgrController::Inst();
        AiRouteState& s = Vantor::Served<IAiWalk>::Get().State(ai);
        int i = 0;
        for (auto _ : st) {
            s.inRoomType = RoomType::ShopRoom;
            s.classRoomIndex = i;
            s.upstairs = i > 3;
            s.firstToRoomIndex = 0;
            hub->ExitDoorOverEvent(ai, true);
            i = (i + 1) % 10;
        }
    });
}
BENCHMARK(BM_RoutingDecision)->Unit(benchmark::kNanosecond);

void BM_FullMallFrame(benchmark::State& state) {
    InFullMall(state, [](GameApp& app, benchmark::State& st) {
        for (auto _ : st) app.Frame();
        st.counters["components"] = static_cast<double>(World::Get().ComponentCount());
    });
}
BENCHMARK(BM_FullMallFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
