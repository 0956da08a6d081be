#include "runtime/qt/input.h"

#include <QChar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "runtime/core/key_codes.h"
#include "runtime/core/units.h"

namespace rt::qt {

namespace {

// An XKB keycode is the key's evdev code + 8; the evdev code is its set-1 scan code.
constexpr quint32 kXkbKeycodeOffset = 8;

// Qt's keys that have a code of their own, and that code.
constexpr struct {
    int qt_key;
    int code;
} kNamedKeys[] = {
    {Qt::Key_Backspace, kKeyBackspace},
    {Qt::Key_Tab, kKeyTab},
    {Qt::Key_Backtab, kKeyTab},
    {Qt::Key_Return, kKeyEnter},
    {Qt::Key_Enter, kKeyEnter},
    {Qt::Key_Shift, kKeyShift},
    {Qt::Key_Control, kKeyCtrl},
    {Qt::Key_Alt, kKeyAlt},
    {Qt::Key_Pause, kKeyPause},
    {Qt::Key_CapsLock, kKeyCapsLock},
    {Qt::Key_Escape, kKeyEscape},
    {Qt::Key_Space, kKeySpace},
    {Qt::Key_PageUp, kKeyPageUp},
    {Qt::Key_PageDown, kKeyPageDown},
    {Qt::Key_End, kKeyEnd},
    {Qt::Key_Home, kKeyHome},
    {Qt::Key_Left, kKeyLeft},
    {Qt::Key_Up, kKeyUp},
    {Qt::Key_Right, kKeyRight},
    {Qt::Key_Down, kKeyDown},
    {Qt::Key_Insert, kKeyInsert},
    {Qt::Key_Delete, kKeyDelete},
};

int NamedCode(int key) {
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys)
        return kKeyF1 + (key - Qt::Key_F1);
    for (const auto& named : kNamedKeys) {
        if (named.qt_key == key)
            return named.code;
    }
    return 0;
}

}  // namespace

InputTranslator::InputTranslator(GameHost& host, QWidget* frame, QWidget* client)
    : QObject(frame), host_(host), frame_(frame), client_(client) {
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
            // Qt lays the window out in logical pixels and leaves the device's to itself.
            const QPointF at = client_->mapFrom(frame_, mouse->position());
            const float x = TwipsAt(at.x(), 1);
            const float y = TwipsAt(at.y(), 1);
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
        // A press on the window under a box is the player turning to the window.
        if (event->type() == QEvent::MouseButtonPress)
            host_.WindowActivated();
        return true;
    }
    return result == InputResult::Taken;
}

KeyFacts KeyFactsOf(int key, quint32 scan_code) {
    KeyFacts facts;
    facts.named = NamedCode(key);
    // Qt's keys below its named ones are Unicode: the capital for a letter.
    if (facts.named == 0 && key > 0 && key <= 0xffff) {
        facts.typed = static_cast<char32_t>(key);
        facts.typed_is_letter = QChar(static_cast<char16_t>(key)).isLetter();
    }
    if (scan_code > kXkbKeycodeOffset)
        facts.place = UsKeyAt(scan_code - kXkbKeycodeOffset);
    return facts;
}

int KeyCode(const QKeyEvent& event) {
    return KeyCodeOf(KeyFactsOf(event.key(), event.nativeScanCode()));
}

int ShiftState(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    return (m & Qt::ShiftModifier ? kShiftBit : 0) | (m & Qt::ControlModifier ? kCtrlBit : 0) |
           (m & Qt::AltModifier ? kAltBit : 0);
}

}  // namespace rt::qt
