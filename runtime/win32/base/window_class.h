// The window classes that the program registers for its own windows.
#pragma once

#include <windows.h>

namespace rt::win32 {

// Registers the class `name` of this program's module, with the arrow cursor; returns
// whether it was registered. A class is registered once per process, so each caller
// keeps the answer in a static.
bool RegisterWindowClass(const wchar_t* name, WNDPROC proc, HBRUSH background = nullptr,
                         HICON icon = nullptr);

}  // namespace rt::win32
