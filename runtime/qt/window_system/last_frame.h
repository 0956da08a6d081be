// Lets Qt's Wayland plugin finish with the compositor's answer to a window's last frame
// before the window hides or goes.
//
// With each frame that a window commits, Qt 6.4's Wayland plugin asks the compositor when
// to draw the next one (a frame callback) and takes the answer on a thread of its own,
// unguarded against the window going meanwhile. When an answer came in just as a window
// hid or was destroyed, the plugin destroyed the callback on both threads, or its thread
// went on with the freed window: "QMutex: destroying locked mutex" and a crash, rarely,
// under mutter, after a test's window closed or went. Qt 6.4.3 and 6.5 guard it; Debian 12
// has 6.4.2. So a window of the program hides or goes only once the plugin awaits no answer
// to a frame of the window and its frame thread has let go of the window.
//
// The answer comes with the compositor's next repaint. mutter did not answer a window that
// had just opened while the program's event loop stood still (not within 3 s, 2 runs of 2),
// and did within 0.3 s while it ran: so a window waits with the event loop running
// wherever it can.
#pragma once

#include <functional>

class QWidget;

namespace rt::qt {

// Whether the top-level `window` may hide or go now: true off Wayland, for a window that
// is not shown, and once no answer is awaited (then the plugin's frame thread has let go
// of the window when this returns, and nothing may draw before it goes). Otherwise the
// window draws nothing more, and `then` runs from the event loop once the window may go,
// or after three seconds without an answer, as from a compositor that does not show the
// window. While a window waits, further calls for it return false and change nothing.
bool MayGoNow(QWidget* window, std::function<void()> then);

// The same wait, where the event loop cannot run first: for a window destroyed while it is
// shown. Nothing of the program runs meanwhile.
void AwaitLastFrame(QWidget* window);

}  // namespace rt::qt
