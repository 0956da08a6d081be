// Exposes the drawn controls (pictures and shapes) to assistive technology as graphics.
// Buttons, text boxes and labels are Qt widgets that Qt already exposes.
#pragma once

namespace rt::qt {

// Installs the factory once per process.
void InstallAccessibility();

}  // namespace rt::qt
