// What assistive technology reads of a window, the same on every host: the order in
// which it meets the controls, and the label that names a text box.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "window.h"

namespace rt {

// Every control but the timers, top to bottom, then left to right, by their designed
// places; controls at the same place keep their creation order. The stacking of the
// controls stays as the window data says (FrontToBack): this is only the order in which
// a reader walks them. Designed places, not live ones, so that a control that moves
// keeps its place in the order and the reader's position with it.
std::vector<int> ReadingOrder(const Window& window);

// The label that gives a text box its accessible name: the control just before it in
// the reading order, when that is a label, as Windows names an edit box after the
// static text before it. nullopt for any other control, or when none comes before.
std::optional<int> NamingLabel(const Window& window, int control_id);
// The same, where the caller holds the window's ReadingOrder already, as a host that
// names every text box while it walks the order does.
std::optional<int> NamingLabel(const Window& window, std::span<const int> reading_order,
                               int control_id);

}  // namespace rt
