#include "plot/core/curverequest.h"

#include "plot/core/curvestore.h"

CurveLayoutStamp curveLayoutStamp(const CurveStore &store)
{
    return CurveLayoutStamp{store.curveEnds, store.splitEnd, store.splitStart, int(store.x.size())};
}

int visibleCurveCount(const CurveStore &store)
{
    int visible = 0;
    for (int k = 1; k <= qMin(store.curveCount, int(CurveStore::MaxCurves)); ++k)
        visible += store.hidden[k - 1] ? 0 : 1;
    return visible;
}

bool curveRequestAllowed(const CurveStore &store, const CurveLayoutStamp &opened, CurveRequestKind kind,
                         int k)
{
    const CurveLayoutStamp now = curveLayoutStamp(store);
    if (now.curveEnds != opened.curveEnds || now.splitEnd != opened.splitEnd
        || now.splitStart != opened.splitStart || now.valueCount != opened.valueCount)
        return false;
    if (store.isEmpty() || k < 1 || k > store.curveCount || k > CurveStore::MaxCurves)
        return false;
    if (store.hidden[k - 1] || store.curveCount < 2)
        return false;
    // Hiding curve k leaves the other visible ones; deleting it too, and
    // the deletion shows hidden curves again if none else would be left.
    return kind == CurveRequestKind::Delete || visibleCurveCount(store) >= 2;
}
