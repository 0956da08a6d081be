#include "runtime/qt/views/control_view.h"

#include "runtime/qt/base/units.h"

namespace rt::qt {

void ShowControl(ControlView& view, const Control& control) {
    view.Show(control);
    QWidget* widget = view.widget();
    const QPoint place(Pixels(control.Left()), Pixels(control.Top()));
    if (widget->pos() != place)
        widget->move(place);
    // The window's own visibility does not count: a control may be shown before it is.
    if (widget->isVisibleTo(widget->parentWidget()) != control.Visible())
        widget->setVisible(control.Visible());
}

}  // namespace rt::qt
