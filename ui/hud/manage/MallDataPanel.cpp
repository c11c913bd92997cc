/*
 * Works out the mall's figures whenever the tab is shown: revenue, average rate, customers lost,
 * one row per built shop and the crowding line. Saved room records supply levels, rates and
 * capacity, while the live shops in the scene supply the customers present and turned away. OnShow
 * fills curRoomEarning row by row, picks highest and lowest from it and then hangs the two labels
 * on those rows. Bind must come first, since it makes the rows that OnShow walks. Crowding can
 * also be called alone, which the owning screen does on a timer.
 */
#include "ui/hud/manage/MallDataPanel.h"
#include "ui/hud/manage/BuildingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/ComButton.h"
#include "mall/rooms/RoomPathBase.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/SkillBonusMgr.h"
#include "tables/AllTables.h"
#include "ui/PanelHelpers.h"

using namespace PanelUi;

namespace {
using engine::ui::Text;
// A fixed caption: its path below the view and the two numbers that select its text. Widgets
// declares from this table and Bind writes from it, so one new entry covers both.
struct Caption {
    const char* path;
    int group, line;
};
const Caption kCaptions[] = {{"head_text", 25, 17},    {"complanintDec_text", 25, 70}, {"dataDec1_Text", 25, 18},
                             {"dataDec2_Text", 25, 19}, {"dataDec4_Text", 25, 20},      {"Label1_trans/Label1_Text", 25, 22},
                             {"Label2_trans/Label2_Text", 25, 23}};
// The first four are kept as handles and rewritten on each show; the two ending in Dec_text are
// captions that Bind writes once.
const char* const kRowTexts[] = {"lv_text", "name_text", "studentSuccRobe_text", "revenue_text", "studentSuccRobeDec_text",
                                 "revenueDec_text"};
}  // namespace

std::vector<Vantor::WidgetDecl> MallDataPanel::Widgets() {
    std::vector<Vantor::WidgetDecl> w{Vantor::Widget<Text>("income_Text"), Vantor::Widget<Text>("dataNum1_Text"),
                                      Vantor::Widget<Text>("dataNum2_Text"), Vantor::Widget<Text>("dataNum4_Text"),
                                      Vantor::Widget<ComButton>("data1_Nbtn"), Vantor::Widget<ComButton>("emoji1_Nbtn"),
                                      Vantor::NodesFor("tabs", kRows, "one per StoreAreaBasic row",
                                                       BuildingPanel::RowsTheDataNeeds)};
    for (const auto& c : kCaptions) w.push_back(Vantor::Widget<Text>(c.path));
    for (int i = 0; i < kRows; ++i) {
        w.push_back(Vantor::Node("tabs/tab" + std::to_string(i)));
        for (const char* t : kRowTexts) w.push_back(Vantor::Widget<Text>("tabs/tab" + std::to_string(i) + "/" + t));
    }
    // Declared directly under the view, where Bind has to find them before the first OnShow moves
    // them into a row.
    w.push_back(Vantor::Node("Label1_trans"));
    w.push_back(Vantor::Node("Label2_trans"));
    return w;
}

void MallDataPanel::Bind(engine::Component& panel, const std::string& p) {
    auto decls = Vantor::Under(p, Widgets());
    decls.push_back(Vantor::Node(p));
    Vantor::PanelBinder b(panel, decls);
    root = H(b.Object(p));
    income_Text = H(b.Get<Text>(p + "/income_Text"));
    dataNum1_Text = H(b.Get<Text>(p + "/dataNum1_Text"));
    dataNum2_Text = H(b.Get<Text>(p + "/dataNum2_Text"));
    dataNum4_Text = H(b.Get<Text>(p + "/dataNum4_Text"));
    data1_Nbtn = H(b.Object(p + "/data1_Nbtn"));
    emoji1_Nbtn = H(b.Object(p + "/emoji1_Nbtn"));
    Label1_trans = H(b.Object(p + "/Label1_trans"));
    Label2_trans = H(b.Object(p + "/Label2_trans"));
    for (const auto& c : kCaptions) LanguageMgr::SetTranstionStr(b.Get<Text>(p + "/" + c.path), c.group, c.line);
    for (int i = 0; i < kRows; ++i) {
        const std::string r = p + "/tabs/tab" + std::to_string(i);
        // The values follow the field order of Row. Four of them are text handles of the same
        // type, so swapping two would still compile and show figures in the wrong place.
        Row row{H(b.Object(r)), H(b.Get<Text>(r + "/lv_text")), H(b.Get<Text>(r + "/name_text")),
                H(b.Get<Text>(r + "/studentSuccRobe_text")), H(b.Get<Text>(r + "/revenue_text"))};
        LanguageMgr::SetTranstionStr(b.Get<Text>(r + "/studentSuccRobeDec_text"), 25, 3);
        LanguageMgr::SetTranstionStr(b.Get<Text>(r + "/revenueDec_text"), 1, 21);
        rows_.push_back(row);
    }
}

void MallDataPanel::Show(bool on) {
    if (auto* r = root.get()) r->SetActive(on);
    if (on) OnShow();
}

void MallDataPanel::OnShow() {
    const int chapter = Mgr()->GetGameChaperId();
    if (Text* t = income_Text.get())
        t->text = GlobalMethod::Inst()->NumberExtension(Mgr()->GetShoppingMallRevenue(chapter)) + "/" +
                  LanguageMgr::GetTranstionStr(1, 2);
    auto& rooms = Mgr()->GetAllShopRoomData(chapter);
    // The mean is cut to a whole number: rates 40, 55 and 60 give 155 / 3 = 51.67 and read 51%. A
    // null record adds nothing but still counts in the divisor.
    float rate = 0;
    for (auto& r : rooms)
        if (r) rate += r->successRate;
    // No room yet reads 0 %.
    if (Text* t = dataNum2_Text.get())
        t->text = std::to_string(rooms.empty() ? 0 : static_cast<int>(rate / static_cast<float>(rooms.size()))) + "%";
    // Customers the shops turned away in their last minute.
    int lost = 0;
    // Without a shop manager in the scene the count stays 0.
    if (ShopRoomMgr* shops = ShopRoomMgr::Existing())
        for (int i = 0; i < shops->Count(); ++i)
            if (const ShopRoom* shop = shops->At(i)) lost += shop->wastersNum2;
    if (Text* t = dataNum4_Text.get()) t->text = std::to_string(lost) + "/" + LanguageMgr::GetTranstionStr(1, 2);
    // Sized to the rows so that one index serves both lists. A row without a shop keeps 0 here but
    // is skipped before the comparisons below, so that 0 can't become the lowest.
    curRoomEarning.assign(rows_.size(), engine::BigInteger(0));
    highest = lowest = -1;
    const int n = StoreAreaBasic_DataGetter::GetArrayLenth();
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        // The layout may hold more rows than the table has entries; the surplus ones ask for no
        // record and are hidden.
        auto save = static_cast<int>(i) < n ? Mgr()->GetShopRoomData_toIndex(static_cast<int>(i), chapter) : nullptr;
        if (auto* g = row.go.get()) g->SetActive(save != nullptr);
        if (!save) continue;
        const auto& basic = StoreAreaBasic_DataGetter::GetDataByIndex(static_cast<int>(i));
        if (Text* t = row.lv_text.get()) t->text = "LV." + std::to_string(save->roomLevel);
        LanguageMgr::SetTranstionStr(row.name_text.get(), basic.OutletNameID);
        // Rows and table indexes count from 0, but the bonus manager takes shop ids from 1, so row
        // 0 asks for shop 1.
        const float prob = Vantor::SkillBonusMgr::Inst()->GetShoppingProb(static_cast<int>(i) + 1, chapter);
        if (Text* t = row.studentSuccRobe_text.get()) t->text = "  " + engine::ToString(prob, "0") + "%";
        // The full number is kept for the comparisons; the label gets only its formatted text.
        curRoomEarning[i] = Vantor::SkillBonusMgr::Inst()->GetShopRoomRevenue(static_cast<int>(i) + 1, true);
        if (Text* t = row.revenue_text.get()) t->text = GlobalMethod::Inst()->NumberExtension(curRoomEarning[i]);
        // The first built row sets both markers. After that the comparisons are strict, so the
        // earlier row keeps a tie: earnings 50, 80, 80 give highest 1 and lowest 0.
        if (highest < 0 || curRoomEarning[i] > curRoomEarning[static_cast<size_t>(highest)]) highest = static_cast<int>(i);
        if (lowest < 0 || curRoomEarning[i] < curRoomEarning[static_cast<size_t>(lowest)]) lowest = static_cast<int>(i);
    }
    // Moves a label into the given row, or hides it for -1. The position is relative to the
    // parent, so it is zeroed after the move.
    auto attach = [&](const engine::Handle<engine::GameObject>& label, int row) {
        engine::GameObject* l = label.get();
        if (!l) return;
        l->SetActive(row >= 0);
        if (row < 0) return;
        if (auto* g = rows_[static_cast<size_t>(row)].go.get()) {
            l->transform()->SetParent(g->transform(), false);
            l->transform()->setLocalPosition({0, 0, 0});
        }
    };
    attach(Label2_trans, highest);
    // Equal indexes mean one built room, equal earnings throughout, or no room at all (both -1).
    // The low marker is hidden then, so one row never carries both.
    attach(Label1_trans, highest == lowest ? -1 : lowest);
    // Called here so that the line is right at once and doesn't wait for the screen's next tick.
    Crowding();
}

void MallDataPanel::Crowding() {
    int capacity = 0;
    // Capacity comes from the saved records, the customers present from the live shops; with no
    // shops in the scene it reads 0 of the capacity.
    for (auto& r : Mgr()->GetAllShopRoomData(-1))
        if (r) capacity += r->customersNum;
    int present = 0;
    if (ShopRoomMgr* shops = ShopRoomMgr::Existing())
        for (int i = 0; i < shops->Count(); ++i)
            if (const ShopRoom* shop = shops->At(i))
                if (const RoomPathBase* path = shop->_roomPathArr()) present += path->CurAiCount;
    if (Text* t = dataNum1_Text.get()) t->text = std::to_string(present) + "/" + std::to_string(capacity);
    if (capacity <= 0) return;  // no room to be crowded: the grade stays
    // The division is done in double, since whole numbers would give 0 until the mall is full. 45
    // of 60 gives 75, 50 of 60 gives 83.
    const int p = static_cast<int>(static_cast<double>(present) / capacity * 100);
    for (auto* go : {data1_Nbtn.get(), emoji1_Nbtn.get()}) {
        ComButton* c = go ? go->GetComponent<ComButton>() : nullptr;
        if (!c) continue;
        // Tested from the top down because the ranges overlap: 120 passes all three tests and must
        // stop at the first. So 75 is normal and 83 takes the other colour.
        if (p >= 100)
            c->SetGray();
        else if (p >= 80)
            c->ShowOtherColorBtn();
        else if (p >= 50)
            c->SetNormal();
    }
}
