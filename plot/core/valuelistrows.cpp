/*
 * Builds the value list from the store; valueListRows is the text form of what valueRows collects.
 */
#include "plot/core/valuelistrows.h"

#include "plot/core/curvestore.h"

QStringList valueListRows(const CurveStore &store, bool leaveOutHidden)
{
    return valueRows(store, leaveOutHidden).texts();
}

ValueRows valueRows(const CurveStore &store, bool leaveOutHidden)
{
    const int n = qMin(store.x.size(), store.y.size());
    ValueRows rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        if (leaveOutHidden) {
            const int curve = store.curveOfIndex(i);
            if (curve >= 1 && store.hidden[curve - 1])
                continue;
        }
        // The number comes from the store index, not from the row count: with the first three
        // values hidden, the first row is number 4.
        rows.appendValue(i + 1, store.x.at(i), store.y.at(i));
    }
    return rows;
}
