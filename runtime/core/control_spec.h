// The designed properties of one control, as a window's table lists them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

enum class ControlKind { OptionButton, CommandButton, TextBox, Label, PictureBox, Shape, Timer };

// Colours of the desktop's colour scheme, named by meaning; each host maps them.
enum class SystemColour { Desktop, ButtonFace, ButtonText, WindowBackground, WindowText };

struct Colour {
    bool is_system = true;
    SystemColour system = SystemColour::ButtonFace;
    std::uint8_t red = 0, green = 0, blue = 0;

    static constexpr Colour System(SystemColour c) { return {true, c, 0, 0, 0}; }
    static constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return {false, SystemColour::ButtonFace, r, g, b};
    }
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kRed = Colour::Rgb(255, 0, 0);
inline constexpr Colour kDesktop = Colour::System(SystemColour::Desktop);
inline constexpr Colour kButtonFace = Colour::System(SystemColour::ButtonFace);
inline constexpr Colour kButtonText = Colour::System(SystemColour::ButtonText);
inline constexpr Colour kWindowBackground = Colour::System(SystemColour::WindowBackground);
inline constexpr Colour kWindowText = Colour::System(SystemColour::WindowText);

// Every named font is the Song face at normal weight; only the size varies. Pixels are
// at 96 dots per inch.
struct Font {
    double points;
    int pixels;
};

inline constexpr Font kSong15_75 = {15.75, 21};
inline constexpr Font kSong18 = {18, 24};
inline constexpr Font kSong24 = {24, 32};

enum class ShapeKind { Rectangle, Circle };

// Places and sizes in twips. Fields that do not apply to a kind are ignored.
struct ControlSpec {
    std::string_view name{};
    ControlKind kind = ControlKind::Label;
    float left = 0, top = 0, width = 0, height = 0;
    int tab_index = -1;          // -1: not in the tab order
    std::string_view caption{};  // caption or text
    bool visible = true;
    bool selected = false;       // an option button's initial Value
    bool read_only = false;      // text boxes
    std::optional<Font> font{};  // none: the host's default control font
    Colour fore = Colour::System(SystemColour::ButtonText);
    Colour back = Colour::System(SystemColour::ButtonFace);
    bool transparent = false;    // labels: the window shows around the letters
    bool tab_stop = true;        // false: the Tab key passes the control by
    std::string_view picture{};  // picture boxes: the name of an embedded picture
    ShapeKind shape = ShapeKind::Rectangle;
    Colour outline = Colour::System(SystemColour::WindowText);
    bool enabled = false;            // timers: running from the start
    int interval = 0;                // timers, in milliseconds
    std::string_view description{};  // pictures and shapes: a short name for assistive technology
};

// Controls that are windows of their own lie in front of those drawn on the window's surface.
constexpr bool IsWindowed(ControlKind kind) {
    return kind == ControlKind::OptionButton || kind == ControlKind::CommandButton ||
           kind == ControlKind::TextBox || kind == ControlKind::PictureBox;
}

constexpr bool CanTakeFocus(ControlKind kind) {
    return kind == ControlKind::OptionButton || kind == ControlKind::CommandButton ||
           kind == ControlKind::TextBox;
}

}  // namespace rt
