// Drives one game on the headless host with a random event stream and checks the
// game's invariants after every event.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "choices.h"
#include "event_stream.h"
#include "runtime/sim/headless_host.h"

namespace fuzz {

// What a game promises between events. Each check returns an empty string when all
// holds, or else says what is broken.
class Invariants {
public:
    virtual ~Invariants() = default;
    // After every event delivered while no message is up.
    virtual std::string Check(std::int64_t now) = 0;
    // When the message box comes up, before any event reaches it.
    virtual std::string CheckMessage(std::string_view text, std::int64_t now) = 0;
    // The window-level variables as text, to tell whether anything changed.
    virtual std::string Variables() const = 0;
    // Counts of what the stream reached (games, hits, ...), for the report.
    virtual std::map<std::string, long> Reached() const = 0;
};

struct StreamFailure {
    std::size_t index = 0;  // of the event after which the check failed, from 0
    std::string event;
    std::string what;
};

class StreamRunner {
public:
    StreamRunner(rt::HeadlessHost& host, Invariants& invariants, Choices& choices);

    // Runs up to `events` events, fewer if the choices run out; stops at the first failure.
    std::optional<StreamFailure> Run(std::size_t events);
    std::size_t delivered() const { return next_index_; }

private:
    void WhileMessageUp(std::string_view text);
    std::string Snapshot() const;
    // Records the failure against the event delivered last.
    void Fail(std::string what);

    rt::HeadlessHost& host_;
    Invariants& invariants_;
    Choices& choices_;
    EventStream stream_;
    StreamEvent current_;
    std::size_t limit_ = 0;
    std::size_t next_index_ = 0;
    std::optional<StreamFailure> failure_;
};

}  // namespace fuzz
