// The Qt host: the GameHost in one real window. It puts together the window (frame,
// title bar, normal state, close), a view for each control, the Qt clock, the input
// translation and the message box; the runtime's rules all live in GameHost.
#pragma once

#include <memory>

#include "runtime/core/game_host.h"
#include "runtime/qt/clock.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/views/form_views.h"

namespace rt::qt {

class InputTranslator;
class MessageBox;

class QtHost : public GameHost {
public:
    explicit QtHost(Random& random);
    ~QtHost() override;

    // The game window, and its client area (see FormWindow).
    QWidget* form() const { return window_->frame(); }
    QWidget* client() const { return window_->client(); }
    QWidget* view(std::string_view name) const;
    const Clock& clock() const { return clock_; }
    // The message box while one is up, else null.
    MessageBox* message_box() const { return message_box_; }

    // Brings every view up to date with its control, and the focus with the model's.
    void Present() override;

private:
    void BuildWindow() override;
    void ShowWindow() override;
    std::int64_t Now() const override { return clock_.Now(); }
    void WakeAt(std::optional<std::int64_t> due) override { clock_.WakeAt(due); }
    void RunMessageBox(std::string_view text) override;
    void CloseMessageBox() override;
    void RecallMessageBox() override;
    void ShowFatal(std::string_view what) override;

    Clock clock_{[this] { Woke(); }};
    std::unique_ptr<FormWindow> window_;
    std::unique_ptr<FormViews> views_;
    InputTranslator* input_ = nullptr;  // owned by the window
    MessageBox* message_box_ = nullptr;
};

}  // namespace rt::qt
