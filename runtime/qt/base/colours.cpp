/*
 * Turns a control's colours into Qt's: a literal colour passes through by its components, a system
 * colour is looked up in a palette. SetColours resolves both of a control's colours against the
 * application's palette and writes them into the two roles the caller names.
 */
#include "runtime/qt/base/colours.h"

#include <QGuiApplication>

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
    return {};
}

}  // namespace rt::qt

namespace rt::qt {

void SetColours(QWidget* widget, const ControlSpec& spec, QPalette::ColorRole back_role,
                QPalette::ColorRole fore_role) {
    // Starting from the widget's own palette keeps its other roles as they were.
    QPalette palette = widget->palette();
    const QPalette system = QGuiApplication::palette();
    // The same colours go into each group, so the two roles do not change when the window becomes
    // inactive or the widget is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, back_role, ToQColor(spec.back, system));
        palette.setColor(group, fore_role, ToQColor(spec.fore, system));
    }
    widget->setPalette(palette);
}

}  // namespace rt::qt
