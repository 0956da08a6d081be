// How many ball steps per second the headless host runs through the game's own
// handlers. Prints figures and asserts nothing.
//
//   bench_ballgame_steps [steps]     default 20000000
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ballgame/ball_game.h"
#include "runtime/sim/fixed_draws.h"
#include "runtime/sim/headless_host.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kStep = 15;  // ms

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void Report(const char* what, std::int64_t steps, Clock::duration took) {
    const double s = Seconds(took);
    std::printf("%-44s %10lld steps  %7.3f s  %7.2f M steps/s  %6.1f ns/step\n", what,
                static_cast<long long>(steps), s, static_cast<double>(steps) / s / 1e6,
                s * 1e9 / static_cast<double>(steps));
}

// Unattended play: spans of 64 steps on the virtual clock until the game has ended, then
// a fresh start. Steps are counted from each game's length on the virtual clock.
void Unattended(std::int64_t target) {
    rt::FixedDraws draws;
    rt::HeadlessHost host(draws);
    host.Open<ballgame::BallGame>();
    const rt::Control& restart = host.window()["restart"];
    std::int64_t steps = 0, games = 0, started = 0;
    host.OnMessageShown([&](std::string_view) {
        steps += (host.now() - started) / kStep;
        ++games;
    });
    const auto begin = Clock::now();
    while (steps < target) {
        started = host.now();
        host.ClickOn("restart");
        while (!restart.Visible())
            host.Advance(std::int64_t{kStep} * 64);
    }
    Report("unattended games, Advance(960 ms) a call", steps, Clock::now() - begin);
    std::printf("%-44s %10lld games, %.1f steps a game\n", "", static_cast<long long>(games),
                static_cast<double>(steps) / static_cast<double>(games));
}

// A player who keeps the paddle under the ball: one Advance(15) per step, so one game
// runs for tens of thousands of steps.
void Tracking(std::int64_t target) {
    rt::FixedDraws draws;
    rt::HeadlessHost host(draws);
    host.Open<ballgame::BallGame>();
    rt::Control& ball = host.window()["ball"];
    rt::Control& ban = host.window()["ban"];
    rt::Control& restart = host.window()["restart"];
    std::int64_t steps = 0;
    const auto begin = Clock::now();
    while (steps < target) {
        if (restart.Visible())
            host.ClickOn("restart");
        ban.SetLeft(ball.Left() - 1500);
        host.Advance(kStep);
        ++steps;
    }
    Report("paddle under the ball, Advance(15) a step", steps, Clock::now() - begin);
    std::printf("%-44s %10s score %s\n", "", "", host.window()["score"].Caption().c_str());
}

// The step alone, called directly, for the share of the cost that is the host's.
void Direct(std::int64_t target) {
    rt::FixedDraws draws;
    rt::HeadlessHost host(draws);
    ballgame::BallGame& game = host.Open<ballgame::BallGame>();
    rt::Control& ball = host.window()["ball"];
    rt::Control& ban = host.window()["ban"];
    rt::Control& restart = host.window()["restart"];
    const auto begin = Clock::now();
    for (std::int64_t i = 0; i < target; ++i) {
        if (restart.Visible())
            host.ClickOn("restart");
        ban.SetLeft(ball.Left() - 1500);
        game.Timer1Timer();
    }
    Report("paddle under the ball, handler called directly", target, Clock::now() - begin);
}

}  // namespace

int main(int argc, char** argv) {
    const std::int64_t steps = argc > 1 ? std::atoll(argv[1]) : 20'000'000;
    Unattended(steps);
    Tracking(steps);
    Direct(steps);
    return 0;
}
