/*
 * Each box keeps a heap-allocated Shown in its window's user data: ShowInPictureBox stores it,
 * PictureProc looks it up on every message and frees it when the window goes.
 */
#include "runtime/win32/views/picture_box.h"

#include "runtime/win32/base/colours.h"
#include "runtime/win32/base/window_class.h"

namespace rt::win32 {

namespace {

constexpr wchar_t kPictureClass[] = L"GamePicture";

// What a box paints, owned by its window.
struct Shown {
    Picture* picture;
    Colour back;
    const unsigned* dpi;
};

LRESULT CALLBACK PictureProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* shown = reinterpret_cast<Shown*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
        // Claims the erase as done, since WM_PAINT fills the whole client area itself; erasing
        // first could flicker.
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            // Null until ShowInPictureBox has run; BeginPaint and EndPaint still validate the
            // window, or WM_PAINT would keep coming.
            if (shown) {
                RECT client;
                GetClientRect(hwnd, &client);
                FillRect(dc, &client, ColourBrush(shown->back));
                shown->picture->Draw(dc, 0, 0, *shown->dpi);
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_NCDESTROY:
            delete shown;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

const wchar_t* PictureBoxClass() {
    // The static's initialiser runs once, so later calls only return the name.
    static const bool registered = RegisterWindowClass(kPictureClass, PictureProc);
    (void)registered;
    return kPictureClass;
}

void ShowInPictureBox(HWND box, Picture& picture, const Colour& back, const unsigned& dpi) {
    // The colour is copied, but the picture is kept by address and must outlive the box's last
    // paint.
    SetWindowLongPtrW(box, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(new Shown{&picture, back, &dpi}));
}

}  // namespace rt::win32
