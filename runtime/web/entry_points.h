// What the page calls in the program: each call is one event from the browser, handed to
// the GameHost of the running program. A call that shows a message box unwinds to the
// browser (Asyncify) and returns to the page as a Promise once the box has closed.
#pragma once

#include "runtime/core/game_host.h"

namespace rt::web {

// The host that the entry points serve, for the life of the page.
void ServeEntryPoints(GameHost& host);

}  // namespace rt::web

extern "C" {
// A primary button or a touch goes down or up at a point of the client area, in twips;
// the result is an rt::InputResult.
int game_press(double x, double y);
int game_release(double x, double y);
// A key goes down (or repeats), with its key code and shift state.
int game_key(int key_code, int shift, int repeat);
// Any other input to the window.
int game_other();
// The schedule of a timer says that its tick is due.
void game_timer_due(int id);
}
