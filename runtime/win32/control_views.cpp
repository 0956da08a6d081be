/*
 * Creates a child window for each windowed control of a form, keeps it in step with the control
 * model, and tracks the rectangles that labels and shapes cover on the form. views_ is indexed by
 * control id, and the child window's identifier is that id plus an offset, so handles and ids
 * translate both ways. The constructor stores the prepared pictures before it creates any control,
 * because picture boxes look theirs up by name. Later, Sync compares revisions to find what
 * changed, and Relayout recomputes places and fonts for a new dpi.
 */
#include "control_views.h"

#include "colours.h"
#include "text.h"
#include "units.h"
#include "window_class.h"

namespace rt::win32 {

namespace {

constexpr int kFirstChildId = 100;
constexpr wchar_t kPictureClass[] = L"GamePicture";

// What a picture box window paints: its background colour, then its picture at the
// top-left corner at its natural size, clipped to the box.
struct PictureBox {
    // Borrowed from pictures_ in ControlViews, which must outlive the last paint of the box.
    Picture* picture;
    Colour back;
    // Points at ControlViews::dpi_, so that a box paints at the new dpi after Relayout without
    // being told.
    const unsigned* dpi;
};

LRESULT CALLBACK PictureProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* box = reinterpret_cast<PictureBox*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
        case WM_ERASEBKGND:
            // Claims the background as erased; WM_PAINT fills the whole client area itself, and a
            // separate erase would flicker.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            // The pointer is still null while CreateWindowExW runs, since Create attaches it
            // afterwards. BeginPaint and EndPaint run even then, because they validate the region;
            // otherwise WM_PAINT would keep coming.
            if (box) {
                RECT client;
                GetClientRect(hwnd, &client);
                FillRect(dc, &client, ColourBrush(box->back));
                box->picture->Draw(dc, 0, 0, *box->dpi);
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_NCDESTROY:
            // The window owns its PictureBox, and this is the last message it receives. The
            // pointer is cleared so that nothing can reach the deleted box.
            delete box;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

void RegisterPictureClass() {
    // The static initialiser runs once per process, however many ControlViews are made.
    static const bool registered = RegisterWindowClass(kPictureClass, PictureProc);
    (void)registered;
}

bool IsDrawn(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Shape;
}

}  // namespace

ControlViews::ControlViews(const Window& window, HWND form, unsigned dpi,
                           std::vector<std::unique_ptr<Picture>> prepared)
    : form_(form), dpi_(dpi) {
    for (auto& picture : prepared) {
        // The key is a copy of its own, taken before the picture moves into the map. If two
        // pictures share a name, the first one stays.
        std::string name = picture->name();
        pictures_.emplace(std::move(name), std::move(picture));
    }
    RegisterPictureClass();
    // Create writes to views_ by control id, so the slots must exist first. Ids have to lie
    // between 0 and the number of controls less one.
    views_.resize(window.controls().size());
    for (const Control& c : window.controls())
        Create(c);
}

ControlViews::~ControlViews() = default;

Picture& ControlViews::picture(std::string_view name) {
    // A miss creates the picture from its name. Entries are never removed and each picture has its
    // own allocation, so the returned reference stays valid as the map grows; picture boxes rely
    // on this.
    auto found = pictures_.find(name);
    if (found == pictures_.end())
        found = pictures_.emplace(std::string(name), std::make_unique<Picture>(name)).first;
    return *found->second;
}

void ControlViews::Create(const Control& c) {
    const ControlSpec& spec = c.spec();
    const wchar_t* window_class = nullptr;
    // A control is a tab stop only if it asks for it and its tab index is not negative.
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (c.Visible() ? WS_VISIBLE : 0) |
                  (spec.tab_stop && spec.tab_index >= 0 ? WS_TABSTOP : 0);
    DWORD ex_style = 0;
    switch (c.kind()) {
        case ControlKind::OptionButton: {
            window_class = L"BUTTON";
            style |= BS_AUTORADIOBUTTON;
            // The first option button opens the window's one group.
            bool first = true;
            // Looks at the windows already made for lower ids. The low four bits of a button's
            // style hold its type, and the text and picture boxes made here have none of them set,
            // so they do not count. With option buttons at ids 2, 3 and 4, only 2 gets WS_GROUP,
            // and checking one of the three clears the others.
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
            window_class = kPictureClass;
            break;
        default: {
            // Drawn on the window's surface, or a timer.
            View& drawn = views_[static_cast<std::size_t>(c.id())];
            // hwnd stays null here, which is how Sync and Relayout tell these controls from
            // windowed ones. Recording the place and revision now means that the first Sync
            // repaints only what has changed since.
            drawn.spec = &spec;
            drawn.drawn = Place(c);
            drawn.drawn_visible = c.Visible();
            drawn.revision = c.revision();
            return;
        }
    }
    View& view = views_[static_cast<std::size_t>(c.id())];
    view.spec = &spec;
    view.caption = c.Caption();
    const std::wstring caption = Wide(view.caption);
    // Made at its place; a new child window lies behind its siblings, so that the
    // controls, created in order, lie each behind the ones before it: the first created
    // lies in front.
    const RECT r = Place(c);
    view.hwnd =
        CreateWindowExW(ex_style, window_class, caption.c_str(), style, r.left, r.top,
                        r.right - r.left, r.bottom - r.top, form_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstChildId + c.id())),
                        GetModuleHandleW(nullptr), nullptr);
    if (c.kind() == ControlKind::PictureBox) {
        // Ownership passes to the window, which deletes the box in WM_NCDESTROY.
        auto* box = new PictureBox{&picture(spec.picture), spec.back, &dpi_};
        SetWindowLongPtrW(view.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(box));
    }
    // A new option button is unchecked.
    if (c.kind() == ControlKind::OptionButton && c.Value())
        SendMessageW(view.hwnd, BM_SETCHECK, BST_CHECKED, 0);
    SetFont(c, view);
    view.revision = c.revision();
}

// A control at left 100 with width 200 and a neighbour at left 300 both pass 300 to Pixels, so
// they share one edge. Converting the width by itself could leave a gap or an overlap.
RECT ControlViews::Place(const Control& c) const {
    const int left = Pixels(c.Left(), dpi_);
    const int top = Pixels(c.Top(), dpi_);
    // Both edges rounded, so that controls that meet in twips meet in pixels.
    return {left, top, Pixels(c.Left() + c.Width(), dpi_), Pixels(c.Top() + c.Height(), dpi_)};
}

void ControlViews::PlaceWindow(const Control& c, View& view) {
    const RECT r = Place(c);
    SetWindowPos(view.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetFont(c, view);
}

// The control only borrows the font; fonts_ keeps ownership. FALSE asks for no immediate redraw.
void ControlViews::SetFont(const Control& c, View& view) {
    SendMessageW(view.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.For(c.spec().font, dpi_)),
                 FALSE);
}

HWND ControlViews::hwnd(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= views_.size())
        return nullptr;
    return views_[static_cast<std::size_t>(id)].hwnd;
}

int ControlViews::IdOf(HWND control) const {
    if (!control || GetParent(control) != form_)
        return kFormId;
    // Child id 103 gives 3, which counts only if slot 3 holds this very handle. A child of the
    // form that was not made here therefore yields kFormId.
    const int id = GetDlgCtrlID(control) - kFirstChildId;
    return hwnd(id) == control ? id : kFormId;
}

void ControlViews::Sync(const Window& window, int focus) {
    for (const Control& c : window.controls()) {
        View& view = views_[static_cast<std::size_t>(c.id())];
        if (view.hwnd) {
            // The check mark too, whatever the revision: a button's own handling of a
            // click may have set it.
            if (c.kind() == ControlKind::OptionButton) {
                const WPARAM check = c.Value() ? BST_CHECKED : BST_UNCHECKED;
                if (static_cast<WPARAM>(SendMessageW(view.hwnd, BM_GETCHECK, 0, 0)) != check)
                    SendMessageW(view.hwnd, BM_SETCHECK, check, 0);
            }
            if (view.revision == c.revision())
                continue;
            view.revision = c.revision();
            // Compared with the text last set from here, so a control that has merely moved does
            // not have its text set again.
            if (view.caption != c.Caption()) {
                view.caption = c.Caption();
                SetWindowTextW(view.hwnd, Wide(view.caption).c_str());
            }
            const RECT r = Place(c);
            // Only the position follows the model here; the size is set on creation and in
            // Relayout.
            SetWindowPos(view.hwnd, nullptr, r.left, r.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            if ((IsWindowVisible(view.hwnd) != FALSE) != c.Visible())
                ShowWindow(view.hwnd, c.Visible() ? SW_SHOWNA : SW_HIDE);
        } else if (IsDrawn(c.kind()) && view.revision != c.revision()) {
            view.revision = c.revision();
            // What the control covered before and what it covers now.
            if (view.drawn_visible)
                InvalidateRect(form_, &view.drawn, FALSE);
            // Replaced only after the old rectangle has been invalidated; otherwise a moved shape
            // would leave its former image behind.
            view.drawn = Place(c);
            view.drawn_visible = c.Visible();
            if (view.drawn_visible)
                InvalidateRect(form_, &view.drawn, FALSE);
        }
    }
    // A drawn control has no window, so the target is null and the focus stays where it is. It
    // also stays put while another window is active, so that a refresh takes no focus from it, and
    // a repeated SetFocus is avoided.
    HWND target = focus == kFormId ? form_ : hwnd(focus);
    if (target && GetActiveWindow() == form_ && GetFocus() != target)
        SetFocus(target);
}

void ControlViews::Relayout(const Window& window, unsigned dpi) {
    // Set before the loop, because Place and SetFont read it.
    dpi_ = dpi;
    for (const Control& c : window.controls()) {
        View& view = views_[static_cast<std::size_t>(c.id())];
        if (view.hwnd)
            PlaceWindow(c, view);
        else if (IsDrawn(c.kind()))
            view.drawn = Place(c);
        if (view.hwnd)
            InvalidateRect(view.hwnd, nullptr, TRUE);
    }
    InvalidateRect(form_, nullptr, FALSE);
}

// Answers the colour messages of the child controls: the text colours go into the device context,
// and the returned brush fills the background. The brush is shared or the system's, so the
// receiver must not delete it. A handle that IdOf does not recognise gets the button face brush.
HBRUSH ControlViews::Colours(HWND control, HDC dc) const {
    const int id = IdOf(control);
    if (id == kFormId)
        return GetSysColorBrush(COLOR_BTNFACE);
    const ControlSpec& spec = *views_[static_cast<std::size_t>(id)].spec;
    SetTextColor(dc, ColourRef(spec.fore));
    SetBkColor(dc, ColourRef(spec.back));
    return ColourBrush(spec.back);
}

}  // namespace rt::win32
