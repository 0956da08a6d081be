// The program's entry on the desktop: a QApplication that sees no command line, one
// window, its event loop.
#pragma once

#include <QApplication>

#include "desktop_session.h"
#include "painting_threads.h"
#include "qt_host.h"
#include "runtime/core/random.h"

namespace rt {

template <typename G>
int RunProgram(char* program_path) {
    // The command line is ignored, Qt's own options included.
    int argc = 1;
    char* argv[] = {program_path, nullptr};
    qt::PrepareForDesktop();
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
