/*
 * Spins a local event loop until a single-shot timer quits it after the interval.
 */
#include "common/RecordLockWait.h"

#include <QEventLoop>
#include <QTimer>

void WaitForLockedRecord(std::chrono::milliseconds interval) {
    QEventLoop loop;
    QTimer::singleShot(interval, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
