// Makes the view of each kind of control.
#pragma once

#include <QWidget>

#include "runtime/core/control.h"
#include "runtime/qt/views/control_view.h"

namespace rt::qt {

// Builds the view of a control on `surface`, with the control's designed look; null for
// a timer, which has none.
ControlView* MakeView(const Control& control, QWidget* surface);

}  // namespace rt::qt
