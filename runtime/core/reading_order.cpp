#include "reading_order.h"

#include <algorithm>
#include <iterator>

namespace rt {

std::vector<int> ReadingOrder(const Window& window) {
    std::vector<int> order;
    for (const Control& control : window.controls()) {
        if (control.kind() != ControlKind::Timer)
            order.push_back(control.id());
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const ControlSpec& first = window.control(a).spec();
        const ControlSpec& second = window.control(b).spec();
        if (first.top != second.top)
            return first.top < second.top;
        return first.left < second.left;
    });
    return order;
}

std::optional<int> NamingLabel(const Window& window, int control_id) {
    if (window.control(control_id).kind() != ControlKind::TextBox)
        return std::nullopt;
    const std::vector<int> order = ReadingOrder(window);
    const auto at = std::find(order.begin(), order.end(), control_id);
    if (at == order.begin())
        return std::nullopt;
    const int before = *std::prev(at);
    if (window.control(before).kind() != ControlKind::Label)
        return std::nullopt;
    return before;
}

}  // namespace rt
