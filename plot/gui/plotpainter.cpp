#include "plot/gui/plotpainter.h"

#include <QPainter>
#include <cmath>

QColor curveColour(int curve)
{
    switch (curve) {
    case 2: return QColor(Qt::darkGreen);
    case 3: return QColor(Qt::blue);
    case 4: return QColor(Qt::green);
    default: return QColor(Qt::darkBlue);
    }
}

static QColor inkColour(AxisInk ink)
{
    switch (ink) {
    case AxisInk::Curve1: return curveColour(1);
    case AxisInk::Curve2: return curveColour(2);
    default: return QColor(Qt::black);
    }
}

void paintAxes(QPainter &painter, const AxisGeometry &g)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawRect(g.frame);
    painter.drawLines(g.ticks);
    if (!g.rightTicks.isEmpty()) {
        painter.setPen(QPen(inkColour(AxisInk::Curve2), 1, Qt::SolidLine));
        painter.drawLines(g.rightTicks);
    }
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawLines(g.grid);
    for (const AxisLabel &l : g.labels) {
        painter.setPen(inkColour(l.ink));
        if (l.inBox)
            painter.drawText(l.box, l.align, l.text);
        else
            painter.drawText(l.baseline, l.text);
    }
    painter.restore();
}

void paintLineSegments(QPainter &painter, const QVector<LineSegment> &segments,
                       const QVector<double> &pixelX, const QVector<double> &pixelY,
                       const PlotArea &area, const QRectF &clip)
{
    if (segments.isEmpty())
        return;
    painter.save();
    painter.setClipRect(clip);
    painter.setBrush(Qt::NoBrush);
    const int n = qMin(pixelX.size(), pixelY.size());
    // Runs of one colour go to the painter together, in drawing order.
    QVector<QLineF> run;
    int runCurve = 0;
    auto flush = [&]() {
        if (run.isEmpty())
            return;
        painter.setPen(QPen(curveColour(runCurve), 2));
        painter.drawLines(run);
        run.clear();
    };
    for (const LineSegment &s : segments) {
        if (s.from >= n || s.to >= n)
            continue;
        const QLineF line(area.x0 + pixelX.at(s.from), area.y0 + pixelY.at(s.from),
                          area.x0 + pixelX.at(s.to), area.y0 + pixelY.at(s.to));
        if (!std::isfinite(line.x1()) || !std::isfinite(line.y1())
            || !std::isfinite(line.x2()) || !std::isfinite(line.y2()))
            continue;
        if (s.curve != runCurve) {
            flush();
            runCurve = s.curve;
        }
        run.append(line);
    }
    flush();
    painter.restore();
}

void paintEmptyTitle(QPainter &painter, const QSize &windowSize)
{
    const QString title = QStringLiteral("Lumetra");
    QFont f(QStringLiteral("Verdana"), 60);
    f.setWeight(QFont::DemiBold);
    painter.save();
    painter.setFont(f);
    painter.setPen(QColor(Qt::lightGray));
    // Centred by assuming 63 pixels per character.
    const int x = (windowSize.width() - 63 * title.size()) / 2;
    painter.drawText(QPoint(x, windowSize.height() / 2), title);
    painter.restore();
}
