// The web host: the GameHost in a browser page. Each control is an HTML element of its
// kind, the clock one browser timer at the moment the core names, and the message box a
// modal <dialog>; the runtime's rules all live in GameHost, and the page hands every
// pointer press, key and wake to it through the entry points (entry_points.h).
#pragma once

#include <optional>

#include "clock.h"
#include "runtime/core/changed_controls.h"
#include "runtime/core/game_host.h"

namespace rt::web {

class WebHost final : public GameHost {
public:
    explicit WebHost(Random& random) : GameHost(random) {}

    // Brings the elements of the controls that changed up to date, and the page's focus
    // with the window's.
    void Present() override;
    // The page's device pixel ratio has changed: every element is laid out again on the
    // new device pixel grid.
    void RatioChanged(double ratio);
    // The ratio that the elements are laid out for, and presses read at.
    double ratio() const { return ratio_; }

private:
    void BuildWindow() override;
    void ShowWindow() override;
    std::int64_t Now() const override { return web::Now(); }
    void WakeAt(std::optional<std::int64_t> due) override { web::WakeAt(due); }
    void RunMessageBox(std::string_view text) override;
    void CloseMessageBox() override;
    void ShowFatal(std::string_view what) override;

    double ratio_ = 1;
    std::optional<ChangedControls> changed_;
};

}  // namespace rt::web
