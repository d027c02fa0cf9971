/*
 * Answers yes or no from the curve count, hidden flags, values and ranges, and changes nothing in
 * the store. The count and ranges must therefore be up to date before asking.
 */
#include "plot/core/plotguards.h"

#include "plot/core/curvestore.h"

bool hideChoiceOffered(const CurveStore &store)
{
    int hiddenCount = 0;
    for (bool h : store.hidden)
        hiddenCount += h ? 1 : 0;
    return store.curveCount != 1 && store.curveCount - hiddenCount != 1;
}

bool showAllRedraws(const CurveStore &store)
{
    bool anyHidden = false;
    for (bool h : store.hidden)
        anyHidden = anyHidden || h;
    // A curve that was hidden is drawn again, even if it is the only one.
    return !store.x.isEmpty() && (store.curveCount != 1 || anyHidden);
}

bool rightAxisAvailable(const CurveStore &store)
{
    // The four entries are the start and end of both curves, which splitRightAxisCurves reads.
    return store.curveCount == 2 && !store.x.isEmpty() && store.curveRanges.size() >= 4;
}

bool rightAxisLeavable(const CurveStore &store)
{
    return store.rightAxis && store.curveCount != 1;
}

bool slidersScale(const CurveStore &store)
{
    return store.curveCount == 1;
}
