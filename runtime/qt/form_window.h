// The game's top-level window: its frame (with the program's own title bar where the
// compositor leaves title bars to the client), caption, icon and fixed size; it stays in
// its normal state whatever the window system asks, and it reports the player's close.
// The icon follows the first frame (see eventFilter).
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>

#include "runtime/core/window.h"

namespace rt::qt {

class FormSurface;
class TitleBar;

class FormWindow : public QObject {
    Q_OBJECT
public:
    // `closed` is called when the window closes, from its title bar, the window system
    // or the program, before the window goes; on Wayland the window may go a moment
    // later, once Qt is done with its last frame (window_system/last_frame.h).
    FormWindow(const WindowSpec& spec, std::function<void()> closed);
    ~FormWindow() override;

    // The top-level widget, and its client area: the same widget where the window
    // system draws the title bar, else the part below the program's own title bar.
    QWidget* frame() const { return frame_.get(); }
    QWidget* client() const;

    void Show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the window and the program every size of the icon, once.
    void QueueIcon();
    void GiveIcon();

    std::unique_ptr<QWidget> frame_;
    FormSurface* client_ = nullptr;
    TitleBar* title_bar_ = nullptr;  // where the program draws its own
    std::function<void()> closed_;
    bool icon_queued_ = false;
};

}  // namespace rt::qt
