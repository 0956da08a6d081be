#include "colours.h"

namespace rt::web {

namespace {

// CSS has no name for the desktop's colour of today: Background, the one it deprecated,
// stands for Canvas, and WebKit draws the deprecated ones in colours of its own (its
// caption colours black on black), so the desktop is Canvas itself. Every name here is a
// system colour that forced colours map to the player's palette.
const char* CssName(SystemColour colour) {
    switch (colour) {
        case SystemColour::Desktop:
            return "Canvas";
        case SystemColour::ButtonFace:
            return "ButtonFace";
        case SystemColour::ButtonText:
            return "ButtonText";
        case SystemColour::WindowBackground:
            return "Canvas";
        case SystemColour::WindowText:
            return "CanvasText";
    }
    return "CanvasText";
}

}  // namespace

CssColourText CssColour(const Colour& colour) {
    CssColourText css{};
    if (colour.is_system) {
        const char* name = CssName(colour.system);
        for (char* to = css.text; *name;)
            *to++ = *name++;
        return css;
    }
    // By hand, into the text: printf's formatting would cost the page kilobytes of
    // WebAssembly.
    constexpr char kDigits[] = "0123456789abcdef";
    const unsigned parts[] = {colour.red, colour.green, colour.blue};
    css.text[0] = '#';
    for (int i = 0; i < 3; ++i) {
        css.text[1 + 2 * i] = kDigits[parts[i] >> 4];
        css.text[2 + 2 * i] = kDigits[parts[i] & 0xF];
    }
    return css;
}

bool HasOwnColour(const ControlSpec& spec) {
    return !spec.fore.is_system || !spec.back.is_system || !spec.outline.is_system;
}

}  // namespace rt::web
