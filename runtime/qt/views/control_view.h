// A view shows one control of the model in a Qt widget. The host builds one view per
// control from its designed properties and, after every handler, brings the views of
// the changed controls up to date: their place and visibility here, and their own state
// (words, selection) through Show.
#pragma once

#include <QWidget>

#include "runtime/core/control.h"

namespace rt::qt {

class ControlView {
public:
    virtual ~ControlView() = default;
    virtual QWidget* widget() = 0;
    // Shows what the control holds besides its place and visibility.
    virtual void Show(const Control& control) = 0;
};

// Places and shows or hides a view as its control says, then its own state.
void ShowControl(ControlView& view, const Control& control);

}  // namespace rt::qt
