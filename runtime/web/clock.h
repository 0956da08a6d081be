// The web host's clock: the page's monotonic clock (performance.now(), through
// emscripten_get_now) and one browser timer set to the moment the core's schedule names.
// The page calls game_wake when it fires (entry_points.h), or, when it fires while a
// message box holds the program, once the box has closed.
#pragma once

#include <cstdint>
#include <optional>

namespace rt::web {

// Microseconds on the page's clock.
std::int64_t Now();
// The page's one timer for the moment `due` on that clock, in place of the one before;
// none with nullopt.
void WakeAt(std::optional<std::int64_t> due);

}  // namespace rt::web
