// The Qt host: one real window with a view for each control, precise timers, and the
// message box. Native input goes to the runtime's input step, which decides what it does.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <memory>
#include <vector>

#include "desktop_session.h"
#include "painting_threads.h"
#include "runtime/core/game_host.h"

namespace rt::qt {

class ControlView;
class FormSurface;
class MessageBox;

class QtHost : public QObject, public GameHost {
    Q_OBJECT
public:
    explicit QtHost(Random& random);
    ~QtHost() override;

    // The game window, and its client area: the same widget where the window system draws
    // the title bar, else the part below the program's own title bar.
    QWidget* form() const;
    QWidget* client() const;
    QWidget* view(std::string_view name) const;
    // The message box while one is up, else null.
    MessageBox* message_box() const { return message_box_; }
    // True once an error has stopped the game.
    bool failed() { return has_game() && dispatcher().stopped(); }

    // Brings every view up to date with its control, and the focus with the model's.
    void SyncViews();

    void ShowMessage(std::string_view text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow() override;
    void ShowWindow() override;
    void Fatal(const std::exception& error) override;
    void TimerStarted(const Control& timer) override;
    void TimerStopped(const Control& timer) override;

    bool Translate(QEvent* event);
    void KeepNormalState();
    void SyncFocus();
    void StopTimers();
    // The window is being closed: nothing more reaches the game, and the program ends.
    void Close();

    std::unique_ptr<QWidget> form_;      // the top-level window
    FormSurface* client_ = nullptr;      // its client area: the form itself, or below a title bar
    std::vector<ControlView*> views_;    // by control id; null for timers
    std::vector<QTimer*> timers_;        // by control id; null for the rest
    std::vector<std::uint64_t> synced_;  // the revision each view last showed
    MessageBox* message_box_ = nullptr;
};

// Runs a program: a QApplication that sees no command line, one window, its event loop.
template <typename G>
int RunProgram(char* program_path) {
    // The command line is ignored, Qt's own options included.
    int argc = 1;
    char* argv[] = {program_path, nullptr};
    PrepareForDesktop();
    LimitPaintingThreads();
    QApplication app(argc, argv);
    TimeSeededRandom random;
    QtHost host(random);
    host.Open<G>();
    if (host.failed())
        return 1;
    const int status = QApplication::exec();
    return host.failed() ? 1 : status;
}

}  // namespace rt::qt
