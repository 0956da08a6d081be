// The Windows icon file format (.ico) for palette images.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "icon_bitmap.h"

namespace picturegen {

// The whole file: the directory of entries, then each entry's image data, in
// the order given. Every image must be at most 255 pixels square.
QByteArray EncodeIco(const std::vector<IconBitmap>& images);

// Writes EncodeIco(images) to `path`, creating its folder, and reports it.
bool WriteIco(const QString& path, const std::vector<IconBitmap>& images);

}  // namespace picturegen
