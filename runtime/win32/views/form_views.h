// The views of a window's controls: the system's own controls for the windowed ones
// (BUTTON, EDIT and the picture box class of picture_box.h), and for a drawn control (a
// label or a shape) the part of the window's surface that must be painted again when it
// changes. The model is the truth: Sync brings every view up to date with its control.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/changed_controls.h"
#include "runtime/core/window.h"
#include "runtime/win32/base/fonts.h"
#include "runtime/win32/views/picture.h"

namespace rt::win32 {

class FormViews {
public:
    // `prepared` holds pictures already on their way (see Picture::DecodeInBackground).
    FormViews(const Window& window, HWND form, unsigned dpi,
              std::vector<std::unique_ptr<Picture>> prepared = {});
    ~FormViews();
    FormViews(const FormViews&) = delete;
    FormViews& operator=(const FormViews&) = delete;

    // The control's window, or null for drawn controls and timers.
    HWND hwnd(int id) const;
    // The id of a control's window, or kFormId.
    int IdOf(HWND control) const;

    // Shows each control that changed since the last Sync and puts the keyboard focus
    // where the runtime has it.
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
    };
    void Create(const Control& control);
    void Show(const Control& control);
    // The window at the control's place, with its font; SetFont the font alone.
    void PlaceWindow(const Control& control, View& view);
    void SetFont(const Control& control, View& view);
    View& view(const Control& control) { return views_[static_cast<std::size_t>(control.id())]; }

    HWND form_;
    unsigned dpi_;
    FontCache fonts_;
    std::vector<View> views_;  // by control id
    ChangedControls changed_;
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
};

}  // namespace rt::win32
