#include "key_translation.h"

#include <windows.h>

#include <string_view>

#include "runtime/core/key_codes.h"

namespace rt::win32 {

namespace {

// The letter that each key of the three letter rows carries on a US keyboard, by its
// set-1 scan code, which is the same on every layout.
char UsLetterAt(unsigned scan_code) {
    static constexpr struct {
        unsigned first;
        std::string_view letters;
    } kRows[] = {{0x10, "QWERTYUIOP"}, {0x1E, "ASDFGHJKL"}, {0x2C, "ZXCVBNM"}};
    for (const auto& row : kRows) {
        if (scan_code >= row.first && scan_code < row.first + row.letters.size())
            return row.letters[scan_code - row.first];
    }
    return 0;
}

constexpr struct {
    unsigned vk;
    int code;
} kNamedKeys[] = {
    {VK_BACK, kKeyBackspace}, {VK_TAB, kKeyTab},          {VK_RETURN, kKeyEnter},
    {VK_SHIFT, kKeyShift},    {VK_LSHIFT, kKeyShift},     {VK_RSHIFT, kKeyShift},
    {VK_CONTROL, kKeyCtrl},   {VK_LCONTROL, kKeyCtrl},    {VK_RCONTROL, kKeyCtrl},
    {VK_MENU, kKeyAlt},       {VK_LMENU, kKeyAlt},        {VK_RMENU, kKeyAlt},
    {VK_PAUSE, kKeyPause},    {VK_CAPITAL, kKeyCapsLock}, {VK_ESCAPE, kKeyEscape},
    {VK_SPACE, kKeySpace},    {VK_PRIOR, kKeyPageUp},     {VK_NEXT, kKeyPageDown},
    {VK_END, kKeyEnd},        {VK_HOME, kKeyHome},        {VK_LEFT, kKeyLeft},
    {VK_UP, kKeyUp},          {VK_RIGHT, kKeyRight},      {VK_DOWN, kKeyDown},
    {VK_INSERT, kKeyInsert},  {VK_DELETE, kKeyDelete},
};

}  // namespace

int KeyCodeOf(unsigned virtual_key, unsigned scan_code, bool types_other_letter) {
    if (virtual_key >= 'A' && virtual_key <= 'Z')
        return LetterKey(static_cast<char>(virtual_key));
    if (virtual_key >= '0' && virtual_key <= '9')
        return DigitKey(static_cast<char>(virtual_key));
    if (virtual_key >= VK_F1 && virtual_key < VK_F1 + kFunctionKeys)
        return kKeyF1 + static_cast<int>(virtual_key - VK_F1);
    for (const auto& named : kNamedKeys) {
        if (named.vk == virtual_key)
            return named.code;
    }
    // A key of the letter rows that the layout gave no Latin virtual key.
    if (types_other_letter) {
        if (const char letter = UsLetterAt(scan_code))
            return LetterKey(letter);
    }
    return 0;
}

bool TypesOtherLetter(unsigned virtual_key) {
    // The character without dead-key state; Latin, its extensions and the IPA end
    // below Greek (U+0370).
    const auto typed = static_cast<wchar_t>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_CHAR) & 0xFFFF);
    return typed >= 0x0370 && IsCharAlphaW(typed);
}

int ShiftState() {
    const auto down = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };
    return (down(VK_SHIFT) ? kShiftBit : 0) | (down(VK_CONTROL) ? kCtrlBit : 0) |
           (down(VK_MENU) ? kAltBit : 0);
}

}  // namespace rt::win32
