// The rules that are not one column against a constant or another table: pairs in one list,
// quest conditions by category, cross-table counts. Grouped by table area.
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "tables/TableRegistry.h"
#include "tables/validate/DataValidator.h"
#include "tables/validate/SheetSet.h"

namespace {

struct Ctx {
    const SheetSet& sheets;
    std::vector<Violation>& out;
    void Add(const SheetView& s, int row, std::string column, std::string msg) const {
        out.push_back({s.Sheet(), row, std::move(column), std::move(msg)});
    }
};

// Column reader that stays quiet when the schema lacks the column (the rule table reports that).
struct Col {
    const SheetView& s;
    const ColumnInfo* c;
    Col(const SheetView& sheet, const char* name) : s(sheet), c(sheet.Column(name)) {}
    explicit operator bool() const { return c != nullptr; }
    int64_t Int(int r) const { return s.Int(r, *c); }
    double Num(int r) const { return s.Number(r, *c); }
    std::vector<int64_t> Ints(int r) const { return s.IntList(r, *c); }
    std::vector<double> Nums(int r) const { return s.NumberList(r, *c); }
    const std::string& Str(int r) const { return s.String(r, *c); }
};

std::string N(int64_t v) { return std::to_string(v); }
std::string F(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

// --- shop rooms ---------------------------------------------------------------------------------
void CheckShopRooms(const Ctx& x) {
    for (const SheetView* rooms : x.sheets.Sheets("StoreAreaBasic")) {
        const SheetView* cards = x.sheets.Find("PictorialBook", rooms->Chapter());
        const SheetView* roles = x.sheets.Find("Customer", rooms->Chapter());
        Col promote(*rooms, "RolePromoteID"), seat(*rooms, "SeatAdjustLv");
        for (int r = 0; promote && r < rooms->Rows(); ++r) {
            auto v = promote.Ints(r);
            if (v.empty() || v[0] <= 0) continue;  // roles switched off (an empty list is the rule table's)
            if (v.size() % 2 != 0) {
                x.Add(*rooms, r, "RolePromoteID", "has " + N(v.size()) + " elements; with roles on it holds (level, role) pairs");
                continue;
            }
            for (size_t i = 1; i < v.size(); i += 2) {
                if (cards && !cards->HasId(v[i]))
                    x.Add(*rooms, r, "RolePromoteID", "role " + N(v[i]) + " is not a card id of " + cards->Sheet());
                if (roles && !roles->HasId(v[i]))
                    x.Add(*rooms, r, "RolePromoteID", "role " + N(v[i]) + " is not a role id of " + roles->Sheet());
            }
        }
        // The ninth room resets its customers' rotation from the level in element 1.
        if (seat && rooms->Rows() > 8 && seat.Ints(8).size() < 2)
            x.Add(*rooms, 8, "SeatAdjustLv", "has " + N(seat.Ints(8).size()) + " elements; the ninth room's list needs 2");
        // Every room's cashier 0 (id 2r - 1) is looked up at level 1 when its record is made.
        if (const SheetView* cashiers = x.sheets.Find("CashierLevel", rooms->Chapter())) {
            Col id(*rooms, "StoreCodeID");
            for (int r = 0; id && r < rooms->Rows(); ++r)
                if (!cashiers->HasId(2 * id.Int(r) - 1))
                    x.Add(*cashiers, -1, "", "has no row for cashier " + N(2 * id.Int(r) - 1) + " (room " + N(id.Int(r)) +
                                                 ", level 1)");
        }
    }
}

// --- chapters -----------------------------------------------------------------------------------
void CheckChapters(const Ctx& x) {
    // The mall-star panel of chapter c shows its stars against the requirement of chapter c + 1
    // as a fraction, so every chapter after the first needs a requirement above 0.
    const SheetView* map = x.sheets.Find("ChapterMap");
    if (!map) return;
    Col id(*map, "ChapterID"), need(*map, "ChapterStarRequire");
    for (int r = 0; id && need && r < map->Rows(); ++r)
        if (id.Int(r) >= 2 && need.Int(r) <= 0)
            x.Add(*map, r, "ChapterStarRequire", "is " + N(need.Int(r)) + "; the mall-star panel of chapter " + N(id.Int(r) - 1) +
                                                     " divides by it, so it must be above 0");
    // The tutorial's first upgrade (the first shop's, in its third step) is paid from the first
    // mall's starting fund alone: the tutorial grants nothing else before it.
    const SheetView* rooms = x.sheets.Find("StoreAreaBasic", 1);
    Col fund(*map, "InitialFund");
    const int first = map->RowOfId(1);
    if (rooms && fund && first >= 0 && rooms->Rows() > 0) {
        Col fee(*rooms, "UpgradeFee");
        if (fee && fee.Num(0) > fund.Num(first))
            x.Add(*map, first, "InitialFund", "is " + F(fund.Num(first)) + "; the tutorial's first upgrade costs " + F(fee.Num(0)) +
                                                  " (StoreAreaBasic row 0, UpgradeFee) and the fund is all it has");
    }
}

// --- service staff and food-court seats ------------------------------------------------------
void CheckServiceStaff(const Ctx& x) {
    // The cleaners' return routes run to table 15 in chapter 1 and to table 17 in chapter 2;
    // the food court seats 2 x MaxSitCount customers, one table index each.
    for (const SheetView* fc : x.sheets.Sheets("FoodCourt")) {
        Col seats(*fc, "MaxSitCount");
        const int64_t tables = fc->Chapter() == 1 ? 16 : fc->Chapter() == 2 ? 18 : 0;
        if (!seats || tables == 0 || fc->Rows() == 0) continue;
        if (2 * seats.Int(0) > tables)
            x.Add(*fc, 0, "MaxSitCount", "is " + N(seats.Int(0)) + "; the cleaners of chapter " + N(fc->Chapter()) + " reach " +
                                             N(tables) + " tables, so at most " + N(tables / 2) + " seat pairs");
    }
    // Element 0 is the bonus the staff walks with and element 1 the one its screen shows; the
    // game's readers disagree on which is the walking one, so both must hold the same value.
    for (const char* table : {"SalesLevel", "FoodCourtSalesLevel", "ToiletsSalesLevel"}) {
        for (const SheetView* t : x.sheets.Sheets(table)) {
            Col speed(*t, "addMoveSpeed");
            for (int r = 0; speed && r < t->Rows(); ++r) {
                auto v = speed.Nums(r);
                if (v.size() >= 2 && v[0] != v[1])
                    x.Add(*t, r, "addMoveSpeed", "element 1 (" + F(v[1]) + ", the speed bonus shown) differs from element 0 (" +
                                                     F(v[0]) + ", the one walked with)");
            }
        }
    }
}

// --- quests -------------------------------------------------------------------------------------
void CheckQuests(const Ctx& x) {
    // Per category: elements of ConditionKey and ConditionValue read, whether element 0 of the key
    // is a room, and whether the category can complete at all.
    struct Need {
        int keys, values;
        bool room, never;
    };
    static const Need needs[22] = {
        {0, 0, false, false},                                                              // (no category 0)
        {1, 0, true, false},  {1, 1, true, false},  {0, 1, false, false}, {2, 1, true, false}, {3, 1, true, false},
        {0, 1, false, false}, {0, 1, false, false}, {0, 1, false, false}, {0, 0, false, true}, {0, 0, false, true},
        {0, 0, false, true},  {0, 0, false, false}, {0, 1, false, false}, {0, 1, false, false}, {0, 1, false, false},
        {0, 0, false, false}, {0, 1, false, false}, {0, 1, false, false}, {0, 1, false, false}, {1, 1, true, false},
        {1, 1, true, false},
    };
    for (const SheetView* q : x.sheets.Sheets("Quest")) {
        Col cat(*q, "CategoryID"), key(*q, "ConditionKey"), value(*q, "ConditionValue");
        if (!cat || !key || !value) continue;
        const SheetView* rooms = x.sheets.Find("StoreAreaBasic", q->Chapter());
        for (int r = 0; r < q->Rows(); ++r) {
            int64_t c = cat.Int(r);
            if (c < 1 || c > 21) continue;  // the range rule reports it
            const Need& n = needs[c];
            if (n.never) x.Add(*q, r, "CategoryID", "category " + N(c) + " never completes: the quest chain stops here");
            auto k = key.Ints(r);
            auto v = value.Ints(r);
            if (static_cast<int>(k.size()) < n.keys)
                x.Add(*q, r, "ConditionKey", "has " + N(k.size()) + " elements; category " + N(c) + " reads " + N(n.keys));
            if (static_cast<int>(v.size()) < n.values)
                x.Add(*q, r, "ConditionValue", "has " + N(v.size()) + " elements; category " + N(c) + " reads " + N(n.values));
            if (n.room && !k.empty() && rooms && (k[0] < 1 || k[0] > rooms->Rows()))
                x.Add(*q, r, "ConditionKey", "room " + N(k[0]) + " is not a room of " + rooms->Sheet() + " (1 to " +
                                                 N(rooms->Rows()) + ")");
        }
    }
}

// --- cards and customer roles -------------------------------------------------------------------
void CheckCards(const Ctx& x) {
    // Monsters dress as cards: 1001 in chapter 1, monster number + 2000 in chapter 2.
    if (const SheetView* c1 = x.sheets.Find("PictorialBook", 1))
        if (!c1->HasId(1001)) x.Add(*c1, -1, "", "has no card 1001, which chapter 1's monsters need");
    if (const SheetView* c2 = x.sheets.Find("PictorialBook", 2))
        for (int id = 2001; id <= 2006; ++id)
            if (!c2->HasId(id)) x.Add(*c2, -1, "", "has no card " + N(id) + ", which chapter 2's monster " + N(id - 2000) + " needs");
    // A beaten monster shops as the customer role of the card it was dressed as (any collected
    // card of its mall but 1011 to 1015), and its reviews show that role's portrait.
    for (const SheetView* cards : x.sheets.Sheets("PictorialBook")) {
        const SheetView* roles = x.sheets.Find("Customer", cards->Chapter());
        Col id(*cards, "ID");
        for (int r = 0; roles && id && r < cards->Rows(); ++r)
            if ((id.Int(r) < 1011 || id.Int(r) > 1015) && !roles->HasId(id.Int(r)))
                x.Add(*cards, r, "ID", "card " + N(id.Int(r)) + " can dress a monster, which then shops as that role, but " +
                                           roles->Sheet() + " has no such row");
    }
    // The card milestones' last count is the whole collection: the bar reads owned / that count.
    for (const SheetView* vip : x.sheets.Sheets("VIPCustomer")) {
        const SheetView* cards = x.sheets.Find("PictorialBook", vip->Chapter());
        Col steps(*vip, "collectPrognum");
        if (!cards || !steps || vip->Rows() == 0 || steps.Ints(0).empty()) continue;
        if (steps.Ints(0).back() != cards->Rows())
            x.Add(*vip, 0, "collectPrognum", "the last count is " + N(steps.Ints(0).back()) + "; it is the whole collection, the " +
                                                 N(cards->Rows()) + " cards of " + cards->Sheet());
    }
    // Ordinary customers of chapter 2 carry role 2001.
    if (const SheetView* roles = x.sheets.Find("Customer", 2))
        if (!roles->HasId(2001)) x.Add(*roles, -1, "", "has no row with id 2001 (the ordinary customer of chapter 2)");
}

// --- tutorial scripts ---------------------------------------------------------------------------
void CheckGuide(const Ctx& x) {
    const SheetView* g = x.sheets.Find("GameGuide");
    if (!g) return;
    Col dec(*g, "Dec"), role(*g, "role");
    if (!dec || !role) return;
    // Dialog lines each script shows, by row position.
    static const int lines[14] = {5, 0, 1, 5, 2, 1, 0, 2, 3, 1, 1, 1, 2, 3};
    for (int r = 0; r < g->Rows(); ++r) {
        size_t texts = dec.Ints(r).size() / 2;
        if (r < 14 && texts < static_cast<size_t>(lines[r]))
            x.Add(*g, r, "Dec", "holds " + N(texts) + " texts; the tutorial shows " + N(lines[r]) + " lines from this row");
        if (role.Ints(r).size() < texts)
            x.Add(*g, r, "role", "has " + N(role.Ints(r).size()) + " elements; needs one per text of Dec (" + N(texts) + ")");
    }
}

// --- languages ----------------------------------------------------------------------------------
void CheckLanguageConfig(const Ctx& x) {
    const SheetView* l = x.sheets.Find("LanguageConfig");
    if (!l || l->Rows() == 0) return;
    Col id(*l, "ID"), order(*l, "Order"), load(*l, "LoadName"), name(*l, "CountryName");
    if (!id || !order || !load || !name) return;
    // A missing id falls back to row 0, and a language not offered falls back to language 1.
    if (id.Int(0) != 1) x.Add(*l, 0, "ID", "is " + N(id.Int(0)) + "; row 0 is the fallback and must be language 1");
    int english = l->RowOfId(1);
    if (english >= 0 && order.Int(english) == 0) x.Add(*l, english, "Order", "is 0; language 1 is the fallback and must be offered");
    std::set<int64_t> orders;
    for (int r = 0; r < l->Rows(); ++r) {
        if (order.Int(r) == 0) continue;
        if (!orders.insert(order.Int(r)).second) x.Add(*l, r, "Order", "repeats place " + N(order.Int(r)) + " of the list");
        if (load.Str(r).empty()) x.Add(*l, r, "LoadName", "is empty for an offered language");
        if (name.Str(r).empty()) x.Add(*l, r, "CountryName", "is empty for an offered language");
    }
}

// --- staff --------------------------------------------------------------------------------------
void CheckStaff(const Ctx& x) {
    const SheetView* w = x.sheets.Find("Worker");
    const SheetView* up = x.sheets.Find("WorkerUpLv");
    if (!w || !up) return;
    Col maxLevel(*w, "maxLevel"), adv(*w, "advNeedLv"), id(*w, "ID");
    Col cost(*up, "upBaseCount");
    if (!maxLevel || !adv || !id || !cost) return;
    int64_t topLevel = 0, topId = 0;
    for (int r = 0; r < w->Rows(); ++r) {
        topLevel = std::max(topLevel, maxLevel.Int(r) * adv.Int(r));
        topId = std::max(topId, id.Int(r));
    }
    // The record reads the row of its level after every level-up, up to the top level.
    if (up->Rows() < topLevel)
        x.Add(*up, -1, "", "has " + N(up->Rows()) + " rows; the highest staff level is " + N(topLevel) + " (maxLevel x advNeedLv)");
    for (int r = 0; r < up->Rows(); ++r)
        if (static_cast<int64_t>(cost.Nums(r).size()) < topId)
            x.Add(*up, r, "upBaseCount", "has " + N(cost.Nums(r).size()) + " elements; needs one per staff id up to " + N(topId));
}

// --- service times ------------------------------------------------------------------------------
void CheckTimes(const Ctx& x) {
    // The time rules do not clamp: the shortest time must stay above 0.
    for (const char* table : {"FoodCourtTime", "ToiletsTime"}) {
        for (const SheetView* t : x.sheets.Sheets(table)) {
            Col time(*t, "Time"), reduce(*t, "ReduceTime"), max(*t, "MaxTimeLv");
            if (!time || !reduce || !max || t->Rows() == 0) continue;
            double shortest = time.Num(0) - reduce.Num(0) * static_cast<double>(max.Int(0) - 1);
            if (shortest <= 0)
                x.Add(*t, 0, "ReduceTime", "brings the time at level MaxTimeLv to " + std::to_string(shortest) + " s; it must stay above 0");
        }
    }
    for (const SheetView* t : x.sheets.Sheets("ShoppingTime")) {
        Col time(*t, "ShoppingTime"), reduce(*t, "LevelTimeReduction"), max(*t, "MaxLevel");
        for (int r = 0; time && reduce && max && r < t->Rows(); ++r) {
            double shortest = time.Num(r) - reduce.Num(r) * static_cast<double>(max.Int(r) - 1);
            if (shortest <= 0)
                x.Add(*t, r, "LevelTimeReduction", "brings the time at level MaxLevel to " + std::to_string(shortest) +
                                                        " s; it must stay above 0");
        }
    }
}

// The highest staff value the player can reach: every manager hired, at the top level and stage.
// Each level gained adds the growth of the stage row it falls in; the top stage's factors apply.
int64_t HighestStaffValue(const Ctx& x) {
    const SheetView* w = x.sheets.Find("Worker");
    const SheetView* lv = x.sheets.Find("WorkerLevel");
    if (!w || !lv) return -1;
    Col id(*w, "ID"), maxLevel(*w, "maxLevel"), adv(*w, "advNeedLv"), base(*w, "valueBase");
    Col value(*lv, "value"), factor(*lv, "valueFac");
    if (!id || !maxLevel || !adv || !base || !value || !factor) return -1;
    int64_t total = 0;
    for (int r = 0; r < w->Rows(); ++r) {
        const int first = lv->RowOfId(id.Int(r));
        const int64_t stages = maxLevel.Int(r), per = std::max<int64_t>(1, adv.Int(r));
        if (first < 0 || stages < 1 || first + stages > lv->Rows()) return -1;  // reported by the row rules
        std::vector<double> sums = base.Nums(r);
        sums.resize(4, 0.0);
        for (int64_t level = 2; level <= stages * per; ++level) {
            auto growth = value.Nums(first + static_cast<int>(std::min(stages - 1, (level - 1) / per)));
            for (size_t k = 0; k < growth.size() && k < 4; ++k) sums[k] += growth[k];
        }
        auto f = factor.Nums(first + static_cast<int>(stages - 1));
        for (size_t k = 0; k < 4; ++k)
            total += static_cast<int64_t>(static_cast<float>(k < f.size() ? f[k] : 0.0) * static_cast<float>(sums[k]));
    }
    return total;
}

// --- events -------------------------------------------------------------------------------------
void CheckEvents(const Ctx& x) {
    // A monster's challenge is the first tier at or above the player's staff value; once the value
    // passes every tier of every monster no monster comes any more.
    const int64_t strongest = HighestStaffValue(x);
    for (const SheetView* t : strongest < 0 ? std::vector<const SheetView*>{} : x.sheets.Sheets("SuperCustomer6")) {
        Col req(*t, "MinCombatReq");
        int64_t top = -1;
        for (int r = 0; req && r < t->Rows(); ++r) top = std::max(top, req.Int(r));
        if (req && top < strongest)
            x.Add(*t, -1, "MinCombatReq", "the highest tier is " + N(top) + ", below the highest staff value the player can reach (" +
                                              N(strongest) + "); monsters stop coming beyond it");
    }
    // The last monster type takes its first tier at or below the staff value and is the fallback
    // once every other type is spent: its first tier must suit any staff value, down to 0.
    for (const SheetView* t : x.sheets.Sheets("SuperCustomer6")) {
        Col req(*t, "MinCombatReq");
        if (req && t->Rows() > 0 && req.Int(0) > 0)
            x.Add(*t, 0, "MinCombatReq", "is " + N(req.Int(0)) + "; the fallback monster needs a first tier at or below any staff value (0)");
    }
    for (int k = 1; k <= 6; ++k) {
        for (const SheetView* t : x.sheets.Sheets("SuperCustomer" + std::to_string(k))) {
            Col lo(*t, "FloatLowerBound"), hi(*t, "FloatUpperBound");
            for (int r = 0; lo && hi && r < t->Rows(); ++r)
                if (hi.Int(r) <= lo.Int(r))
                    x.Add(*t, r, "FloatUpperBound", "is " + N(hi.Int(r)) + "; the offset is drawn from FloatLowerBound (" +
                                                        N(lo.Int(r)) + ") up to below this value, so it must be greater");
        }
    }
}

// --- battle mode --------------------------------------------------------------------------------
void CheckBattle(const Ctx& x) {
    const SheetView* b = x.sheets.Find("BattleLevel");
    if (!b) return;
    Col id(*b, "ID"), boss(*b, "BossPropertyID");
    for (int r = 0; id && boss && r < b->Rows(); ++r) {
        if (id.Int(r) % 5 != 0) continue;
        auto demands = boss.Ints(r);
        if (demands.size() != 2)
            x.Add(*b, r, "BossPropertyID", "has " + N(demands.size()) + " elements; a boss level demands 2 attributes");
        for (int64_t d : demands)
            if (d <= 0) x.Add(*b, r, "BossPropertyID", "demands attribute " + N(d) + "; a boss level names a BossProperty id");
    }
}

// --- rewards and store --------------------------------------------------------------------------
void CheckRewardsAndStore(const Ctx& x) {
    for (const SheetView* c : x.sheets.Sheets("Choice3Pack")) {
        Col pre(*c, "PrerequisiteChapter"), reward(*c, "RewardConfig"), weight(*c, "WeightValue");
        if (pre && c->Rows() > 0 && pre.Int(0) > 1)
            x.Add(*c, 0, "PrerequisiteChapter", "is " + N(pre.Int(0)) + "; chapter 1 needs at least one row it can draw");
        // The offer of this sheet's mall draws among the rows its chapter has reached.
        if (pre && weight && c->Chapter() > 0) {
            int64_t sum = 0;
            for (int r = 0; r < c->Rows(); ++r)
                if (pre.Int(r) <= c->Chapter()) sum += weight.Int(r);
            if (sum <= 0)
                x.Add(*c, -1, "WeightValue", "the rows chapter " + N(c->Chapter()) + " can draw weigh " + N(sum) +
                                                 " together; the draw needs a positive sum");
        }
        for (int r = 0; reward && r < c->Rows(); ++r) {
            auto v = reward.Nums(r);
            if (!v.empty() && (v[0] != 1 && v[0] != 2 && v[0] != 3))
                x.Add(*c, r, "RewardConfig", "element 0 is " + std::to_string(v[0]) + "; the gift kind is 1 gold, 2 gems or 3 books");
            if (v.size() >= 2 && v[1] <= 0) x.Add(*c, r, "RewardConfig", "element 1 (the gift's value) must be above 0");
        }
    }
    // A sector pays gems (1), gold (2) or books (3); a negative kind keeps it out of the draw,
    // anything else is shown and paid as nothing.
    for (const SheetView* t : x.sheets.Sheets("Turntable")) {
        Col kind(*t, "AwardType");
        for (int r = 0; kind && r < t->Rows(); ++r)
            if (kind.Int(r) == 0 || kind.Int(r) > 3)
                x.Add(*t, r, "AwardType", "is " + N(kind.Int(r)) + "; a prize is 1 gems, 2 gold or 3 books (negative: not drawn)");
    }
    if (const SheetView* g = x.sheets.Find("GoogleStoreKey")) {
        Col price(*g, "PriceTag");
        for (int r = 0; price && r < g->Rows(); ++r) {
            const std::string& s = price.Str(r);
            char* end = nullptr;
            std::strtod(s.c_str(), &end);
            if (s.empty() || end != s.c_str() + s.size())
                x.Add(*g, r, "PriceTag", "\"" + s + "\" is not a decimal number");
        }
    }
    if (const SheetView* app = x.sheets.Find("AppConst")) {
        Col lazy(*app, "offlineLazy");
        if (lazy && app->Rows() > 0 && !lazy.Nums(0).empty() && lazy.Nums(0)[0] <= 0)
            x.Add(*app, 0, "offlineLazy", "element 0 is the minutes per incident and divides; it must be above 0");
    }
}

// --- ranking ------------------------------------------------------------------------------------
void CheckRanking(const Ctx& x) {
    const SheetView* list = x.sheets.Find("Tower_RankingList");
    const SheetView* names = x.sheets.Find("RankList");
    if (list && names && list->Rows() > 0) {
        Col render(*list, "RenderCount");
        if (render) {
            int64_t shown = render.Int(0);
            // The refresh keeps names for RenderCount + 10 of the 200 rivals and names from the pool.
            if (shown + 10 > 200) x.Add(*list, 0, "RenderCount", "is " + N(shown) + "; RenderCount + 10 must not exceed the 200 rivals");
            if (names->Rows() < shown + 10)
                x.Add(*names, -1, "", "has " + N(names->Rows()) + " names; the ranking needs RenderCount + 10 = " + N(shown + 10));
        }
    }
    if (const SheetView* award = x.sheets.Find("Tower_RankingAward")) {
        Col floos(*award, "floos");
        int64_t next = 1;
        for (int r = 0; floos && r < award->Rows(); ++r) {
            auto f = floos.Ints(r);
            if (f.empty()) continue;
            if (f.front() != next)
                x.Add(*award, r, "floos", "starts at rank " + N(f.front()) + "; the tiers must cover every rank from 1 without a gap (expected " +
                                              N(next) + ")");
            if (f.size() == 2 && f[1] < f[0]) x.Add(*award, r, "floos", "ends below its start");
            next = f.back() + 1;
        }
        if (floos && award->Rows() > 0 && !floos.Ints(award->Rows() - 1).empty() && floos.Ints(award->Rows() - 1).front() >= 500)
            x.Add(*award, award->Rows() - 1, "floos", "starts at rank 500 or above; the last tier must also cover the unranked player (500)");
    }
}

}  // namespace

// --- keys ---------------------------------------------------------------------------------------
// A table looked up by id answers a duplicate id with its first row only, so the second row is
// never read; tables keyed by id and level repeat ids by design.
void CheckDuplicateIds(const Ctx& x) {
    for (const auto& family : TableRegistry::Families()) {
        if (!family.key || family.idAndLevel) continue;
        for (const SheetView* t : x.sheets.Sheets(family.name)) {
            std::set<int64_t> seen;
            for (int r = 0; r < t->Rows(); ++r)
                if (!seen.insert(t->KeyOf(r)).second)
                    x.Add(*t, r, family.key, "id " + N(t->KeyOf(r)) + " is used by an earlier row; lookups by id never reach this one");
        }
    }
}

void CheckIrregularRules(const SheetSet& sheets, std::vector<Violation>& out) {
    Ctx x{sheets, out};
    CheckDuplicateIds(x);
    CheckChapters(x);
    CheckServiceStaff(x);
    CheckShopRooms(x);
    CheckQuests(x);
    CheckCards(x);
    CheckGuide(x);
    CheckLanguageConfig(x);
    CheckStaff(x);
    CheckTimes(x);
    CheckEvents(x);
    CheckBattle(x);
    CheckRewardsAndStore(x);
    CheckRanking(x);
}
