/*
 * Deletes a single value or a range of values from a curve store in place and brings its counts,
 * bounds and curve ends into line. For a range, the typed bounds pass through readBound and
 * checkDeletionRange before deleteRange, which does not check them again. A single deletion tests
 * its index itself and also corrects the count in the info text of the curve concerned.
 */
#include "transform/core/valuedeletion.h"

#include "plot/core/curvestore.h"

namespace transform {

namespace {

// The store after a deletion: counts and bounds from the lists, the plot
// positions forgotten and the ranges left for the redraw.
void settleAfterDeletion(CurveStore &store)
{
    store.copyToRaw();
    store.n = store.x.size();
    store.clearPixels();
    store.computeBounds();
    store.curveRanges.clear();
    store.rangesValid = false;
}

} // namespace

SingleDeletion deleteSingleValue(CurveStore &store, int index)
{
    SingleDeletion result;
    // Curve 1's last index and curve 2's first as they were before.
    const bool twoCurves = store.curveRanges.size() >= 3;
    // Read before the deletion is settled, because settleAfterDeletion clears curveRanges.
    const int end1 = twoCurves ? store.curveRanges.at(1) : -1;
    const int start2 = twoCurves ? store.curveRanges.at(2) : -1;
    const int curvesBefore = store.curveCount;

    // Leaves before any change, so a bad index keeps the store as it was and `removed` unset.
    if (index < 0 || index >= store.x.size() || index >= store.y.size())
        return result;
    if (!store.curveEnds.isEmpty())
        store.curveEnds[0] -= 1;
    store.x.remove(index);
    store.y.remove(index);
    result.removed = true;
    if (store.x.isEmpty()) {
        // The last value went with its curve: no empty curve may stay to
        // be counted when the next one is loaded.
        store.clear();
        return result;
    }
    store.splitEnd = 0;
    store.splitStart = 0;
    settleAfterDeletion(store);

    // With curve 1 at indices 0 to 4 and curve 2 at 5 to 9, deleting index 7 keeps the split at 4
    // and 5 and leaves 9 - 5 = 4 values in curve 2. Deleting index 2 moves the split to 3 and 4
    // and leaves 4 values in curve 1.
    if (twoCurves && index > end1) {
        store.splitEnd = end1;
        store.splitStart = start2;
        result.infoEntry = 1;
        result.newCurveCount = store.n - start2;
    } else if (twoCurves && curvesBefore == 2) {
        store.splitEnd = end1 - 1;
        store.splitStart = end1;
        result.infoEntry = 0;
        result.newCurveCount = end1;
    }
    if (result.infoEntry >= 0 && result.infoEntry < store.infoTexts.size())
        store.infoTexts[result.infoEntry] = replaceCountInInfo(store.infoTexts.at(result.infoEntry),
                                                               result.newCurveCount);
    return result;
}

QString replaceCountInInfo(const QString &info, int newCount)
{
    const int comma = info.indexOf(QLatin1Char(','));
    // Only the first comma counts, and it must be followed by a blank and a digit. Any other text
    // is returned unchanged.
    if (comma < 0 || comma + 2 >= info.size() || info.at(comma + 1) != QLatin1Char(' ')
        || !info.at(comma + 2).isDigit())
        return info;
    int end = comma + 2;
    while (end < info.size() && info.at(end).isDigit())
        ++end;
    return info.left(comma + 1) + QLatin1Char(' ') + QString::number(newCount) + info.mid(end);
}

// Text that is no whole number gives 0, which checkDeletionRange refuses as below 1.
int readBound(const QString &typed)
{
    bool ok = false;
    const int v = typed.toInt(&ok, 10);
    return ok ? v : 0;
}

RangeCheck checkDeletionRange(int n, int lower, int upper)
{
    RangeCheck check;
    check.lower = qMin(lower, upper);
    check.upper = qMax(lower, upper);
    if (check.lower < 1 || check.upper > n) {
        check.text = QStringLiteral("Die Grenzen müssen zwischen 1 und %1 liegen!").arg(n)
            + QStringLiteral("\n\nBitte neue Grenzen eingeben.");
        return check;
    }
    // At least two values must remain: of 10 values, 2 to 9 may go, but 2 to 10 would leave one
    // and is refused.
    if (n - (check.upper - check.lower + 1) <= 1) {
        check.text = QStringLiteral("Es dürfen maximal ") + QString::number(n - 2)
            + QStringLiteral(" Messwerte gelöscht werden!") + QStringLiteral("\n\nBitte neue Grenzen eingeben.");
        return check;
    }
    check.ok = true;
    return check;
}

void deleteRange(CurveStore &store, int lower, int upper)
{
    // The bounds count from 1 and are inclusive, so 3 to 5 removes indices 2 to 4.
    const int first = lower - 1, last = upper - 1;
    QVector<double> keptX, keptY;
    const int count = qMin(store.x.size(), store.y.size());
    for (int i = 0; i < count; ++i) {
        if (i < first || i > last) {
            keptX.append(store.x.at(i));
            keptY.append(store.y.at(i));
        }
    }
    store.x = keptX;
    store.y = keptY;
    settleAfterDeletion(store);
    // Comes after settleAfterDeletion, which sets store.n to the new count.
    if (store.curveEnds.isEmpty())
        store.curveEnds.append(store.n);
    else
        store.curveEnds[0] = store.n;
}

} // namespace transform
