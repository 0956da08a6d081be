// For the Qt benchmarks: notes when the game's modal message box comes up, closes it,
// and ends the event loop.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>

namespace bench {

// Polls every millisecond from the event loop, which keeps running inside the box.
inline void QuitWhenMessageShown(std::chrono::steady_clock::time_point& shown) {
    auto* poll = new QTimer(qApp);
    poll->setTimerType(Qt::PreciseTimer);
    QObject::connect(poll, &QTimer::timeout, [poll, &shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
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
