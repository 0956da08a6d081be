#include "key_codes.h"

#include <QChar>
#include <QKeyEvent>
#include <string_view>

namespace rt::qt {

namespace {

// The letter that each key of the three letter rows carries on a US keyboard, by its XKB
// keycode (the evdev code + 8), which X11 and Wayland both report as the scan code.
int UsLetterAt(quint32 scan_code) {
    static constexpr struct {
        quint32 first;
        const char* letters;
    } kRows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
    for (const auto& row : kRows) {
        const std::string_view letters(row.letters);
        if (scan_code >= row.first && scan_code < row.first + letters.size())
            return letters[scan_code - row.first];
    }
    return 0;
}

// A letter of another script than Latin: Qt gives such a key the code of its upper-case
// letter. Accented Latin letters (é, ğ) are not: they belong to Latin layouts, whose own
// letter keys give their letters, and a place's letter would then come twice.
bool IsNonLatinLetter(int key) {
    if (key <= 0x7f || key > 0xffff)
        return false;
    const QChar symbol(static_cast<char16_t>(key));
    return symbol.isLetter() && symbol.script() != QChar::Script_Latin;
}

}  // namespace

int KeyCodeOf(int key, quint32 scan_code) {
    // Qt's codes for Latin letters and digits are already their ASCII capitals, so on any
    // layout that types a Latin letter the key gives that letter, whatever its place.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return key;
    }
    // Where the layout types no Latin letter (Cyrillic, Greek, Arabic, Hebrew...), a
    // letter key gives the letter that its place carries on a US keyboard.
    if (IsNonLatinLetter(key))
        return UsLetterAt(scan_code);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            return 0;
    }
}

int KeyCode(const QKeyEvent& event) {
    return KeyCodeOf(event.key(), event.nativeScanCode());
}

int ShiftState(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace rt::qt
