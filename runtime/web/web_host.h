// The web host: the GameHost in a browser page. Each control is an HTML element of its
// kind, each timer a schedule of the page's, and the message box a modal <dialog>; the
// runtime's rules all live in GameHost, and the page hands every pointer press, key and
// tick to it through the entry points (entry_points.h).
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/game_host.h"

namespace rt::web {

class WebHost final : public GameHost {
public:
    explicit WebHost(Random& random) : GameHost(random) {}

    // Brings every element up to date with its control, and the page's focus with the
    // window's.
    void Present() override;

private:
    void BuildWindow() override;
    void ShowWindow() override;
    void ArmTimer(const Control& timer) override;
    void DisarmTimer(const Control& timer) override;
    void RunMessageBox(std::string_view text) override;
    void EndMessageBox() override;
    void ShowFatal(std::string_view what) override;

    std::vector<std::uint64_t> shown_revision_;  // by control id
};

}  // namespace rt::web
