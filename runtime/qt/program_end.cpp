#include "runtime/qt/program_end.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace rt::qt {

void EndProgram(int status) {
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // Exits with LeakSanitizer's status where it finds a leak.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

}  // namespace rt::qt
