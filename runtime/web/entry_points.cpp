/*
 * Exports C-callable functions that pass each browser event to the one GameHost kept in a
 * file-level pointer, converting the numbers on the way; ServeEntryPoints must run before the
 * first event, because the pointer starts out null and is used unchecked.
 */
#include "entry_points.h"

#include <emscripten/emscripten.h>

namespace rt::web {

namespace {
GameHost* served = nullptr;
}

void ServeEntryPoints(GameHost& host) {
    served = &host;
}

}  // namespace rt::web

using rt::web::served;

EMSCRIPTEN_KEEPALIVE int game_press(double x, double y) {
    return static_cast<int>(served->Press(static_cast<float>(x), static_cast<float>(y)));
}

EMSCRIPTEN_KEEPALIVE int game_release(double x, double y) {
    return static_cast<int>(served->Release(static_cast<float>(x), static_cast<float>(y)));
}

EMSCRIPTEN_KEEPALIVE int game_key(int key_code, int shift, int repeat) {
    return static_cast<int>(served->Key(key_code, shift, repeat != 0));
}

EMSCRIPTEN_KEEPALIVE int game_other() {
    return static_cast<int>(served->OtherInput());
}

EMSCRIPTEN_KEEPALIVE void game_timer_due(int id) {
    served->TimerDue(id);
}
