/*
 * Turns the game window's mouse, key and other input events into calls of GameHost. The
 * constructor installs the filter on the frame's QWindow; eventFilter passes that window's events
 * to Translate, which makes the host call and turns its answer into whether the widgets still see
 * the event. Mouse positions go from the frame's coordinates to the client area's, then to twips.
 */
#include "input_translator.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "runtime/qt/base/units.h"
#include "runtime/qt/key_translation.h"

namespace rt::qt {

InputTranslator::InputTranslator(GameHost& host, QWidget* frame, QWidget* client,
                                 std::function<void()> dropped_press)
    : QObject(frame),
      host_(host),
      frame_(frame),
      client_(client),
      dropped_press_(std::move(dropped_press)) {
    // The frame has a windowHandle only once its native window exists, so it must be created or
    // shown before this object is made.
    frame->windowHandle()->installEventFilter(this);
}

bool InputTranslator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame_->windowHandle() && Translate(event))
        return true;
    return QObject::eventFilter(watched, event);
}

bool InputTranslator::Translate(QEvent* event) {
    InputResult result;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) {
                result = host_.OtherInput();
                break;
            }
            const QPointF at = client_->mapFrom(frame_, mouse->position());
            // A press at x = 10.3 becomes (10 + 0.5) * 15 = 157.5 twips.
            const float x = TwipsAt(at.x());
            const float y = TwipsAt(at.y());
            const bool release = event->type() == QEvent::MouseButtonRelease;
            if (!client_->rect().contains(at.toPoint())) {
                // The program's own title bar: a window matter. A press that ends there
                // still ends, with no click.
                if (release)
                    host_.Release(x, y);
                return false;
            }
            // The second press of a double click is a press like the first.
            result = release ? host_.Release(x, y) : host_.Press(x, y);
            break;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            result = host_.Key(KeyCode(*key), ShiftState(*key), key->isAutoRepeat());
            break;
        }
        // The host learns only that some input came, not which key or how far the wheel turned.
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            result = host_.OtherInput();
            break;
        default:
            return false;
    }
    if (result == InputResult::Dropped) {
        // The second press of a double click arrives as MouseButtonDblClick, so it does not call
        // dropped_press_ again; dropped keys and releases are just hidden from the widgets.
        if (event->type() == QEvent::MouseButtonPress)
            dropped_press_();
        return true;
    }
    return result == InputResult::Taken;
}

}  // namespace rt::qt
