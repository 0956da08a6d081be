#include "clock.h"

#include <emscripten/emscripten.h>

#include <cmath>

namespace rt::web {

namespace {

// The due moment in the milliseconds of performance.now(); -1 for none.
EM_JS(void, js_wake_at, (double due_ms), { GamePage.wakeAt(due_ms); });

}  // namespace

std::int64_t Now() {
    return std::llround(emscripten_get_now() * 1000);
}

void WakeAt(std::optional<std::int64_t> due) {
    js_wake_at(due ? static_cast<double>(*due) / 1000 : -1);
}

}  // namespace rt::web
