// The runtime's colours as Windows has them: system colours by their meaning from the
// desktop's scheme (GetSysColor), and plain RGB.
#pragma once

#include <windows.h>

#include "runtime/core/control_spec.h"

namespace rt::win32 {

COLORREF ColourRef(const Colour& colour);

// A brush of the colour. System colours use the system's own brushes; the few plain
// colours are made once and live as long as the program.
HBRUSH ColourBrush(const Colour& colour);

// Passes WM_SYSCOLORCHANGE on to a top-level window's controls: Windows tells top-level
// windows alone, and common controls keep colours of their own until told. Nothing here
// keeps a system colour: every paint asks for it anew.
void TellControlsOfNewColours(HWND window);

}  // namespace rt::win32
