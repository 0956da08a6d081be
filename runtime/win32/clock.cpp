#include "runtime/win32/clock.h"

#include <mmsystem.h>

#include <algorithm>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace rt::win32 {

namespace {

constexpr std::int64_t kTimerUnitsPerUs = 10;  // the waitable timer counts 100 ns

// timeBeginPeriod or timeEndPeriod of the multimedia library, which only systems without
// high-resolution timers need: loaded then, so that no other start pays for its load.
using PeriodCall = decltype(&timeBeginPeriod);
PeriodCall PeriodFunction(HMODULE library, const char* name) {
    return library ? reinterpret_cast<PeriodCall>(
                         reinterpret_cast<void*>(GetProcAddress(library, name)))
                   : nullptr;
}

}  // namespace

Clock::Clock() {
    timer_ = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                    TIMER_ALL_ACCESS);
    high_resolution_ = timer_ != nullptr;
    if (!timer_) {
        timer_ = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        multimedia_ = LoadLibraryExW(L"winmm.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        const PeriodCall begin_period = PeriodFunction(multimedia_, "timeBeginPeriod");
        raised_period_ = begin_period && begin_period(1) == TIMERR_NOERROR;
    }
}

Clock::~Clock() {
    if (timer_)
        CloseHandle(timer_);
    if (raised_period_) {
        if (const PeriodCall end_period = PeriodFunction(multimedia_, "timeEndPeriod"))
            end_period(1);
    }
    if (multimedia_)
        FreeLibrary(multimedia_);
}

std::int64_t Clock::Now() const {
    static const std::int64_t frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    // Whole seconds and the rest apart, so that the product cannot overflow.
    const std::int64_t seconds = counter.QuadPart / frequency;
    const std::int64_t rest = counter.QuadPart % frequency;
    return seconds * 1'000'000 + rest * 1'000'000 / frequency;
}

void Clock::WakeAt(std::optional<std::int64_t> due) {
    if (!due) {
        CancelWaitableTimer(timer_);
        return;
    }
    // A negative due time is relative, which a high-resolution timer needs; a moment
    // already passed signals at once.
    LARGE_INTEGER relative;
    relative.QuadPart = -std::max<std::int64_t>((*due - Now()) * kTimerUnitsPerUs, 1);
    SetWaitableTimerEx(timer_, &relative, 0, nullptr, nullptr, nullptr, 0);
}

}  // namespace rt::win32
