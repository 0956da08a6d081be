/*
 * Turns a control of the model into a Qt widget in two steps: its kind picks the class to
 * construct, then the settings that all kinds share are applied through the view's widget().
 */
#include "runtime/qt/views/view_factory.h"

#include "runtime/core/units.h"
#include "runtime/qt/base/fonts.h"
#include "runtime/qt/base/to_qstring.h"
#include "runtime/qt/views/button_views.h"
#include "runtime/qt/views/drawn_views.h"
#include "runtime/qt/views/text_box_view.h"

namespace rt::qt {

namespace {

ControlView* MakeViewOfKind(const ControlSpec& spec, QWidget* surface) {
    switch (spec.kind) {
        case ControlKind::OptionButton:
            return new OptionView(spec, surface);
        case ControlKind::CommandButton:
            return new ButtonView(spec, surface);
        case ControlKind::TextBox:
            return new TextBoxView(spec, surface);
        case ControlKind::Label:
            return new LabelView(spec, surface);
        case ControlKind::PictureBox:
            return new PictureView(spec, surface);
        case ControlKind::Shape:
            return new ShapeView(spec, surface);
        // Listed without a default label, so that a compiler that checks enum switches can point
        // out a kind left unhandled.
        case ControlKind::Timer:
            break;
    }
    return nullptr;
}

}  // namespace

ControlView* MakeView(const Control& control, QWidget* surface) {
    ControlView* view = MakeViewOfKind(control.spec(), surface);
    // A timer stops here, before widget() would be called through null.
    if (!view)
        return nullptr;
    QWidget* widget = view->widget();
    widget->setObjectName(ToQString(control.name()));
    // Qt places a child in logical pixels relative to its parent, so the second argument stays 1
    // on every screen.
    widget->setGeometry(DevicePixels(control.Left(), 1), DevicePixels(control.Top(), 1),
                        DevicePixels(control.Width(), 1), DevicePixels(control.Height(), 1));
    // Without a font in the spec, the widget keeps what its constructor set or its parent passes
    // down.
    if (control.spec().font)
        widget->setFont(SongFont(*control.spec().font));
    return view;
}

}  // namespace rt::qt
