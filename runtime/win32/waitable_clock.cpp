#include "waitable_clock.h"

#include <mmsystem.h>

#include <algorithm>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace rt::win32 {

namespace {

constexpr std::int64_t kUnitsPerMs = 10'000;  // 100 ns units

// timeBeginPeriod or timeEndPeriod of the multimedia library, which only systems without
// high-resolution timers need: loaded then, so that no other start pays for its load.
using PeriodCall = decltype(&timeBeginPeriod);
PeriodCall PeriodFunction(HMODULE library, const char* name) {
    return library ? reinterpret_cast<PeriodCall>(
                         reinterpret_cast<void*>(GetProcAddress(library, name)))
                   : nullptr;
}

}  // namespace

WaitableClock::WaitableClock(std::function<void(int id)> due) : due_(std::move(due)) {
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

WaitableClock::~WaitableClock() {
    if (timer_)
        CloseHandle(timer_);
    if (raised_period_) {
        if (const PeriodCall end_period = PeriodFunction(multimedia_, "timeEndPeriod"))
            end_period(1);
    }
    if (multimedia_)
        FreeLibrary(multimedia_);
}

std::int64_t WaitableClock::Now() {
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
    return seconds * 10'000'000 + rest * 10'000'000 / frequency;
}

void WaitableClock::Arm(int id, int interval_ms) {
    const auto slot = static_cast<std::size_t>(id);
    if (slot >= slots_.size())
        slots_.resize(slot + 1);
    slots_[slot].schedule.Start(Now(), std::int64_t{interval_ms} * kUnitsPerMs);
    slots_[slot].armed_order = next_order_++;
    SetNextWake();
}

void WaitableClock::Disarm(int id) {
    const auto slot = static_cast<std::size_t>(id);
    if (slot < slots_.size())
        slots_[slot].schedule.Stop();
    SetNextWake();
}

void WaitableClock::DeliverDue() {
    const std::int64_t now = Now();
    std::vector<int> due;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].schedule.running() && slots_[i].schedule.next() <= now)
            due.push_back(static_cast<int>(i));
    }
    std::sort(due.begin(), due.end(), [this](int a, int b) {
        const Slot& x = slots_[static_cast<std::size_t>(a)];
        const Slot& y = slots_[static_cast<std::size_t>(b)];
        if (x.schedule.next() != y.schedule.next())
            return x.schedule.next() < y.schedule.next();
        return x.armed_order < y.armed_order;
    });
    for (int id : due) {
        // An earlier tick's handler may have stopped or restarted this timer; its
        // schedule then says whether anything is still due.
        if (slots_[static_cast<std::size_t>(id)].schedule.TakeDue(now))
            due_(id);
    }
    SetNextWake();
}

void WaitableClock::SetNextWake() {
    std::int64_t earliest = INT64_MAX;
    for (const Slot& s : slots_) {
        if (s.schedule.running())
            earliest = std::min(earliest, s.schedule.next());
    }
    if (earliest == INT64_MAX) {
        CancelWaitableTimer(timer_);
        return;
    }
    // A negative due time is relative, which a high-resolution timer needs; a target
    // already passed wakes the loop at once.
    LARGE_INTEGER relative;
    relative.QuadPart = -std::max<std::int64_t>(earliest - Now(), 1);
    SetWaitableTimerEx(timer_, &relative, 0, nullptr, nullptr, nullptr, 0);
}

}  // namespace rt::win32
