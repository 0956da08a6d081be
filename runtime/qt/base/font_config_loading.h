// The system's font configuration, read on a thread of its own while the program
// connects to the display.
//
// fontconfig reads its configuration files and the caches of every font folder the first
// time anything asks it for a font, and Qt asks only when the window builds its first
// view with text: measured, about 5 ms before the first frame (more with a desktop's full
// set of fonts), in a program that spends as long again connecting to the display before
// it uses any font. Read meanwhile, the configuration is ready by the time Qt asks.
#pragma once

#include <thread>

namespace rt::qt {

class FontConfigLoading {
public:
    // Starts reading; call before the application object exists.
    FontConfigLoading();
    // Waits for the reading to end, if Wait has not.
    ~FontConfigLoading();
    FontConfigLoading(const FontConfigLoading&) = delete;
    FontConfigLoading& operator=(const FontConfigLoading&) = delete;

    // Returns once the configuration is read. Call before anything uses a font: nothing
    // else may use fontconfig while it is being read.
    void Wait();

private:
    std::thread reader_;
};

}  // namespace rt::qt
