/*
 * Plays one game on a fresh headless host and gathers the first failure, the number of events
 * delivered and the tallies. The two public functions differ only in where choices come from;
 * PlayWith then pairs the game with its checker, and Play builds and runs them.
 */
#include "play_streams.h"

#include "ball_invariants.h"
#include "ballgame/ball_game.h"
#include "mole_invariants.h"
#include "molegame/mole_game.h"

namespace fuzz {

namespace {

template <typename G, typename I>
StreamResult Play(std::uint64_t seed, Choices& choices, std::size_t events) {
    // A different stream of the generator than the choices use, so that the two are
    // not in step.
    ReplayRandom draws(seed ^ 0xA5A5A5A5A5A5A5A5ull);
    // Locals are destroyed in reverse order, so the runner and the checker go before the host and
    // its draws.
    rt::HeadlessHost host(draws);
    G& game = host.Open<G>();
    I invariants(game);
    StreamRunner runner(host, invariants, choices);
    StreamResult result;
    result.failure = runner.Run(events);
    result.delivered = runner.delivered();
    result.reached = invariants.Reached();
    return result;
}

StreamResult PlayWith(GameKind game, std::uint64_t seed, Choices& choices, std::size_t events) {
    if (game == GameKind::Mole)
        return Play<molegame::MoleGame, MoleInvariants>(seed, choices, events);
    return Play<ballgame::BallGame, BallInvariants>(seed, choices, events);
}

}  // namespace

StreamResult PlaySeeded(GameKind game, std::uint64_t seed, std::size_t events) {
    SeededChoices choices(seed);
    return PlayWith(game, seed, choices, events);
}

StreamResult PlayBytes(GameKind game, std::uint64_t seed, std::span<const std::uint8_t> bytes) {
    ByteChoices choices(bytes);
    // The byte count is a generous limit: each event draws at least once, two bytes at a time, so
    // 10 bytes feed at most 5 events.
    return PlayWith(game, seed, choices, bytes.size());
}

}  // namespace fuzz
