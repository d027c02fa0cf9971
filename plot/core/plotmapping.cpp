/*
 * Turns store values into pixel offsets and decides whether a point lies within the plot. In
 * right-axis mode splitRightAxisCurves has to run first: it copies curve 1 apart and measures both
 * curves, and computePixels then maps each curve with its own bounds. Otherwise one mapping serves
 * all values. computePixels writes the widened bounds back to the store, where completedPixels
 * finds them when it places values appended later.
 */
#include "plot/core/plotmapping.h"

#include <QtGlobal>
#include <cmath>

namespace {

void widen(double &lo, double &hi)
{
    if (lo != hi || !std::isfinite(lo))
        return;
    // A range at 50 becomes 45 to 55, and one at 0 becomes -1 to 1. The absolute value keeps lo
    // below hi for negative numbers: -50 gives -55 to -45. A widened range no longer has equal
    // ends, so repeated redraws do not enlarge it further.
    const double half = lo != 0 ? std::fabs(lo) * 0.1 : 1.0;
    lo -= half;
    hi += half;
}

} // namespace

PlotBounds widenedBounds(const PlotBounds &b)
{
    PlotBounds w = b;
    widen(w.xMin, w.xMax);
    widen(w.yMin, w.yMax);
    return w;
}

// m_b is declared before the two factors and so initialised first; they divide by its widened
// ranges.
PlotMapping::PlotMapping(const PlotBounds &bounds, const PlotArea &area)
    : m_b(widenedBounds(bounds)),
      m_sx(area.width / (m_b.xMax - m_b.xMin)),
      m_sy(area.height / (m_b.yMax - m_b.yMin))
{
}

PlotBounds boundsOfRange(const QVector<double> &x, const QVector<double> &y, int first, int last)
{
    first = qMax(first, 0);
    last = qMin(last, int(qMin(x.size(), y.size())) - 1);
    PlotBounds b;
    if (first > last)
        return b;
    const QVector<double> xs = x.mid(first, last - first + 1);
    const QVector<double> ys = y.mid(first, last - first + 1);
    b.xMin = listMinMax(xs, QStringLiteral("min"));
    b.xMax = listMinMax(xs, QStringLiteral("max"));
    b.yMin = listMinMax(ys, QStringLiteral("min"));
    b.yMax = listMinMax(ys, QStringLiteral("max"));
    return b;
}

void splitRightAxisCurves(CurveStore &store)
{
    const QVector<int> &r = store.curveRanges;
    if (r.size() < 4)
        return;
    const int last = qMin(store.x.size(), store.y.size()) - 1;
    const int c1First = qMax(0, r.at(0)), c1Last = qMin(r.at(1), last);
    const int c1Count = qMax(0, c1Last - c1First + 1);
    store.curve1X = store.x.mid(c1First, c1Count);
    store.curve1Y = store.y.mid(c1First, c1Count);
    store.curve1Bounds = boundsOfRange(store.x, store.y, c1First, c1Last);
    // Curve 1's end entry is its last index, but curve 2's is n, hence the minus one: ranges 0, 2,
    // 3, 5 measure indexes 3 to 4.
    store.rightBounds = boundsOfRange(store.x, store.y, r.at(2), r.at(3) - 1);
}

void computePixels(CurveStore &store, const PlotArea &area)
{
    const int n = qMin(store.n, int(qMin(store.x.size(), store.y.size())));
    if (store.rightAxis) {
        store.curve1Bounds = widenedBounds(store.curve1Bounds);
        store.rightBounds = widenedBounds(store.rightBounds);
        // Copied after the widening, so the store's plot bounds match the ones curve 1 is mapped
        // with.
        store.bounds = store.curve1Bounds;
    } else {
        store.bounds = widenedBounds(store.bounds);
    }
    const PlotMapping main(store.bounds, area);
    const PlotMapping second(store.rightBounds, area);
    const int curve1Last = store.rightAxis ? store.curveLast(1) : -1;

    store.pixelX.resize(n);
    store.pixelY.resize(n);
    for (int c = 0; c < n; ++c) {
        const PlotMapping &m = (store.rightAxis && c > curve1Last) ? second : main;
        store.pixelX[c] = m.px(store.x.at(c));
        store.pixelY[c] = m.py(store.y.at(c));
    }

    store.curve1PixelX.clear();
    store.curve1PixelY.clear();
    if (store.rightAxis) {
        store.curve1PixelX.reserve(store.curve1X.size());
        store.curve1PixelY.reserve(store.curve1Y.size());
        for (int i = 0; i < store.curve1X.size() && i < store.curve1Y.size(); ++i) {
            store.curve1PixelX.append(main.px(store.curve1X.at(i)));
            store.curve1PixelY.append(main.py(store.curve1Y.at(i)));
        }
    }
}

PixelLists completedPixels(const CurveStore &store, const PlotArea &area)
{
    PixelLists pixels{store.pixelX, store.pixelY};
    const int n = qMin(store.n, int(qMin(store.x.size(), store.y.size())));
    const int known = qMin(pixels.x.size(), pixels.y.size());
    if (known >= n)
        return pixels;
    const PlotMapping m(store.bounds, area);
    pixels.x.resize(n);
    pixels.y.resize(n);
    for (int c = known; c < n; ++c) {
        pixels.x[c] = m.px(store.x.at(c));
        pixels.y[c] = m.py(store.y.at(c));
    }
    return pixels;
}

QPoint pointCorner(double px, double py, const PlotArea &area, double diameter)
{
    // Converting a NaN or a value beyond the int range is undefined in C++, so pointInsidePlot
    // should have accepted the position first.
    return QPoint(int(area.x0 + px - diameter / 2), int(area.y0 + py - diameter / 2));
}

bool pointInsidePlot(double px, double py, const PlotArea &area, double diameter)
{
    const double cx = area.x0 + px - diameter / 2;
    const double cy = area.y0 + py - diameter / 2;
    // Far outside (or not a number): never converted to an int position.
    if (!std::isfinite(cx) || !std::isfinite(cy) || std::fabs(cx) > 1e6 || std::fabs(cy) > 1e6)
        return false;
    // The values on the bounds put their corners exactly on the left and top
    // edges; a rounding error of the mapping must not push them out.
    const double slack = 1e-6;
    const double left = area.x0 - diameter / 2, top = area.y0 - diameter / 2;
    // With the default area and a diameter of 6, corners from 307 to 891 pass in X. A value on the
    // right bound has its corner at 888, so a point may lie up to half a diameter past that edge.
    return cx >= left - slack && cx <= left + area.width + diameter / 2 + slack
        && cy >= top - slack && cy <= top + area.height + diameter / 2 + slack;
}
