// The program's entry on the desktop: a QApplication that sees no command line, one
// window, its event loop.
#pragma once

#include <QApplication>

#include "qt_host.h"
#include "runtime/core/random.h"
#include "runtime/qt/window_system/painting_threads.h"
#include "runtime/qt/window_system/platform_choice.h"

namespace rt {

template <typename G>
int RunProgram(char* program_path) {
    // The command line is ignored, Qt's own options included.
    int argc = 1;
    char* argv[] = {program_path, nullptr};
    qt::ChoosePlatform();
    qt::LimitPaintingThreads();
    QApplication app(argc, argv);
    TimeSeededRandom random;
    qt::QtHost host(random);
    host.Open<G>();
    if (host.stopped())
        return 1;
    const int status = QApplication::exec();
    return host.stopped() ? 1 : status;
}

}  // namespace rt
