/*
 * Encodes pictures with QImageWriter, either to a file, reporting the outcome on the console, or
 * into a byte array in memory.
 */
#include "image_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <cstdio>

namespace picturegen {

bool WriteImage(const QImage& image, const QString& path, const char* format, int quality,
                bool optimize) {
    // The result goes unchecked here: a folder that cannot be made surfaces below as a failed
    // write.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    writer.setOptimizedWrite(optimize);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    std::printf("wrote %s (%lld bytes)\n", qPrintable(path), QFileInfo(path).size());
    return true;
}

QByteArray EncodePng(const QImage& image) {
    QByteArray bytes;
    // The buffer writes straight into `bytes`, which a null image leaves empty.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

}  // namespace picturegen
