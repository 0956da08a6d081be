// The system's own controls for the windowed controls of a window (BUTTON, EDIT and a
// picture box class of the host's own), and what the window's surface must repaint when
// a drawn control (a label or a shape) changes. The model is the truth: Sync brings
// every view up to date with its control.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fonts.h"
#include "picture.h"
#include "runtime/core/window.h"

namespace rt::win32 {

class ControlViews {
public:
    // `prepared` holds pictures already on their way (see Picture::DecodeInBackground).
    ControlViews(const Window& window, HWND form, unsigned dpi,
                 std::vector<std::unique_ptr<Picture>> prepared = {});
    ~ControlViews();
    ControlViews(const ControlViews&) = delete;
    ControlViews& operator=(const ControlViews&) = delete;

    // The control's window, or null for drawn controls and timers.
    HWND hwnd(int id) const;
    // The id of a control's window, or kFormId.
    int IdOf(HWND control) const;

    // Brings every view up to date and puts the keyboard focus where the runtime has it.
    void Sync(const Window& window, int focus);
    // Places and fonts anew, at the window's new dpi.
    void Relayout(const Window& window, unsigned dpi);

    HBRUSH Colours(HWND control, HDC dc) const;
    // The rectangle of a control in the form's client area, in device pixels.
    RECT Place(const Control& control) const;

    unsigned dpi() const { return dpi_; }
    FontCache& fonts() { return fonts_; }
    // The picture of that name, made on first use.
    Picture& picture(std::string_view name);

private:
    struct View {
        const ControlSpec* spec = nullptr;
        HWND hwnd = nullptr;
        std::string caption;  // last shown
        RECT drawn{};         // drawn controls: the rectangle last painted
        bool drawn_visible = false;
        std::uint64_t revision = 0;
    };
    void Create(const Control& control);
    // The window at the control's place, with its font; SetFont the font alone.
    void PlaceWindow(const Control& control, View& view);
    void SetFont(const Control& control, View& view);

    HWND form_;
    unsigned dpi_;
    FontCache fonts_;
    std::vector<View> views_;  // by control id
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
};

}  // namespace rt::win32
