/*
 * Plays drawn events into a headless game one at a time and keeps the first failure. An event that
 * brings up a message enters WhileMessageUp from inside Apply, and the nested loop there draws
 * from the same stream and counts on the same index as Run. Both loops therefore share one limit,
 * and a failure found in the inner one also ends the outer one.
 */
#include "stream_runner.h"

namespace fuzz {

StreamRunner::StreamRunner(rt::HeadlessHost& host, Invariants& invariants, Choices& choices)
    : host_(host), invariants_(invariants), choices_(choices), stream_(choices, host.window()) {
    // The callback captures this, so the runner must stay in place for as long as the host can
    // show messages.
    host_.OnMessageShown([this](std::string_view text) { WhileMessageUp(text); });
}

std::optional<StreamFailure> StreamRunner::Run(std::size_t events) {
    limit_ = events;
    if (std::string what = invariants_.Check(host_.now()); !what.empty()) {
        failure_ = StreamFailure{0, "the window opening", std::move(what)};
        return failure_;
    }
    while (!failure_ && next_index_ < limit_ && choices_.more()) {
        current_ = stream_.Next();
        ++next_index_;
        Apply(host_, current_);
        // A message shown during Apply may already have recorded a failure; leaving here keeps its
        // index and event from being overwritten by a later check.
        if (failure_)
            break;
        if (host_.fatal_error()) {
            Fail("the game stopped with an error: " + *host_.fatal_error());
        } else if (std::string what = invariants_.Check(host_.now()); !what.empty()) {
            Fail(std::move(what));
        }
    }
    return failure_;
}

// The box holds the handler that showed it; the stream goes on inside until it draws a
// close. Nothing those events do may reach the game, so the window and its variables
// must stay exactly as they were when the box came up.
void StreamRunner::WhileMessageUp(std::string_view text) {
    if (failure_)
        return;
    if (std::string what = invariants_.CheckMessage(text, host_.now()); !what.empty()) {
        Fail("as the message \"" + std::string(text) + "\" came up: " + what);
        return;
    }
    const std::string before = Snapshot();
    while (next_index_ < limit_ && choices_.more()) {
        current_ = stream_.Next();
        ++next_index_;
        if (current_.kind == StreamEvent::Kind::Close)
            return;
        Apply(host_, current_);
        if (Snapshot() != before) {
            Fail("the window changed while the message was up");
            return;
        }
    }
}

std::string StreamRunner::Snapshot() const {
    std::string s = invariants_.Variables();
    for (const rt::Control& c : host_.window().controls()) {
        s += '|';
        s += std::string(c.name()) + (c.Visible() ? " v" : " h") + std::to_string(c.Left()) + "," +
             std::to_string(c.Top()) + " " + c.Caption() + (c.Value() ? " on" : " off") +
             (c.Enabled() ? " run" : " stop") + std::to_string(c.Interval());
    }
    return s;
}

void StreamRunner::Fail(std::string what) {
    // The index was advanced before the event was applied, so a failure after the first event,
    // with next_index_ at 1, is reported as event 0.
    failure_ =
        StreamFailure{next_index_ == 0 ? 0 : next_index_ - 1, Describe(current_), std::move(what)};
}

}  // namespace fuzz
