#include "runtime/qt/wayland/program_end.h"

#include <QThreadPool>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace rt::qt::wayland {

void EndProgram(int status) {
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The check stops every thread to read its memory, and its tracer crashed now and
    // then (status 134, 1 run in about 10) when a thread ended meanwhile: Qt's painting
    // threads end as soon as they are idle (painting_threads.h). They are joined first.
    QThreadPool::globalInstance()->waitForDone();
    // Exits with LeakSanitizer's status where it finds a leak.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

}  // namespace rt::qt::wayland
