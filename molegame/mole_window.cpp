/*
 * Describes the game window as constant data: small builders fill in the properties that like
 * controls share, a table lists the controls, and the exported window specification points to that
 * table. No game logic runs here; handlers later change the live controls made from these rows.
 * Row order decides what covers what, so the king, listed before the mole, hides it where the two
 * overlap, and the level and start buttons lie in front of both. Tab order is separate and comes
 * from tab_index.
 */
#include "mole_window.h"

namespace molegame {

namespace {

using rt::Colour;
using rt::ControlKind;
using rt::ControlSpec;
using rt::kButtonFace;
using rt::kButtonText;
using rt::kWindowBackground;
using rt::kWindowText;

// The name doubles as the caption, so renaming a button also changes the word the player sees.
// Pass selected as true for one button at most, since selecting an option button clears the rest
// of its group. Tops step by 480 twips against a height of 375, which leaves a gap of 105.
ControlSpec LevelButton(std::string_view name, float top, int tab, bool selected) {
    return {.name = name,
            .kind = ControlKind::OptionButton,
            .left = 6360,
            .top = top,
            .width = 1095,
            .height = 375,
            .tab_index = tab,
            .caption = name,
            .selected = selected,
            .fore = kButtonText,
            .back = kButtonFace};
}

// The text goes into caption because Caption and Text are one property. read_only bars typing, not
// changes from handlers through SetText.
ControlSpec TextBox(std::string_view name, float top, int tab, std::string_view text) {
    return {.name = name,
            .kind = ControlKind::TextBox,
            .left = 1200,
            .top = top,
            .width = 2295,
            .height = 495,
            .tab_index = tab,
            .caption = text,
            .read_only = true,
            .font = rt::kSong15_75,
            .fore = kWindowText,
            .back = kWindowBackground};
}

// Starts disabled, so no tick comes until a handler enables it. The interval is in milliseconds
// and must be above 0 to tick: the host arms 100 as 100000 microseconds.
ControlSpec Timer(std::string_view name, int interval) {
    return {.name = name, .kind = ControlKind::Timer, .enabled = false, .interval = interval};
}

// Front to back within each group follows this order: the first created lies in front.
const ControlSpec kControls[] = {
    LevelButton("lunatic", 3720, 12, false),
    LevelButton("hard", 3240, 11, false),
    LevelButton("normal", 2760, 10, true),
    LevelButton("easy", 2280, 9, false),
    {.name = "start",
     .kind = ControlKind::CommandButton,
     .left = 2760,
     .top = 2280,
     .width = 3255,
     .height = 1815,
     .tab_index = 8,
     .caption = "Start",
     .font = rt::kSong24,
     .fore = kButtonText,
     .back = kButtonFace,
     .tab_stop = false},
    {.name = "dishuking",
     .kind = ControlKind::PictureBox,
     .left = 3720,
     .top = 3240,
     .width = 1095,
     .height = 1215,
     .tab_index = 7,
     .visible = false,
     .back = kWindowBackground,
     .picture = "king",
     .description = "mole king"},
    Timer("BossTimer", 8000),
    TextBox("TimeBox", 600, 3, "3"),
    Timer("Timer2", 100),
    Timer("Timer1", 800),
    {.name = "dishutupian",
     .kind = ControlKind::PictureBox,
     .left = 4800,
     .top = 1800,
     .width = 735,
     .height = 855,
     .tab_index = 1,
     .visible = false,
     .back = kButtonFace,
     .picture = "mole",
     .description = "mole"},
    TextBox("xianshicishu", 0, 0, "0"),
    {.name = "showkinghp",
     .kind = ControlKind::Label,
     .left = 8760,
     .top = 120,
     .width = 1455,
     .height = 615,
     .tab_index = 6,
     .caption = "35",
     .visible = false,
     .font = rt::kSong24,
     .fore = rt::kRed,
     .transparent = true},
    {.name = "Label3",
     .kind = ControlKind::Label,
     .left = 4560,
     .top = 120,
     .width = 4095,
     .height = 615,
     .tab_index = 5,
     .caption = "地鼠王出现!!! HP:",
     .visible = false,
     .font = rt::kSong24,
     .fore = rt::kRed,
     .transparent = true},
    {.name = "Label2",
     .kind = ControlKind::Label,
     .left = 120,
     .top = 600,
     .width = 1095,
     .height = 615,
     .tab_index = 4,
     .caption = "Time：",
     .font = rt::kSong18,
     .fore = kButtonText,
     .transparent = true},
    {.name = "Label1",
     .kind = ControlKind::Label,
     .left = 120,
     .top = 0,
     .width = 1815,
     .height = 495,
     .tab_index = 2,
     .caption = "Score：",
     .font = rt::kSong18,
     .fore = kButtonText,
     .transparent = true},
};

}  // namespace

// Live controls keep pointers to their rows, so the table has static storage. With key_preview
// false, the host raises no KeyDown on this window.
const rt::WindowSpec kMoleWindow = {
    .name = "Form1",
    .caption = "Kestrafel by WORBLANDEX",
    .message_title = "Kestrafel",
    .width = 10260,
    .height = 6300,
    .back = kButtonFace,
    .picture = "lawn",
    .description = "lawn",
    .key_preview = false,
    .controls = kControls,
};

}  // namespace molegame
