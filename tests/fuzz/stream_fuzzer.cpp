// A coverage-guided fuzzer over the same event streams: the first byte picks the game,
// the next eight seed its draws, and the rest are the stream's choices.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "play_streams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9)
        return 0;
    const auto game = (data[0] & 1) ? fuzz::GameKind::Ball : fuzz::GameKind::Mole;
    std::uint64_t seed = 0;
    std::memcpy(&seed, data + 1, sizeof seed);
    const fuzz::StreamResult result = fuzz::PlayBytes(game, seed, {data + 9, size - 9});
    if (result.failure) {
        std::fprintf(stderr, "event %zu (%s): %s\n", result.failure->index,
                     result.failure->event.c_str(), result.failure->what.c_str());
        std::abort();
    }
    return 0;
}
