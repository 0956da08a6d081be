// The program's entry on the desktop: a QApplication that sees no command line, one
// window, its event loop. On Wayland the program ends once its window has closed and its
// objects are gone, without Qt's own teardown (see program_end.h); elsewhere Qt's
// teardown runs. The build names the program's .desktop file (add_game_program()).
#pragma once

#include <QApplication>
#include <memory>

#include "runtime/core/random.h"
#include "runtime/qt/base/font_config_loading.h"
#include "runtime/qt/qt_host.h"
#include "runtime/qt/wayland/program_end.h"
#include "runtime/qt/window_system/application_start.h"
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
    qt::FontConfigLoading fonts;  // while the application connects to the display
    const std::unique_ptr<QApplication> app = qt::StartApplication(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(GAME_DESKTOP_ID));
    fonts.Wait();
    int status = 1;
    {
        TimeSeededRandom random;
        qt::QtHost host(random);
        host.Open<G>();
        if (!host.stopped()) {
            status = QApplication::exec();
            if (host.stopped())
                status = 1;
        }
    }
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qt::wayland::EndProgram(status);
    return status;
}

}  // namespace rt
