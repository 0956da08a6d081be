// A text box's accessible name from the label that names it (rt::NamingLabel). Windows
// names an edit box after the static control before it; the games' labels are drawn by
// the window, so the box answers a reader itself. Nothing is made, and oleacc is not
// loaded, until a reader first asks the box for its accessible (WM_GETOBJECT).
#pragma once

#include <windows.h>

#include "runtime/core/window.h"

namespace rt::win32 {

// Makes the box answer WM_GETOBJECT with its standard accessible, named by the label
// before it in the reading order when one names it (the caption as it is when asked).
void NameByLabel(HWND box, const Window& window, int box_id);

}  // namespace rt::win32
