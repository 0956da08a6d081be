#include "ball_window.h"

#include "ball_constants.h"

namespace ballgame {

namespace {

using rt::Colour;
using rt::ControlKind;
using rt::ControlSpec;
using rt::kButtonFace;
using rt::kButtonText;
using rt::kDesktop;
using rt::kWindowText;

// Labels are opaque in the window's own colour, so their rectangles do not stand out.
ControlSpec Label(std::string_view name, float left, float width, float height, int tab,
                  std::string_view caption, Colour fore, bool visible) {
    return {.name = name,
            .kind = ControlKind::Label,
            .left = left,
            .top = 240,
            .width = width,
            .height = height,
            .tab_index = tab,
            .caption = caption,
            .visible = visible,
            .font = rt::kSong24,
            .fore = fore,
            .back = kButtonFace,
            .transparent = false};
}

// Creation order is stacking order: the button lies in front of everything, and among
// the shapes and labels the first created lies in front, so the ball crosses over the
// labels and the paddle.
const ControlSpec kControls[] = {
    {.name = "Timer2", .kind = ControlKind::Timer, .enabled = true, .interval = kCheckInterval},
    {.name = "restart",
     .kind = ControlKind::CommandButton,
     .left = 2520,
     .top = 1680,
     .width = 2775,
     .height = 1215,
     .tab_index = 2,
     .caption = "start",
     .font = rt::kSong15_75,
     .fore = kButtonText,
     .back = kButtonFace},
    {.name = "Timer1", .kind = ControlKind::Timer, .enabled = false, .interval = kStepInterval},
    {.name = "ball",
     .kind = ControlKind::Shape,
     .left = 3600,
     .top = 1680,
     .width = 735,
     .height = 735,
     .visible = false,
     .back = rt::kRed,
     .shape = rt::ShapeKind::Circle,
     .outline = kDesktop,
     .description = "ball"},
    Label("Label2", 1320, 2895, 855, 3, "极限救球！！", rt::kRed, false),
    Label("score", 6360, 1455, 735, 1, "0", kButtonText, true),
    Label("Label1", 4800, 1695, 615, 0, "Score:", kButtonText, true),
    {.name = "ban",
     .kind = ControlKind::Shape,
     .left = 2520,
     .top = 3120,
     .width = 3000,
     .height = 375,
     .visible = false,
     .back = kDesktop,
     .shape = rt::ShapeKind::Rectangle,
     .outline = kWindowText,
     .description = "paddle"},
};

}  // namespace

const rt::WindowSpec kBallWindow = {
    .name = "Form1",
    .caption = "Bindolay by WORBLANDEX",
    .message_title = "Bindolay",
    .width = 7905,
    .height = 5055,
    .back = kButtonFace,
    .picture = {},
    .description = {},
    .key_preview = true,
    .controls = kControls,
};

}  // namespace ballgame
