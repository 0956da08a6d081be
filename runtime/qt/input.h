// Native input to the runtime's input step. A filter on the game window's QWindow sees
// each press, release and key (and each auto-repeat) before any widget does, exactly
// once, and turns it into one call of the GameHost, which decides what it does; the
// answer only says whether the widget under it may see the event too. Keys go by the
// core's key rule (key_rule.h), from what Qt tells of them.
#pragma once

#include <QObject>
#include <QtGlobal>

#include "runtime/core/game_host.h"
#include "runtime/core/key_rule.h"

class QKeyEvent;
class QWidget;

namespace rt::qt {

class InputTranslator : public QObject {
    Q_OBJECT
public:
    // `frame` is the top-level window, `client` its client area.
    InputTranslator(GameHost& host, QWidget* frame, QWidget* client);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Returns true when the widgets must not see the event.
    bool Translate(QEvent* event);

    GameHost& host_;
    QWidget* frame_;
    QWidget* client_;
};

// What Qt tells of a key, in the core's terms: Qt's key (the symbol the active layout
// gives it: a Latin letter's capital, another script's upper-case letter, or one of Qt's
// named keys) and the native scan code (the key's place: the XKB keycode, on X11 and
// Wayland alike).
KeyFacts KeyFactsOf(int key, quint32 scan_code);
// The key code of a key event, 0 for a key with none.
int KeyCode(const QKeyEvent& event);
// Shift 1, Ctrl 2, Alt 4.
int ShiftState(const QKeyEvent& event);

}  // namespace rt::qt
