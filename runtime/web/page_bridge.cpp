/*
 * Carries calls from the C++ host into the page's GamePage object. The public functions flatten
 * specs and controls into plain numbers and C strings, and the js_ functions turn these back into
 * JavaScript values with UTF8ToString and a double negation for flags. The string pointers often
 * point into temporaries that end with the calling statement, so the script has to copy the text
 * during the call, as UTF8ToString does.
 */
#include "page_bridge.h"

#include <emscripten/emscripten.h>

#include <string>

namespace rt::web::page {

namespace {

// Colours cross as one number: a system colour by meaning is -1 - its index in
// SystemColour, any other its 0xRRGGBB value.
int ColourCode(const Colour& colour) {
    // Index 0 gives -1 and index 2 gives -3, so system colours are negative and cannot meet an RGB
    // value, which starts at 0.
    if (colour.is_system)
        return -1 - static_cast<int>(colour.system);
    // The shifts bind tighter than the bitwise or: red 0x12, green 0x34 and blue 0x56 give
    // 0x123456.
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

// The JavaScript side takes strings as NUL-terminated UTF-8.
std::string Terminated(std::string_view text) {
    // A string_view need not end in a NUL, and UTF8ToString reads on until it finds one; the copy
    // supplies it.
    return std::string(text);
}

}  // namespace

EM_JS(void, js_begin_window,
      (const char* caption, double width, double height, int back, const char* picture,
       const char* description),
      {
          GamePage.beginWindow(UTF8ToString(caption), width, height, back, UTF8ToString(picture),
                               UTF8ToString(description));
      });

EM_JS(void, js_add_control,
      (int id, int kind, const char* name, double left, double top, double width, double height,
       double font_points, int fore, int back, int transparent, int shape, int outline,
       const char* picture, const char* description, int windowed),
      {
          GamePage.addControl({
              id : id,
              kind : kind,
              name : UTF8ToString(name),
              left : left,
              top : top,
              width : width,
              height : height,
              fontPoints : font_points,
              fore : fore,
              back : back,
              transparent : !!transparent,
              shape : shape,
              outline : outline,
              picture : UTF8ToString(picture),
              description : UTF8ToString(description),
              windowed : !!windowed
          });
      });

EM_JS(void, js_update,
      (int id, int visible, double left, double top, const char* caption, int value),
      { GamePage.update(id, !!visible, left, top, UTF8ToString(caption), !!value); });

EM_JS(void, js_focus, (int id), { GamePage.focus(id); });
EM_JS(void, js_show_window, (), { GamePage.showWindow(); });
EM_JS(void, js_arm_timer, (int id, int interval), { GamePage.armTimer(id, interval); });
EM_JS(void, js_disarm_timer, (int id), { GamePage.disarmTimer(id); });

// The C++ caller stays suspended until the awaited promise settles. Both strings are decoded
// before the wait begins.
EM_ASYNC_JS(void, js_run_message_box, (const char* title, const char* text),
            { await GamePage.messageBox(UTF8ToString(title), UTF8ToString(text)); });

EM_JS(void, js_end_message_box, (), { GamePage.endMessageBox(); });
EM_JS(void, js_show_fatal, (const char* title, const char* what),
      { GamePage.showFatal(UTF8ToString(title), UTF8ToString(what)); });

void BeginWindow(const WindowSpec& spec) {
    js_begin_window(Terminated(spec.caption).c_str(), spec.width, spec.height,
                    ColourCode(spec.back), Terminated(spec.picture).c_str(),
                    Terminated(spec.description).c_str());
}

void AddControl(const Control& control) {
    const ControlSpec& spec = control.spec();
    // Sends the designed values from the spec, not the control's present state, which follows
    // through Update. Size, font and colours cross only here. A font size of 0 tells the page that
    // the control names no font.
    js_add_control(control.id(), static_cast<int>(spec.kind), Terminated(spec.name).c_str(),
                   spec.left, spec.top, spec.width, spec.height,
                   spec.font ? spec.font->points : 0.0, ColourCode(spec.fore),
                   ColourCode(spec.back), spec.transparent, static_cast<int>(spec.shape),
                   ColourCode(spec.outline), Terminated(spec.picture).c_str(),
                   Terminated(spec.description).c_str(), IsWindowed(spec.kind));
}

void Update(const Control& control) {
    // The id ties the call to the element made by AddControl.
    js_update(control.id(), control.Visible(), control.Left(), control.Top(),
              control.Caption().c_str(), control.Value());
}

void Focus(int id) {
    js_focus(id);
}

void ShowWindow() {
    js_show_window();
}

void ArmTimer(int id, int interval_ms) {
    js_arm_timer(id, interval_ms);
}

void DisarmTimer(int id) {
    js_disarm_timer(id);
}

void RunMessageBox(std::string_view title, std::string_view text) {
    js_run_message_box(Terminated(title).c_str(), Terminated(text).c_str());
}

void EndMessageBox() {
    js_end_message_box();
}

void ShowFatal(std::string_view title, std::string_view what) {
    js_show_fatal(Terminated(title).c_str(), Terminated(what).c_str());
}

}  // namespace rt::web::page
