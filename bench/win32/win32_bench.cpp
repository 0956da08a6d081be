// Benchmarks of the Windows programs under Wine (or Windows), run in the programs' own
// prefix and X session by run_bench.sh. They print figures and assert nothing.
//
//   win32_bench startup ROUNDS EMPTY.exe FLOOR.exe PROGRAM.exe...
//       the time from CreateProcess to the first paint (the middle of the client area no
//       longer the screen's black), the median of ROUNDS starts of each program, of its
//       floor (FLOOR.exe started with the program's name, kestrafel or bindolay) and of
//       the empty window at the program's client size, taken in turns; each program's
//       median over its floor's, as a ratio and in milliseconds, and over the empty
//       window's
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

// What a start shows of its window once painted: its logical client size and the number
// of its child windows (the controls that are windows of their own).
struct Shape {
    SIZE size{684, 420};
    int children = 0;
};

int ChildCount(HWND window) {
    int count = 0;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        ++count;
    return count;
}

// The time from CreateProcess to the first paint of a start of `program`, or -1; what the
// window shows goes to `shape` when asked for.
double TimeToFirstPaint(const std::wstring& program, const std::wstring& arguments,
                        Shape* shape = nullptr) {
    bench::Started started = bench::Start(program, arguments);
    HWND window = nullptr;
    const double painted = WaitFor([&] {
        window = bench::WindowOf(started.process.dwProcessId);
        return window && bench::MiddlePixel(window) != RGB(0, 0, 0);
    });
    if (shape && window)
        *shape = {bench::LogicalClientSize(window), ChildCount(window)};
    bench::Stop(started);
    if (window)
        WaitGone(window);
    return painted > 0 ? painted - started.at : -1;
}

// The program's name without its folder and its ".exe": the game that the floor makes.
std::wstring GameName(const std::wstring& program) {
    std::wstring name = program.substr(program.find_last_of(L"\\/") + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, L".exe") == 0)
        name.resize(name.size() - 4);
    return name;
}

struct Starts {
    std::vector<double> program, floor, empty;
};

void PrintLine(const char* what, const std::vector<double>& times) {
    std::printf("  %-44s median %7.1f ms  (quartiles %.1f-%.1f, %zu starts)\n", what,
                bench::Median(times) * 1000, bench::Quantile(times, 0.25) * 1000,
                bench::Quantile(times, 0.75) * 1000, times.size());
}

// Each program against its floor (FLOOR.exe started with the game's name: the same
// system controls, nothing of the game) and against an empty window of its client size.
// The first round reads each window's size and controls and counts for nothing; then in
// every round each program, its floor and the empty window start one after the other,
// in one order in even rounds and the other in odd ones.
int Startup(int rounds, const std::wstring& empty, const std::wstring& floor,
            const std::vector<std::wstring>& programs) {
    std::vector<std::wstring> sizes(programs.size());
    std::vector<Shape> shapes(programs.size()), floor_shapes(programs.size());
    std::vector<Starts> starts(programs.size());
    for (std::size_t p = 0; p < programs.size(); ++p) {
        TimeToFirstPaint(programs[p], {}, &shapes[p]);
        TimeToFirstPaint(floor, GameName(programs[p]), &floor_shapes[p]);
        sizes[p] = std::to_wstring(shapes[p].size.cx) + L" " + std::to_wstring(shapes[p].size.cy);
        TimeToFirstPaint(empty, sizes[p]);
    }
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const auto program = [&] { return TimeToFirstPaint(programs[p], {}); };
            const auto program_floor = [&] {
                return TimeToFirstPaint(floor, GameName(programs[p]));
            };
            const auto empty_window = [&] { return TimeToFirstPaint(empty, sizes[p]); };
            double time, floor_time, empty_time;
            if (round % 2 == 0) {
                time = program();
                floor_time = program_floor();
                empty_time = empty_window();
            } else {
                empty_time = empty_window();
                floor_time = program_floor();
                time = program();
            }
            if (time > 0 && floor_time > 0 && empty_time > 0) {
                starts[p].program.push_back(time);
                starts[p].floor.push_back(floor_time);
                starts[p].empty.push_back(empty_time);
            }
        }
    }
    std::printf("start-up to the first paint, %d rounds\n", rounds);
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const Starts& s = starts[p];
        const double median = bench::Median(s.program);
        const double floor_median = bench::Median(s.floor);
        const double empty_median = bench::Median(s.empty);
        std::printf("%ls\n", programs[p].c_str());
        PrintLine("the program", s.program);
        char floor_line[96];
        std::snprintf(floor_line, sizeof floor_line,
                      "its floor (child windows %d, the program's %d)", floor_shapes[p].children,
                      shapes[p].children);
        PrintLine(floor_line, s.floor);
        char empty_line[96];
        std::snprintf(empty_line, sizeof empty_line, "the empty window of %ls", sizes[p].c_str());
        PrintLine(empty_line, s.empty);
        std::printf(
            "  over its floor x%.3f, %+.1f ms; over the empty window x%.3f (its floor "
            "x%.3f)\n",
            median / floor_median, (median - floor_median) * 1000, median / empty_median,
            floor_median / empty_median);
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
    if (argc >= 6 && std::strcmp(argv[1], "startup") == 0) {
        std::vector<std::wstring> programs;
        for (int i = 5; i < argc; ++i)
            programs.push_back(Wide(argv[i]));
        return Startup(std::atoi(argv[2]), Wide(argv[3]), Wide(argv[4]), programs);
    }
    if (argc == 3 && std::strcmp(argv[1], "countdown") == 0)
        return Countdown(Wide(argv[2]));
    if (argc == 4 && std::strcmp(argv[1], "ballgame") == 0)
        return BallGame(std::atoi(argv[2]), Wide(argv[3]));
    std::fprintf(stderr,
                 "usage: win32_bench startup ROUNDS EMPTY.exe FLOOR.exe PROGRAM.exe... | countdown "
                 "KESTRAFEL.exe | ballgame ROUNDS BINDOLAY.exe\n");
    return 2;
}
