#include "runtime/win32/input.h"

#include <windowsx.h>

#include "runtime/core/key_codes.h"
#include "runtime/core/units.h"
#include "runtime/win32/base/dpi_scale.h"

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
            .place = UsKeyAt(scan_code)};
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

bool InputTranslator::Filter(MSG& msg) {
    if (!form_ || !IsWindow(form_) || (msg.hwnd != form_ && !IsChild(form_, msg.hwnd)))
        return false;
    switch (msg.message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
            return OnMouse(msg);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return OnKey(msg);
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
        case WM_MBUTTONUP:
        case WM_XBUTTONDOWN:
        case WM_XBUTTONDBLCLK:
        case WM_XBUTTONUP:
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL:
        case WM_KEYUP:
        case WM_CHAR:
            if (host_.OtherInput() == InputResult::Dropped)
                return true;
            return Dispatch(msg);
        default:
            return false;
    }
}

bool InputTranslator::OnMouse(MSG& msg) {
    // The point in the form's client area, whichever control's window took it.
    POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    MapWindowPoints(msg.hwnd, form_, &at, 1);
    const double scale = ScaleAt(dpi_());
    const float x = TwipsAt(at.x, scale);
    const float y = TwipsAt(at.y, scale);
    const bool release = msg.message == WM_LBUTTONUP;
    // The second press of a double click is a press like the first.
    const InputResult result = release ? host_.Release(x, y) : host_.Press(x, y);
    if (result == InputResult::Dropped) {
        if (!release)
            dropped_press_();
        // A control that holds the mouse from a press before the box still lets go.
        if (release && GetCapture() == msg.hwnd)
            return Dispatch(msg);
        return true;
    }
    if (result == InputResult::Taken)
        return true;
    return Dispatch(msg);
}

bool InputTranslator::OnKey(MSG& msg) {
    const auto virtual_key = static_cast<unsigned>(msg.wParam);
    const auto scan_code = static_cast<unsigned>((msg.lParam >> 16) & 0xFF);
    const bool repeat = (msg.lParam & (1 << 30)) != 0;
    const int code = KeyCodeOf(KeyFactsOf(virtual_key, scan_code, TypedOn(virtual_key)));
    const InputResult result =
        code != 0 ? host_.Key(code, ShiftState(), repeat) : host_.OtherInput();
    // The system's keys (Alt+F4, Alt+Space, F10) stay the system's, also under a box,
    // so that the window can always be closed.
    if (msg.message == WM_SYSKEYDOWN)
        return Dispatch(msg);
    if (result != InputResult::Passed)
        return true;
    return Dispatch(msg);
}

bool InputTranslator::Dispatch(MSG& msg) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    dispatched_();
    return true;
}

}  // namespace rt::win32
