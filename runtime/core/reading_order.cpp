#include "reading_order.h"

#include <algorithm>
#include <iterator>

namespace rt {

namespace {

// Whether control a comes before control b in the reading order, by their designed places.
bool ReadsBefore(const Window& window, int a, int b) {
    const ControlSpec& first = window.control(a).spec();
    const ControlSpec& second = window.control(b).spec();
    if (first.top != second.top)
        return first.top < second.top;
    return first.left < second.left;
}

}  // namespace

std::vector<int> ReadingOrder(const Window& window) {
    // An insertion sort, stable, as small in code as a window's dozen controls need: the
    // web page carries every byte of it.
    std::vector<int> order;
    for (const Control& control : window.controls()) {
        if (control.kind() == ControlKind::Timer)
            continue;
        order.push_back(control.id());
        for (auto at = std::prev(order.end());
             at != order.begin() && ReadsBefore(window, *at, *std::prev(at)); --at)
            std::iter_swap(at, std::prev(at));
    }
    return order;
}

std::optional<int> NamingLabel(const Window& window, int control_id) {
    return NamingLabel(window, ReadingOrder(window), control_id);
}

std::optional<int> NamingLabel(const Window& window, std::span<const int> reading_order,
                               int control_id) {
    if (window.control(control_id).kind() != ControlKind::TextBox)
        return std::nullopt;
    const auto at = std::find(reading_order.begin(), reading_order.end(), control_id);
    if (at == reading_order.begin() || at == reading_order.end())
        return std::nullopt;
    const int before = *std::prev(at);
    if (window.control(before).kind() != ControlKind::Label)
        return std::nullopt;
    return before;
}

}  // namespace rt
