// The calls from the web host into its page's script (runtime/web/page/*.js), which
// holds the HTML elements of the controls, the timers' schedules and the message box.
// Places and sizes go across in twips; the page turns them into CSS pixels.
#pragma once

#include <string_view>

#include "runtime/core/control.h"
#include "runtime/core/window.h"

namespace rt::web::page {

// The page's client area at the window's size, its title, and its background.
void BeginWindow(const WindowSpec& spec);
// The element of one control, with its designed properties; after BeginWindow, in
// creation order.
void AddControl(const Control& control);
// The shown properties of a control as they are now.
void Update(const Control& control);
// The control whose element has the focus, or kFormId for the client area itself.
void Focus(int id);
void ShowWindow();

// A timer's schedule starts afresh from now, one tick every interval_ms; or stops.
void ArmTimer(int id, int interval_ms);
void DisarmTimer(int id);

// Shows the modal box and returns once the player has closed it (the call unwinds to the
// browser's event loop meanwhile, through Asyncify).
void RunMessageBox(std::string_view title, std::string_view text);
// Closes the box that is up, as the window goes.
void EndMessageBox();
// The program cannot go on: a box says so, and nothing reaches the game any more.
void ShowFatal(std::string_view title, std::string_view what);

}  // namespace rt::web::page
