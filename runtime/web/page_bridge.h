// The calls from the web host into its page's script (runtime/web/page/*.js), which
// holds the HTML elements of the controls, the one browser timer and the message box.
// The drawing calls are those of drawing_calls.h; places and sizes go across in CSS
// pixels on the device pixel grid at the ratio the host lays out for (units.h).
#pragma once

#include <optional>
#include <string_view>

#include "runtime/core/control.h"
#include "runtime/core/window.h"

namespace rt::web::page {

// The page's device pixel ratio now.
double Ratio();

// The page's client area at the window's size, its title, the title of its boxes, and its
// background.
void BeginWindow(const WindowSpec& spec, double ratio);
// The element of one control, with its designed properties that never change; after
// BeginWindow, in the order a screen reader walks them (rt::ReadingOrder), which the
// page's order follows. `z_index` is its place in the stacking (FrontToBack), 1 at the
// back and higher in front; `naming_label` the label that names it (rt::NamingLabel).
void AddControl(const Control& control, int z_index, std::optional<int> naming_label);
// The shown properties of a control as they are now, its box at the ratio.
void Update(const Control& control, double ratio);
// The control whose element has the focus, or kFormId for the client area itself.
void Focus(int id);
void ShowWindow();

// Shows the modal box; it is up when this returns.
void ShowMessageBox(std::string_view title, std::string_view text);
// Returns once the player has closed the box (the call unwinds to the browser's event
// loop meanwhile, through Asyncify), at once if it is already closed.
void WaitMessageBox();
// Closes the box that is up, as its OK would.
void CloseMessageBox();
// The program cannot go on: a box says so, and nothing reaches the game any more.
void ShowFatal(std::string_view title, std::string_view text);

}  // namespace rt::web::page
