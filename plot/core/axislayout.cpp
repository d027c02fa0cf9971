/*
 * Computes where frame, ticks, grid and labels of a plot go, without drawing anything.
 * axisGeometry() lays the lines at nine positions, i = 0 to 8, and the label helpers append texts
 * at every second one to the same result. Lines depend on the area alone, label texts on the
 * widened bounds. A second curve adds a scale on the right and a second row of X labels.
 */
#include "plot/core/axislayout.h"

#include "plot/core/displayformat.h"

#include <Qt>

namespace {

// Start of an X label, left of its tick, for the labels i = 0, 2, 4, 6, 8.
double xLabelShift(int i)
{
    switch (i) {
    case 0: return 16;
    case 2: return 17;
    case 8: return 21;
    default: return 19;
    }
}

void addXLabels(AxisGeometry &g, const PlotArea &area, double lo, double hi,
                double baselineY, AxisInk ink)
{
    const int k = axisDecimals(hi - lo);
    for (int i = 0; i <= 8; i += 2) {
        const double x = area.x0 + i * area.width / 8;
        AxisLabel l;
        l.text = axisLabelText(axisValue(lo, hi, i), hi, k);
        l.ink = ink;
        // With x0 = 50 and width 800, label 2 has its tick at 250 and starts at 250 - 17 = 233.
        l.baseline = QPointF(x - xLabelShift(i), baselineY);
        g.labels.append(l);
    }
}

void addYLabels(AxisGeometry &g, const PlotArea &area, double lo, double hi, float fy,
                bool right, AxisInk ink)
{
    const int k = axisDecimals(hi - lo);
    // Cut to whole pixels: fy = 0.9 gives 14.4 and so 14.
    const double boxHeight = int(16 * fy);
    for (int i = 0; i <= 8; i += 2) {
        // Pixel rows grow downwards, so i = 0, the lowest value, lies at the bottom edge.
        const double y = area.y0 + area.height - i * area.height / 8;
        AxisLabel l;
        l.text = axisLabelText(axisValue(lo, hi, i), hi, k);
        l.ink = ink;
        l.inBox = true;
        if (right) {
            l.box = QRectF(area.x0 + area.width + 11, y - 11, 80, boxHeight);
            l.align = Qt::AlignLeft;
        } else {
            // The box ends at x0 - 92 + 80 = x0 - 12, which leaves 4 pixels to the end of the 8
            // pixel tick.
            l.box = QRectF(area.x0 - 92, y - 11, 80, boxHeight);
            l.align = Qt::AlignRight;
        }
        g.labels.append(l);
    }
}

} // namespace

// Both ends are returned as they are, free of rounding, and i outside 0 to 8 is held at them.
// Between them, lo = 2, hi = 10 and i = 2 give 4.
double axisValue(double lo, double hi, int i)
{
    if (i <= 0)
        return lo;
    if (i >= 8)
        return hi;
    return lo + i * (hi - lo) / 8;
}

AxisGeometry axisGeometry(const PlotArea &area, const PlotBounds &mainBounds,
                          const PlotBounds *curve2, float fy)
{
    AxisGeometry g;
    const double left = area.x0, top = area.y0;
    const double right = area.x0 + area.width, bottom = area.y0 + area.height;
    g.frame = QRectF(left, top, area.width, area.height);

    for (int i = 0; i <= 8; ++i) {
        const double x = left + i * area.width / 8;
        const double y = bottom - i * area.height / 8;
        g.ticks.append(QLineF(x, bottom, x, bottom + 8));
        g.ticks.append(QLineF(left, y, left - 8, y));
        // Positions 0 and 8 lie on the frame and need no grid line.
        if (i >= 1 && i <= 7) {
            g.grid.append(QLineF(x, bottom, x, top));
            g.grid.append(QLineF(left, y, right, y));
        }
        if (curve2)
            g.rightTicks.append(QLineF(right, y, right + 8, y));
    }

    const AxisInk mainInk = curve2 ? AxisInk::Curve1 : AxisInk::Black;
    const PlotBounds b = widenedBounds(mainBounds);
    addXLabels(g, area, b.xMin, b.xMax, bottom + 25, mainInk);
    addYLabels(g, area, b.yMin, b.yMax, fy, false, mainInk);
    if (curve2) {
        const PlotBounds b2 = widenedBounds(*curve2);
        addYLabels(g, area, b2.yMin, b2.yMax, fy, true, AxisInk::Curve2);
        // This row stands below that of the first curve, at bottom + 42 for fy below 1 and
        // otherwise at bottom + 49.
        addXLabels(g, area, b2.xMin, b2.xMax, bottom + 25 + (fy < 1 ? 17 : 24), AxisInk::Curve2);
    }
    return g;
}
