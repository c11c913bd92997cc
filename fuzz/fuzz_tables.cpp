// Feeds arbitrary text to the configuration-sheet reader: it must log and return, never crash,
// whatever the bytes, for every column type.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "tables/TableJson.h"

namespace {

// One column for each value kind under test: integer, float, string and big integer, then lists of
// 32-bit integers, floats, 64-bit integers and big integers. A kind without a field here is not
// exercised.
struct FuzzRow {
    int32_t id = 0;
    float rate = 0;
    std::string name;
    engine::BigInteger gold;
    std::vector<int32_t> ids;
    std::vector<float> rates;
    std::vector<int64_t> longs;
    std::vector<engine::BigInteger> golds;
    static const TableRowLayout& Layout() {
        static const TableRowLayout layout{{
            Col("ID", &FuzzRow::id),
            Col("Rate", &FuzzRow::rate),
            Col("Name", &FuzzRow::name),
            Col("Gold", &FuzzRow::gold),
            Col("Ids", &FuzzRow::ids),
            Col("Rates", &FuzzRow::rates),
            Col("Longs", &FuzzRow::longs),
            Col("Golds", &FuzzRow::golds),
        }};
        return layout;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    // The view covers exactly size bytes with no terminator, so the reader must stop at the
    // length.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same bytes go through both entry points, whole sheet and single record; the results are
    // dropped because only surviving the parse counts.
    auto rows = table_json::ParseSheetAs<FuzzRow>(text, "Fuzz");
    auto record = table_json::ParseRecordAs<FuzzRow>(text, "Fuzz");
    (void)rows;
    (void)record;
    return 0;
}
