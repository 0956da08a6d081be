// Plays one seeded event stream through a game on the headless host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "stream_runner.h"

namespace fuzz {

enum class GameKind { Mole, Ball };

struct StreamResult {
    std::size_t delivered = 0;
    std::optional<StreamFailure> failure;
    std::map<std::string, long> reached;
};

// The game's draws and the stream's choices come from two generators seeded from
// `seed`, so the seed alone fixes the run.
StreamResult PlaySeeded(GameKind game, std::uint64_t seed, std::size_t events);
// The choices come from the bytes instead, for a coverage-guided fuzzer.
StreamResult PlayBytes(GameKind game, std::uint64_t seed, std::span<const std::uint8_t> bytes);

}  // namespace fuzz
