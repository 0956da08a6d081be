// The program's entry on Windows: one window and its message loop. The command line is
// ignored.
#pragma once

#include "runtime/core/random.h"
#include "runtime/win32/win32_host.h"

namespace rt {

template <typename G>
int RunProgram(char* /*program_path*/) {
    win32::ProgramSession session;
    TimeSeededRandom random;
    win32::Win32Host host(random);
    host.Open<G>();
    if (host.stopped())
        return 1;
    const int status = host.Run();
    return host.stopped() ? 1 : status;
}

}  // namespace rt
