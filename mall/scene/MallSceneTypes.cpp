#include "mall/scene/MallSceneTypes.h"

#include <cstdio>

#include "agents/IAgentScene.h"
#include "agents/IAiWalk.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/world/TrackMover.h"
#include "framework/console/ConsoleCommands.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "engine/core/ComponentRegistry.h"
#include "mall/IMallManagers.h"
#include "mall/events/SceneEventMgr.h"
#include "mall/paths/ElevatorMgr.h"
#include "mall/paths/RoadPathMgr.h"
#include "agents/IAiCustomer.h"
#include "mall/rooms/IFacilityMgrs.h"
#include "mall/rooms/RoomMgrController.h"
#include "mall/rooms/RoomModelLvCol.h"
#include "mall/rooms/RoomPathBase.h"
#include "mall/rooms/shop/ShopDisplays.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/rooms/shop/ShopRoomPath.h"
#include "mall/rooms/shop/ShopRoomQueue.h"
#include "mall/rooms/shop/WaitOpen.h"
#include "mall/rooms/UnlockRoomWallMgr.h"
#include "mall/scene/ChapterSceneColl.h"
#include "mall/scene/MusicSup.h"
#include "mall/scene/WishHouseOpenBtn.h"
#include "mall/scene/WordUIMgr.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "tutorial/IGuideMgr.h"

namespace {

std::string Pos(engine::Vector3 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return buf;
}

std::string Row(const std::string& place, const std::string& kind, const std::string& state, const std::string& level) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%-6s %-9s %-10s %s", place.c_str(), kind.c_str(), state.c_str(), level.c_str());
    return buf;
}

}  // namespace

std::string DescribeMallMap() {
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    UnlockRoomWallMgr* walls = UnlockRoomWallMgr::Existing();
    if (!mgr || !mgr->data || !walls) return "map: no mall is open";
    const int chapter = PlayerSettingsSource::CurChapter();
    std::string out = "mall " + std::to_string(chapter) + " (" + engine::World::Get().ActiveScene()->name() +
                      ") gold " + mgr->GetGold(-1).ToString() + " revenue/min " + mgr->GetShoppingMallRevenue(-1).ToString() +
                      "\n";
    out += Row("place", "kind", "state", "level") + "\n";
    const auto& shops = mgr->GetAllShopRoomData(-1);
    const int places = static_cast<int>(walls->lockPlane.size());
    ShopRoomMgr* shopMgr = ShopRoomMgr::Existing();
    for (int k = 0; k < places && k < UnlockRoomWallMgr::kToiletsPlace; ++k) {
        std::string level = "-";
        if (k < static_cast<int>(shops.size()) && shops[static_cast<size_t>(k)])
            level = std::to_string(shops[static_cast<size_t>(k)]->roomLevel);
        std::string line = Row(std::to_string(k), "ShopRoom", walls->PlaceLook(k), level);
        if (ShopRoom* shop = shopMgr ? shopMgr->At(k) : nullptr; shop && shop->shopRoomSave) {
            RoomPathBase* path = shop->roomPathArr.get();
            const int queue = shop->queueLineArr.empty() || !shop->queueLineArr[0] ? 0 : shop->queueLineArr[0]->GetQueueCount();
            line += "  customers " + std::to_string(path ? path->CurAiCount : 0) + "/" +
                    std::to_string(shop->curMaxSit()) + " queue " + std::to_string(queue) + " served " +
                    std::to_string(shop->served) + " takings " + shop->takings.ToString();
        } else if (shop && shop->waitOpen) {
            line += "  build sign: " + shop->waitOpen->look;
        }
        out += line + "\n";
    }
    auto wc = mgr->GetWcData(-1);
    out += Row(std::to_string(UnlockRoomWallMgr::kToiletsPlace), "Wc", walls->PlaceLook(UnlockRoomWallMgr::kToiletsPlace),
               wc ? "stalls " + std::to_string(wc->CurSitCount) : "-") + "\n";
    auto canteen = mgr->GetCanteenRoomData(-1);
    out += Row(std::to_string(UnlockRoomWallMgr::kCanteenPlace), "canteen",
               walls->PlaceLook(UnlockRoomWallMgr::kCanteenPlace),
               canteen ? "seats " + std::to_string(canteen->CurSitCount) : "-") + "\n";
    auto vending = mgr->GetVendingMachineData(-1);
    out += Row("-", "vending", vending && vending->isUnlock ? "open" : "locked", "-") + "\n";
    if (RoadPathMgr* roads = RoadPathMgr::Existing(); roads && !roads->in_ShopRoom_Path.empty())
        out += "door " + Pos(roads->in_ShopRoom_Path.front()->position()) + "\n";
    if (ElevatorMgr* lifts = ElevatorMgr::Existing()) {
        for (size_t i = 0; i < lifts->TakeLiftPath.size(); ++i) {
            const auto& steps = lifts->TakeLiftPath[i];
            std::string line = "escalator " + std::to_string(i) + (i == 0 ? " up  " : " down") + " " +
                               std::to_string(steps.size()) + " steps";
            if (!steps.empty())
                if (auto* track = steps[0]->gameObject()->GetComponent<engine::TrackMover>(); track && track->points.size() >= 2) {
                    engine::Transform* esc = steps[0]->parent();
                    line += " " + Pos(esc->TransformPoint(track->points.front())) + " -> " +
                            Pos(esc->TransformPoint(track->points.back()));
                }
            out += line + "\n";
        }
    }
    if (auto parking = mgr->GetParkingLotSave(-1))
        out += "car park lower level " + std::to_string(parking->Lv1F) + " (" + std::to_string(parking->parkingSpacNum_1F) +
               " spaces), upper " + std::to_string(parking->parkingSpacNum_2F) + " spaces, barrier level " +
               std::to_string(parking->adsLv) + "\n";
    else
        out += "car park not built\n";
    return out;
}

namespace {

Vantor::ConsoleResult BuildCommand(const std::vector<std::string>& args) {
    if (args.size() != 1) return Vantor::ConsoleResult::Fail("usage: build N");
    int n = -1;
    try {
        size_t used = 0;
        n = std::stoi(args[0], &used);
        if (used != args[0].size()) n = -1;
    } catch (...) {
        n = -1;
    }
    ShopRoomMgr* shops = ShopRoomMgr::Existing();
    if (!shops) return Vantor::ConsoleResult::Fail("build: no mall is open");
    if (n < 0 || n >= shops->Count())
        return Vantor::ConsoleResult::Fail("build: no shop " + args[0] + " (0.." + std::to_string(shops->Count() - 1) + ")");
    ShopRoom* shop = shops->At(n);
    WaitOpen* sign = shop ? shop->waitOpen.get() : nullptr;
    if (!sign || !sign->gameObject()->activeSelf())
        return Vantor::ConsoleResult::Fail("build: shop " + std::to_string(n) + " has no build sign (" +
                                           RoomStateName(shop ? shop->roomState : RoomState::_lock) + ")");
    sign->RefreshState();
    const std::string look = sign->look;
    sign->OnClickWaitOpen();
    // A paid build has its record at once; the shop opens when the unlock effect's camera arrives.
    const bool paid = n < static_cast<int>(Vantor::PlayerDataMgr::Inst()->GetAllShopRoomData(-1).size());
    if (shop->roomState == RoomState::_open || paid) return Vantor::ConsoleResult{"built shop " + std::to_string(n), true, 0};
    return Vantor::ConsoleResult::Fail("build: shop " + std::to_string(n) + " not built (" +
                                       (look == "stars" ? "stars short" : look == "gold" ? "gold short" : look) + ")");
}

}  // namespace

void RegisterMallSceneTypes() {
    ChapterSceneColl::Register();
    RoomMgrController::Register();
    ShopRoom::Register();
    ShopRoomPath::Register();
    ShopRoomQueue::Register();
    ShopRoomMgr::Register();
    WaitOpen::Register();
    RoomCashierGoldUI::Register();
    RoadPathMgr::Register();
    ElevatorMgr::Register();
    UnlockRoomWallMgr::Register();
    RoomModelLvCol::Register();
    WordUIMgr::Register();
    ParkingAnimaEvent::Register();
    MusicSup::Register();
    WishHouseOpenBtn::Register();
    SpeedUpUI::Register();
    // The monster event's manager holds the spawn points as its children in the scene.
    engine::ComponentRegistry::Get().Register<Vantor::SceneEventMgr>("SceneEventMgr");
    Vantor::Served<IRoomMgrController>::Declare();
    Vantor::Served<IParkingLotMgr>::Declare();
    Vantor::Served<IAIGenerator>::Declare();
    Vantor::Served<IEffectMgr>::Declare();
    Vantor::Served<ICameraExcursion>::Declare();
    Vantor::Served<IAiWalk>::Declare();
    Vantor::Served<IAiCustomer>::Declare();
    Vantor::Served<IShopEffects>::Declare();
    Vantor::Served<IFacilityMgrs>::Declare();
    Vantor::Served<IGuideMgr>::Declare();
    Vantor::ConsoleCommands::Add({"build", "build N", "press the build sign of shop N (0-based)",
                                  [](const std::vector<std::string>& args, const std::string&) { return BuildCommand(args); }});
    Vantor::ConsoleCommands::Add({"map", "map",
                                  "the current mall's rooms (place, kind, state, level; per open shop customers/places, "
                                  "queue, purchases, takings), door, escalators, car park",
                                  [](const std::vector<std::string>&, const std::string&) {
                                      std::string text = DescribeMallMap();
                                      if (text.rfind("map:", 0) == 0) return Vantor::ConsoleResult::Fail(text);
                                      if (!text.empty() && text.back() == '\n') text.pop_back();
                                      return Vantor::ConsoleResult{text, true, 0};
                                  }});
}
