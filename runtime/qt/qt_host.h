// The Qt host: the GameHost in one real window. It puts together the window (frame,
// title bar, normal state, close), a view for each control, the Qt clock, the input
// translation and the message box; the runtime's rules all live in GameHost.
#pragma once

#include <QApplication>
#include <memory>

#include "application_start.h"
#include "control_views.h"
#include "desktop_session.h"
#include "form_window.h"
#include "painting_threads.h"
#include "program_end.h"
#include "qt_clock.h"
#include "runtime/core/game_host.h"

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
    const QtClock& clock() const { return *clock_; }
    // The message box while one is up, else null.
    MessageBox* message_box() const { return message_box_; }

    // Brings every view up to date with its control, and the focus with the model's.
    void Present() override;

private:
    void BuildWindow() override;
    void ShowWindow() override;
    void ArmTimer(const Control& timer) override { clock_->Arm(timer); }
    void DisarmTimer(const Control& timer) override { clock_->Disarm(timer); }
    void RunMessageBox(std::string_view text) override;
    void EndMessageBox() override;
    void ShowFatal(std::string_view what) override;

    std::unique_ptr<FormWindow> window_;
    std::unique_ptr<ControlViews> views_;
    std::unique_ptr<QtClock> clock_;
    InputTranslator* input_ = nullptr;  // owned by the window
    MessageBox* message_box_ = nullptr;
};

// Runs a program: a QApplication that sees no command line, one window, its event loop.
// On Wayland the program ends once its window has closed and its objects are gone,
// without Qt's own teardown (see program_end.h); elsewhere Qt's teardown runs.
template <typename G>
int RunProgram(char* program_path) {
    // The command line is ignored, Qt's own options included.
    int argc = 1;
    char* argv[] = {program_path, nullptr};
    PrepareForDesktop();
    LimitPaintingThreads();
    const std::unique_ptr<QApplication> app = StartApplication(argc, argv);
    int status = 1;
    {
        TimeSeededRandom random;
        QtHost host(random);
        host.Open<G>();
        if (!host.stopped()) {
            status = QApplication::exec();
            if (host.stopped())
                status = 1;
        }
    }
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        EndProgram(status);
    return status;
}

}  // namespace rt::qt
