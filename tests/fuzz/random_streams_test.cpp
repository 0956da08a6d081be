// Random event streams through both games, with the invariants checked after every
// event. A failure names the seed and the event; GAMES_FUZZ_SEED=<seed> replays that
// stream alone, and GAMES_FUZZ_EVENTS=<n> sets the events per stream.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "play_streams.h"

namespace {

using fuzz::GameKind;

// Four streams of 250000 events give each game a million events per run.
const std::vector<std::uint64_t> kSeeds = {1, 2, 3, 4};
constexpr std::size_t kEventsPerStream = 250000;

std::vector<std::uint64_t> Seeds() {
    if (const char* seed = std::getenv("GAMES_FUZZ_SEED"))
        return {std::stoull(seed)};
    return kSeeds;
}

std::size_t EventsPerStream() {
    if (const char* events = std::getenv("GAMES_FUZZ_EVENTS"))
        return static_cast<std::size_t>(std::stoull(events));
    return kEventsPerStream;
}

void PlayAll(GameKind game, const char* name) {
    for (std::uint64_t seed : Seeds()) {
        const auto started = std::chrono::steady_clock::now();
        const fuzz::StreamResult result = fuzz::PlaySeeded(game, seed, EventsPerStream());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::string reached;
        for (const auto& [what, count] : result.reached) {
            reached += " " + what + " " + std::to_string(count) + ";";
        }
        std::printf("%s seed %llu: %zu events in %.2f s;%s\n", name,
                    static_cast<unsigned long long>(seed), result.delivered, seconds,
                    reached.c_str());
        if (result.failure) {
            ADD_FAILURE() << name << " seed " << seed << ", event " << result.failure->index << " ("
                          << result.failure->event << "): " << result.failure->what
                          << "\n  replay: GAMES_FUZZ_SEED=" << seed
                          << " GAMES_FUZZ_EVENTS=" << result.failure->index + 1;
        }
    }
}

TEST(RandomStreams, MoleGameKeepsItsInvariantsUnderAnyInput) {
    PlayAll(GameKind::Mole, "mole");
}

TEST(RandomStreams, BallGameKeepsItsInvariantsUnderAnyInput) {
    PlayAll(GameKind::Ball, "ball");
}

}  // namespace
