/*
 * Walks the value indexes once and emits a segment for each pair that may be joined. The curve and
 * its limits are looked up again only when the index passes the current curve's end, so the
 * store's ranges have to be built beforehand.
 */
#include "plot/core/linesegments.h"

#include <QtGlobal>

QVector<LineSegment> lineSegments(const CurveStore &store, bool alternatingChannels)
{
    const int n = qMin(store.n, int(qMin(store.x.size(), store.y.size())));
    QVector<LineSegment> segments;
    if (n < 2)
        return segments;
    segments.reserve(n - 1);

    auto isHidden = [&store](int curve) {
        return curve >= 1 && curve <= CurveStore::MaxCurves && store.hidden[curve - 1];
    };

    int curve = 0;
    int curveFirst = 0, curveLast = -1;
    for (int i = 1; i < n; ++i) {
        if (i > curveLast) {
            curve = store.curveOfIndex(i);
            curveFirst = curve > 0 ? store.curveStart(curve) : i;
            // An index that belongs to no curve makes the rest one stretch, drawn as curve 1.
            curveLast = curve > 0 ? store.curveLast(curve) : n - 1;
        }
        const int from = alternatingChannels ? i - 2 : i - 1;
        if (from < 0 || (alternatingChannels && i < 3))
            continue;
        if (curve >= 2 && i == curveFirst) {
            // Only a following value of the same curve tells whether it rises.
            if (i + 1 > curveLast || store.x.at(i + 1) > store.x.at(i))
                continue;
        }
        if (isHidden(curve))
            continue;
        // At a curve's start the earlier value can belong to the previous curve, which may be
        // hidden on its own.
        const int fromCurve = from >= curveFirst ? curve : store.curveOfIndex(from);
        if (isHidden(fromCurve))
            continue;
        segments.append({from, i, curve > 0 ? curve : 1});
    }
    return segments;
}
