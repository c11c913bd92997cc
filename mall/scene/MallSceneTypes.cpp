/*
 * Registers the mall's scene component types and service slots and adds two console commands, one
 * that reports on the open mall and one that presses its build signs. The report joins two
 * sources: saved records decide whether a place is shown as built, and the live rooms found
 * through their managers supply customers, queues and takings. The build command calls the click
 * handler of a place's WaitOpen sign instead of changing the save itself. Both look the managers
 * up on every call, so they hold no pointer into a mall that may since have closed.
 */
#include "mall/events/SceneEvents.h"
#include "mall/parking/ParkingLotMgr.h"
#include "mall/parking/ParkingLotQueueLine.h"
#include "mall/parking/ParkingLot_down.h"
#include "mall/parking/ParkingLot_up.h"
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
#include "mall/events/AiLazyUI.h"
#include "mall/events/SceneEventMgr.h"
#include "mall/paths/ElevatorMgr.h"
#include "mall/paths/RoadPathMgr.h"
#include "agents/IAiCustomer.h"
#include "mall/rooms/IFacilityMgrs.h"
#include "mall/rooms/IFacilityStaff.h"
#include "mall/rooms/canteen/CanteenMgr.h"
#include "mall/rooms/canteen/CanteenPath.h"
#include "mall/rooms/canteen/CanteenRoom.h"
#include "mall/rooms/toilets/Toilets.h"
#include "mall/rooms/toilets/ToiletsPath.h"
#include "mall/rooms/toilets/ToiletsMgr.h"
#include "mall/rooms/vending/VendingMachine.h"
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
#include "player/SaveMath.h"
#include "player/SkillBonusMgr.h"
#include "tables/AllTables.h"
#include "tutorial/IGuideMgr.h"

namespace {

// One decimal per axis: (12.34, 0, -3) becomes "(12.3, 0.0, -3.0)". Text beyond 63 characters
// would be cut, not overrun the buffer.
std::string Pos(engine::Vector3 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return buf;
}

// The widths are minimums: a shorter text is padded on the right, a longer one pushes the later
// columns along. The whole row is cut at 127 characters. The header line goes through here too,
// which keeps it aligned with the rows.
std::string Row(const std::string& place, const std::string& kind, const std::string& state, const std::string& level) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%-6s %-9s %-10s %s", place.c_str(), kind.c_str(), state.c_str(), level.c_str());
    return buf;
}

// A build sign as the player reads it: its state, then the number it shows (the price, or the
// stars it asks for), its colour tags left out.
std::string SignText(const WaitOpen& sign) {
    std::string shown;
    if (engine::ui::Text* t = sign.UnlockGold_text.get())
        for (size_t i = 0; i < t->text.size(); ++i) {
            if (t->text[i] == '<') {
                // Skips from '<' to the matching '>', so "<color=red>500</color>" leaves "500". A
                // '<' that is never closed ends the scan and drops the rest of the text.
                const size_t close = t->text.find('>', i);
                if (close == std::string::npos) break;
                // Stops on the '>' itself; the loop's own increment then moves past it.
                i = close;
                continue;
            }
            shown += t->text[i];
        }
    // A sign without a text object, or with nothing but tags in it, is described by its state
    // alone.
    return shown.empty() ? sign.look : sign.look + " " + shown;
}

}  // namespace

// Builds the whole report as one string, each line ending in a line break. With no mall open it
// returns a text starting with "map:", and the map command relies on that prefix to tell failure
// from a report, which starts with "mall ". Keep the two beginnings distinct when changing either.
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
    // Shop places come before kToiletsPlace, so the loop stops there even if there are more lock
    // planes; the facilities get their own lines below. A place with no record in the save shows
    // "-" as its level.
    for (int k = 0; k < places && k < UnlockRoomWallMgr::kToiletsPlace; ++k) {
        std::string level = "-";
        if (k < static_cast<int>(shops.size()) && shops[static_cast<size_t>(k)])
            level = std::to_string(shops[static_cast<size_t>(k)]->roomLevel);
        // Shops are numbered from 1, as the player sees them (the window, the shop panels, `staff`).
        std::string line = Row(std::to_string(k + 1), "ShopRoom", walls->PlaceLook(k), level);
        // A shop that holds its save record gets the live figures; one without it gets its build
        // sign, if it has one. The two never appear on the same line.
        if (ShopRoom* shop = shopMgr ? shopMgr->At(k) : nullptr; shop && shop->shopRoomSave) {
            RoomPathBase* path = shop->roomPathArr.get();
            // Counts the first queue line only. A room with no line, or with an empty first slot,
            // reports 0.
            const int queue = shop->queueLineArr.empty() || !shop->queueLineArr[0] ? 0 : shop->queueLineArr[0]->GetQueueCount();
            line += "  customers " + std::to_string(path ? path->CurAiCount : 0) + "/" +
                    std::to_string(shop->curMaxSit()) + " queue " + std::to_string(queue) + " served " +
                    std::to_string(shop->served) + " takings " + shop->takings.ToString();
            // Who went without (a full queue, no sale), and what the revenue per minute counts
            // for this shop: its browse time and its share of the mall's figure.
            const Vantor::ClassRoomSave& save = *shop->shopRoomSave;
            char time[32];
            std::snprintf(time, sizeof time, "%.2f", Vantor::SkillBonusMgr::Inst()->GetShopRoomTime(save));
            // The term for this one shop is multiplied by MallIncomeCoe from the constants table
            // before it is printed.
            line += " turned away " + std::to_string(shop->turnedAway) + " failed " + std::to_string(shop->failed) +
                    " left the till " + std::to_string(shop->leftTill) +
                    " time " + time + " shows/min " +
                    Vantor::SaveMath::Multiplication(mgr->ShopRoomRevenueTerm(save, true, -1),
                                             Const_DataGetter::Data().MallIncomeCoe).ToString();
        } else if (shop && shop->waitOpen) {
            line += "  build sign: " + SignText(*shop->waitOpen);
        }
        out += line + "\n";
    }
    // A facility not built yet shows its build sign's state, as a shop does.
    auto signOf = [](WaitOpen* sign) {
        // Gives an empty string for an absent sign or one that is not active in the hierarchy, so
        // callers can append the result without a test.
        return sign && sign->gameObject()->activeInHierarchy() ? "  build sign: " + SignText(*sign) : std::string();
    };
    auto queueOf = [](RoomBase* r) {
        return r && !r->queueLineArr.empty() && r->queueLineArr[0] ? r->queueLineArr[0]->GetQueueCount() : 0;
    };
    auto wc = mgr->GetWcData(-1);
    std::string wcLine = Row("-", "Wc", walls->PlaceLook(UnlockRoomWallMgr::kToiletsPlace),
                             wc ? "stalls " + std::to_string(wc->CurSitCount) : "-");
    // The record decides which of the next two blocks runs: without one, side 0's build sign is
    // added; with one, the figures of both sides follow.
    if (ToiletsMgr* toilets = ToiletsMgr::Existing(); toilets && !wc)
        if (Toilets* t = toilets->Side(0)) wcLine += signOf(t->waitOpen.get());
    if (ToiletsMgr* toilets = ToiletsMgr::Existing(); toilets && wc) {
        int uses = 0, wet = 0;
        engine::BigInteger takings;
        // Customers and queue are printed per side, while uses, wet stalls and takings are summed
        // over both. A side without its room or path is skipped and adds nothing to the totals.
        for (int side = 0; side < 2; ++side) {
            Toilets* t = toilets->Side(side);
            ToiletsPath* p = t ? t->roomPath() : nullptr;
            if (!t || !p) continue;
            wcLine += std::string(side == 0 ? "  men " : "  women ") + std::to_string(p->CurAiCount) + "/" +
                      std::to_string(p->maxAiCount) + " queue " + std::to_string(queueOf(t));
            uses += t->uses;
            wet += p->wetStalls;
            takings = takings + t->takings;
        }
        wcLine += "  uses " + std::to_string(uses) + " wet " + std::to_string(wet) + " takings " + takings.ToString();
    }
    out += wcLine + "\n";
    auto canteen = mgr->GetCanteenRoomData(-1);
    std::string canteenLine = Row("-", "canteen",
                                  walls->PlaceLook(UnlockRoomWallMgr::kCanteenPlace),
                                  canteen ? "seats " + std::to_string(canteen->CurSitCount) : "-");
    if (CanteenMgr* court = CanteenMgr::Existing(); court && !canteen)
        if (CanteenRoom* r = court->room.get()) canteenLine += signOf(r->waitOpen.get());
    if (CanteenMgr* court = CanteenMgr::Existing(); court && canteen)
        if (CanteenRoom* r = court->room.get())
            if (CanteenPath* p = r->roomPath()) {
                // The cashier's line is kept in checkoutQueue, apart from the queueLineArr that
                // the shop and toilet figures use.
                const int cashQueue = r->checkoutQueue.empty() || !r->checkoutQueue[0] ? 0 : r->checkoutQueue[0]->GetQueueCount();
                canteenLine += "  customers " + std::to_string(p->CurAiCount) + "/" + std::to_string(p->maxAiCount) +
                               " cashier queue " + std::to_string(cashQueue) + " uses " + std::to_string(r->uses) +
                               " tables waiting " + std::to_string(r->CleanUpList.size()) + " turned away " +
                               std::to_string(p->turnedAway) + " takings " + r->takings.ToString();
            }
    out += canteenLine + "\n";
    auto vending = mgr->GetVendingMachineData(-1);
    // The corner serves whenever it has its record, whatever its build-sign state.
    std::string vendingLine = Row("-", "vending", vending ? "open" : "locked", "-");
    if (VendingMgr* corner = VendingMgr::Existing(); corner && !vending)
        if (VendingMachine* r = corner->room.get()) vendingLine += signOf(r->waitOpen.get());
    if (VendingMgr* corner = VendingMgr::Existing(); corner && vending)
        if (VendingMachine* r = corner->room.get()) {
            // Without a path the customers read 0/0, but uses, takings and stored income are still
            // printed.
            RoomPathBase* p = r->roomPathArr.get();
            vendingLine += "  customers " + std::to_string(p ? p->CurAiCount : 0) + "/" + std::to_string(p ? p->maxAiCount : 0) +
                           " uses " + std::to_string(r->uses) + " takings " + r->takings.ToString() + " stored " +
                           vending->ShopSavedIncome.ToString();
        }
    out += vendingLine + "\n";
    if (RoadPathMgr* roads = RoadPathMgr::Existing(); roads && !roads->in_ShopRoom_Path.empty())
        out += "door " + Pos(roads->in_ShopRoom_Path.front()->position()) + "\n";
    if (ElevatorMgr* lifts = ElevatorMgr::Existing()) {
        // Index 0 is labelled as going up and every later one as going down; the label depends on
        // the order in TakeLiftPath, not on the track's direction.
        for (size_t i = 0; i < lifts->TakeLiftPath.size(); ++i) {
            const auto& steps = lifts->TakeLiftPath[i];
            std::string line = "escalator " + std::to_string(i) + (i == 0 ? " up  " : " down") + " " +
                               std::to_string(steps.size()) + " steps";
            // The ends are read from the first step's track. Its points are treated as local to
            // the step's parent, so they are converted to world positions before printing. With
            // fewer than two points there are no two ends to show, and the line stops at the step
            // count.
            if (!steps.empty())
                if (auto* track = steps[0]->gameObject()->GetComponent<engine::TrackMover>(); track && track->points.size() >= 2) {
                    engine::Transform* esc = steps[0]->parent();
                    line += " " + Pos(esc->TransformPoint(track->points.front())) + " -> " +
                            Pos(esc->TransformPoint(track->points.back()));
                }
            out += line + "\n";
        }
    }
    // CheckParkingLotData fills both space counts from the Lv1F row (level 3 reads row index 2),
    // so the upper floor has no level of its own to print. The barrier level comes from adsLv.
    if (auto parking = mgr->GetParkingLotSave(-1))
        out += "car park lower level " + std::to_string(parking->Lv1F) + " (" + std::to_string(parking->parkingSpacNum_1F) +
               " spaces), upper " + std::to_string(parking->parkingSpacNum_2F) + " spaces, barrier level " +
               std::to_string(parking->adsLv) + "\n";
    else
        out += "car park not built\n";
    // Needs both floors loaded, since the line mixes figures from each. The queue hangs on the
    // upper floor and may be null, which is printed as 0 queued.
    if (ParkingLotMgr* lot = ParkingLotMgr::Existing(); lot && lot->parkingLot_up && lot->parkingLot_down) {
        const auto* q = lot->parkingLot_up->parkingLotQueue;
        out += "cars admitted " + std::to_string(lot->carCount) + ", parked upper " +
               std::to_string(lot->parkingLot_up->carList.size()) + ", lower " + std::to_string(lot->parkingLot_down->carCount) +
               ", queued " + std::to_string(q ? q->inQueueAiList().size() : 0) + ", cars served " +
               std::to_string(lot->carsServed) + "\n";
    }
    return out;
}

namespace {

// Presses the build sign of a facility ("wc", "canteen", "vending").
Vantor::ConsoleResult BuildFacility(const std::string& what) {
    // The two pointers are kept apart so the messages can differ: no room means the mall lacks the
    // facility, no active sign means there is nothing to press.
    RoomBase* room = nullptr;
    WaitOpen* sign = nullptr;
    if (what == "wc") {
        Toilets* t = ToiletsMgr::Existing() ? ToiletsMgr::Existing()->Side(0) : nullptr;
        room = t;
        sign = t ? t->waitOpen.get() : nullptr;
    } else if (what == "canteen") {
        CanteenRoom* c = CanteenMgr::Existing() ? CanteenMgr::Existing()->room.get() : nullptr;
        room = c;
        sign = c ? c->waitOpen.get() : nullptr;
    } else {
        // Takes every name other than the two above, so BuildCommand lets only "wc", "canteen" and
        // "vending" through to here.
        VendingMachine* v = VendingMgr::Existing() ? VendingMgr::Existing()->room.get() : nullptr;
        room = v;
        sign = v ? v->waitOpen.get() : nullptr;
    }
    if (!room) return Vantor::ConsoleResult::Fail("build: the mall has no " + what);
    // An inactive sign is refused before it is pressed, and the room's state is given as the
    // explanation, for example when the room is already open.
    if (!sign || !sign->gameObject()->activeSelf())
        return Vantor::ConsoleResult::Fail("build: " + what + " has no build sign (" + RoomStateName(room->roomState) + ")");
    // Refreshed first so that look matches the present gold and stars. It is then copied, because
    // the click may change the sign, and a failure message should name the state the click met.
    sign->RefreshState();
    const std::string look = sign->look;
    sign->OnClickWaitOpen();
    // A paid build is reported at once; the room opens when the unlock effect's camera arrives.
    if (room->roomState == RoomState::_open || sign->buildPaid) return Vantor::ConsoleResult{"built " + what, true, 0};
    // Only "stars" and "gold" are reworded as a shortage; any other look is printed as it is.
    return Vantor::ConsoleResult::Fail("build: " + what + " not built (" +
                                       (look == "stars" ? "stars short" : look == "gold" ? "gold short" : look) + ")");
}

Vantor::ConsoleResult BuildCommand(const std::vector<std::string>& args) {
    if (args.size() != 1) return Vantor::ConsoleResult::Fail("usage: build N|wc|canteen|vending");
    if (args[0] == "wc" || args[0] == "canteen" || args[0] == "vending") return BuildFacility(args[0]);
    int n = -1;
    try {
        // stoi stops at the first character that is no digit, so "3x" gives 3 with used at 1;
        // comparing used with the length 2 rejects it. Words such as "abc" and numbers too large
        // for an int throw instead. Both ways end at -1, which the range check below turns into
        // "no shop".
        size_t used = 0;
        n = std::stoi(args[0], &used);
        if (used != args[0].size()) n = -1;
    } catch (...) {
        n = -1;
    }
    ShopRoomMgr* shops = ShopRoomMgr::Existing();
    if (!shops) return Vantor::ConsoleResult::Fail("build: no mall is open");
    // Shop N is the player's N-th shop (from 1).
    if (n < 1 || n > shops->Count())
        return Vantor::ConsoleResult::Fail("build: no shop " + args[0] + " (1.." + std::to_string(shops->Count()) + ")");
    // Shops are typed from 1 but stored from 0, so "build 1" presses the sign at index 0.
    ShopRoom* shop = shops->At(n - 1);
    WaitOpen* sign = shop ? shop->waitOpen.get() : nullptr;
    // shop may be null here, hence the locked state used for the message. Past this check it
    // cannot be, because sign was read from it and is not null.
    if (!sign || !sign->gameObject()->activeSelf())
        return Vantor::ConsoleResult::Fail("build: shop " + std::to_string(n) + " has no build sign (" +
                                           RoomStateName(shop ? shop->roomState : RoomState::_lock) + ")");
    sign->RefreshState();
    const std::string look = sign->look;
    sign->OnClickWaitOpen();
    // A paid build is reported at once; the shop opens when the unlock effect's camera arrives.
    if (shop->roomState == RoomState::_open || sign->buildPaid) return Vantor::ConsoleResult{"built shop " + std::to_string(n), true, 0};
    return Vantor::ConsoleResult::Fail("build: shop " + std::to_string(n) + " not built (" +
                                       (look == "stars" ? "stars short" : look == "gold" ? "gold short" : look) + ")");
}

}  // namespace

// Registers the component types first, then the service slots, then the console commands. A new
// scene component of the mall needs its Register call added to this list.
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
    ToiletsMgr::Register();
    CanteenRoom::Register();
    VendingMgr::Register();
    WordUIMgr::Register();
    ParkingAnimaEvent::Register();
    ParkingLotMgr::Register();
    SceneEvent_Bus::Register();
    SceneEvent_Investor::Register();
    MusicSup::Register();
    WishHouseOpenBtn::Register();
    SpeedUpUI::Register();
    // The lazy-staff marker the pool takes from its template ("AiLazyUI").
    engine::ComponentRegistry::Get()
        .Register<AiLazyUI>("AiLazyUI")
        .Field("fill_img", &AiLazyUI::fill_img)
        .Field("lazyAnim", &AiLazyUI::lazyAnim);
    // The monster event's manager holds the spawn points as its children in the scene.
    engine::ComponentRegistry::Get().Register<Vantor::SceneEventMgr>("SceneEventMgr");
    // Declare passes no instance, while Install below hands one over at once.
    // ChapterSceneColl::SetUp later calls Get on several of these slots, so their implementations
    // have to be installed before a mall's scene starts.
    Vantor::Served<IRoomMgrController>::Declare();
    Vantor::Served<IParkingLotMgr>::Declare();
    Vantor::Served<IAIGenerator>::Declare();
    Vantor::Served<IEffectMgr>::Declare();
    Vantor::Served<ICameraExcursion>::Declare();
    Vantor::Served<IAiWalk>::Declare();
    Vantor::Served<IAiCustomer>::Declare();
    Vantor::Served<IShopEffects>::Declare();
    Vantor::Served<IFacilityMgrs>::Install(&FacilityMgrs());
    Vantor::Served<IFacilityStaff>::Declare();
    Vantor::Served<IGuideMgr>::Declare();
    // The last function checks only the number of arguments and returns an empty text when there
    // is exactly one. Whether that argument names a shop or a facility is decided in BuildCommand,
    // which repeats the count check.
    Vantor::ConsoleCommands::Add({"build", "build N|wc|canteen|vending", "press the build sign of shop N (from 1, as the map numbers them) or of a facility",
                                  [](const std::vector<std::string>& args, const std::string&) { return BuildCommand(args); }, false,
                                  [](const std::vector<std::string>& args) {
                                      return args.size() == 1 ? std::string() : std::string("usage: build N|wc|canteen|vending");
                                  }});
    Vantor::ConsoleCommands::Add({"map", "map",
                                  "the current mall's rooms (place, kind, state, level; per open shop customers/places, "
                                  "queue, purchases, takings; per room not built its build sign), door, escalators, car park",
                                  [](const std::vector<std::string>&, const std::string&) {
                                      std::string text = DescribeMallMap();
                                      // rfind with position 0 tests only the start of the text, so
                                      // "map:" further down would not turn a report into a
                                      // failure.
                                      if (text.rfind("map:", 0) == 0) return Vantor::ConsoleResult::Fail(text);
                                      // The report's last line also ends in a line break, which is
                                      // dropped from the console's result.
                                      if (!text.empty() && text.back() == '\n') text.pop_back();
                                      return Vantor::ConsoleResult{text, true, 0};
                                  }});
}
