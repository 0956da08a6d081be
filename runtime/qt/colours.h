// The one place where the desktop's system colours are chosen from Qt's palette.
#pragma once

#include <QColor>
#include <QPalette>

#include "runtime/core/control_spec.h"

namespace rt::qt {

QColor ToQColor(const Colour& colour, const QPalette& palette);

}  // namespace rt::qt
