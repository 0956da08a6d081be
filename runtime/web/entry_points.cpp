#include "entry_points.h"

#include <emscripten/emscripten.h>

#include "input.h"
#include "runtime/core/units.h"

namespace rt::web {

namespace {
WebHost* served = nullptr;
}

void ServeEntryPoints(WebHost& host) {
    served = &host;
}

}  // namespace rt::web

using rt::web::served;

EMSCRIPTEN_KEEPALIVE int game_press(double x, double y) {
    const double ratio = served->ratio();
    return static_cast<int>(served->Press(rt::TwipsAt(x, ratio), rt::TwipsAt(y, ratio)));
}

EMSCRIPTEN_KEEPALIVE int game_release(double x, double y) {
    const double ratio = served->ratio();
    return static_cast<int>(served->Release(rt::TwipsAt(x, ratio), rt::TwipsAt(y, ratio)));
}

EMSCRIPTEN_KEEPALIVE int game_key(const char* key, const char* code, int key_is_letter, int shift,
                                  int repeat) {
    const int key_code = rt::web::KeyCodeOf(key, code, key_is_letter != 0);
    if (key_code == 0)
        return static_cast<int>(served->OtherInput());
    return static_cast<int>(served->Key(key_code, shift, repeat != 0));
}

EMSCRIPTEN_KEEPALIVE int game_other() {
    return static_cast<int>(served->OtherInput());
}

EMSCRIPTEN_KEEPALIVE void game_wake() {
    served->Woke();
}

EMSCRIPTEN_KEEPALIVE void game_ratio_changed(double ratio) {
    served->RatioChanged(ratio);
}
