#include "colours.h"

#include <cstdio>

namespace rt::web {

namespace {

// CSS has no name for the desktop's colour of today; Background is the one it deprecated
// and still maps.
const char* CssName(SystemColour colour) {
    switch (colour) {
        case SystemColour::Desktop:
            return "Background";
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

std::string CssColour(const Colour& colour) {
    if (colour.is_system)
        return CssName(colour.system);
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return hex;
}

}  // namespace rt::web
