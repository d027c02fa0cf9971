// Where a mouse event happened, in the receiving widget's coordinates:
// Qt 6 names it position() (as QPointF), Qt 5 pos().
#pragma once

#include <QMouseEvent>
#include <QPoint>

inline QPoint eventPos(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position().toPoint();
#else
    return event->pos();
#endif
}
