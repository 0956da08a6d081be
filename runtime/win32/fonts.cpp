/*
 * Creates GDI fonts for a given dpi and caches the handles by unscaled pixel size and dpi;
 * FontCache::For creates a font on a miss, and callers must not use or delete the handles once the
 * cache is gone.
 */
#include "fonts.h"

#include "units.h"

namespace rt::win32 {

HFONT CreateSongFont(const Font& font, unsigned dpi) {
    // A negative height is the em height: 24 pt is 32 px at 96 dpi.
    return CreateFontW(-Scaled(font.pixels, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"SimSun");
}

HFONT CreateControlFont(unsigned dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // The structure was filled for this dpi, so its height needs no further scaling.
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        DeleteObject(font);
}

HFONT FontCache::For(const std::optional<Font>& font, unsigned dpi) {
    // A 32 px font at 144 dpi has the key {32, 144}, and a control without a font has {0, 144}.
    const std::pair key{font ? font->pixels : 0, dpi};
    HFONT& made = fonts_[key];
    if (!made)
        made = font ? CreateSongFont(*font, dpi) : CreateControlFont(dpi);
    return made;
}

}  // namespace rt::win32
