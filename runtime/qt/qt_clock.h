// The Qt host's clock: one precise QTimer for each timer control, which says when its
// tick is due. What a tick does, and when it is held or dropped, the GameHost decides.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "runtime/core/window.h"

namespace rt::qt {

class QtClock : public QObject {
    Q_OBJECT
public:
    // `due` is called with the timer control's id each time its tick falls due.
    QtClock(const Window& window, std::function<void(int)> due);

    void Arm(const Control& timer);
    void Disarm(const Control& timer);
    // The QTimer behind a timer control, for tests that watch it.
    QTimer* timer(int id) const { return timers_.at(static_cast<std::size_t>(id)); }

private:
    std::vector<QTimer*> timers_;  // by control id; null for the other controls
};

}  // namespace rt::qt
