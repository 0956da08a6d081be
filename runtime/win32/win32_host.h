// The Windows host: the GameHost in one Win32 window. It puts together the game window
// (form_window.h), the views of the controls (views/form_views.h), the clock on a
// high-resolution waitable timer (clock.h), the message loop that waits on it
// (message_loop.h), the input taken before the controls see it (input.h) and
// the message box (message_box.h); the runtime's rules all live in GameHost.
#pragma once

#include <memory>

#include "runtime/core/game_host.h"
#include "runtime/win32/clock.h"
#include "runtime/win32/form_window.h"
#include "runtime/win32/input.h"
#include "runtime/win32/message_box.h"
#include "runtime/win32/message_loop.h"
#include "runtime/win32/views/form_views.h"

namespace rt::win32 {

class Win32Host : public GameHost, private FormEvents {
public:
    explicit Win32Host(Random& random);
    ~Win32Host() override;

    // Runs the program's message loop until the window has gone; the exit status.
    int Run();

    HWND form() const { return form_ ? form_->hwnd() : nullptr; }
    const Clock& clock() const { return clock_; }

    void Present() override;

private:
    void BuildWindow() override;
    void ShowWindow() override;
    std::int64_t Now() const override { return clock_.Now(); }
    void WakeAt(std::optional<std::int64_t> due) override { clock_.WakeAt(due); }
    void RunMessageBox(std::string_view text) override;
    void CloseMessageBox() override;
    void RecallMessageBox() override;
    void ShowFatal(std::string_view what) override;
    // Shows a box and waits in the loop until it has gone.
    void RunBox(std::string_view text, bool shown_hook);

    // What the game window tells.
    void PaintSurface(HDC dc, const RECT& area) override;
    void CloseRequested() override { Close(); }
    void DpiChanged() override;
    void Activated() override;
    void FocusTaken() override { WindowActivated(); }
    HBRUSH ControlColours(HWND control, HDC dc) override { return views_->Colours(control, dc); }
    void OwnLoopTick() override { Woke(); }

    bool Filter(MSG& msg);

    Clock clock_;
    std::unique_ptr<FormWindow> form_;
    std::unique_ptr<FormViews> views_;
    std::unique_ptr<InputTranslator> input_;
    std::unique_ptr<MessageLoop> loop_;
    MessageBoxWindow* box_ = nullptr;
    bool shown_ = false;  // the window has been shown and painted once
    std::optional<int> quit_;
};

// What a program does once before its window: COM for the imaging component, and the
// common controls of version 6 that the manifest asks for.
class ProgramSession {
public:
    ProgramSession();
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

private:
    bool com_ = false;
};

}  // namespace rt::win32
