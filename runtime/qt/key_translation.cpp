#include "runtime/qt/key_translation.h"

#include <QChar>
#include <QKeyEvent>
#include <string_view>

#include "runtime/core/key_codes.h"

namespace rt::qt {

namespace {

// The letter that each key of the three letter rows carries on a US keyboard, by its XKB
// keycode (the evdev code + 8), which X11 and Wayland both report as the scan code.
char UsLetterAt(quint32 scan_code) {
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

int KeyCodeOf(int key, quint32 scan_code) {
    // Qt's codes for Latin letters and digits are already their ASCII capitals, so on any
    // layout that types a Latin letter the key gives that letter, whatever its place.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return LetterKey(static_cast<char>(key));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return DigitKey(static_cast<char>(key));
    // Where the layout types no Latin letter (Cyrillic, Greek, Arabic, Hebrew...), a
    // letter key gives the letter that its place carries on a US keyboard.
    if (IsNonLatinLetter(key)) {
        const char letter = UsLetterAt(scan_code);
        return letter ? LetterKey(letter) : 0;
    }
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys)
        return kKeyF1 + (key - Qt::Key_F1);
    for (const auto& named : kNamedKeys) {
        if (named.qt_key == key)
            return named.code;
    }
    return 0;
}

int KeyCode(const QKeyEvent& event) {
    return KeyCodeOf(event.key(), event.nativeScanCode());
}

int ShiftState(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    return (m & Qt::ShiftModifier ? kShiftBit : 0) | (m & Qt::ControlModifier ? kCtrlBit : 0) |
           (m & Qt::AltModifier ? kAltBit : 0);
}

}  // namespace rt::qt
