// The Song face at the pixel sizes of the window tables.
#pragma once

#include <QFont>
#include <QStringList>

#include "runtime/core/control_spec.h"

namespace rt::qt {

// SimSun where the desktop has it, else a Ming face that fontconfig reaches in every locale.
QFont SongFont(const Font& font);

// Of the Song faces in order of preference (kSongFaces), the first that
// `desktop_families` holds, alone; all of them where it holds none.
QStringList SongFamilies(const QStringList& desktop_families);

// The desktop's title font, bold, as most themes draw window titles.
QFont TitleFont();

}  // namespace rt::qt
