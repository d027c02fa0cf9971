/*
 * Keeps the end points of one red line in a hidden frame and can draw them with a painter it is
 * handed.
 */
#include "plot/gui/mylinie.h"

#include "plot/gui/plotcontroller.h"
#include "plot/core/plotmapping.h"

#include <QPainter>

MyLinie::MyLinie(double ax1, double ay1, double ax2, double ay2, QWidget *parent, PlotController *p)
    : QFrame(parent), x1(ax1), y1(ay1), x2(ax2), y2(ay2), parentWidget(parent), plot(p)
{
    // Only the parent paints the line; the frame must neither show nor take clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void MyLinie::draw(QPainter &painter) const
{
    if (!plot)
        return;
    const PlotArea a = plot->plotArea();
    // The clip and the pen would otherwise stay set for whatever the caller paints next with this
    // painter.
    painter.save();
    painter.setClipRect(QRectF(a.x0, a.y0, a.width + plot->pointDiameter / 2, a.height));
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(QLineF(x1, y1, x2, y2));
    painter.restore();
}
