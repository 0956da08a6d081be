// Preloaded into a test program (LD_PRELOAD), this holds Qt's Wayland frame thread for
// 5 ms in the middle of each answer of the compositor to a window's frame: after the
// thread has destroyed the answer's callback and before it has dealt with the window, as
// a thread that a busy machine preempts just there. A window that hides or goes while
// Qt's plugin still awaits an answer then meets that thread at work nearly every time,
// where a busy machine made it crash now and then (runtime/qt/window_system/last_frame.h).
//
// The plugin's frame thread is the one thread besides the main thread that destroys
// callbacks (wl_callback): the plugin takes its answers there.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

struct wl_proxy;

extern "C" void wl_proxy_destroy(wl_proxy* proxy) {
    using Destroy = void (*)(wl_proxy*);
    using ClassOf = const char* (*)(wl_proxy*);
    static const auto destroy = reinterpret_cast<Destroy>(dlsym(RTLD_NEXT, "wl_proxy_destroy"));
    static const auto class_of = reinterpret_cast<ClassOf>(dlsym(RTLD_NEXT, "wl_proxy_get_class"));
    const bool answer = gettid() != getpid() && std::strcmp(class_of(proxy), "wl_callback") == 0;
    destroy(proxy);
    if (answer)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}
