// The validator's checks of what the facilities read: their components, the food court's seat
// and litter tables, the cashier queue's limit, the toilets' doors and effects, the effect
// templates. Each broken layout is reported with the node's path.
#include "tests/support/TestPaths.h"
#include "app/Registrations.h"
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "mall/layout/LayoutValidator.h"

namespace {

using nlohmann::json;

// The build's copy of the shipped data. The cases change templates only in memory, so these files
// stay as they are.
std::string Shipped() { return std::string(IDLEMALL_BINARY_DIR) + "/data"; }

// Looks at direct children only and returns a reference, so an edit made through nested calls
// changes the parsed tree itself.
json& Named(json& node, const std::string& name) {
    for (auto& c : node["children"])
        if (c["name"] == name) return c;
    // Throwing stops a case whose path no longer matches the layout; otherwise it would go on to
    // edit the wrong node.
    throw std::runtime_error("no child " + name);
}

// Gives the shipped sources with one template changed as it is read; `edit` receives the parsed
// template and alters it in place.
LayoutValidator::Sources Broken(const std::string& file, std::function<void(json&)> edit) {
    const auto shipped = LayoutValidator::FromDataFolder(Shipped());
    LayoutValidator::Sources s = shipped;
    // Captures by value because the function is called after Broken has returned. It reads through
    // the separate copy `shipped`, so it does not call itself, and it parses the text anew each
    // time, so edits never pile up.
    s.templ = [=](const std::string& name) -> std::optional<std::string> {
        auto text = shipped.templ(name);
        if (!text || name != file) return text;
        json j = json::parse(*text);
        edit(j);
        // An edit that sets the tree to null stands for a template that does not exist.
        if (j.is_null()) return std::nullopt;
        return j.dump();
    };
    return s;
}

TEST(FacilityLayout, ReportsWhatTheFacilitiesReadWithItsPath) {
    RegisterGameFolders();
    // `expected` only has to occur somewhere in the joined reports, so a break may bring further
    // messages with it.
    struct Case {
        const char* what;
        int chapter;
        std::string file;
        std::function<void(json&)> edit;
        std::string expected;
    };
    // Erasing a child moves the later ones down, so a report that names a missing index needs the
    // last child removed. That is why the litter case takes child 4 and the table case child 8.
    const std::vector<Case> cases = {
        {"a seat's litter gone", 1, "RoomModel_1",
         [](json& j) { Named(Named(Named(Named(j["object"], "canteenModel"), "model"), "tables"), "seat15")["children"].erase(4); },
         "RoomModel_1/canteenModel/model/tables/seat15/4: missing child 4 (litter of seat 13)"},
        {"a table of the second mall gone", 2, "RoomModel_2",
         [](json& j) { Named(Named(Named(Named(j["object"], "canteenModel"), "model"), "tables"), "row")["children"].erase(8); },
         "RoomModel_2/canteenModel/model/tables/row/8: missing child 8 (seat 16)"},
        {"a cashier queue too long", 1, "RoomModel_1",
         [](json& j) {
             // Slots count from 0, so slot10 is the eleventh: the shipped queue already has the
             // ten that are allowed.
             auto& q = Named(Named(Named(Named(j["object"], "CanteenMgr"), "CanteenRoom"), "checkoutQueue"), "CanteenCheckQueue0");
             q["children"].push_back({{"name", "slot10"}});
         },
         "CanteenCheckQueue0: has 11 queue slots, needs 1 to 10"},
        {"a cashier queue without its join point", 2, "RoomModel_2",
         [](json& j) {
             auto& q = Named(Named(Named(Named(j["object"], "CanteenMgr"), "CanteenRoom"), "checkoutQueue"), "CanteenCheckQueue1");
             // The join point follows the ten slots, so it is child 10; removing it leaves the
             // slots whole and only LineCheck is reported.
             q["children"].erase(10);
         },
         "CanteenCheckQueue1/LineCheck: missing"},
        {"a toilets side without its room", 2, "RoomModel_2",
         [](json& j) { Named(Named(j["object"], "ToiletsMgr"), "Toilets1").erase("components"); },
         "RoomModel_2/ToiletsMgr/Toilets1: has no Toilets component"},
        {"a stall without its door", 1, "RoomModel_1",
         [](json& j) { Named(Named(Named(j["object"], "toiletModel"), "model"), "stalls")["children"][3].erase("components"); },
         "toiletModel/model/stalls/stall3: has no Animator component"},
        {"an in-use effect short", 2, "RoomModel_2", [](json& j) { Named(j["object"], "cesuoEff3")["children"].erase(0); },
         "RoomModel_2/cesuoEff3: has 3 children, needs at least 4"},
        {"a parked cart gone", 1, "RoomModel_1", [](json& j) { Named(j["object"], "sweepCar")["children"].erase(5); },
         "RoomModel_1/sweepCar/sweepCar2_2: missing"},
        {"the vending path's component gone", 1, "RoomModel_1",
         [](json& j) { Named(Named(Named(j["object"], "VendingMgr"), "VendingMachine"), "VendingPath").erase("components"); },
         "VendingMachine/VendingPath: has no VendingPath component"},
        {"a women's side with a fifth place", 1, "RoomModel_1",
         [](json& j) {
             auto& sit = Named(Named(Named(Named(j["object"], "ToiletsMgr"), "Toilets1"), "ToiletsPath"), "SitPoints");
             // Copies a whole existing place and renames it, so the new node is well formed and
             // only the number of places is wrong.
             sit["children"].push_back(sit["children"][0]);
             sit["children"].back()["name"] = "p4";
         },
         "Toilets1/ToiletsPath/SitPoints: has 5 children, at most 4 are read"},
        {"the food template gone", 2, "food", [](json& j) { j = nullptr; }, "Chapter_2/food: template is missing"},
    };
    engine::Log::SetEnabled(false);
    for (const Case& c : cases) {
        std::string text;
        // Each case starts from the shipped layout with just its own edit, so the cases do not
        // depend on their order.
        for (auto& i : LayoutValidator::ValidateChapter(c.chapter, Broken(c.file, c.edit))) text += i.Text() + "\n";
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ":\n" << text;
    }
    // The switch is shared by the whole process, so logging is turned on again for the tests that
    // follow. A failed EXPECT does not leave the loop, so this line is still reached.
    engine::Log::SetEnabled(true);
}

}  // namespace
