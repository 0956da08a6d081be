// What the game window draws on its own surface, back to front: its background (a
// picture at the top-left corner at its natural size, or the window's colour), then the
// labels and shapes that are shown, the one created last first. The controls that are
// windows of their own lie in front of all of it.
#pragma once

#include <windows.h>

#include "runtime/core/window.h"
#include "runtime/win32/views/form_views.h"

namespace rt::win32 {

void PaintSurface(HDC dc, const Window& window, FormViews& views);

}  // namespace rt::win32
