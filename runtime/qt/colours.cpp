/*
 * Turns a control's colour into a QColor: literal components as they stand, a system colour by its
 * role in the Active group of the palette passed in.
 */
#include "colours.h"

namespace rt::qt {

QColor ToQColor(const Colour& colour, const QPalette& palette) {
    if (!colour.is_system)
        return QColor(colour.red, colour.green, colour.blue);
    switch (colour.system) {
        case SystemColour::Desktop:
            // Qt has no desktop colour; the palette's darkest shade stands in for it.
            return palette.color(QPalette::Active, QPalette::Shadow);
        case SystemColour::ButtonFace:
            return palette.color(QPalette::Active, QPalette::Button);
        case SystemColour::ButtonText:
            return palette.color(QPalette::Active, QPalette::ButtonText);
        case SystemColour::WindowBackground:
            return palette.color(QPalette::Active, QPalette::Base);
        case SystemColour::WindowText:
            return palette.color(QPalette::Active, QPalette::Text);
    }
    // A value outside the cases above gives a default QColor, which is invalid.
    return {};
}

}  // namespace rt::qt
