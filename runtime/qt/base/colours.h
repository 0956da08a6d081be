// The one place where the desktop's system colours are chosen from Qt's palette.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "runtime/core/control_spec.h"

namespace rt::qt {

QColor ToQColor(const Colour& colour, const QPalette& palette);

// Gives a widget the control's background and text colours in the palette roles that
// its kind of widget paints them with.
void SetColours(QWidget* widget, const ControlSpec& spec, QPalette::ColorRole back_role,
                QPalette::ColorRole fore_role);

}  // namespace rt::qt
