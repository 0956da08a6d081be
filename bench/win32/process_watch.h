// What the Windows benchmarks share: starting a program under test and finding its window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Seconds on the performance counter.
double Seconds();

struct Started {
    PROCESS_INFORMATION process{};
    double at = 0;  // when CreateProcess was called
};

// Starts `program` with the command line's `arguments` after its name.
Started Start(const std::wstring& program, const std::wstring& arguments = {});
void Stop(Started& started);

// The visible top-level window of the process, or null.
HWND WindowOf(DWORD process_id);

// A child of `window` with that control id, or null.
HWND Child(HWND window, int id);
std::wstring TextOf(HWND window);

// The colour of the screen's pixel at the middle of the window's client area.
COLORREF MiddlePixel(HWND window);

// The window's client area in logical pixels (at 96 dpi).
SIZE LogicalClientSize(HWND window);

// The value at `fraction` (0 to 1) of the sorted values: 0.5 is the median.
double Quantile(std::vector<double> values, double fraction);
double Median(std::vector<double> values);

}  // namespace bench
