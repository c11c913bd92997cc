/*
 * Gives the validator one untyped way to read every table: a cell is addressed by row number and
 * column entry, so rules can name columns as text. The builders made from the two macro lists
 * fetch the typed rows and wrap them in views. LoadAllSheetViews runs them in registry order and
 * turns the errors logged meanwhile into violations. The reading methods at the end switch on the
 * column type and answer a neutral value where the type does not fit.
 */
#include "tables/validate/SheetView.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/Log.h"
#include "tables/AllTables.h"
#include "tables/TableRegistry.h"

// Every table family, by kind of sheet. Kept beside the schema: the validator tests compare
// this list with the registry so that a new table cannot be missed.
#define IDLEMALL_SINGLE_SHEET_TABLES(X) \
    X(ChapterMap) X(MallSkill) X(MallSkillLevel) X(GameGuide) X(LanguageConfig) X(Worker) \
    X(WorkerLevel) X(WorkerSkill) X(WorkerUpLv) X(BattleLevel) X(BattleGoods) X(BattleGoodsType) \
    X(BattleReward) X(BossProperty) X(Box) X(BoxReward1) X(BoxReward2) X(BoxReward3) X(BoxReward4) \
    X(GiftPack) X(CurrentMoney) X(StoreGem) X(GoogleStoreKey) X(StoreGold) X(StoreMgr) X(RankList) \
    X(Tower_RankingList) X(Tower_RankingAward) X(PlayerRanking)

// For these tables GetArray takes a chapter, and each gives two views, of chapters 1 and 2; a
// table in the list above gives one view with chapter 0.
#define IDLEMALL_CHAPTER_SHEET_TABLES(X) \
    X(Quest) X(QuestType) X(PictorialBook) X(StoreAreaBasic) X(StoreAreaStage) X(ShelfUnlock) \
    X(ShoppingTime) X(VendingSystem) X(VendingPropsLevel) X(VendingTabUnlock) X(FoodCourt) \
    X(FoodCourtProp) X(FoodCourtTime) X(FoodCourtSales) X(FoodCourtSalesLevel) X(FoodCourtCashier) \
    X(FoodCourtCashierLevel) X(Customer) X(BubbleSystem) X(CustomerFlow) X(CustomerFlowAds) \
    X(ParkingLot1F) X(ParkingLot2F) X(VIPCustomer) X(ToiletsBasic) X(ToiletsUp) X(ToiletsTime) \
    X(ToiletsSales) X(ToiletsSalesLevel) X(AdsEventLeft) X(AdsEventLeft2) X(AdsEventRight) \
    X(SuperCustomerBase) X(SuperCustomer1) X(SuperCustomer2) X(SuperCustomer3) X(SuperCustomer4) \
    X(SuperCustomer5) X(SuperCustomer6) X(Turntable) X(Choice3Pack) X(Sales) X(SalesLevel) \
    X(Cashier) X(CashierLevel)

namespace {

template <class Row>
SheetView MakeView(const char* table, std::string sheet, int chapter, const char* key, const std::vector<Row>& rows) {
    // The row type ends here: the view gets a bare address, the row size and the row count. The
    // vector must therefore stay alive and unchanged for as long as the view is used.
    return SheetView(table, std::move(sheet), chapter, key, &Row::Layout(), rows.data(), sizeof(Row),
                     static_cast<int>(rows.size()));
}

using ViewBuilder = std::function<std::vector<SheetView>(const char* key)>;

// Filled once, on the first call. Registering a builder loads nothing; the sheet is fetched when
// the builder is called.
const std::map<std::string, ViewBuilder>& Builders() {
    static const std::map<std::string, ViewBuilder> builders = [] {
        std::map<std::string, ViewBuilder> m;
// For Box this registers the name "Box" with a call to Box_DataGetter::GetArray().
#define IDLEMALL_SINGLE_VIEW(T)                                                          \
    m[#T] = [](const char* key) {                                                        \
        return std::vector<SheetView>{MakeView(#T, #T, 0, key, T##_DataGetter::GetArray())}; \
    };
// Adjacent literals join, so Quest gives the sheet names "Quest_1" and "Quest_2".
#define IDLEMALL_CHAPTER_VIEW(T)                                                               \
    m[#T] = [](const char* key) {                                                              \
        std::vector<SheetView> v;                                                              \
        v.push_back(MakeView(#T, #T "_1", 1, key, T##_DataGetter::GetArray(1)));               \
        v.push_back(MakeView(#T, #T "_2", 2, key, T##_DataGetter::GetArray(2)));               \
        return v;                                                                              \
    };
        IDLEMALL_SINGLE_SHEET_TABLES(IDLEMALL_SINGLE_VIEW)
        IDLEMALL_CHAPTER_SHEET_TABLES(IDLEMALL_CHAPTER_VIEW)
#undef IDLEMALL_SINGLE_VIEW
#undef IDLEMALL_CHAPTER_VIEW
        return m;
    }();
    return builders;
}

// Collects the errors logged while it lives (the log switch is forced on meanwhile, since a
// validation that hears nothing would pass broken data).
class LoadErrorListener {
public:
    LoadErrorListener() : wasEnabled_(engine::Log::Enabled()) {
        engine::Log::SetEnabled(true);
        // The callback captures this, so the object must stay where it was built, and the
        // destructor has to unsubscribe before texts_ is gone.
        id_ = engine::Log::Subscribe([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) texts_.push_back(text);
        });
    }
    ~LoadErrorListener() {
        engine::Log::Unsubscribe(id_);
        engine::Log::SetEnabled(wasEnabled_);
    }
    // Leaves the list empty, so that no text is reported twice.
    std::vector<std::string> Take() { return std::exchange(texts_, {}); }

private:
    bool wasEnabled_;
    int id_;
    std::vector<std::string> texts_;
};

double BigToDouble(const engine::BigInteger& v) {
    try {
        // stod throws when the number is too large for a double; the infinity of the same sign
        // then still compares correctly with any finite bound.
        return std::stod(v.ToString());
    } catch (const std::exception&) {  // beyond the range of a double
        return v.Sign() < 0 ? -HUGE_VAL : HUGE_VAL;
    }
}

}  // namespace

// Names come out in the map's alphabetical order, not in schema order.
std::vector<std::string> SheetViewTableNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders()) names.push_back(name);
    return names;
}

std::vector<SheetView> LoadAllSheetViews(std::vector<Violation>* loadErrors) {
    std::vector<SheetView> views;
    // Must exist before the first builder runs, because a sheet logs its load errors only when it
    // is loaded. A sheet that was already cached adds nothing here, so a caller who wants those
    // errors resets the registry first, as ValidateDataFolder does.
    LoadErrorListener listener;
    auto report = [&](const std::string& sheet) {
        for (auto& text : listener.Take())
            if (loadErrors) loadErrors->push_back({sheet, -1, "", text});
    };
    for (const auto& family : TableRegistry::Families()) {
        auto it = Builders().find(family.name);
        if (it == Builders().end()) {
            if (loadErrors) loadErrors->push_back({family.name, -1, "", "table has no validator view"});
            continue;
        }
        for (auto& view : it->second(family.key)) {
            report(view.Sheet());
            views.push_back(std::move(view));
        }
    }
    // The constants are a single struct; viewed as a sheet of one row without a key, they can be
    // checked by the same column rules as the tables.
    const AppConst_Property& constants = Const_DataGetter::Data();
    report("AppConst");
    views.emplace_back("AppConst", "AppConst", 0, nullptr, &AppConst_Property::Layout(), &constants,
                       sizeof(AppConst_Property), 1);
    return views;
}

// ---- reading values -------------------------------------------------------------------------

const ColumnInfo* SheetView::Column(std::string_view name) const {
    for (const auto& c : layout_->columns)
        if (c.name == name) return &c;
    return nullptr;
}

// A fractional value is cut toward zero, so 2.9 reads as 2. String and list columns read as 0,
// through Number.
int64_t SheetView::Int(int r, const ColumnInfo& c) const {
    if (c.type == ColumnType::Int) return Field<int32_t>(r, c);
    return static_cast<int64_t>(Number(r, c));
}

double SheetView::Number(int r, const ColumnInfo& c) const {
    switch (c.type) {
        case ColumnType::Int: return Field<int32_t>(r, c);
        case ColumnType::Float: return Field<float>(r, c);
        case ColumnType::BigInteger: return BigToDouble(Field<engine::BigInteger>(r, c));
        default: return 0;
    }
}

int SheetView::Sign(int r, const ColumnInfo& c) const {
    switch (c.type) {
        // Asks the number itself, so even a value beyond the range of a double has its exact sign.
        case ColumnType::BigInteger: return Field<engine::BigInteger>(r, c).Sign();
        default: {
            double d = Number(r, c);
            return d > 0 ? 1 : d < 0 ? -1 : 0;
        }
    }
}

const std::string& SheetView::String(int r, const ColumnInfo& c) const {
    // The method returns a reference, so the answer for other column types needs storage that
    // outlives the call.
    static const std::string empty;
    return c.type == ColumnType::String ? Field<std::string>(r, c) : empty;
}

size_t SheetView::ListSize(int r, const ColumnInfo& c) const {
    switch (c.type) {
        case ColumnType::IntList: return Field<std::vector<int32_t>>(r, c).size();
        case ColumnType::FloatList: return Field<std::vector<float>>(r, c).size();
        case ColumnType::LongList: return Field<std::vector<int64_t>>(r, c).size();
        case ColumnType::BigIntegerList: return Field<std::vector<engine::BigInteger>>(r, c).size();
        default: return 0;
    }
}

std::vector<double> SheetView::NumberList(int r, const ColumnInfo& c) const {
    std::vector<double> out;
    switch (c.type) {
        case ColumnType::IntList:
            for (auto v : Field<std::vector<int32_t>>(r, c)) out.push_back(v);
            break;
        case ColumnType::FloatList:
            for (auto v : Field<std::vector<float>>(r, c)) out.push_back(v);
            break;
        case ColumnType::LongList:
            // Values beyond 2^53 can lose their low digits as a double; IntList returns this type
            // exactly.
            for (auto v : Field<std::vector<int64_t>>(r, c)) out.push_back(static_cast<double>(v));
            break;
        case ColumnType::BigIntegerList:
            for (const auto& v : Field<std::vector<engine::BigInteger>>(r, c)) out.push_back(BigToDouble(v));
            break;
        default: break;
    }
    return out;
}

// Int and long lists are copied exactly. Other lists go through double and are cut toward zero,
// and a column that is no list gives an empty result.
std::vector<int64_t> SheetView::IntList(int r, const ColumnInfo& c) const {
    std::vector<int64_t> out;
    if (c.type == ColumnType::IntList)
        for (auto v : Field<std::vector<int32_t>>(r, c)) out.push_back(v);
    else if (c.type == ColumnType::LongList)
        out = Field<std::vector<int64_t>>(r, c);
    else
        for (double d : NumberList(r, c)) out.push_back(static_cast<int64_t>(d));
    return out;
}

// The 0 for a sheet without a key looks the same as a real key of 0, which is why Refs and Runs
// test Key() first.
int64_t SheetView::KeyOf(int r) const {
    if (!key_) return 0;
    const ColumnInfo* c = Column(key_);
    return c ? Int(r, *c) : 0;
}

bool SheetView::HasId(int64_t id) const { return RowOfId(id) >= 0; }

// Repeated keys answer the first row, as GetDataByID does: for keys 4, 7, 7 the id 7 gives row 1.
int SheetView::RowOfId(int64_t id) const {
    for (int r = 0; r < rows_; ++r)
        if (KeyOf(r) == id) return r;
    return -1;
}

// Row 4 of column Id in Quest_1 reads "Quest_1[4].Id: is empty", with rows counted from 0.
std::string FormatViolation(const Violation& v) {
    std::string where = v.sheet;
    if (v.row >= 0) where += "[" + std::to_string(v.row) + "]";
    if (!v.column.empty()) where += "." + v.column;
    return where + ": " + v.message;
}

// Each violation ends its own line, and an empty list gives an empty text.
std::string FormatViolations(const std::vector<Violation>& list) {
    std::string out;
    for (const auto& v : list) out += FormatViolation(v) + "\n";
    return out;
}
