/*
 * Builds an icon file in memory and writes it to disk. EncodeIco grows the directory and the image
 * data in separate buffers, so each entry can record where its data lands once the two are joined.
 * EncodeBitmap produces the data behind one entry and needs an index and a mask value for every
 * one of the size * size pixels.
 */
#include "ico_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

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

// The image data of one icon entry: BITMAPINFOHEADER (height doubled for the
// two masks), palette, XOR bitmap and AND mask, both bottom row first with
// rows padded to 4 bytes.
QByteArray EncodeBitmap(const IconBitmap& bmp) {
    const int n = bmp.size;
    // Rounds up to whole 32-bit words: 16 pixels at 4 bits are 64 bits, so 8 bytes; the mask's 16
    // bits still take 4.
    const int xor_stride = (n * bmp.bits_per_pixel + 31) / 32 * 4;
    const int and_stride = (n + 31) / 32 * 4;
    QByteArray out;
    PutU32(out, 40);
    PutU32(out, std::uint32_t(n));
    PutU32(out, std::uint32_t(2 * n));
    PutU16(out, 1);
    PutU16(out, unsigned(bmp.bits_per_pixel));
    PutU32(out, 0);  // no compression
    PutU32(out, std::uint32_t((xor_stride + and_stride) * n));
    PutU32(out, 0);
    PutU32(out, 0);
    // Zero colours used means a full palette, so bmp.palette must hold exactly 2 or 16 entries to
    // match bits_per_pixel.
    PutU32(out, 0);
    PutU32(out, 0);
    for (const QRgb c : bmp.palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(xor_stride, 0);
        for (int x = 0; x < n; ++x) {
            const int v = bmp.index[std::size_t(y * n + x)];
            // The leftmost pixel takes the highest bits: x = 5 lands in the low half of byte 2 at
            // 4 bits, or in bit 2 of byte 0 at 1 bit.
            if (bmp.bits_per_pixel == 4)
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? v << 4 : v));
            else
                row[x / 8] = char(row[x / 8] | (v << (7 - x % 8)));
        }
        out += row;
    }
    // A set mask bit keeps the background, which is then XORed with the pixel's colour; index 0
    // must therefore be black.
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(and_stride, 0);
        for (int x = 0; x < n; ++x)
            if (bmp.transparent[std::size_t(y * n + x)])
                row[x / 8] = char(row[x / 8] | (1 << (7 - x % 8)));
        out += row;
    }
    return out;
}

}  // namespace

QByteArray EncodeIco(const std::vector<IconBitmap>& images) {
    QByteArray header, data;
    PutU16(header, 0);  // reserved
    PutU16(header, 1);  // icon resource
    PutU16(header, unsigned(images.size()));
    const std::uint32_t first_offset = 6 + 16 * std::uint32_t(images.size());
    for (const IconBitmap& bmp : images) {
        const QByteArray bits = EncodeBitmap(bmp);
        header.append(char(bmp.size));
        header.append(char(bmp.size));
        header.append(char(1 << bmp.bits_per_pixel));  // colour count
        header.append(char(0));
        PutU16(header, 1);  // planes
        PutU16(header, unsigned(bmp.bits_per_pixel));
        PutU32(header, std::uint32_t(bits.size()));
        // Taken before this image is appended, so data.size() is where it starts. With three
        // images the first offset is 6 + 48 = 54.
        PutU32(header, first_offset + std::uint32_t(data.size()));
        data += bits;
    }
    return header + data;
}

bool WriteIco(const QString& path, const std::vector<IconBitmap>& images) {
    const QByteArray bytes = EncodeIco(images);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    // Closing flushes the buffered bytes, so the size read back below is the full one.
    file.close();
    std::printf("wrote %s (%lld bytes)\n", qPrintable(path), QFileInfo(path).size());
    return true;
}

}  // namespace picturegen
