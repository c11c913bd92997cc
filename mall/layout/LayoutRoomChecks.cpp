/*
 * Checks the room tree of a mall against the child counts, names and floor heights expected for
 * its chapter. CheckRooms goes through walls, room models, shops, toilets, food court, vending
 * corner, counters and facility models, then hands over to CheckFacilities for further checks.
 * CheckRoomBase does the part that shops, toilets, food court and vending corner share, and
 * returns the room's path node for the stricter checks that follow. A missing parent is passed on
 * as null, so the lookup helpers have to accept null nodes.
 */
#include <set>

#include "mall/layout/LayoutTree.h"

namespace layout_check {

// Room parts shared by every kind: the queue line with its check points and the path groups.
const JNode* CheckRoomBase(const Ctx& ctx, const JNode* room, size_t slots, std::vector<std::string> checks) {
    if (!room) return nullptr;
    if (const JNode* q = Need(ctx, room, "queueLine")) {
        // Zero turns the slot count off, as the food court and vending corner do. Otherwise
        // children whose names begin with "slot" count: slot1, slot2 and LineCheck make 2, too few
        // for a shop, which asks for 3.
        if (slots) {
            size_t n = 0;
            for (auto& c : q->children) if (c.name.rfind("slot", 0) == 0) ++n;
            if (n < slots) ctx.Fail(q->path, "has " + std::to_string(n) + " queue slots, needs " + std::to_string(slots));
        }
        for (auto& name : checks) NeedCount(ctx, Need(ctx, q, name), 6);
    }
    // The checkout lines and the path are found by position, so child order under a room matters:
    // index 1 and index 2.
    NeedAt(ctx, room, 1, "checkout lines");
    const JNode* path = NeedAt(ctx, room, 2, "room path");
    for (const char* g : {"EnterSitPoints", "ExitSitPoints", "EnterDoorPoints", "ExitDoorPoints"}) NeedCount(ctx, Need(ctx, path, g), 1);
    Need(ctx, path, "waitopen");
    // May be null; callers pass it on to Need or test it first.
    return path;
}

// groundY and upperY are the heights the queues are compared with. m.rooms must be filled before
// the call.
void CheckRooms(const Ctx& ctx, Mall& m, float groundY, float upperY, const LayoutValidator::Sources& src) {
    const JNode* root = &*m.rooms;
    const int ch = m.chapter;
    NeedComponent(ctx, root, "UnlockRoomWallMgr");
    NeedComponent(ctx, root, "RoomMgrController");
    // Walls and build sites.
    if (const JNode* walls = Need(ctx, Need(ctx, root, "daditu"), "neibuqiang"); walls && NeedCount(ctx, walls, 12, 12)) {
        for (size_t k = 0; k < 12; ++k) {
            const JNode& place = walls->children[k];
            // Chapter 1 numbers the signs from 0 and chapter 2 from 1, with a "(Clone)" suffix:
            // the first place has Shop0wall_Ui in one and Shop1wall_Ui(Clone) in the other.
            const std::string ui = ch == 1 ? "Shop" + std::to_string(k) + "wall_Ui" : "Shop" + std::to_string(k + 1) + "wall_Ui(Clone)";
            const JNode* site = nullptr;
            if (ch == 1) {
                const JNode* lv0 = Need(ctx, &place, "LV0");
                Need(ctx, &place, "LV1");
                // In chapter 1 the build site has no fixed name or index; it is the first child of
                // LV0 that has children of its own. Chapter 2 uses child 0 of the place.
                if (lv0) for (auto& c : lv0->children) if (!c.children.empty()) { site = &c; break; }
                if (lv0 && !site) ctx.Fail(lv0->path, "has no child with children (the build site)");
            } else {
                if (NeedCount(ctx, &place, 2)) site = &place.children[0];
            }
            if (site && !Child(site, ui)) ctx.Fail(site->path + "/" + ui, "missing (the build sign's highlight)");
        }
    }
    if (const JNode* models = Need(ctx, Need(ctx, root, "daditu"), "fangjian"); models && NeedCount(ctx, models, 10))
        for (auto& c : models->children) {
            NeedComponent(ctx, &c, "RoomModelLvCol");
            Need(ctx, &c, "Cashier");
            Need(ctx, &c, "Sales");
            Need(ctx, &c, "worker");
        }
    // A null node passes without a message. The difference is taken in both directions, and a node
    // exactly kFloorStep away still passes.
    auto onFloor = [&](const JNode* n, float y, const std::string& what) {
        if (n && std::fabs(n->world.y - y) > kFloorStep)
            ctx.Fail(n->path, what + " stands at height " + std::to_string(n->world.y) + ", off the floor the routes reach (" + std::to_string(y) + ")");
    };
    // Shops.
    static const std::set<int> kFitting1{1, 4, 6, 7, 10}, kFitting2{1, 5, 7, 9};
    if (const JNode* shops = Need(ctx, root, "ShopRoomMgr"); shops && NeedCount(ctx, shops, 10)) {
        NeedComponent(ctx, shops, "ShopRoomMgr");
        for (size_t k = 0; k < 10; ++k) {
            const JNode* s = &shops->children[k];
            // k is the child index and id the shop number, one higher: child 2 is shop 3.
            // Conditions below use both, so check which one a number belongs to.
            const int id = static_cast<int>(k) + 1;
            std::vector<std::string> checks{"LineCheck"};
            // Shops 3, 4 and 9 have a second check point.
            if (k == 2 || k == 3 || k == 8) checks.push_back("LineCheck2");
            const JNode* path = CheckRoomBase(ctx, s, 3, checks);
            // The shop, its entrance line, one checkout line per cashier line, its path.
            NeedComponent(ctx, s, "ShopRoom");
            // Child is enough, since CheckRoomBase has already asked for the queue line.
            if (const JNode* q = Child(s, "queueLine")) NeedComponent(ctx, q, "ShopRoomQueue");
            if (const JNode* box = At(s, 1); box && NeedCount(ctx, box, 2))
                for (auto& line : box->children) {
                    NeedComponent(ctx, &line, "CheckoutQueue");
                    NeedCount(ctx, &line, 1);
                }
            if (path) NeedComponent(ctx, path, "ShopRoomPath");
            if (const JNode* sit = Need(ctx, path, "CheckCashPoints")) NeedEachCount(ctx, sit, 3);
            NeedCount(ctx, Need(ctx, path, "WorkerPos"), 2);
            NeedCount(ctx, Need(ctx, path, "thiefPos"), 1);
            NeedCount(ctx, Need(ctx, path, "shopMgrWalkPos"), 1);
            Need(ctx, path, "SitPoints");
            if (const JNode* stroll = Need(ctx, path, "storllPath"); stroll && NeedCount(ctx, stroll, 1)) {
                // Fifteen groups are the base: sit_1 to sit_11 and sp_1 to sp_4. In chapter 1,
                // shop 3 adds four and shop 5 adds one, making 19 and 16.
                std::vector<std::string> groups;
                for (int v = 1; v <= 11; ++v) groups.push_back("sit_" + std::to_string(v));
                for (int v = 1; v <= 4; ++v) groups.push_back("sp_" + std::to_string(v));
                if (ch == 1 && id == 3) for (int v = 1; v <= 4; ++v) groups.push_back("shose_" + std::to_string(v));
                if (ch == 1 && id == 5) groups.push_back("sp_11");
                // Total of spots over the groups, compared below with the number of visitors the
                // shop admits. sp_11 must have a spot but is left out of the total. If 15 groups
                // hold one spot each, a limit of 15 passes and 16 fails. Without a limit from src
                // the comparison is skipped.
                size_t spots = 0;
                for (auto& g : groups) {
                    const JNode* found = nullptr;
                    // A group may sit under any of the loops; the search stops at the first loop
                    // that has it.
                    for (auto& loop : stroll->children) if ((found = Child(&loop, g))) break;
                    if (!found) ctx.Fail(stroll->path + "/" + g, "missing browsing group");
                    else if (NeedCount(ctx, found, 1) && g != "sp_11") spots += found->children.size();
                }
                // With every group open, each admitted customer needs a spot of its own.
                if (auto most = src.maxVisitors ? src.maxVisitors(m.chapter, id) : std::nullopt; most && spots < static_cast<size_t>(*most))
                    ctx.Fail(stroll->path, "has " + std::to_string(spots) + " browsing spots; the shop admits " + std::to_string(*most));
            }
            // The fitting sets hold shop numbers, not child indices, and differ by chapter.
            if ((ch == 1 ? kFitting1 : kFitting2).count(id))
                if (const JNode* fit = Need(ctx, path, "tryClothesPath"); fit && NeedCount(ctx, fit, 1)) NeedEachCount(ctx, fit, 3);
            // Children 0 to 3 are held to the ground floor height, the other six to the upper one.
            if (const JNode* q = Child(s, "queueLine")) onFloor(Child(q, "LineCheck"), k < 4 ? groundY : upperY, "shop " + std::to_string(k) + "'s queue");
        }
    }
    if (const JNode* lv = Need(ctx, root, "ShopRoomLvMgr"); lv && NeedCount(ctx, lv, 10)) {
        NeedComponent(ctx, lv, "ShopRoomLvMgr");
        for (auto& c : lv->children) {
            NeedAt(ctx, &c, 1, "seats");
            NeedComponent(ctx, &c, "ShopRoomLvCol");
        }
    }
    // Toilets.
    if (const JNode* wc = Need(ctx, root, "ToiletsMgr"); wc && NeedCount(ctx, wc, 2)) {
        for (size_t side = 0; side < 2; ++side) {
            const JNode* t = &wc->children[side];
            std::vector<std::string> checks{"LineCheck"};
            if (side == 0) checks.push_back("LineCheck2");
            const JNode* path = CheckRoomBase(ctx, t, 5, checks);
            // The count is exact: eight stalls for side 0 in chapter 2, four otherwise.
            const size_t stalls = (ch == 2 && side == 0) ? 8 : 4;
            if (const JNode* sit = Need(ctx, path, "SitPoints"); sit && NeedCount(ctx, sit, stalls, stalls)) NeedEachCount(ctx, sit, 3);
            // CheckRoomBase asked for one point in these groups; the toilets need five.
            NeedCount(ctx, Need(ctx, path, "EnterSitPoints"), 5);
            NeedCount(ctx, Need(ctx, path, "ExitSitPoints"), 5);
            NeedCount(ctx, Need(ctx, path, "ExitDoorPoints"), 5);
            const size_t basins = ch == 2 ? 4 : 3;
            if (const JNode* b = Need(ctx, path, "washbasinPos"); b && NeedCount(ctx, b, basins)) NeedEachCount(ctx, b, 1);
            NeedCount(ctx, Need(ctx, path, "washbasinEffPos"), basins);
            NeedCount(ctx, Need(ctx, path, "WorkerPos"), 2);
            NeedCount(ctx, Need(ctx, path, "WaterGround_Eff"), 4);
            if (side == 0) NeedCount(ctx, Need(ctx, path, "waiterWalkPos"), 8);
            if (const JNode* q = Child(t, "queueLine")) onFloor(Child(q, "LineCheck"), upperY, "the toilets' queue");
        }
    }
    // Food court.
    if (const JNode* cm = Need(ctx, root, "CanteenMgr"); cm && NeedCount(ctx, cm, 1)) {
        const JNode* c = &cm->children[0];
        // This queue line is not held to a slot count, so 0 is passed.
        const JNode* path = CheckRoomBase(ctx, c, 0, {"LineCheck", "LineCheck2"});
        NeedCount(ctx, At(c, 1), 1);
        // CheckFacilities has the same 16 and 18 for the seats in the model; change both together.
        const size_t seats = ch == 1 ? 16 : 18;
        if (const JNode* sit = Need(ctx, path, "SitPoints"); sit && NeedCount(ctx, sit, seats)) {
            NeedEachCount(ctx, sit, 3);
            if (ch == 1) {
                // The food's place is a fixed world position in chapter 1, so moving the food or
                // seat 14 means changing this too. Index 14 is in range because at least 16 seats
                // were found.
                const engine::Vector3 food{-51.17889f, 3.264828f, -46.84032f};
                if (engine::Vector3::Distance(sit->children[14].world, food) > 0.01f)
                    ctx.Fail(sit->children[14].path, "seat 14 must stand where the food stands " + Fmt(food));
            }
        }
        if (const JNode* cash = Need(ctx, path, "CheckCashPoints")) NeedEachCount(ctx, cash, 3);
        NeedCount(ctx, Need(ctx, path, "EnterSitPoints"), ch == 1 ? 6 : 8);
        NeedCount(ctx, Need(ctx, path, "ExitSitPoints"), ch == 1 ? 6 : 8);
        NeedCount(ctx, Need(ctx, path, "ExitDoorPoints"), 3);
        Need(ctx, path, "ExitDoorPoints2");
        // Five points plus one per seat: 21 in chapter 1, 23 in chapter 2.
        NeedCount(ctx, Need(ctx, path, "waiterWalkPos"), 5 + seats);
        NeedCount(ctx, Need(ctx, path, "WorkerPos"), 4);
        if (const JNode* q = Child(c, "queueLine")) onFloor(Child(q, "LineCheck"), upperY, "the food court's queue");
    }
    // Vending corner.
    if (const JNode* vm = Need(ctx, root, "VendingMgr"); vm && NeedCount(ctx, vm, 1)) {
        const JNode* v = &vm->children[0];
        // No check points are passed, because CheckRoomBase would want six children under each.
        // The three below just have to exist.
        const JNode* path = CheckRoomBase(ctx, v, 0, {});
        if (const JNode* q = Child(v, "queueLine"))
            for (const char* name : {"LineCheck", "LineCheck2", "LineCheck3"}) Need(ctx, q, name);
        const JNode* sit = Need(ctx, path, "SitPoints");
        const JNode* enter = Child(path, "EnterSitPoints");
        // CheckRoomBase is content with one approach point, but here the number must reach that of
        // the sit points: five slots with four points fail.
        if (sit && enter && enter->children.size() < sit->children.size())
            ctx.Fail(enter->path, "needs one approach point per machine slot (" + std::to_string(sit->children.size()) + ")");
        NeedCount(ctx, Need(ctx, path, "ExitSitPoints"), 2);
        Need(ctx, v, "goldUI");
        if (const JNode* q = Child(v, "queueLine")) onFloor(Child(q, "LineCheck"), upperY, "the vending machine's queue");
    }
    if (const JNode* counters = Need(ctx, root, "CustomersNumUI"); counters && NeedCount(ctx, counters, 10))
        for (auto& c : counters->children) {
            // A gap anywhere along wenzi/0/0 leaves text null, so a single test covers the chain
            // and the Text component.
            const JNode* text = At(At(Need(ctx, &c, "wenzi"), 0), 0);
            if (!text || !Has(*text, "Text")) ctx.Fail(c.path + "/wenzi/0/0", "missing the counter's text");
            NeedCount(ctx, &c, ch == 1 ? 3 : 2);
            NeedComponent(ctx, &c, "CustomersNumUI");
        }
    if (const JNode* model = Need(ctx, root, "canteenModel")) {
        // Chapter 1 has its tables directly under this node, chapter 2 one level further down,
        // under its child 0.
        const JNode* tables = At(At(model, 0), 0);
        if (ch == 1) NeedCount(ctx, tables, 17);
        else NeedCount(ctx, At(tables, 0), 9);
        if (!tables) ctx.Fail(model->path + "/0/0", "missing the food court's tables");
    }
    if (const JNode* model = Need(ctx, root, "toiletModel")) {
        const JNode* r = At(model, 0);
        // Chapter 2 needs a ninth child here, with a shape of its own: at least three children
        // with at least four each. This count also keeps index 8 in range below.
        if (const JNode* stalls = NeedAt(ctx, r, 1, "stalls"); stalls && NeedCount(ctx, stalls, ch == 2 ? 9 : 8)) {
            for (size_t i = 0; i < 8; ++i) NeedCount(ctx, &stalls->children[i], 3);
            if (ch == 2 && NeedCount(ctx, &stalls->children[8], 3)) NeedEachCount(ctx, &stalls->children[8], 4);
        }
        for (size_t i = 2; i <= 5; ++i) NeedCount(ctx, NeedAt(ctx, r, i, "prop variants"), 3);
    }
    // Kept last, since CheckFacilities skips a missing manager without a message and relies on the
    // Need calls above to report it.
    CheckFacilities(ctx, m, src);
}

}  // namespace layout_check
