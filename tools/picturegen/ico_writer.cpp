#include "ico_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

#include "image_file.h"

namespace picturegen {

namespace {

// All numbers in the file are little-endian.
void PutU16(QByteArray& out, unsigned v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void PutU32(QByteArray& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// An image of 256 pixels is stored as a PNG, which Windows reads there since Vista: a
// fraction of the 260 KiB of its bitmap.
constexpr int kPngFrom = 256;

// The image data of a bitmap entry: BITMAPINFOHEADER (its height doubled for the two
// masks), the pixels as 32-bit BGRA with straight alpha, then the AND mask (1 where the
// pixel is wholly transparent), both bottom row first with rows padded to 4 bytes.
QByteArray EncodeBitmap(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int n = argb.width();
    const int and_stride = (n + 31) / 32 * 4;
    QByteArray out;
    PutU32(out, 40);
    PutU32(out, std::uint32_t(n));
    PutU32(out, std::uint32_t(2 * n));
    PutU16(out, 1);
    PutU16(out, 32);
    PutU32(out, 0);  // no compression
    PutU32(out, std::uint32_t((4 * n + and_stride) * n));
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < n; ++x) {
            const QRgb px = argb.pixel(x, y);
            out.append(char(qBlue(px)));
            out.append(char(qGreen(px)));
            out.append(char(qRed(px)));
            out.append(char(qAlpha(px)));
        }
    }
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(and_stride, 0);
        for (int x = 0; x < n; ++x)
            if (qAlpha(argb.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (1 << (7 - x % 8)));
        out += row;
    }
    return out;
}

}  // namespace

QByteArray EncodeIco(const std::vector<QImage>& images) {
    QByteArray header, data;
    PutU16(header, 0);  // reserved
    PutU16(header, 1);  // icon resource
    PutU16(header, unsigned(images.size()));
    const std::uint32_t first_offset = 6 + 16 * std::uint32_t(images.size());
    for (const QImage& image : images) {
        const int n = image.width();
        const QByteArray bits = n >= kPngFrom ? EncodePng(image) : EncodeBitmap(image);
        header.append(char(n % 256));  // 0 stands for 256
        header.append(char(n % 256));
        header.append(char(0));  // no palette
        header.append(char(0));
        PutU16(header, 1);  // planes
        PutU16(header, 32);
        PutU32(header, std::uint32_t(bits.size()));
        PutU32(header, first_offset + std::uint32_t(data.size()));
        data += bits;
    }
    return header + data;
}

bool WriteIco(const QString& path, const std::vector<QImage>& images) {
    const QByteArray bytes = EncodeIco(images);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    file.close();
    std::printf("wrote %s (%lld bytes)\n", qPrintable(path), QFileInfo(path).size());
    return true;
}

}  // namespace picturegen
