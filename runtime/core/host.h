// What game handlers may ask of their host besides control properties and events.
#pragma once

#include <string_view>

namespace rt {

class Host {
public:
    virtual ~Host() = default;
    // A modal box with the text, one OK button and the program's title. Returns when
    // the player has closed it; no event reaches the window meanwhile.
    virtual void ShowMessage(std::string_view text) = 0;
};

}  // namespace rt
