/*
 * Starts a program, finds its main window by process id, and reads text, pixels and size from that
 * window from outside the process. Start hands its caller open process handles, which Stop closes
 * after asking the window to close. Seconds gives the clock for the start time, and the quantile
 * functions condense the measured times.
 */
#include "process_watch.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace bench {

double Seconds() {
    // The counter's frequency is fixed while the system runs, so one query serves all calls.
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / frequency;
}

Started Start(const std::wstring& program, const std::wstring& arguments) {
    Started started;
    STARTUPINFOW info{};
    info.cb = sizeof info;
    // The quotes keep a path with spaces together as the first argument.
    std::wstring command = L"\"" + program + L"\"";
    if (!arguments.empty())
        command += L" " + arguments;
    // Taken before the call, so that creating the process counts towards the start-up time.
    started.at = Seconds();
    CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                   &info, &started.process);
    return started;
}

void Stop(Started& started) {
    if (!started.process.hProcess)
        return;
    // As the player's close would: the window goes and the program ends by itself.
    if (HWND window = WindowOf(started.process.dwProcessId))
        PostMessageW(window, WM_CLOSE, 0, 0);
    // A program that has not ended after 30 s is terminated.
    if (WaitForSingleObject(started.process.hProcess, 30'000) != WAIT_OBJECT_0)
        TerminateProcess(started.process.hProcess, 1);
    CloseHandle(started.process.hProcess);
    CloseHandle(started.process.hThread);
    // With the handles cleared, a second Stop returns at once.
    started.process = {};
}

namespace {

struct Search {
    DWORD process_id;
    HWND found;
};

BOOL CALLBACK Match(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    // An owned window, such as a message box, is passed over; returning FALSE ends the enumeration
    // at the first match.
    if (owner == search->process_id && IsWindowVisible(hwnd) && !GetWindow(hwnd, GW_OWNER)) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND WindowOf(DWORD process_id) {
    Search search{process_id, nullptr};
    EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Child(HWND window, int id) {
    return GetDlgItem(window, id);
}

std::wstring TextOf(HWND window) {
    wchar_t text[256] = L"";
    // The timeout keeps a hung program from blocking the caller. The buffer holds 255 characters
    // and the terminator.
    SendMessageTimeoutW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        5000, nullptr);
    return text;
}

COLORREF MiddlePixel(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    POINT middle{client.right / 2, client.bottom / 2};
    ClientToScreen(window, &middle);
    // The screen's own context shows what is really displayed, including any window lying on top.
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, middle.x, middle.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

SIZE LogicalClientSize(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const int dpi = static_cast<int>(GetDpiForWindow(window));
    // At 144 dpi, 1026 pixels become 684.
    return {MulDiv(client.right, 96, dpi), MulDiv(client.bottom, 96, dpi)};
}

double Quantile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto last = static_cast<double>(values.size() - 1);
    // Picks the nearest rank without interpolating: the median of four values is at index 0.5 * 3
    // + 0.5 = 2, the upper middle one.
    return values[static_cast<std::size_t>(fraction * last + 0.5)];
}

double Median(std::vector<double> values) {
    return Quantile(std::move(values), 0.5);
}

}  // namespace bench
