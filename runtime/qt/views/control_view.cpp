#include "runtime/qt/views/control_view.h"

#include "runtime/core/units.h"

namespace rt::qt {

void ShowControl(ControlView& view, const Control& control) {
    view.Show(control);
    QWidget* widget = view.widget();
    const QPoint place(DevicePixels(control.Left(), 1), DevicePixels(control.Top(), 1));
    if (widget->pos() != place)
        widget->move(place);
    // The window's own visibility does not count: a control may be shown before it is.
    if (widget->isVisibleTo(widget->parentWidget()) != control.Visible())
        widget->setVisible(control.Visible());
}

}  // namespace rt::qt
