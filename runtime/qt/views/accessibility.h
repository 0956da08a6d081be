// What assistive technology meets of the window beyond what Qt's own widgets expose: the
// drawn controls (pictures and shapes) as graphics, the client area's views in reading
// order, and the game window as a window.
#pragma once

namespace rt::qt {

// Installs the factory once per process.
void InstallAccessibility();

}  // namespace rt::qt
