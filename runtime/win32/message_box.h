// The message box of the runtime's ShowMessage: a window of the program's own with the
// text, one OK button and the program's title, owned by the game window and centred
// over it. A plain MessageBoxW would be centred on the screen, would cut a long title
// to "...", and would disable its owner, which keeps a window manager from closing the
// game window while it is up; here the owner stays enabled and the runtime blocks its
// input instead, so the player can always close it.
//
// The class is MessageBoxWindow and not MessageBox, as the Qt host's is: windows.h
// defines MessageBox as a macro for MessageBoxW, which would rename the class wherever
// windows.h comes before it.
#pragma once

#include <windows.h>

#include <string>

namespace rt::win32 {

class MessageBoxWindow {
public:
    MessageBoxWindow(HWND owner, const std::wstring& title, const std::wstring& text, unsigned dpi);
    ~MessageBoxWindow();
    MessageBoxWindow(const MessageBoxWindow&) = delete;
    MessageBoxWindow& operator=(const MessageBoxWindow&) = delete;

    HWND hwnd() const { return hwnd_; }
    bool closed() const { return hwnd_ == nullptr; }
    void Close();
    // Brings the box back to the front as the active window, with the keyboard focus on
    // its OK: for a press on its owner that it blocks, and when its owner has been
    // activated under it. Also where it had been minimised.
    void Recall();
    // The box's own keys (Enter, Escape, Space on the button); true when taken.
    bool Filter(MSG& msg);

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

    HWND hwnd_ = nullptr;
    HWND ok_ = nullptr;
    HFONT text_font_ = nullptr;
    HFONT button_font_ = nullptr;
};

}  // namespace rt::win32
