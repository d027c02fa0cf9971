#include "plot/core/curveremoval.h"

#include "plot/core/curvestore.h"

#include <QtGlobal>

int removeValueRange(CurveStore &store, int first, int last)
{
    const int size = store.x.size();
    first = qMax(first, 0);
    last = qMin(last, size - 1);
    if (first > last)
        return 0;
    QVector<double> keptX, keptY;
    keptX.reserve(size);
    keptY.reserve(size);
    for (int i = 0; i < size; ++i) {
        if (i >= first && i <= last)
            continue;
        keptX.append(store.x.at(i));
        keptY.append(store.y.at(i));
    }
    store.x = keptX;
    store.y = keptY;
    store.rawX = keptX;
    store.rawY = keptY;
    store.forgetRawCaptions();
    store.n = keptX.size();
    return size - keptX.size();
}

int removeCurve(CurveStore &store, int k)
{
    if (store.curveRanges.isEmpty())
        store.rebuildRanges();
    if (k < 1 || k > store.curveCount || 2 * k - 1 >= store.curveRanges.size())
        return 0;
    // The last curve's end entry is N, one past its last value.
    const int removed = removeValueRange(store, store.curveRanges.at(2 * k - 2),
                                         store.curveRanges.at(2 * k - 1));

    for (QStringList *list : {&store.infoTexts, &store.xUnits, &store.yUnits}) {
        if (k - 1 < list->size())
            list->removeAt(k - 1);
    }
    if (store.splitEnd > 0) {
        // An edited two-curve store ends by its split, not by end counts;
        // one curve is left, so the split has served its purpose.
        store.splitEnd = 0;
        store.splitStart = 0;
        store.curveEnds = {store.n};
    } else if (k - 1 < store.curveEnds.size()) {
        store.curveEnds.removeAt(k - 1);
        for (int i = k - 1; i < store.curveEnds.size(); ++i)
            store.curveEnds[i] -= removed;
    }
    // Later curves move down one number and take their hidden flags along.
    for (int i = k - 1; i < CurveStore::MaxCurves - 1; ++i)
        store.hidden[i] = store.hidden[i + 1];
    store.hidden[CurveStore::MaxCurves - 1] = false;
    const int remaining = store.curveCount - 1;
    bool anyVisible = false;
    for (int i = 0; i < remaining; ++i)
        anyVisible = anyVisible || !store.hidden[i];
    if (!anyVisible) {
        for (bool &h : store.hidden)
            h = false;
    }

    store.clearPixels();
    store.computeBounds();
    store.curveRanges.clear();
    store.rangesValid = false;
    return removed;
}
