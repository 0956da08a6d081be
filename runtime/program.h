// The entry of a program: rt::RunProgram<G>(program_path) opens game G in the host this
// build is for, runs it until the player closes its window, and returns the exit status.
#pragma once

#if defined(__EMSCRIPTEN__)
#include "runtime/web/run_program.h"
#elif defined(_WIN32)
#include "runtime/win32/run_program.h"
#else
#include "runtime/qt/run_program.h"
#endif
