// The views of a window's controls on its client area, one for each control that shows,
// stacked in the window's front-to-back order, and brought up to date with the model.
#pragma once

#include <QWidget>
#include <vector>

#include "runtime/core/changed_controls.h"
#include "runtime/core/window.h"

namespace rt::qt {

class ControlView;

class FormViews {
public:
    // Builds each view with its control's designed look on `client`, which owns them.
    FormViews(const Window& window, QWidget* client);

    // The widget of a control, or null for a timer.
    QWidget* widget(int id) const;

    // Shows each control that changed since its view last showed it, then gives the
    // keyboard focus to the widget of `focus` (kFormId: the client area) if the window
    // is on screen.
    void Sync(const Window& window, int focus);

private:
    // The reading order of the views, and each text box named by its label.
    void ShowToAssistiveTechnology(const Window& window);
    void SyncFocus(int focus);

    QWidget* client_;
    std::vector<ControlView*> views_;  // by control id; null for timers
    ChangedControls changed_;
};

}  // namespace rt::qt
