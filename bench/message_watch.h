// For the Qt benchmarks: notes when the game's modal message box comes up, closes it,
// and ends the event loop.
#pragma once

#include <QApplication>
#include <QTimer>
#include <chrono>

#include "runtime/qt/message_box.h"
#include "runtime/qt/qt_host.h"

namespace bench {

// Polls every millisecond from the event loop, which keeps running inside the box.
inline void QuitWhenMessageShown(const rt::qt::QtHost& host,
                                 std::chrono::steady_clock::time_point& shown) {
    auto* poll = new QTimer(qApp);
    poll->setTimerType(Qt::PreciseTimer);
    QObject::connect(poll, &QTimer::timeout, [poll, &host, &shown] {
        if (rt::qt::MessageBox* box = host.message_box()) {
            shown = std::chrono::steady_clock::now();
            poll->stop();
            poll->deleteLater();
            box->accept();
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    });
    poll->start(1);
}

}  // namespace bench
