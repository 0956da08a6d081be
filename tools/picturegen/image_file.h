// Writing a picture to disk, creating its folder, with a line on the console.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace picturegen {

// Writes `image` in `format` ("jpeg", "png"); `quality` < 0 keeps the writer's
// default, and `optimize` has the writer compute its own coding tables for the image
// (smaller JPEG files, the same pixels). Reports the file and its size, or the reason it
// failed.
bool WriteImage(const QImage& image, const QString& path, const char* format, int quality,
                bool optimize = false);

// The bytes of `image` as WriteImage(image, path, "png", -1) writes them.
QByteArray EncodePng(const QImage& image);

}  // namespace picturegen
