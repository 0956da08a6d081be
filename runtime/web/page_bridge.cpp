/*
 * Carries the host's calls into the page's script through small inline JavaScript stubs. The
 * public functions flatten windows, controls and texts into numbers and NUL-terminated strings,
 * and the stubs turn these back into JavaScript values for a method of GamePage. Drawing goes
 * through the one method draw, told apart by the DrawingCall number in its first argument, while
 * the ratio and the boxes have methods of their own. Nothing is kept here between calls, so ids
 * and the ratio come in with the call.
 */
#include "page_bridge.h"

#include <emscripten/emscripten.h>

#include <string>

#include "colours.h"
#include "drawing_calls.h"
#include "units.h"

namespace rt::web::page {

namespace {

// The JavaScript side takes strings as NUL-terminated UTF-8.
std::string Terminated(std::string_view text) {
    // A string_view need not end in NUL, and UTF8ToString reads up to the first one. The copy
    // lives to the end of the caller's full expression, long enough for the stub to read it.
    return std::string(text);
}

constexpr int Call(DrawingCall call) {
    return static_cast<int>(call);
}

EM_JS(double, js_ratio, (), { return GamePage.ratio(); });

// Each drawing call goes to the page by its place in drawing_calls.h. A control's own
// colours and its naming label are left out where it has none: the recording of the
// opening carries every byte of each call.
EM_JS(void, js_begin_window,
      (int call, const char* caption, const char* message_title, double width, double height,
       const char* back, const char* picture, const char* description),
      {
          GamePage.draw(call, UTF8ToString(caption), UTF8ToString(message_title), width, height,
                        UTF8ToString(back), UTF8ToString(picture), UTF8ToString(description));
      });

// A negative naming label means none and becomes undefined; a label with id 0 still crosses as 0.
EM_JS(void, js_add_control,
      (int call, int id, int kind, const char* name, double font_points, const char* fore,
       const char* back, int transparent, int shape, const char* outline, int own_colours,
       const char* picture, const char* description, int z_index, int naming_label),
      {
          GamePage.draw(call, {
              id : id,
              kind : kind,
              name : UTF8ToString(name),
              fontPoints : font_points,
              fore : UTF8ToString(fore),
              back : UTF8ToString(back),
              transparent : !!transparent,
              shape : shape,
              outline : UTF8ToString(outline),
              ownColours : own_colours ? true : undefined,
              picture : UTF8ToString(picture),
              description : UTF8ToString(description),
              zIndex : z_index,
              namingLabel : naming_label < 0 ? undefined : naming_label
          });
      });

// C++ truth values arrive as numbers, so !! makes them real booleans for the page.
EM_JS(void, js_update,
      (int call, int id, int visible, double left, double top, double width, double height,
       const char* caption, int value),
      {
          GamePage.draw(call, id, !!visible, left, top, width, height, UTF8ToString(caption),
                        !!value);
      });

EM_JS(void, js_focus, (int call, int id), { GamePage.draw(call, id); });
EM_JS(void, js_show_window, (int call), { GamePage.draw(call); });

EM_JS(void, js_show_message_box, (const char* title, const char* text),
      { GamePage.showMessageBox(UTF8ToString(title), UTF8ToString(text)); });
// The C++ stack is suspended during the await, and page events can run meanwhile, so whatever they
// rely on must be settled before this call.
EM_ASYNC_JS(void, js_wait_message_box, (), { await GamePage.waitMessageBox(); });
EM_JS(void, js_close_message_box, (), { GamePage.closeMessageBox(); });
EM_JS(void, js_show_fatal, (const char* title, const char* text),
      { GamePage.showFatal(UTF8ToString(title), UTF8ToString(text)); });

}  // namespace

double Ratio() {
    return js_ratio();
}

void BeginWindow(const WindowSpec& spec, double ratio) {
    // The temporary strings and colours last until the call returns, so their pointers must not be
    // kept on the page's side.
    js_begin_window(Call(DrawingCall::BeginWindow), Terminated(spec.caption).c_str(),
                    Terminated(spec.message_title).c_str(), CssPixels(spec.width, ratio),
                    CssPixels(spec.height, ratio), CssColour(spec.back).text,
                    Terminated(spec.picture).c_str(), Terminated(spec.description).c_str());
}

void AddControl(const Control& control, int z_index, std::optional<int> naming_label) {
    const ControlSpec& spec = control.spec();
    // A control without a font sends 0 points, and one without a naming label sends -1, since an
    // optional cannot cross the bridge.
    js_add_control(Call(DrawingCall::AddControl), control.id(), static_cast<int>(spec.kind),
                   Terminated(spec.name).c_str(), spec.font ? spec.font->points : 0.0,
                   CssColour(spec.fore).text, CssColour(spec.back).text, spec.transparent,
                   static_cast<int>(spec.shape), CssColour(spec.outline).text, HasOwnColour(spec),
                   Terminated(spec.picture).c_str(), Terminated(spec.description).c_str(), z_index,
                   naming_label.value_or(-1));
}

void Update(const Control& control, double ratio) {
    // Edges are rounded, not lengths: at ratio 2, edges on device pixels 21 and 60 give left 10.5
    // and width 30 - 10.5 = 19.5.
    const CssBox box =
        CssBoxOf(control.Left(), control.Top(), control.Width(), control.Height(), ratio);
    js_update(Call(DrawingCall::Update), control.id(), control.Visible(), box.left, box.top,
              box.width, box.height, control.Caption().c_str(), control.Value());
}

void Focus(int id) {
    js_focus(Call(DrawingCall::Focus), id);
}

void ShowWindow() {
    js_show_window(Call(DrawingCall::ShowWindow));
}

void ShowMessageBox(std::string_view title, std::string_view text) {
    js_show_message_box(Terminated(title).c_str(), Terminated(text).c_str());
}

void WaitMessageBox() {
    js_wait_message_box();
}

void CloseMessageBox() {
    js_close_message_box();
}

void ShowFatal(std::string_view title, std::string_view text) {
    js_show_fatal(Terminated(title).c_str(), Terminated(text).c_str());
}

}  // namespace rt::web::page
