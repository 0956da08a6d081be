// The Song face at the pixel sizes of the window tables.
#pragma once

#include <QFont>

#include "runtime/core/control_spec.h"

namespace rt::qt {

// SimSun where the desktop has it, else a Ming face that fontconfig reaches in every locale.
QFont SongFont(const Font& font);

// The desktop's title font, bold, as most themes draw window titles.
QFont TitleFont();

}  // namespace rt::qt
