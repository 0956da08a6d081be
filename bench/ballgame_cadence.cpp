// The ball step's cadence in the Qt host: the wall time of an unattended first game
// against its 131 steps of 15 ms, and the intervals between ball steps while a player
// keeps the paddle under the ball. Prints figures; asserts nothing.
//
//   bench_ballgame_cadence [steps]    default 2000 (30 s); offscreen unless a display is set
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ballgame/ball_game.h"
#include "message_watch.h"
#include "runtime/core/host_seam.h"
#include "runtime/qt/qt_host.h"
#include "support/interval_summary.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Every ball step's moment, noted by a handler that wraps the game's own.
struct StepLog {
    std::vector<Clock::time_point> steps;
};

// Puts a handler on Timer1 that notes the moment and then runs the game's own step. The handler
// outlives this call, so track is copied, while log and game are held by reference and must last
// as long as the timer can fire.
void RecordSteps(rt::qt::QtHost& host, ballgame::BallGame& game, StepLog& log, bool track) {
    rt::Control& ball = host.window()["ball"];
    rt::Control& ban = host.window()["ban"];
    host.window().On("Timer1", rt::Event::Timer, [&, track] {
        log.steps.push_back(Clock::now());
        // Moved before the step, because Flowcheck tests the catch at the place before the move.
        // The paddle's middle then lies at the ball's left edge, so the distance tested is 0, or
        // slightly more when a wall has just pushed the ball back.
        if (track)
            ban.SetLeft(ball.Left() - 1500);  // the player keeps up
        game.Timer1Timer();
    });
}

// Without keys there is no catch, so the game's length is fixed. The ball rises 60 twips a step
// from 1440 and bounces in step 26, which leaves it at 38; 105 more steps of 38 bring it to 4028,
// past the fall line at 4000, which makes 131.
void FirstGame() {
    rt::TimeSeededRandom random;
    rt::qt::QtHost host(random);
    auto& game = host.Open<ballgame::BallGame>();
    StepLog log;
    RecordSteps(host, game, log, false);
    Clock::time_point shown{};
    bench::QuitWhenMessageShown(host, shown);
    const Clock::time_point started = Clock::now();
    rt::HostSeam::RaiseClick(host, host.window()["restart"].id());
    QApplication::exec();
    std::printf("first game, no keys: %zu steps, box after %.3f s (131 x 15 ms = 1.965 s)\n",
                log.steps.size(), Millis(shown - started) / 1000.0);
}

void Cadence(int steps) {
    rt::TimeSeededRandom random;
    rt::qt::QtHost host(random);
    auto& game = host.Open<ballgame::BallGame>();
    StepLog log;
    log.steps.reserve(static_cast<std::size_t>(steps) + 16);
    RecordSteps(host, game, log, true);
    auto* stop = new QTimer(qApp);
    QObject::connect(stop, &QTimer::timeout, [&] {
        // One moment more than the intervals wanted. The check runs on its own timer, so a few
        // extra steps may be logged before the loop ends; the 16 spare places reserved above are
        // for them.
        if (log.steps.size() >= static_cast<std::size_t>(steps) + 1)
            QApplication::quit();
    });
    stop->start(5);
    rt::HostSeam::RaiseClick(host, host.window()["restart"].id());
    QApplication::exec();
    // Its handler refers to log and steps, which end with this function, while its parent qApp
    // lives on.
    delete stop;

    std::vector<double> gaps;
    for (std::size_t i = 1; i < log.steps.size(); ++i) {
        gaps.push_back(Millis(log.steps[i] - log.steps[i - 1]));
    }
    const auto summary = test_support::Summarize(gaps);
    if (!summary)
        return;
    const double total = Millis(log.steps.back() - log.steps.front());
    const auto late = std::count_if(gaps.begin(), gaps.end(), [](double g) { return g > 20; });
    std::printf(
        "paddle under the ball: %zu intervals, mean %.3f ms, median %.3f ms, p99 %.3f ms, "
        "best %.3f ms, worst %.3f ms, %lld over 20 ms; score %s, game %s\n",
        gaps.size(), total / static_cast<double>(gaps.size()), summary->median, summary->p99,
        summary->best, summary->worst, static_cast<long long>(late),
        host.window()["score"].Caption().c_str(),
        host.window()["Timer1"].Enabled() ? "still running" : "over");
}

}  // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::atoi(argv[1]) : 2000;
    // Qt chooses its platform plugin when QApplication is constructed, so the variable has to be
    // set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QApplication app(qt_argc, qt_argv);
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    FirstGame();
    Cadence(steps);
    return 0;
}
