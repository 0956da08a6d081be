/*
 * Builds GDI fonts for a given dpi and caches them by size and dpi. The cache owns the handles it
 * gives out, so they must not be used after it is destroyed.
 */
#include "runtime/win32/base/fonts.h"

#include <cwchar>
#include <string>

#include "runtime/core/host_texts.h"
#include "runtime/win32/base/dpi_scale.h"
#include "runtime/win32/base/text.h"

namespace rt::win32 {

void UseSongFace(LOGFONTW& font) {
    static const std::wstring face = Wide(kSongFaces[0]);
    font.lfCharSet = GB2312_CHARSET;
    // wcsncpy writes no terminator when the name fills the count, hence the explicit one after it.
    wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    font.lfFaceName[LF_FACESIZE - 1] = L'\0';
}

HFONT CreateSongFont(const Font& font, unsigned dpi) {
    LOGFONTW song{};
    // A negative height is the em height: 24 pt is 32 px at 96 dpi.
    song.lfHeight = -Scaled(font.pixels, ScaleAt(dpi));
    song.lfWeight = FW_NORMAL;
    song.lfOutPrecision = OUT_DEFAULT_PRECIS;
    song.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    song.lfQuality = DEFAULT_QUALITY;
    song.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    UseSongFace(song);
    return CreateFontIndirectW(&song);
}

HFONT CreateControlFont(unsigned dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // On failure the stock font stands in, which does not follow the dpi.
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        DeleteObject(font);
}

HFONT FontCache::For(const std::optional<Font>& font, unsigned dpi) {
    // A 32 pixel font at 144 dpi has the key (32, 144), apart from the same font at 96; size 0
    // marks the control font.
    const std::pair key{font ? font->pixels : 0, dpi};
    HFONT& made = fonts_[key];
    if (!made)
        made = font ? CreateSongFont(*font, dpi) : CreateControlFont(dpi);
    return made;
}

}  // namespace rt::win32
