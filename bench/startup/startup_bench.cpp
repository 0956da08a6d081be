// Start-up time, peak memory, threads and idle wake-ups of each game against three
// floors: an empty Qt Widgets window of the same size; the same window with one label
// "Score：" in the games' Ming face, which pays for the font set-up that any window with
// Chinese text pays for (the text floor); and that window with the lawn photograph drawn
// under the label, from the same JPEG at the same size, which pays for what any window
// that must show the photograph pays for (the picture floor). Kestrafel, which shows the
// photograph, is held against the picture floor, and Bindolay against the text floor.
// Each is measured in two font set-ups (the Ming face and DejaVu alone, from a
// fontconfig file carried here; and the system's fonts) and at scale 1 and 2. Prints
// medians and ratios; asserts nothing.
//
// Every program runs on a private Xvfb with openbox: the benchmark starts itself in the
// session that the tests use (x_session.sh), with a screen large enough for both
// windows at scale 2. Start-up is the time from the fork
// to the program's first drawing into its window, seen on the X server from outside;
// the peak resident set comes from wait4. Threads are counted half a second after the
// first drawing. Idle wake-ups are the context switches of all the program's threads
// over a stretch of idle time, from /proc, per second.
//
//   bench_startup [--runs N] [--idle SECONDS] [--scale 1|2] [--fonts ming|system]
//
// By default 9 runs of each program, alternating, and 10 s idle, at both scales in both
// font set-ups.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "paint_watch.h"
#include "process_threads.h"
#include "support/interval_summary.h"

namespace startup_bench {
namespace {

// The goals that the figures are held against: '!' marks a figure above its goal.
constexpr double kMostOfFloor = 1.10;  // start-up and peak RSS, game / its goal floor
constexpr double kMostWakeUps = 2.0;   // a game's idle wake-ups per second

// How long a program runs after its first drawing before it is counted and stopped, so
// that its peak includes what it does just after the window shows.
constexpr auto kSettle = std::chrono::milliseconds(500);

struct FontSetup {
    const char* name;
    const char* fontconfig_file;  // null: the system's own
};

struct Setup {
    int scale;
    FontSetup fonts;
};

// The rows of a game's floors.
struct Floors {
    int empty = -1;
    int text = -1;
    int picture = -1;  // none for a game without a picture
    int goal = -1;     // the floor that the game is held against
};

struct Program {
    const char* name;
    std::vector<std::string> argv;
    std::optional<Floors> floors;  // for a game
};

struct Run {
    double start_up_ms = 0;
    double peak_mib = 0;
    int threads = 0;
    std::string thread_names;
    double wake_ups = 0;  // per second of idle time
};

Run RunOnce(PaintWatch& watch, const std::string& display, const Program& program,
            const Setup& setup, std::chrono::seconds idle) {
    std::vector<char*> args;
    for (const std::string& a : program.argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    watch.Reset();
    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("WAYLAND_SOCKET");
        if (setup.fonts.fontconfig_file)
            setenv("FONTCONFIG_FILE", setup.fonts.fontconfig_file, 1);
        else
            unsetenv("FONTCONFIG_FILE");
        if (setup.scale != 1)
            setenv("QT_SCALE_FACTOR", std::to_string(setup.scale).c_str(), 1);
        else
            unsetenv("QT_SCALE_FACTOR");
        freopen("/dev/null", "w", stderr);  // Qt's notes about the session are not figures
        execv(args[0], args.data());
        _exit(127);
    }
    Run run;
    if (const auto painted = watch.NextFirstPaint(std::chrono::seconds(10)))
        run.start_up_ms = std::chrono::duration<double, std::milli>(*painted - started).count();
    std::this_thread::sleep_for(kSettle);
    const auto threads = Threads(pid);
    run.threads = static_cast<int>(threads.size());
    run.thread_names = Names(threads);
    if (idle.count() > 0) {
        const auto before = Threads(pid);
        std::this_thread::sleep_for(idle);
        run.wake_ups = static_cast<double>(SwitchesBetween(before, Threads(pid))) /
                       static_cast<double>(idle.count());
    }
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024;
    return run;
}

double Median(const std::vector<Run>& runs, double Run::*figure) {
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(run.*figure);
    return test_support::Summarize(values)->median;
}

struct Row {
    double start_up_ms = 0;
    double peak_mib = 0;
    int threads = 0;
    std::string thread_names;
    double wake_ups = -1;  // not measured
};

const char* Mark(bool above_goal) {
    return above_goal ? "!" : " ";
}

// The figure as a ratio to the same figure of the floor in `row`, or blanks for none;
// '!' marks a ratio above its goal where the floor is the goal.
void PrintRatio(const std::vector<Row>& rows, double Row::*figure, double value, int row,
                int goal) {
    if (row < 0) {
        std::printf(" %7s ", "");
        return;
    }
    const double ratio = value / (rows[static_cast<std::size_t>(row)].*figure);
    std::printf(" %7.2f%s", ratio, Mark(row == goal && ratio > kMostOfFloor));
}

void PrintTable(const std::vector<Program>& programs, const std::vector<Row>& rows) {
    std::printf("%-15s %9s %8s %8s %8s %10s %8s %8s %8s %8s %11s\n", "", "start-up", "xempty",
                "xtext", "xpicture", "peak RSS", "xempty", "xtext", "xpicture", "threads",
                "wake-ups/s");
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const std::optional<Floors>& floors = programs[i].floors;
        const Row& r = rows[i];
        const Floors none;
        const Floors& f = floors ? *floors : none;
        std::printf("%-15s %6.1f ms", programs[i].name, r.start_up_ms);
        for (int row : {f.empty, f.text, f.picture})
            PrintRatio(rows, &Row::start_up_ms, r.start_up_ms, row, f.goal);
        std::printf(" %6.1f MiB", r.peak_mib);
        for (int row : {f.empty, f.text, f.picture})
            PrintRatio(rows, &Row::peak_mib, r.peak_mib, row, f.goal);
        const bool more_threads =
            floors && r.threads > rows[static_cast<std::size_t>(f.empty)].threads;
        std::printf(" %7d%s", r.threads, Mark(more_threads));
        if (r.wake_ups >= 0)
            std::printf(" %10.1f%s", r.wake_ups, Mark(floors && r.wake_ups > kMostWakeUps));
        std::printf("\n");
    }
    std::printf("threads:\n");
    for (std::size_t i = 0; i < programs.size(); ++i)
        std::printf("  %-15s %s\n", programs[i].name, rows[i].thread_names.c_str());
}

void Measure(PaintWatch& watch, const std::string& display, const std::vector<Program>& programs,
             const Setup& setup, int runs, std::chrono::seconds idle) {
    std::printf("\nScale %d, %s", setup.scale, setup.fonts.name);
    if (setup.fonts.fontconfig_file)
        std::printf(" (FONTCONFIG_FILE=%s)", setup.fonts.fontconfig_file);
    std::printf(": medians of %d runs each\n", runs);
    std::fflush(stdout);
    std::vector<std::vector<Run>> samples(programs.size());
    // The programs take turns, so that drift in the machine's load hits all alike.
    for (int i = 0; i < runs; ++i) {
        for (std::size_t p = 0; p < programs.size(); ++p)
            samples[p].push_back(RunOnce(watch, display, programs[p], setup, {}));
    }
    std::vector<Row> rows(programs.size());
    for (std::size_t p = 0; p < programs.size(); ++p) {
        rows[p].start_up_ms = Median(samples[p], &Run::start_up_ms);
        rows[p].peak_mib = Median(samples[p], &Run::peak_mib);
        std::vector<Run> by_threads = samples[p];
        std::sort(by_threads.begin(), by_threads.end(),
                  [](const Run& a, const Run& b) { return a.threads < b.threads; });
        rows[p].threads = by_threads[by_threads.size() / 2].threads;
        rows[p].thread_names = by_threads[by_threads.size() / 2].thread_names;
        if (idle.count() > 0)
            rows[p].wake_ups = RunOnce(watch, display, programs[p], setup, idle).wake_ups;
    }
    PrintTable(programs, rows);
    // Every run's start-up, to show how noisy the machine was.
    std::printf("start-up of each run, ms, sorted:\n");
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> times;
        for (const Run& run : samples[p])
            times.push_back(run.start_up_ms);
        std::sort(times.begin(), times.end());
        std::printf("  %-15s", programs[p].name);
        for (double t : times)
            std::printf(" %5.1f", t);
        std::printf("\n");
    }
    std::fflush(stdout);
}

int Main(int argc, char** argv) {
    int runs = 9;
    int idle_seconds = 10;
    std::vector<int> scales = {1, 2};
    const FontSetup ming = {"Ming face only", MING_ONLY_FONTS};
    const FontSetup system = {"system fonts", nullptr};
    std::vector<FontSetup> font_setups = {ming, system};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--runs") {
            runs = std::max(1, std::atoi(value.c_str()));
        } else if (option == "--idle") {
            idle_seconds = std::max(0, std::atoi(value.c_str()));
        } else if (option == "--scale") {
            scales = {std::max(1, std::atoi(value.c_str()))};
        } else if (option == "--fonts" && (value == "ming" || value == "system")) {
            font_setups = {value == "ming" ? ming : system};
        } else {
            std::fprintf(stderr, "unknown option %s %s\n", option.c_str(), value.c_str());
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr,
                     "usage: bench_startup [--runs N] [--idle SECONDS] [--scale 1|2] "
                     "[--fonts ming|system]\n");
        return 2;
    }

    // Client areas in pixels: 10260 x 6300 and 7905 x 5055 twips.
    const std::vector<Program> programs = {
        {"empty 684x420", {EMPTY_WINDOW, "684", "420"}, {}},
        {"text 684x420", {EMPTY_WINDOW, "684", "420", "text"}, {}},
        {"picture 684x420", {EMPTY_WINDOW, "684", "420", "picture"}, {}},
        {"kestrafel", {KESTRAFEL}, Floors{.empty = 0, .text = 1, .picture = 2, .goal = 2}},
        {"empty 527x337", {EMPTY_WINDOW, "527", "337"}, {}},
        {"text 527x337", {EMPTY_WINDOW, "527", "337", "text"}, {}},
        {"bindolay", {BINDOLAY}, Floors{.empty = 4, .text = 5, .goal = 5}},
    };
    const char* in_session = std::getenv("X_SESSION");
    if (!in_session) {
        setenv("X_SESSION_SCREEN", "2048x1536", 1);
        std::vector<char*> args = {const_cast<char*>(X_SESSION)};
        args.insert(args.end(), argv, argv + argc);
        args.push_back(nullptr);
        execv(X_SESSION, args.data());
        throw std::runtime_error(std::string("cannot start ") + X_SESSION);
    }
    const std::string display = in_session;
    PaintWatch watch(display);
    std::printf(
        "Start-up: fork to first drawing into the window. Goals: start-up and peak RSS at most "
        "x%.2f\nof the picture floor for Kestrafel and of the text floor for Bindolay, threads "
        "no more than\nthe empty window, idle wake-ups at most %.0f/s; '!' marks a figure above "
        "its goal.\nIdle wake-ups over %d s.\n",
        kMostOfFloor, kMostWakeUps, idle_seconds);
    for (int scale : scales) {
        for (const FontSetup& fonts : font_setups)
            Measure(watch, display, programs, {scale, fonts}, runs,
                    std::chrono::seconds(idle_seconds));
    }
    return 0;
}

}  // namespace
}  // namespace startup_bench

int main(int argc, char** argv) {
    try {
        return startup_bench::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 1;
    }
}
