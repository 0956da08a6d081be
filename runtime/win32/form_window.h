// The game window: a caption, the system menu and a close box, a thin fixed border, no
// minimise or maximise box, and a client area of the table's size in twips at the
// window's dpi. It tells its owner what only the window sees: painting, the close,
// a change of dpi, activation and the colours of its controls.
#pragma once

#include <windows.h>

#include "runtime/core/window.h"

namespace rt::win32 {

class FormEvents {
public:
    virtual ~FormEvents() = default;
    // Paints the window's own surface (background, labels, shapes) into `dc`.
    virtual void PaintSurface(HDC dc, const RECT& area) = 0;
    // The close box, Alt+F4 or the system menu's Close. The window goes after this.
    virtual void CloseRequested() = 0;
    // The window has moved to a monitor of another dpi and taken its new size.
    virtual void DpiChanged() = 0;
    // The window has become the active one: the keyboard focus belongs where the
    // runtime has it, or with the message box that is up.
    virtual void Activated() = 0;
    // The window itself has taken the keyboard focus.
    virtual void FocusTaken() = 0;
    // WM_CTLCOLOR* of a child control: sets the dc's colours and gives the brush.
    virtual HBRUSH ControlColours(HWND control, HDC dc) = 0;
    // The system runs a loop of its own (moving the window, its menu) and the program's
    // loop waits: the ticks that fall due meanwhile are taken here.
    virtual void OwnLoopTick() = 0;
};

class FormWindow {
public:
    FormWindow(const WindowSpec& spec, FormEvents& events);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND hwnd() const { return hwnd_; }
    unsigned dpi() const { return dpi_; }
    // Shows the window and paints it, then gives it its icons.
    void Show();

    static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    static constexpr DWORD kExStyle = 0;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
    void Paint();
    void FitToDpi();
    void SetIcons();

    const WindowSpec& spec_;
    FormEvents& events_;
    HWND hwnd_ = nullptr;
    unsigned dpi_ = 96;
    HICON big_icon_ = nullptr;
    HICON small_icon_ = nullptr;
};

}  // namespace rt::win32
