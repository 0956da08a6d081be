#include "runtime/sim/headless_host.h"

#include <algorithm>

namespace rt {

void HeadlessHost::Advance(std::int64_t ms) {
    const std::int64_t target = now_ + ms;
    // The virtual clock wakes exactly when asked, so no tick is ever late or skipped.
    // Intervals are whole milliseconds, so every due moment is one.
    while (!stopped() && wake_ && *wake_ <= target * 1000) {
        now_ = std::max(now_, *wake_ / 1000);
        Woke();
    }
    now_ = std::max(now_, target);
}

void HeadlessHost::ClickOn(std::string_view name) {
    const Control& c = window()[name];
    ClickAt(c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
}

void HeadlessHost::RunMessageBox(std::string_view text) {
    messages_.emplace_back(text);
    MessageShown(text);
}

}  // namespace rt
