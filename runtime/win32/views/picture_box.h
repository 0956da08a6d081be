// The window class of the picture boxes: a child window that paints its background
// colour, then its picture at the top-left corner at its natural size, clipped to the
// box. The system has no control that draws a picture at the window's dpi.
#pragma once

#include <windows.h>

#include "runtime/core/control_spec.h"
#include "runtime/win32/views/picture.h"

namespace rt::win32 {

// The class's name, registered on first use.
const wchar_t* PictureBoxClass();

// Gives a window of the class what it paints; `dpi` is read at each paint and must
// outlive the window.
void ShowInPictureBox(HWND box, Picture& picture, const Colour& back, const unsigned& dpi);

}  // namespace rt::win32
