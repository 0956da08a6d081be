// A private X server for the start-up benchmark: Xvfb with a screen large enough for the
// games' windows at scale 2, and openbox managing it, so that each program is placed,
// framed and given the focus as on a desktop. Both stop when the object goes.
#pragma once

#include <sys/types.h>

#include <string>

namespace startup_bench {

class PrivateDisplay {
public:
    // Throws std::runtime_error when the server or the window manager does not come up.
    PrivateDisplay(int width, int height);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // The display's name for DISPLAY, such as ":3".
    const std::string& name() const { return name_; }

private:
    pid_t server_ = -1;
    pid_t window_manager_ = -1;
    std::string name_;
};

}  // namespace startup_bench
