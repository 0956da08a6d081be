/*
 * Builds the Qt view for a runtime control and later brings it up to date. MakeView picks the view
 * class by the control's kind, then names, places and fonts its widget. ShowControl hands the
 * control to the view first, then moves, shows or hides the widget where it differs from the
 * control.
 */
#include "control_view.h"

#include "button_views.h"
#include "drawn_views.h"
#include "fonts.h"
#include "text_box_view.h"
#include "units.h"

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
        // A timer gets no view, so MakeView returns null for it too and its caller must allow for
        // that.
        case ControlKind::Timer:
            break;
    }
    return nullptr;
}

}  // namespace

ControlView* MakeView(const Control& control, QWidget* surface) {
    ControlView* view = MakeViewOfKind(control.spec(), surface);
    if (!view)
        return nullptr;
    QWidget* widget = view->widget();
    widget->setObjectName(ToQString(control.name()));
    widget->setGeometry(Pixels(control.Left()), Pixels(control.Top()), Pixels(control.Width()),
                        Pixels(control.Height()));
    // Without a font in the spec the widget keeps the one it already has.
    if (control.spec().font)
        widget->setFont(SongFont(*control.spec().font));
    return view;
}

void ShowControl(ControlView& view, const Control& control) {
    view.Show(control);
    QWidget* widget = view.widget();
    const QPoint place(Pixels(control.Left()), Pixels(control.Top()));
    // The comparison is in whole pixels, so a change in twips too small to reach another pixel
    // moves nothing.
    if (widget->pos() != place)
        widget->move(place);
    // The window's own visibility does not count: a control may be shown before it is.
    if (widget->isVisibleTo(widget->parentWidget()) != control.Visible())
        widget->setVisible(control.Visible());
}

}  // namespace rt::qt
