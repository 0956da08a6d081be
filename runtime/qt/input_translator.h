// Native input to the runtime's input step. A filter on the game window's QWindow sees
// each press, release and key (and each auto-repeat) before any widget does, exactly
// once, and turns it into one call of the GameHost, which decides what it does; the
// answer only says whether the widget under it may see the event too.
#pragma once

#include <QObject>
#include <functional>

#include "runtime/core/game_host.h"

class QWidget;

namespace rt::qt {

class InputTranslator : public QObject {
    Q_OBJECT
public:
    // `frame` is the top-level window, `client` its client area. `dropped_press` is
    // called for a press that the game may not take, as while a message is up.
    InputTranslator(GameHost& host, QWidget* frame, QWidget* client,
                    std::function<void()> dropped_press);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Returns true when the widgets must not see the event.
    bool Translate(QEvent* event);

    GameHost& host_;
    QWidget* frame_;
    QWidget* client_;
    std::function<void()> dropped_press_;
};

}  // namespace rt::qt
