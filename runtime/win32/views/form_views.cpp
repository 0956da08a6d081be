/*
 * Keeps one view for each control of a window model: a child window, or for a label or shape the
 * rectangle it takes up on the form. The constructor makes them all in id order; after that Sync
 * carries model changes to the views and Relayout does the same for a new dpi. A null window
 * handle is what tells a drawn control or timer from a windowed one throughout. The specs are
 * pointed at rather than copied, so the model must outlive this object.
 */
#include "runtime/win32/views/form_views.h"

#include "runtime/core/units.h"
#include "runtime/win32/base/colours.h"
#include "runtime/win32/base/dpi_scale.h"
#include "runtime/win32/base/text.h"
#include "runtime/win32/views/accessible_name.h"
#include "runtime/win32/views/picture_box.h"

namespace rt::win32 {

namespace {

// Child windows are numbered from here: control 3 gets 103, and IdOf takes the 100 off again.
constexpr int kFirstChildId = 100;

bool IsDrawn(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Shape;
}

}  // namespace

FormViews::FormViews(const Window& window, HWND form, unsigned dpi,
                     std::vector<std::unique_ptr<Picture>> prepared)
    : form_(form), dpi_(dpi), changed_(window) {
    for (auto& picture : prepared) {
        // Copied out first, because name() refers to a string inside the picture that is being
        // moved.
        std::string name = picture->name();
        pictures_.emplace(std::move(name), std::move(picture));
    }
    // Sized in full before the first Create, which keeps a reference to its element and looks at
    // the elements of lower ids. The ids must therefore run from 0 to one less than the count.
    views_.resize(window.controls().size());
    for (const Control& c : window.controls()) {
        Create(c);
        if (c.kind() == ControlKind::TextBox)
            NameByLabel(view(c).hwnd, window, c.id());
    }
}

FormViews::~FormViews() = default;

// Looked up by string_view without making a string. The map holds pointers, so a returned
// reference stays good as more pictures are added.
Picture& FormViews::picture(std::string_view name) {
    auto found = pictures_.find(name);
    if (found == pictures_.end())
        found = pictures_.emplace(std::string(name), std::make_unique<Picture>(name)).first;
    return *found->second;
}

void FormViews::Create(const Control& c) {
    const ControlSpec& spec = c.spec();
    View& made = view(c);
    made.spec = &spec;
    changed_.MarkShown(c);
    const wchar_t* window_class = nullptr;
    // The window starts out as visible as its control, so no separate show is needed.
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (c.Visible() ? WS_VISIBLE : 0) |
                  (spec.tab_stop && spec.tab_index >= 0 ? WS_TABSTOP : 0);
    DWORD ex_style = 0;
    switch (c.kind()) {
        case ControlKind::OptionButton: {
            window_class = L"BUTTON";
            style |= BS_AUTORADIOBUTTON;
            // The first option button opens the window's one group.
            bool first = true;
            // Only lower ids can have a window yet. The low four bits of a button's style are its
            // type; the push buttons and edits made here have 0 there, so they are not taken for
            // option buttons.
            for (int id = 0; id < c.id(); ++id) {
                if (views_[static_cast<std::size_t>(id)].hwnd &&
                    (GetWindowLongW(views_[static_cast<std::size_t>(id)].hwnd, GWL_STYLE) & 0xF) ==
                        BS_AUTORADIOBUTTON)
                    first = false;
            }
            if (first)
                style |= WS_GROUP;
            break;
        }
        case ControlKind::CommandButton:
            window_class = L"BUTTON";
            style |= BS_PUSHBUTTON;
            break;
        case ControlKind::TextBox:
            window_class = L"EDIT";
            style |= ES_LEFT | ES_AUTOHSCROLL | (spec.read_only ? ES_READONLY : 0);
            ex_style |= WS_EX_CLIENTEDGE;
            break;
        case ControlKind::PictureBox:
            window_class = PictureBoxClass();
            break;
        default:
            // Drawn on the window's surface, or a timer.
            made.drawn = Place(c);
            made.drawn_visible = c.Visible();
            return;
    }
    made.caption = c.Caption();
    const std::wstring caption = Wide(made.caption);
    // Made at its place; a new child window lies behind its siblings, so that the
    // controls, created in order, lie each behind the ones before it: the first created
    // lies in front.
    const RECT r = Place(c);
    made.hwnd =
        CreateWindowExW(ex_style, window_class, caption.c_str(), style, r.left, r.top,
                        r.right - r.left, r.bottom - r.top, form_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstChildId + c.id())),
                        GetModuleHandleW(nullptr), nullptr);
    if (c.kind() == ControlKind::PictureBox)
        ShowInPictureBox(made.hwnd, picture(spec.picture), spec.back, dpi_);
    // A new option button is unchecked.
    if (c.kind() == ControlKind::OptionButton && c.Value())
        SendMessageW(made.hwnd, BM_SETCHECK, BST_CHECKED, 0);
    SetFont(c, made);
}

// Width is the difference of two converted edges, so two controls equally wide in the model may
// differ by a pixel on screen.
RECT FormViews::Place(const Control& c) const {
    const double scale = ScaleAt(dpi_);
    // Both edges placed, so that controls that meet in twips meet in pixels.
    return {DevicePixels(c.Left(), scale), DevicePixels(c.Top(), scale),
            DevicePixels(c.Left() + c.Width(), scale), DevicePixels(c.Top() + c.Height(), scale)};
}

void FormViews::PlaceWindow(const Control& c, View& shown) {
    const RECT r = Place(c);
    SetWindowPos(shown.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetFont(c, shown);
}

// The control only borrows the font, which stays with fonts_. FALSE asks for no repaint; Relayout
// invalidates the window itself.
void FormViews::SetFont(const Control& c, View& shown) {
    SendMessageW(shown.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.For(c.spec().font, dpi_)),
                 FALSE);
}

// Ids out of range give null, which IdOf relies on for numbers that are not its own.
HWND FormViews::hwnd(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= views_.size())
        return nullptr;
    return views_[static_cast<std::size_t>(id)].hwnd;
}

// The number alone is not trusted: a child of the form numbered 50 gives -50, has no view, and so
// counts as the form. Only a window that its view also holds gets an id.
int FormViews::IdOf(HWND control) const {
    if (!control || GetParent(control) != form_)
        return kFormId;
    const int id = GetDlgCtrlID(control) - kFirstChildId;
    return hwnd(id) == control ? id : kFormId;
}

void FormViews::Sync(const Window& window, int focus) {
    // The check marks whatever changed: a button's own handling of a click may have set
    // one without the model's changing.
    for (const Control& c : window.controls()) {
        HWND button = view(c).hwnd;
        if (button && c.kind() == ControlKind::OptionButton) {
            const WPARAM check = c.Value() ? BST_CHECKED : BST_UNCHECKED;
            // Sent only on a difference, so that a button already right is not set again.
            if (static_cast<WPARAM>(SendMessageW(button, BM_GETCHECK, 0, 0)) != check)
                SendMessageW(button, BM_SETCHECK, check, 0);
        }
    }
    changed_.ForEachChanged(window, [this](const Control& c) { Show(c); });
    // Focus comes after the changes are shown, so that a control just made visible can take it. It
    // moves only while the form is the active window, which keeps it from being pulled out of a
    // message box, and a target that already has it is left alone.
    HWND target = focus == kFormId ? form_ : hwnd(focus);
    if (target && GetActiveWindow() == form_ && GetFocus() != target)
        SetFocus(target);
}

void FormViews::Show(const Control& c) {
    View& shown = view(c);
    if (shown.hwnd) {
        if (shown.caption != c.Caption()) {
            // Recorded before the window is told: setting an edit's text notifies the form at
            // once, and a Sync entered from there would otherwise set it again.
            shown.caption = c.Caption();
            SetWindowTextW(shown.hwnd, Wide(shown.caption).c_str());
        }
        const RECT r = Place(c);
        // Only the position is followed here; the size is set by Create and PlaceWindow.
        SetWindowPos(shown.hwnd, nullptr, r.left, r.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if ((IsWindowVisible(shown.hwnd) != FALSE) != c.Visible())
            ShowWindow(shown.hwnd, c.Visible() ? SW_SHOWNA : SW_HIDE);
    } else if (IsDrawn(c.kind())) {
        // What the control covered before and what it covers now.
        if (shown.drawn_visible)
            InvalidateRect(form_, &shown.drawn, FALSE);
        shown.drawn = Place(c);
        shown.drawn_visible = c.Visible();
        if (shown.drawn_visible)
            InvalidateRect(form_, &shown.drawn, FALSE);
    }
}

void FormViews::Relayout(const Window& window, unsigned dpi) {
    // Set first, because Place and SetFont read it.
    dpi_ = dpi;
    for (const Control& c : window.controls()) {
        View& shown = view(c);
        if (shown.hwnd) {
            PlaceWindow(c, shown);
            InvalidateRect(shown.hwnd, nullptr, TRUE);
        } else if (IsDrawn(c.kind())) {
            // Only recorded, for the next Show to invalidate; the whole form is repainted below
            // anyway.
            shown.drawn = Place(c);
        }
    }
    InvalidateRect(form_, nullptr, FALSE);
}

// Sets the DC's text and background colours from the control's spec and returns the matching
// brush. For the form or a window that is not one of its controls the DC is left as it is and the
// system's button face brush is returned.
HBRUSH FormViews::Colours(HWND control, HDC dc) const {
    const int id = IdOf(control);
    if (id == kFormId)
        return GetSysColorBrush(COLOR_BTNFACE);
    const ControlSpec& spec = *views_[static_cast<std::size_t>(id)].spec;
    SetTextColor(dc, ColourRef(spec.fore));
    SetBkColor(dc, ColourRef(spec.back));
    return ColourBrush(spec.back);
}

}  // namespace rt::win32
