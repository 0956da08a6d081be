// The Windows icon file format (.ico) for images with an alpha channel, as Windows Vista
// and later read it: each image below 256 pixels a 32-bit bitmap (DIB) with its AND mask,
// the one of 256 pixels a PNG.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace picturegen {

// The whole file: the directory of entries, then each entry's image data, in the order
// given. Every image is square, at most 256 pixels.
QByteArray EncodeIco(const std::vector<QImage>& images);

// Writes EncodeIco(images) to `path`, creating its folder, and reports it.
bool WriteIco(const QString& path, const std::vector<QImage>& images);

}  // namespace picturegen
