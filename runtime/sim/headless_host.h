// A host without a window: a virtual clock and direct input, so tests and benchmarks
// run the game code deterministically.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/game_host.h"

namespace rt {

class HeadlessHost final : public GameHost {
public:
    explicit HeadlessHost(Random& random) : GameHost(random) {}

    // Moves the virtual clock on, delivering each timer tick at the moment it falls due.
    void Advance(std::int64_t ms);
    std::int64_t now() const { return now_; }

    // A click at a point of the client area, in twips, routed as the window would.
    void ClickAt(float x, float y) { Click(x, y); }
    // A click at the centre of a control: whatever lies in front there takes it.
    void ClickOn(std::string_view name);
    // A key press: the window's KeyDown when it previews keys, then the focused control.
    void KeyDown(int key_code, int shift = 0) { Key(key_code, shift); }

    // Every message shown so far, in order. While one is up, the hook of OnMessageShown
    // runs; it may advance the clock or send input, which the box holds back, and the
    // box closes when it returns.
    const std::vector<std::string>& messages() const { return messages_; }

    // The error that stopped the program, if one did.
    const std::optional<std::string>& fatal_error() const { return fatal_error_; }

private:
    struct TimerState {
        std::int64_t due = -1;  // -1: stopped
        std::uint64_t order = 0;
    };

    void BuildWindow() override;
    void ShowWindow() override {}
    void ArmTimer(const Control& timer) override;
    void DisarmTimer(const Control& timer) override;
    void RunMessageBox(std::string_view text) override;
    void ShowFatal(std::string_view what) override { fatal_error_ = what; }

    std::vector<TimerState> timers_;  // by control id
    std::uint64_t next_order_ = 0;
    std::int64_t now_ = 0;
    std::vector<std::string> messages_;
    std::optional<std::string> fatal_error_;
};

}  // namespace rt
