/*
 * Collects a run's values in the CurveStore's x and y lists. A timed tick puts its X in first, so
 * x is one longer than y until completeTick adds the reading; that difference of one is the sole
 * mark of a waiting tick.
 */
#include "measurement/core/livecurve.h"

#include "plot/core/curvestore.h"

#include <QtGlobal>

namespace live {

void appendTickX(CurveStore &store, double x)
{
    store.x.append(x);
}

bool tickAwaitsReading(const CurveStore &store)
{
    return store.x.size() == store.y.size() + 1;
}

bool completeTick(CurveStore &store, double y)
{
    if (!tickAwaitsReading(store))
        return false;
    store.y.append(y);
    return true;
}

void appendPair(CurveStore &store, double x, double y)
{
    store.x.append(x);
    store.y.append(y);
}

void showAsOneCurve(CurveStore &store, int logged)
{
    store.n = logged;
    store.rangesValid = true;
    store.curveCount = 1;
    // While a tick's Y is awaited, the curve ends at the last whole value.
    store.curveRanges = {0, store.x.size() == store.y.size() ? int(store.x.size()) : logged};
    store.clearPixels();
}

void extendBounds(CurveStore &store, double x, double y, int logged)
{
    PlotBounds &b = store.bounds;
    // The first value overwrites the old bounds instead of widening them: X values 3 and then 5
    // give xMin 3 and xMax 5, whatever stood there before.
    if (logged == 1) {
        b.xMin = b.xMax = x;
        b.yMin = b.yMax = y;
        return;
    }
    b.xMin = qMin(b.xMin, x);
    b.xMax = qMax(b.xMax, x);
    b.yMin = qMin(b.yMin, y);
    b.yMax = qMax(b.yMax, y);
}

void finishRunCurve(CurveStore &store, const QString &info)
{
    store.currentInfo = info;
    store.infoTexts.append(info);
    store.curveEnds.append(store.x.size());
    store.copyToRaw();
}

} // namespace live
