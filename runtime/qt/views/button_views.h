// The views of option buttons and command buttons.
#pragma once

#include <QPushButton>
#include <QRadioButton>

#include "runtime/qt/views/control_view.h"

namespace rt::qt {

// An option button: a round mark and its caption on a strip of the button face colour.
// The whole strip counts for a press, and the button never checks itself: whether it
// is selected is the model's to say.
class OptionView : public QRadioButton, public ControlView {
    Q_OBJECT
public:
    OptionView(const ControlSpec& spec, QWidget* surface);
    QWidget* widget() override { return this; }
    void Show(const Control& control) override;

protected:
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override {}
};

// A push button with its caption centred.
class ButtonView : public QPushButton, public ControlView {
    Q_OBJECT
public:
    ButtonView(const ControlSpec& spec, QWidget* surface);
    QWidget* widget() override { return this; }
    void Show(const Control& control) override;
};

}  // namespace rt::qt
