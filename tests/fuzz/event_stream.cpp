/*
 * Turns numbers from a Choices source into input events and hands them to the host. Next draws the
 * kind first, then one of the helpers draws the details, so the order of draws is part of what
 * makes a run repeatable. Aimed clicks also read the window as it stands, so the same draws give
 * the same stream only if the window goes through the same states.
 */
#include "event_stream.h"

#include <array>
#include <vector>

namespace fuzz {

namespace {

// How far outside the client area a click may land, twips.
constexpr float kOutside = 600;
// Keys the games or the controls react to, besides any other code.
constexpr std::array kInterestingKeys = {65, 68, 32, 13, 9, 27, 37, 39, 97, 100};

}  // namespace

std::string Describe(const StreamEvent& e) {
    switch (e.kind) {
        case StreamEvent::Kind::Click:
            return "click at (" + std::to_string(e.x) + ", " + std::to_string(e.y) + ") twips";
        case StreamEvent::Kind::Key:
            return "key " + std::to_string(e.key) + " shift " + std::to_string(e.shift);
        case StreamEvent::Kind::Advance:
            return "advance " + std::to_string(e.ms) + " ms";
        case StreamEvent::Kind::Close:
            return "close the message";
    }
    return "?";
}

void Apply(rt::HeadlessHost& host, const StreamEvent& e) {
    switch (e.kind) {
        case StreamEvent::Kind::Click:
            host.ClickAt(e.x, e.y);
            break;
        case StreamEvent::Kind::Key:
            host.KeyDown(e.key, e.shift);
            break;
        case StreamEvent::Kind::Advance:
            host.Advance(e.ms);
            break;
        case StreamEvent::Kind::Close:
            break;
    }
}

// Out of 100: 30 clicks anywhere, 15 aimed clicks, 15 keys, 35 advances and 5 closes. A source
// that has run dry gives 0, which lands in the first band and makes a click at (-600, -600).
StreamEvent EventStream::Next() {
    const std::uint32_t kind = choices_.Below(100);
    if (kind < 30)
        return ClickAnywhere();
    if (kind < 45)
        return ClickOnControl();
    if (kind < 60)
        return Key();
    if (kind < 95)
        return Advance();
    return {.kind = StreamEvent::Kind::Close};
}

StreamEvent EventStream::ClickAnywhere() {
    const rt::WindowSpec& spec = window_.spec();
    const auto span_x = static_cast<std::uint32_t>(spec.width + 2 * kOutside);
    const auto span_y = static_cast<std::uint32_t>(spec.height + 2 * kOutside);
    // Braced initialisers are evaluated in order, so x takes its draw before y. With a width of
    // 7000 the span is 8200 and x runs from -600 to 7599.
    return {.kind = StreamEvent::Kind::Click,
            .x = static_cast<float>(choices_.Below(span_x)) - kOutside,
            .y = static_cast<float>(choices_.Below(span_y)) - kOutside};
}

StreamEvent EventStream::ClickOnControl() {
    std::vector<int> shown;
    for (const rt::Control& c : window_.controls()) {
        if (c.Visible() && c.kind() != rt::ControlKind::Timer)
            shown.push_back(c.id());
    }
    // The first two tests come before the draw, so no choice is used up when there is no earlier
    // target or it has since been hidden.
    const bool again = last_target_ != rt::kFormId && window_.control(last_target_).Visible() &&
                       choices_.Below(2) == 0;
    if (!again) {
        if (shown.empty())
            return ClickAnywhere();
        last_target_ = shown[choices_.Below(static_cast<std::uint32_t>(shown.size()))];
    }
    // Anywhere inside the control's rectangle; whatever lies in front there takes it.
    const rt::Control& c = window_.control(last_target_);
    // Below excludes its bound and needs at least 1. The extra 1 lets a click reach the far edge
    // and gives a control of width 0 a bound of 1, hence offset 0.
    const auto w = static_cast<std::uint32_t>(c.Width()) + 1;
    const auto h = static_cast<std::uint32_t>(c.Height()) + 1;
    return {.kind = StreamEvent::Kind::Click,
            .x = c.Left() + static_cast<float>(choices_.Below(w)),
            .y = c.Top() + static_cast<float>(choices_.Below(h))};
}

StreamEvent EventStream::Key() {
    const int key = choices_.Below(2) == 0
                        ? kInterestingKeys[choices_.Below(kInterestingKeys.size())]
                        : static_cast<int>(choices_.Below(256));
    return {
        .kind = StreamEvent::Kind::Key, .key = key, .shift = static_cast<int>(choices_.Below(8))};
}

// Mostly a few milliseconds, sometimes up to a king's jump, now and then several seconds.
StreamEvent EventStream::Advance() {
    // Bands of 16, 3 and 1 in 20. Each adds 1 to its draw, because Below can return 0 and an
    // advance must move the clock.
    const std::uint32_t band = choices_.Below(20);
    std::uint32_t ms = 0;
    if (band < 16) {
        ms = 1 + choices_.Below(20);
    } else if (band < 19) {
        ms = 1 + choices_.Below(600);
    } else {
        ms = 1 + choices_.Below(6000);
    }
    return {.kind = StreamEvent::Kind::Advance, .ms = static_cast<int>(ms)};
}

}  // namespace fuzz
