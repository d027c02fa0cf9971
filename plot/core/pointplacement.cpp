/*
 * Walks the store's values once in index order and keeps those whose curve is shown and whose
 * pixel position passes the plot area test.
 */
#include "plot/core/pointplacement.h"

QVector<PointPlacement> placePoints(const CurveStore &store, const PlotArea &area, double diameter)
{
    const int n = qMin(store.n, int(qMin(store.pixelX.size(), store.pixelY.size())));
    QVector<PointPlacement> points;
    points.reserve(n);
    int curve = 0, curveLast = -1;
    for (int c = 0; c < n; ++c) {
        // The curve is looked up again only after its last index has passed: if curve 1 ends at
        // index 9, values 1 to 9 reuse the lookup made for 0.
        if (c > curveLast) {
            curve = store.curveOfIndex(c);
            curveLast = curve > 0 ? store.curveLast(curve) : n - 1;
        }
        if (curve >= 1 && store.hidden[curve - 1])
            continue;
        const double px = store.pixelX.at(c), py = store.pixelY.at(c);
        if (!pointInsidePlot(px, py, area, diameter))
            continue;
        points.append(PointPlacement{c, curve, pointCorner(px, py, area, diameter)});
    }
    return points;
}
