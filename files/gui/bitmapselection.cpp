/*
 * Tracks one rubber-band drag: begin() arms it, press() fixes the start point and the clock,
 * move() stretches the rectangle and finish() clears the drag. area() has to be read before
 * finish(), since it is empty once rectangleShown is false.
 */
#include "files/gui/bitmapselection.h"

#include <QPainter>
#include <QtMath>

void BitmapSelection::begin(bool colourKind)
{
    colour = colourKind;
    blackWhite = !colourKind;
    selecting = true;
}

void BitmapSelection::press(const QPoint &pos)
{
    pressed = true;
    start = pos;
    timer.start();
}

bool BitmapSelection::move(const QPoint &pos)
{
    if (!pressed)
        return false;
    const bool settling = timer.isValid() && timer.elapsed() < SettleMs
        && qAbs(pos.x() - start.x()) < SettlePixels && qAbs(pos.y() - start.y()) < SettlePixels;
    // Settling only delays the first appearance; once shown, the rectangle follows the mouse even
    // back to its start.
    if (settling && !rectangleShown)
        return false;
    rectangleShown = true;
    end = pos;
    return true;
}

QRect BitmapSelection::area() const
{
    if (!rectangleShown)
        return QRect();
    const QPoint topLeft(qMin(start.x(), end.x()), qMin(start.y(), end.y()));
    // A drag from (10, 10) to (50, 30) gives 40 by 20; a level drag gives height 0, which counts
    // as empty.
    const QSize size(qAbs(end.x() - start.x()), qAbs(end.y() - start.y()));
    return QRect(topLeft, size);
}

void BitmapSelection::finish()
{
    // The chosen kind stays set, because the capture that follows still reads blackWhite.
    pressed = false;
    rectangleShown = false;
    selecting = false;
}

void BitmapSelection::paint(QPainter &painter) const
{
    if (!pressed || !selecting || !rectangleShown)
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::gray, 0));
    painter.drawRect(QRect(start - QPoint(1, 1), end - QPoint(1, 1)).normalized());
    painter.restore();
}
