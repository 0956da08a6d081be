/*
 * Composes the fatal-error message and sizes boxes to their titles, without state.
 */
#include "host_texts.h"

#include <algorithm>

#include "units.h"

namespace rt {

std::string FatalErrorText(std::string_view what) {
    std::string text = "The game has stopped because of an error it cannot recover from:\n\n";
    text += what;
    return text;
}

int BoxWidthForTitle(int title_width, int title_bar_height, double scale) {
    // With scale 1 and a 30-pixel bar, each control takes 38 pixels.
    const int control = std::max(Scaled(24, scale), title_bar_height + Scaled(8, scale));
    return title_width + 4 * control + Scaled(48, scale);
}

}  // namespace rt
