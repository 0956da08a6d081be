#include "runtime/win32/key_translation.h"

#include <windows.h>

#include "runtime/core/key_codes.h"

namespace rt::win32 {

namespace {

// The named keys by their virtual keys, the left and right ones of a pair as the pair.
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

int NamedKey(unsigned virtual_key) {
    if (virtual_key >= VK_F1 && virtual_key < VK_F1 + kFunctionKeys)
        return kKeyF1 + static_cast<int>(virtual_key - VK_F1);
    for (const auto& named : kNamedKeys) {
        if (named.vk == virtual_key)
            return named.code;
    }
    return 0;
}

}  // namespace

KeyFacts KeyFactsOf(unsigned virtual_key, unsigned scan_code, wchar_t typed) {
    return {.named = NamedKey(virtual_key),
            .typed = typed,
            .typed_is_letter = typed != 0 && IsCharAlphaW(typed),
            .place_letter = UsLetterAt(scan_code)};
}

wchar_t TypedOn(unsigned virtual_key) {
    // The low word is the character; the high bit marks a dead key, whose character
    // (an accent) is no letter either.
    return static_cast<wchar_t>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_CHAR) & 0xFFFF);
}

int ShiftState() {
    const auto down = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };
    return (down(VK_SHIFT) ? kShiftBit : 0) | (down(VK_CONTROL) ? kCtrlBit : 0) |
           (down(VK_MENU) ? kAltBit : 0);
}

}  // namespace rt::win32
