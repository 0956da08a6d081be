/*
 * Builds two fonts: one from a fixed list of families at a given pixel size, and the desktop's
 * title font in bold.
 */
#include "runtime/qt/base/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace rt::qt {

QFont SongFont(const Font& font) {
    QFont f;
    // Qt tries the families in this order.
    f.setFamilies({QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                   QStringLiteral("Noto Serif CJK SC")});
    f.setPixelSize(font.pixels);
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

QFont TitleFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return font;
}

}  // namespace rt::qt
