/*
 * Turns the clicked bounds into fitted lines, marker positions and finished texts, without
 * touching a widget. A first loop fits a line to each pair of bounds, a second intersects
 * neighbouring lines from that list, and with three lines the two crossings are averaged. Values
 * reach the screen through a mapping whose bounds depend on the axis mode, so each marker picks
 * its bounds before it is placed. A step that fails leaves its entry invalid instead of ending the
 * evaluation.
 */
#include "evaluation/core/threelines.h"

#include "plot/core/displayformat.h"

#include <QRectF>
#include <cmath>

static const QString separator = QStringLiteral("----------------------");

// Dividing by a slope of zero or nearly zero gives NaN, infinite or enormous coordinates; this
// test rejects them all.
static bool finitePoint(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::fabs(p.x()) < 1e300
        && std::fabs(p.y()) < 1e300;
}

// Top left corner of a marker at (px, py): shifted by half the point
// diameter, whatever the marker's own size. Far-off places are clamped so
// that the conversion to whole pixels stays defined.
static QPoint markerCorner(double px, double py, const PlotArea &area, double d)
{
    const double limit = 1e6;
    return pointCorner(qBound(-limit, px, limit), qBound(-limit, py, limit), area, d);
}

// The corner lies half a diameter left of and above its point, so the rectangle starts that much
// earlier. With x0 = 100, width 400 and d = 6 it spans 97 to 500, and a point on the right edge
// has its corner at 497.
static bool cornerInside(const QPoint &corner, const PlotArea &area, double d)
{
    const QRectF r(area.x0 - d / 2, area.y0 - d / 2, area.width + d / 2, area.height + d / 2);
    return r.contains(QPointF(corner));
}

QVector<QPointF> lineEnds(const LineFit &line, const PlotBounds &b, const PlotArea &area, double d)
{
    QVector<QPointF> ends;
    if (!line.valid)
        return ends;
    const PlotMapping map(b, area);
    const double s = line.slope, t = line.intercept;
    auto inside = [&](const QPointF &p) {
        return cornerInside(markerCorner(map.px(p.x()), map.py(p.y()), area, d), area, d);
    };
    QPointF left(b.xMin, s * b.xMin + t);
    if (!inside(left)) {
        if (s < 0)
            left = t > b.yMax ? QPointF((b.yMax - t) / s, b.yMax) : QPointF(0, t);
        else
            left = QPointF((b.yMin - t) / s, b.yMin);
    }
    QPointF right(b.xMax, s * b.xMax + t);
    // A falling line leaves through the bottom, a rising one through the top. With slope 2,
    // intercept 0 and yMax 10 the end moves to X = (10 - 0) / 2 = 5.
    if (!inside(right)) {
        if (s < 0)
            right = QPointF((b.yMin - t) / s, b.yMin);
        else
            right = QPointF((b.yMax - t) / s, b.yMax);
    }
    // The left end comes first. A horizontal line outside the plot has been divided by zero above,
    // so its ends drop out here.
    for (const QPointF &p : {left, right}) {
        if (finitePoint(p))
            ends << p;
    }
    return ends;
}

PlotBounds equivalencePointBounds(const CurveStore &store, const QVector<int> &bounds)
{
    if (!store.rightAxis)
        return store.bounds;
    if (bounds.size() >= 6 && store.curveRanges.size() >= 3 && bounds.at(5) > store.curveRanges.at(2))
        return store.rightBounds;
    return store.curve1Bounds;
}

PlotBounds lineBounds(const CurveStore &store, int lastIndex)
{
    if (!store.rightAxis)
        return store.bounds;
    return store.curveOfIndex(lastIndex) >= 2 ? store.rightBounds : store.curve1Bounds;
}

ThreeLineResult evaluateThreeLines(const ThreeLineInput &in)
{
    ThreeLineResult r;
    // Without a store, a line or two bounds per line the result stays empty; surplus bounds are
    // ignored.
    if (!in.store || in.count < 1 || in.bounds.size() < 2 * in.count)
        return r;
    const CurveStore &st = *in.store;
    const PlotBounds &b = st.bounds;
    const double d = in.pointDiameter;

    for (int k = 0; k < in.count; ++k) {
        EvaluatedLine line;
        // The two clicks may come in either order: 9 then 4 gives the stretch 4 to 9.
        line.first = qMin(in.bounds.at(2 * k), in.bounds.at(2 * k + 1));
        line.last = qMax(in.bounds.at(2 * k), in.bounds.at(2 * k + 1));
        line.value = fitLine(st.x, st.y, line.first, line.last);
        line.pixel = fitLine(st.pixelX, st.pixelY, line.first, line.last);
        r.boundDiscs << line.first << line.last;
        if (!line.value.valid) {
            r.problems << QStringLiteral("Gerade %1: Alle gewählten Messwerte haben denselben X-Wert, "
                                         "es gibt keine Ausgleichsgerade.").arg(k + 1);
        } else {
            line.equation = equationText(k + 1, line.value);
            // In right-axis mode a line on curve 2 lies in that curve's coordinates.
            const PlotBounds lb = lineBounds(st, line.last);
            const PlotMapping lineMap(lb, in.area);
            for (const QPointF &p : lineEnds(line.value, lb, in.area, d))
                line.endCorners << markerCorner(lineMap.px(p.x()), lineMap.py(p.y()), in.area, d);
        }
        if (line.value.valid && line.pixel.valid) {
            const double w = in.area.width;
            line.drawn = true;
            line.segment = QLineF(in.area.x0, in.area.y0 + line.pixel.intercept, in.area.x0 + w,
                                  in.area.y0 + line.pixel.slope * w + line.pixel.intercept);
        }
        // Lines without a fit are appended too, so that index k stays line k + 1 for the
        // intersections below.
        r.lines << line;
    }

    const int decimals = intersectionDecimals(b.xMax - b.xMin, b.yMax - b.yMin);
    QVector<Intersection> crossings;
    for (int k = 0; k + 1 < in.count; ++k) {
        const Intersection p = intersect(r.lines.at(k).value, r.lines.at(k + 1).value);
        // Invalid crossings are kept as well: the equivalence point relies on entries 0 and 1
        // being the pairs 1-2 and 2-3.
        crossings << p;
        if (!p.valid) {
            // If one of the lines has no fit, the first loop has already reported that, so only
            // truly parallel lines are named here.
            if (r.lines.at(k).value.valid && r.lines.at(k + 1).value.valid)
                r.problems << QStringLiteral("Die Geraden %1 und %2 sind parallel, sie haben keinen Schnittpunkt.")
                                  .arg(k + 1).arg(k + 2);
            continue;
        }
        const QString xs = displayFormat(p.x, decimals), ys = displayFormat(p.y, decimals);
        const PlotMapping crossMap(lineBounds(st, r.lines.at(k + 1).last), in.area);
        EvaluationMarker m;
        m.value = QPointF(p.x, p.y);
        m.corner = markerCorner(crossMap.px(p.x), crossMap.py(p.y), in.area, d);
        // A crossing below the plot's bottom edge gets no tool tip, but its values still go to the
        // value list.
        if (crossMap.py(p.y) <= in.area.height)
            m.toolTip = QStringLiteral("Schnittpunkt:\nX = ") + xs + QStringLiteral("\nY = ") + ys;
        r.intersections << m;
        r.valueListEntries << separator << QStringLiteral("Schnittpunkt:") << QStringLiteral(" X:  ") + xs
                           << QStringLiteral(" Y:  ") + ys;
    }

    if (in.count == 3 && in.showEquivalencePoint && crossings.at(0).valid && crossings.at(1).valid) {
        // Crossings at (4, 3) and (6, 9) give the equivalence point (5, 6).
        const double ex = (crossings.at(0).x + crossings.at(1).x) / 2;
        const double ey = (crossings.at(0).y + crossings.at(1).y) / 2;
        const QString xs = displayFormat(ex, 2), ys = displayFormat(ey, 2);
        const PlotMapping eqMap(equivalencePointBounds(st, in.bounds), in.area);
        r.hasEquivalencePoint = true;
        r.equivalencePoint.value = QPointF(ex, ey);
        r.equivalencePoint.corner = markerCorner(eqMap.px(ex), eqMap.py(ey), in.area, d);
        r.equivalencePoint.toolTip = QStringLiteral("Äquivalenzpunkt:\nX = ") + xs + QStringLiteral("\nY = ") + ys;
        r.valueListEntries << separator << QStringLiteral("Äquivalenzpunkt:") << QStringLiteral(" X:  ") + xs
                           << QStringLiteral(" Y:  ") + ys;

        // The log window stands beside the value list: it shows the result too.
        r.logLines << QStringLiteral("Äquivalenzpunkt:") << QStringLiteral("\tX = ") + xs
                   << QStringLiteral("\tY = ") + ys;
    }

    if (in.showEquations) {
        QStringList equations;
        for (const EvaluatedLine &line : qAsConst(r.lines)) {
            // A line without a fit has an empty equation and would leave a blank row in the text.
            if (!line.equation.isEmpty())
                equations << line.equation;
        }
        if (!equations.isEmpty())
            r.logLines << QStringLiteral("Geradengleichungen:") << equations;
        r.equations = equations.join(QLatin1Char('\n'));
    }
    return r;
}
