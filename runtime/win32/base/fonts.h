// The fonts of the controls at a window's dots per inch.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <utility>

#include "runtime/core/control_spec.h"

namespace rt::win32 {

// Makes a font the Song face (SimSun, 宋体, the first of kSongFaces) in the GB2312
// character set. Where the system has no SimSun, the font mapper picks the nearest face
// that has GB2312 (Wine: the Ming face that fontconfig offers), so the others of
// kSongFaces need no naming here.
void UseSongFace(LOGFONTW& font);

// The Song face at a font's size, normal weight.
HFONT CreateSongFont(const Font& font, unsigned dpi);

// The system's message font at the dpi: the default font of controls that name none.
HFONT CreateControlFont(unsigned dpi);

// The fonts one window uses, made once per size and dpi and freed with the window.
class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // The control's font: its Song size, or the control font when it names none.
    HFONT For(const std::optional<Font>& font, unsigned dpi);

private:
    std::map<std::pair<int, unsigned>, HFONT> fonts_;  // (pixels at 96 dpi or 0, dpi)
};

}  // namespace rt::win32
