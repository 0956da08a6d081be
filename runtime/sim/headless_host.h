// A host without a window: a virtual clock and direct input, so tests and benchmarks
// run the game code deterministically.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/game_host.h"
#include "runtime/core/host_seam.h"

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

    // A control's Click handler runs as if the control had been clicked, wherever it is.
    void RaiseClick(int id) { HostSeam::RaiseClick(*this, id); }

    // Every message shown so far, in order. While one is up, the hook of OnMessageShown
    // runs; it may advance the clock or send input, which the box holds back, and the
    // box closes when it returns.
    const std::vector<std::string>& messages() const { return messages_; }
    void OnMessageShown(std::function<void(std::string_view)> hook) {
        HostSeam::OnMessageShown(*this, std::move(hook));
    }

    // The error that stopped the program, if one did.
    const std::optional<std::string>& fatal_error() const { return fatal_error_; }

private:
    void BuildWindow() override {}
    void ShowWindow() override {}
    std::int64_t Now() const override { return now_ * 1000; }
    void WakeAt(std::optional<std::int64_t> due) override { wake_ = due; }
    void RunMessageBox(std::string_view text) override;
    void ShowFatal(std::string_view what) override { fatal_error_ = what; }

    std::int64_t now_ = 0;              // ms
    std::optional<std::int64_t> wake_;  // µs, as the core asked
    std::vector<std::string> messages_;
    std::optional<std::string> fatal_error_;
};

}  // namespace rt
