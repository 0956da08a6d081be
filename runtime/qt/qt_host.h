// The Qt host: one real window with a widget for each control, precise timers, and a
// modal message box that holds every event back while it is up.
#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/dispatcher.h"
#include "runtime/core/game.h"
#include "runtime/core/host.h"
#include "runtime/core/random.h"

namespace rt::qt {

class FormSurface;

class QtHost : public QObject, public Host, private TimerListener {
    Q_OBJECT
public:
    explicit QtHost(Random& random);
    ~QtHost() override;

    // Creates the game's window: widgets, designed timers, Load, then shows it.
    template <typename G>
    G& Open() {
        auto game = std::make_unique<G>(static_cast<Host&>(*this), random_);
        G& ref = *game;
        Attach(std::move(game));
        return ref;
    }

    QWidget* form() const;
    QWidget* view(std::string_view name) const;
    Dispatcher& dispatcher() { return *dispatcher_; }
    Window& window() { return game_->window(); }
    // True once an error has stopped the game.
    bool failed() const { return dispatcher_ && dispatcher_->stopped(); }

    void ShowMessage(std::string_view text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Attach(std::unique_ptr<Game> game);
    void BuildViews();
    QWidget* BuildView(Control& control);
    void Stack();
    void Sync();
    void SyncControl(Control& control);
    void Fail(const std::exception& error);
    void TimerStarted(const Control& timer) override;
    void TimerStopped(const Control& timer) override;

    Random& random_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<FormSurface> form_;
    std::vector<QWidget*> views_;        // by control id; null for timers
    std::vector<QTimer*> timers_;        // by control id; null for the rest
    std::vector<std::uint64_t> synced_;  // the revision each view last showed
};

// Runs a program: a QApplication that sees no command line, one window, its event loop.
template <typename G>
int RunProgram(char* program_path) {
    // The command line is ignored, Qt's own options included.
    int argc = 1;
    char* argv[] = {program_path, nullptr};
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
