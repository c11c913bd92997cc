// The save reader on arbitrary bytes: it must fail cleanly, and whatever it accepts must
// write back to a stream that reads again to the same bytes.
#include "tests/engine/serial/TestGraph.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::serial;
    std::vector<uint8_t> bytes(data, data + size);
    auto first = Deserialize<vantor::Root>(bytes);
    if (first.status == ReadStatus::Ok) {
        if (!first.value) __builtin_trap();
        const auto written = Serialize(*first.value);
        auto second = Deserialize<vantor::Root>(written);
        if (!second.Ok() || Serialize(*second.value) != written) __builtin_trap();
    } else if (first.error.empty()) {
        __builtin_trap();  // every failure has a reason
    }
    // Classes other than the root's bind too.
    (void)Deserialize<vantor::Inner>(std::move(bytes));
    return 0;
}
