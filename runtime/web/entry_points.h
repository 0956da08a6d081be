// What the page calls in the program: each call is one event from the browser, handed to
// the WebHost of the running program. A call that shows a message box unwinds to the
// browser (Asyncify) and returns to the page as a Promise once the box has closed; until
// then the page enters the program no more.
#pragma once

#include "web_host.h"

namespace rt::web {

// The host that the entry points serve, for the life of the page.
void ServeEntryPoints(WebHost& host);

}  // namespace rt::web

extern "C" {
// A primary button or a touch goes down or up at a point of the client area, in device
// pixels from its top-left corner (maybe between two); the core takes the middle of the
// device pixel that holds it. A release outside the client area comes at -1, -1. The
// result is an rt::InputResult.
int game_press(double x, double y);
int game_release(double x, double y);
// A key goes down (or repeats): the event's `key` and `code`, whether `key` is one letter,
// and the shift state.
int game_key(const char* key, const char* code, int key_is_letter, int shift, int repeat);
// Any other input to the window.
int game_other();
// The moment that the host last asked the page to wake at has come (or passed).
void game_wake();
// The page's device pixel ratio is now `ratio`.
void game_ratio_changed(double ratio);
}
