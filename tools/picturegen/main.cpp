// picturegen - draws the games' pictures and program icons procedurally.
//
// Every image is computed from fixed random seeds, so repeated runs write
// byte-identical files. Given the project root directory, it (re)writes:
//
//   molegame/assets/lawn.jpg    700 x 525 lawn seen from a low, oblique angle
//   molegame/assets/mole.jpg    50 x 59 groundhog facing the viewer
//   molegame/assets/king.jpg    75 x 88 the same groundhog wearing a crown
//   molegame/assets/<name>@2x.jpg   each of them drawn again at twice the size,
//                               for screens with two device pixels per pixel
//   molegame/assets/page/lawn.jpg, lawn@2x.jpg   the lawn for the web page: only the
//                               part that the window shows, the 2x one at a lower quality
//                               (its pixels are half the size), with optimised Huffman
//                               tables, since the page carries both in its one file
//   desktop/icons/app.ico       the Windows icon: 16, 20, 24, 32, 40, 48, 64 and 256 pixels
//                               (100 % to 200 % of the small and the large icon, and
//                               Explorer's largest views), 32-bit colour with alpha, the
//                               256 one as a PNG
//   desktop/icons/hicolor/<N>x<N>/apps/app.png   N = 16, 32, 48, 64, 128, 256
//
// Every icon is drawn at its own size by MakeIcon, so the .ico and the PNGs of a size
// hold the same pixels.
//
// Usage:
//   cmake --build build --target picturegen && build/tools/picturegen/picturegen .
//
// The program needs no display; it selects Qt's offscreen platform unless
// QT_QPA_PLATFORM is already set.

#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <utility>
#include <vector>

#include "ico_writer.h"
#include "icon.h"
#include "image_file.h"
#include "lawn.h"
#include "mole_pictures.h"

using namespace picturegen;

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROJECT_ROOT\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    bool ok = true;

    struct Picture {
        const char* name;
        QImage (*make)(int pixel_ratio);
        int quality;
    };
    const Picture pictures[] = {
        {"lawn", MakeLawn, 85}, {"mole", MakeMole, 92}, {"king", MakeKing, 92}};
    for (const Picture& picture : pictures) {
        for (const int ratio : {1, 2}) {
            const QString file =
                QStringLiteral("molegame/assets/%1%2.jpg")
                    .arg(QLatin1String(picture.name),
                         ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio));
            ok &= WriteImage(picture.make(ratio), root.filePath(file), "jpeg", picture.quality);
        }
    }

    // The page's lawn: its 2x art is more than half of everything the page carries, and
    // at twice the density its coding noise is half as large to the eye.
    for (const auto& [ratio, quality] : {std::pair{1, 85}, std::pair{2, 50}}) {
        const QImage seen =
            MakeLawn(ratio).copy(0, 0, kLawnSeenWidth * ratio, kLawnSeenHeight * ratio);
        const QString file = ratio == 1 ? QStringLiteral("molegame/assets/page/lawn.jpg")
                                        : QStringLiteral("molegame/assets/page/lawn@2x.jpg");
        ok &= WriteImage(seen, root.filePath(file), "jpeg", quality, /*optimize=*/true);
    }

    std::vector<QImage> ico_images;
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 256})
        ico_images.push_back(MakeIcon(size));
    ok &= WriteIco(root.filePath("desktop/icons/app.ico"), ico_images);

    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral("desktop/icons/hicolor/%1x%1/apps/app.png").arg(size);
        ok &= WriteImage(MakeIcon(size), root.filePath(file), "png", -1);
    }
    return ok ? 0 : 1;
}
