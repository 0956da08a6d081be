/*
 * Sleeps until the clock or a message needs attention, then drains the message queue, asking
 * `done` before each sleep and each message.
 */
#include "runtime/win32/message_loop.h"

namespace rt::win32 {

std::optional<int> MessageLoop::Run(const std::function<bool()>& done) {
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    HANDLE timer = clock_.handle();
    while (!done()) {
        // MWMO_INPUTAVAILABLE also wakes for messages already seen but still queued, as when
        // `done` ends a nested loop midway; without it they could wait unhandled.
        const DWORD woke =
            MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woke == WAIT_OBJECT_0)
            woke_();
        MSG msg;
        while (!done() && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                const int code = static_cast<int>(msg.wParam);
                if (depth_ > 1)
                    PostQuitMessage(code);
                return code;
            }
            if (!filter_(msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
    }
    return std::nullopt;
}

}  // namespace rt::win32
