// Measures a full mole-game countdown in the Qt host against 60 s of wall time, and the
// jitter of 15, 100 and 500 ms precise timers. Prints figures; asserts nothing.
//
//   bench/countdown            (runs about 75 s; QT_QPA_PLATFORM=offscreen works)
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <vector>

#include "message_watch.h"
#include "molegame/mole_game.h"
#include "runtime/core/host_seam.h"
#include "runtime/qt/qt_host.h"
#include "support/interval_summary.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Plays one game from the click on start until its message box comes up, and returns the seconds
// between. The end is noted before the box is accepted, so closing it is not counted.
double Countdown() {
    rt::TimeSeededRandom random;
    rt::qt::QtHost host(random);
    host.Open<molegame::MoleGame>();
    Clock::time_point shown{};
    bench::QuitWhenMessageShown(host, shown);
    const Clock::time_point started = Clock::now();
    rt::HostSeam::RaiseClick(host, host.window()["start"].id());
    QApplication::exec();
    return Millis(shown - started) / 1000.0;
}

// A window with one timer that notes the time of every tick.
struct TickRecorder : rt::Game {
    static inline const rt::ControlSpec kControls[] = {
        {.name = "Timer1", .kind = rt::ControlKind::Timer, .enabled = true, .interval = 0}};
    static inline const rt::WindowSpec kSpec = {
        .caption = "timer", .width = 1500, .height = 1500, .controls = kControls};
    // The handler keeps this, so a recorder must stay at the address where it was built.
    explicit TickRecorder(rt::Host&) : form(kSpec) {
        form.On("Timer1", rt::Event::Timer, [this] { ticks.push_back(Clock::now()); });
    }
    rt::Window& window() override { return form; }
    rt::Window form;
    std::vector<Clock::time_point> ticks;
};

// Takes the interval between neighbouring ticks, so the wait before the first tick is not part of
// the figures.
void Jitter(int interval_ms, int ticks) {
    rt::TimeSeededRandom random;
    rt::qt::QtHost host(random);
    auto& recorder = host.Open<TickRecorder>();
    host.window()["Timer1"].SetInterval(interval_ms);
    host.window()["Timer1"].SetEnabled(true);
    // Aims the stop half an interval past the last wanted tick: 15 ms and 400 ticks give 6007 ms,
    // between the ticks due at 6000 and 6015. The count printed below is of the ticks recorded,
    // not of those asked for.
    QTimer::singleShot(interval_ms * ticks + interval_ms / 2, qApp, &QApplication::quit);
    QApplication::exec();
    std::vector<double> gaps;
    for (std::size_t i = 1; i < recorder.ticks.size(); ++i) {
        gaps.push_back(Millis(recorder.ticks[i] - recorder.ticks[i - 1]));
    }
    const auto summary = test_support::Summarize(gaps);
    if (!summary)
        return;
    std::printf("timer %4d ms: %4zu ticks, median %.3f ms, p99 %.3f ms, worst %.3f ms\n",
                interval_ms, gaps.size() + 1, summary->median, summary->p99, summary->worst);
}

}  // namespace

int main(int argc, char** argv) {
    // One application object serves all four runs: quit() ends the current event loop, and the
    // next exec() starts another.
    QApplication app(argc, argv);
    const double seconds = Countdown();
    // A countdown of 61.2 s, for example, prints a ratio of 1.02000 and +2.000 %; a negative
    // percentage means that it ran fast.
    std::printf("countdown: %.3f s of wall time for 600 ticks, ratio to 60 s %.5f (%+.3f %%)\n",
                seconds, seconds / 60.0, (seconds / 60.0 - 1.0) * 100.0);
    Jitter(15, 400);
    Jitter(100, 100);
    Jitter(500, 20);
    return 0;
}
