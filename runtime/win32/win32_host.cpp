#include "runtime/win32/win32_host.h"

#include <commctrl.h>
#include <objbase.h>

#include "runtime/core/host_texts.h"
#include "runtime/win32/base/text.h"
#include "runtime/win32/views/form_surface.h"

namespace rt::win32 {

ProgramSession::ProgramSession() {
    com_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // A program without its manifest (a test) asks for per-monitor awareness itself.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}

ProgramSession::~ProgramSession() {
    if (com_)
        CoUninitialize();
}

Win32Host::Win32Host(Random& random) : GameHost(random) {}

Win32Host::~Win32Host() {
    // The window first, while the views it paints with still exist.
    form_.reset();
}

void Win32Host::BuildWindow() {
    // The background is the first thing painted; it is decoded while the window and
    // its controls are made, which takes about as long.
    std::vector<std::unique_ptr<Picture>> prepared;
    if (!window().spec().picture.empty()) {
        prepared.push_back(std::make_unique<Picture>(window().spec().picture));
        prepared.back()->DecodeInBackground(GetDpiForSystem());
    }
    form_ = std::make_unique<FormWindow>(window().spec(), static_cast<FormEvents&>(*this));
    views_ =
        std::make_unique<FormViews>(window(), form_->hwnd(), form_->dpi(), std::move(prepared));
    input_ = std::make_unique<InputTranslator>(
        *this, form_->hwnd(), [this] { return form_->dpi(); }, [this] { RecallMessageBox(); },
        [this] { views_->Sync(window(), focus()); });
    loop_ = std::make_unique<MessageLoop>(
        clock_, [this] { Woke(); }, [this](MSG& msg) { return Filter(msg); });
}

void Win32Host::ShowWindow() {
    form_->Show();
    shown_ = true;
}

bool Win32Host::Filter(MSG& msg) {
    if (box_ && box_->Filter(msg))
        return true;
    return input_->Filter(msg);
}

int Win32Host::Run() {
    if (quit_)
        return *quit_;
    const std::optional<int> code = loop_->Run([] { return false; });
    return code.value_or(0);
}

void Win32Host::Present() {
    if (views_ && form())
        views_->Sync(window(), focus());
}

void Win32Host::RunBox(std::string_view text, bool shown_hook) {
    MessageBoxWindow box(form(), Wide(window().spec().message_title), Wide(text), form_->dpi());
    box_ = &box;
    if (shown_hook)
        MessageShown(text);
    // Ends when the box closes, or with the program's WM_QUIT, which goes back in the
    // queue for the program's own loop.
    const std::optional<int> code = loop_->Run([&box] { return box.closed(); });
    if (code)
        quit_ = code;
    box_ = nullptr;
}

void Win32Host::RunMessageBox(std::string_view text) {
    RunBox(text, true);
}

void Win32Host::CloseMessageBox() {
    if (box_)
        box_->Close();
}

void Win32Host::RecallMessageBox() {
    if (box_)
        box_->Recall();
}

void Win32Host::ShowFatal(std::string_view what) {
    const std::string text = FatalErrorText(what);
    if (form() && !quit_)
        RunBox(text, false);
    // The program ends with a failure status whatever closed the box.
    PostQuitMessage(1);
}

void Win32Host::PaintSurface(HDC dc, const RECT&) {
    rt::win32::PaintSurface(dc, window(), *views_);
}

void Win32Host::DpiChanged() {
    views_->Relayout(window(), form_->dpi());
}

void Win32Host::Activated() {
    // Under a message the box takes the keyboard back, so that its keys reach it.
    if (in_message()) {
        WindowActivated();
        return;
    }
    // The keyboard focus where the runtime has it, as a dialog restores its own. The
    // activation that comes with the window's showing leaves it to the Present after the
    // first paint, which then need not wait for a control's taking the focus (an edit
    // box's caret and input context).
    if (box_ || !shown_)
        return;
    HWND target = focus() == kFormId ? form() : views_->hwnd(focus());
    SetFocus(target ? target : form());
}

}  // namespace rt::win32
