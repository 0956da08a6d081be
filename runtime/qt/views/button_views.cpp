#include "runtime/qt/views/button_views.h"

#include "runtime/qt/base/colours.h"

namespace rt::qt {

OptionView::OptionView(const ControlSpec& spec, QWidget* surface) : QRadioButton(surface) {
    SetColours(this, spec, QPalette::Button, QPalette::ButtonText);
    SetColours(this, spec, QPalette::Window, QPalette::WindowText);
    setAutoFillBackground(true);
    // Qt's exclusive group keeps the views' marks as the model has them (exactly one
    // selected) while the views are brought up to date one by one, and tells assistive
    // technology that these are radio buttons.
    setAutoExclusive(true);
}

void OptionView::Show(const Control& control) {
    const QString caption = QString::fromStdString(control.Caption());
    if (text() != caption)
        setText(caption);
    if (isChecked() != control.Value())
        setChecked(control.Value());
}

bool OptionView::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

ButtonView::ButtonView(const ControlSpec& spec, QWidget* surface) : QPushButton(surface) {
    SetColours(this, spec, QPalette::Button, QPalette::ButtonText);
    if (!spec.tab_stop)
        setFocusPolicy(Qt::ClickFocus);
}

void ButtonView::Show(const Control& control) {
    const QString caption = QString::fromStdString(control.Caption());
    if (text() != caption)
        setText(caption);
}

}  // namespace rt::qt
