/*
 * Fits design rectangles and side windows to the actual screen by pure arithmetic on the
 * rectangles passed in.
 */
#include "app/core/placement.h"

#include <QtGlobal>

QRect movedShrunk(const ScreenLayout &l, const QRect &d)
{
    return QRect(int(d.x() * l.fx), int(d.y() * l.fy), int(d.width() * qMin(1.0f, l.fx)),
                 int(d.height() * qMin(1.0f, l.fy)));
}

QPoint besideRect(const QRect &anchor, const QSize &size, const QRect &screen, int gap)
{
    int x = anchor.left() - gap - size.width();
    if (x < screen.left())
        x = anchor.right() + 1 + gap;
    // A window taller than the screen gets the top edge here, so the bounds of qBound stay in
    // order.
    const int lowest = qMax(screen.top(), screen.bottom() + 1 - size.height());
    const int y = qBound(screen.top(), anchor.top(), lowest);
    return QPoint(x, y);
}
