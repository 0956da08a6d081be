// Benchmarks of the Windows programs under Wine (or Windows), run in the programs' own
// prefix and X session by run_bench.sh. They print figures and assert nothing.
//
//   win32_bench startup ROUNDS EMPTY.exe PROGRAM.exe...
//       the time from CreateProcess to the first paint (the middle of the client area no
//       longer the screen's black), the median of ROUNDS starts of each program and of the
//       empty window at the program's client size, taken in turns, and each program's
//       median over its empty window's
//   win32_bench countdown KESTRAFEL.exe
//       one real 60 s game: from the time box's "60" to the game-over box, over 60 s
//   win32_bench ballgame ROUNDS BINDOLAY.exe
//       the untouched first game's 131 steps of 15 ms: from the start to the box, over
//       1.965 s
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "process_watch.h"

namespace {

using bench::Seconds;

// Patience for any one wait, seconds: only to tell a hang from a slow machine. The
// countdown's box comes a whole minute after the countdown's start.
constexpr double kPatience = 120;

std::wstring Wide(const char* text) {
    std::wstring wide;
    for (const char* c = text; *c; ++c)
        wide += static_cast<wchar_t>(*c);
    return wide;
}

// Waits, polling every `step_ms`, until `ready` holds; the time it held, or -1.
template <typename Ready>
double WaitFor(Ready ready, DWORD step_ms = 1) {
    const double deadline = Seconds() + kPatience;
    while (Seconds() < deadline) {
        if (ready())
            return Seconds();
        Sleep(step_ms);
    }
    return -1;
}

void WaitGone(HWND window) {
    WaitFor([&] { return !IsWindow(window); });
    // The screen under the window is black again once the window manager has unmapped it.
    Sleep(200);
}

// A click of the primary button in the middle of a control, as the window's queue gets it.
void ClickControl(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(control, WM_LBUTTONUP, 0, at);
}

struct OwnedSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK FindOwned(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<OwnedSearch*>(param);
    if (GetWindow(hwnd, GW_OWNER) == search->owner && IsWindowVisible(hwnd)) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND BoxOf(HWND owner) {
    OwnedSearch search{owner, nullptr};
    EnumWindows(FindOwned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The top-level window of a started program once it has one, or null.
HWND WindowOnceMade(const bench::Started& started) {
    HWND form = nullptr;
    WaitFor([&] { return (form = bench::WindowOf(started.process.dwProcessId)) != nullptr; });
    return form;
}

// The time from CreateProcess to the first paint of a start of `program`, or -1; the
// window's logical client size goes to `size` when asked for.
double TimeToFirstPaint(const std::wstring& program, const std::wstring& arguments,
                        SIZE* size = nullptr) {
    bench::Started started = bench::Start(program, arguments);
    HWND window = nullptr;
    const double painted = WaitFor([&] {
        window = bench::WindowOf(started.process.dwProcessId);
        return window && bench::MiddlePixel(window) != RGB(0, 0, 0);
    });
    if (size && window)
        *size = bench::LogicalClientSize(window);
    bench::Stop(started);
    if (window)
        WaitGone(window);
    return painted > 0 ? painted - started.at : -1;
}

// Each program against an empty window of its own client size (read in the first round,
// which warms the caches up and counts for nothing): in every round the empty window
// starts right before its program.
int Startup(int rounds, const std::wstring& empty, const std::vector<std::wstring>& programs) {
    std::vector<std::wstring> sizes(programs.size());
    std::vector<std::vector<double>> times(programs.size()), baselines(programs.size());
    for (std::size_t p = 0; p < programs.size(); ++p) {
        SIZE size{684, 420};
        TimeToFirstPaint(programs[p], {}, &size);
        sizes[p] = std::to_wstring(size.cx) + L" " + std::to_wstring(size.cy);
        TimeToFirstPaint(empty, sizes[p]);
    }
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const double baseline = TimeToFirstPaint(empty, sizes[p]);
            const double time = TimeToFirstPaint(programs[p], {});
            if (baseline > 0 && time > 0) {
                baselines[p].push_back(baseline);
                times[p].push_back(time);
            }
        }
    }
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const double median = bench::Median(times[p]);
        const double baseline = bench::Median(baselines[p]);
        std::printf(
            "start-up to first paint  %-50ls median %7.1f ms (quartiles %.1f-%.1f) "
            "over %zu starts; empty window of %ls: %.1f ms (%.1f-%.1f)  x%.3f\n",
            programs[p].c_str(), median * 1000, bench::Quantile(times[p], 0.25) * 1000,
            bench::Quantile(times[p], 0.75) * 1000, times[p].size(), sizes[p].c_str(),
            baseline * 1000, bench::Quantile(baselines[p], 0.25) * 1000,
            bench::Quantile(baselines[p], 0.75) * 1000, median / baseline);
    }
    return 0;
}

int Countdown(const std::wstring& program) {
    bench::Started started = bench::Start(program);
    const HWND form = WindowOnceMade(started);
    if (!form)
        return 1;
    HWND start = bench::Child(form, 104);
    HWND time_box = bench::Child(form, 107);
    ClickControl(start);
    const double began = WaitFor([&] { return bench::TextOf(time_box) == L"60"; }, 1);
    const double ended = WaitFor([&] { return BoxOf(form) != nullptr; }, 1);
    if (began < 0 || ended < 0)
        return 1;
    const double seconds = ended - began;
    std::printf("a 60 s countdown lasted %.4f s: x%.5f (%+.3f %%)\n", seconds, seconds / 60,
                (seconds / 60 - 1) * 100);
    bench::Stop(started);
    return 0;
}

int BallGame(int rounds, const std::wstring& program) {
    // Only a program's first game is the untouched one of 131 steps: a later game carries
    // the ball's direction over. So each round starts the program afresh.
    std::vector<double> games;
    for (int round = 0; round < rounds; ++round) {
        bench::Started started = bench::Start(program);
        const HWND form = WindowOnceMade(started);
        if (!form)
            return 1;
        HWND restart = bench::Child(form, 101);
        // Space on the focused button, as the player starts a game.
        PostMessageW(restart, WM_KEYDOWN, VK_SPACE, 0x00390001);
        const double began = WaitFor([&] { return !IsWindowVisible(restart); });
        const double ended = WaitFor([&] { return BoxOf(form) != nullptr; });
        if (began < 0 || ended < 0)
            return 1;
        games.push_back(ended - began);
        bench::Stop(started);
        WaitGone(form);
    }
    const double median = bench::Median(games);
    std::printf("131 ball steps of 15 ms took %.4f s (median of %d games): x%.4f of 1.965 s\n",
                median, rounds, median / 1.965);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (argc >= 5 && std::strcmp(argv[1], "startup") == 0) {
        std::vector<std::wstring> programs;
        for (int i = 4; i < argc; ++i)
            programs.push_back(Wide(argv[i]));
        return Startup(std::atoi(argv[2]), Wide(argv[3]), programs);
    }
    if (argc == 3 && std::strcmp(argv[1], "countdown") == 0)
        return Countdown(Wide(argv[2]));
    if (argc == 4 && std::strcmp(argv[1], "ballgame") == 0)
        return BallGame(std::atoi(argv[2]), Wide(argv[3]));
    std::fprintf(stderr,
                 "usage: win32_bench startup ROUNDS EMPTY.exe PROGRAM.exe... | countdown "
                 "KESTRAFEL.exe | ballgame ROUNDS BINDOLAY.exe\n");
    return 2;
}
