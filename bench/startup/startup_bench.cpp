// Start-up time and peak memory of each game against an empty Qt Widgets window of the
// same size. Each program is started, timed from fork to the first Expose of its
// top-level window (watched on the X server from outside), left running for a moment
// and stopped; its peak resident set comes from wait4. Prints medians and ratios;
// asserts nothing.
//
//   xvfb-run -a bench/startup/bench_startup [RUNS]      (default 15 runs each)
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/interval_summary.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double ms = 0;
    long peak_kib = 0;
};

struct Program {
    const char* name;
    std::vector<std::string> argv;
};

// Waits until a new top-level window of the display gets its first Expose.
bool WaitForExpose(xcb_connection_t* x, xcb_window_t root, int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (Clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            usleep(200);
            continue;
        }
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent == root) {
                const std::uint32_t mask = XCB_EVENT_MASK_EXPOSURE;
                xcb_change_window_attributes(x, created->window, XCB_CW_EVENT_MASK, &mask);
                xcb_flush(x);
            }
        }
        std::free(event);
        if (type == XCB_EXPOSE)
            return true;
    }
    return false;
}

Sample RunOnce(xcb_connection_t* x, xcb_window_t root, const Program& program) {
    std::vector<char*> args;
    for (const std::string& a : program.argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stderr);  // Qt's notes about the session are not figures
        execv(args[0], args.data());
        _exit(127);
    }
    Sample sample;
    if (WaitForExpose(x, root, 10000)) {
        sample.ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    }
    // Let it settle, so the peak includes the first paint.
    usleep(500000);
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    sample.peak_kib = usage.ru_maxrss;
    return sample;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 15);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display (run under xvfb-run -a)\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    // Client areas in pixels: 10260 x 6300 and 7905 x 5055 twips.
    const Program pairs[][2] = {
        {{"empty 684x420", {EMPTY_WINDOW, "684", "420"}}, {"kestrafel", {KESTRAFEL}}},
        {{"empty 527x337", {EMPTY_WINDOW, "527", "337"}}, {"bindolay", {BINDOLAY}}},
        // The same floors with one label of text, which brings in fontconfig and the font.
        {{"text 684x420", {EMPTY_WINDOW, "684", "420", "text"}}, {"kestrafel", {KESTRAFEL}}},
        {{"text 527x337", {EMPTY_WINDOW, "527", "337", "text"}}, {"bindolay", {BINDOLAY}}},
    };
    std::printf("%d runs each, medians; start-up is fork to first Expose\n", runs);
    for (const auto& pair : pairs) {
        std::vector<Sample> floor_samples, game_samples;
        // Alternate the two, so that drift in the machine's load hits both alike.
        for (int i = 0; i < runs; ++i) {
            floor_samples.push_back(RunOnce(x, root, pair[0]));
            game_samples.push_back(RunOnce(x, root, pair[1]));
        }
        auto ms = [](const std::vector<Sample>& s) {
            std::vector<double> v;
            for (const Sample& e : s)
                v.push_back(e.ms);
            return test_support::Summarize(v)->median;
        };
        auto kib = [](const std::vector<Sample>& s) {
            std::vector<double> v;
            for (const Sample& e : s)
                v.push_back(static_cast<double>(e.peak_kib));
            return test_support::Summarize(v)->median;
        };
        const double floor_ms = ms(floor_samples), game_ms = ms(game_samples);
        const double floor_kib = kib(floor_samples), game_kib = kib(game_samples);
        std::printf("%-14s start-up %7.1f ms  peak RSS %7.0f KiB\n", pair[0].name, floor_ms,
                    floor_kib);
        std::printf("%-14s start-up %7.1f ms  peak RSS %7.0f KiB\n", pair[1].name, game_ms,
                    game_kib);
        std::printf("%-14s ratio    %7.3f     ratio    %7.3f   (goals 1.10 and 1.15)\n", "",
                    game_ms / floor_ms, game_kib / floor_kib);
    }
    xcb_disconnect(x);
    return 0;
}
