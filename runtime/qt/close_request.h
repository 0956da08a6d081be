// Notices the window manager's request to close a window while an application-modal
// box blocks it. Qt drops close requests for a blocked window, so without this a
// player who closes the game window during the game-over box would see nothing happen.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace rt::qt {

// Installed for as long as it lives. Calls `on_close` when the window manager asks to
// close `window`; does nothing on platforms other than X11.
class CloseRequestWatch : public QAbstractNativeEventFilter {
public:
    CloseRequestWatch(const QWidget& window, std::function<void()> on_close);
    ~CloseRequestWatch() override;
    CloseRequestWatch(const CloseRequestWatch&) = delete;
    CloseRequestWatch& operator=(const CloseRequestWatch&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    std::uint32_t window_ = 0;
    std::uint32_t protocols_atom_ = 0;
    std::uint32_t delete_atom_ = 0;
    std::function<void()> on_close_;
};

}  // namespace rt::qt
