#include "runtime/qt/base/fonts.h"

#include <QFontDatabase>

#include "runtime/core/host_texts.h"
#include "runtime/qt/base/to_qstring.h"

namespace rt::qt {

QStringList SongFamilies(const QStringList& desktop_families) {
    QStringList song;
    for (std::string_view face : kSongFaces)
        song.append(ToQString(face));
    for (const QString& family : song) {
        if (desktop_families.contains(family, Qt::CaseInsensitive))
            return {family};
    }
    return song;
}

QFont SongFont(const Font& font) {
    // A font that names one family the desktop has is loaded at once. One that names a
    // missing family first (SimSun, on most desktops) makes Qt ask fontconfig for every
    // face on the system sorted by likeness, once for the missing family and once more
    // for the face it then finds, to fall back on for characters that face lacks; the
    // Ming faces have every character the windows show, so nothing ever falls back. With
    // a desktop's full set of fonts each sort costs about a millisecond before the first
    // frame. The face drawn is the same either way.
    static const QStringList families = SongFamilies(QFontDatabase::families());
    QFont f;
    f.setFamilies(families);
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
