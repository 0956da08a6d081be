// For the Qt benchmarks: notes when the game's modal message box comes up, closes it,
// and ends the event loop.
#pragma once

#include <QApplication>
#include <QTimer>
#include <chrono>

#include "runtime/qt/message_box.h"
#include "runtime/core/host_seam.h"
#include "runtime/qt/qt_host.h"

namespace bench {

inline void QuitWhenMessageShown(rt::qt::QtHost& host,
                                 std::chrono::steady_clock::time_point& shown) {
    rt::HostSeam::OnMessageShown(host, [&host, &shown](std::string_view) {
        shown = std::chrono::steady_clock::now();
        host.message_box()->accept();
        QTimer::singleShot(0, qApp, &QApplication::quit);
    });
}

}  // namespace bench
