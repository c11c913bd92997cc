// The save reader over the real saved graph (the player's graph with every record) on arbitrary
// bytes: it must fail cleanly with a reason, and whatever it accepts must write back to a
// stream that reads again to the same bytes. Seeded with saves the game and Mono wrote.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serial/Serializer.h"
#include "player/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::serial;
    auto first = Deserialize<Vantor::PlayerData>(std::span<const uint8_t>(data, size));
    if (first.status == ReadStatus::Ok) {
        if (!first.value) __builtin_trap();
        const auto written = Serialize(*first.value);
        auto second = Deserialize<Vantor::PlayerData>(written);
        if (!second.Ok() || Serialize(*second.value) != written) __builtin_trap();
    } else if (first.error.empty()) {
        __builtin_trap();  // every failure has a reason
    }
    return 0;
}
