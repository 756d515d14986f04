#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

// Delivers one tick the way the timer itself would, without waiting for it.
inline void tick(QTimer* timer)
{
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}
