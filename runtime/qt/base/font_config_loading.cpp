/*
 * Runs fontconfig's FcInit on a background thread, which Wait joins.
 */
#include "runtime/qt/base/font_config_loading.h"

#include <fontconfig/fontconfig.h>

namespace rt::qt {

FontConfigLoading::FontConfigLoading() : reader_([] { FcInit(); }) {}

FontConfigLoading::~FontConfigLoading() {
    Wait();
}

void FontConfigLoading::Wait() {
    // False after the first join, so Wait may be called again.
    if (reader_.joinable())
        reader_.join();
}

}  // namespace rt::qt
