/*
 * Caps Qt's global pool at one thread that does not linger idle.
 */
#include "runtime/qt/window_system/painting_threads.h"

#include <QThreadPool>

namespace rt::qt {

void LimitPaintingThreads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(0);
}

}  // namespace rt::qt
