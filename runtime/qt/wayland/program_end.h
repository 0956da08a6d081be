// How a program on Wayland ends once its window has closed and its event loop is over.
//
// Qt 6.4's Wayland plugin can hang in its own teardown. When the application object
// goes, the plugin stops its two reading threads; a read that the main thread prepared
// for one of them just before (as it does whenever that thread asks, which is often
// while a game repaints every 15 ms) is then never made or cancelled, and the other
// thread waits in wl_display_read_events for it for ever. Measured under mutter: the
// window had gone from the screen, and Bindolay was still running, the main thread in
// QWaylandDisplay's destructor waiting for that thread.
//
// Nothing of a run outlives it (no file, no setting), and the compositor frees whatever
// the program held when its connection closes with the process. So the program ends
// without Qt's teardown: its own objects are gone by then, the output is flushed, and
// in a sanitizer build the leak check runs as it would have at exit. On X11, where
// Qt's teardown has no such fault, it runs as before.
#pragma once

namespace rt::qt::wayland {

[[noreturn]] void EndProgram(int status);

}  // namespace rt::qt::wayland
