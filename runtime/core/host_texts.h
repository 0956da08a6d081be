// What every host says and draws alike beside the window tables: the text of the box of a
// program that cannot go on, the Song face's names in order of preference, and the width
// a box needs for its title.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rt {

// The text of the box that tells the player the program has stopped on an error.
std::string FatalErrorText(std::string_view what);

// The Song face (宋体) by the names systems know it by, best first: Windows' SimSun and
// NSimSun, macOS's Songti SC and STSong, then the Ming faces of Linux desktops (Debian's
// fonts-arphic-uming and Noto). The Ming faces have every character the windows show.
inline constexpr std::array<std::string_view, 7> kSongFaces = {
    "SimSun", "宋体", "NSimSun", "Songti SC", "STSong", "AR PL UMing CN", "Noto Serif CJK SC",
};

// The client width a message box needs so that its whole title shows in a title bar that
// the system or a window manager draws: the title's own width in the title font, room for
// an icon and up to three title-bar controls (a window manager may draw minimise and
// maximise whatever the box asks for), and the bar's padding. In device pixels: the
// title's width, the title bar's height, and the scale of units.h.
int BoxWidthForTitle(int title_width, int title_bar_height, double scale);

}  // namespace rt
