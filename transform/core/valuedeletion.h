// Deleting values from the curve store: one value (also from a two-channel
// series, whose curve split and information texts follow), or a run of
// consecutive values. A deletion is permanent: the raw lists take the
// current values.
#pragma once

#include <QString>

class CurveStore;

namespace transform {

// What a single deletion changed beside the lists.
struct SingleDeletion
{
    bool removed = false;     // the index named a value
    int infoEntry = -1;       // entry of the info text list that got a new count
    int newCurveCount = -1;   // that curve's new number of values
};

// Removes value `index` (0-based) from the current lists, makes the raw
// lists copies of them and moves the split of two curves; the ranges are
// left invalid for the redraw to rebuild. Deleting the only value empties
// the store entirely.
SingleDeletion deleteSingleValue(CurveStore &store, int index);

// The information text with the count after its first comma replaced:
// "Messung, 10 Messwerte: x" with 9 gives "Messung, 9 Messwerte: x". A text
// without ", " and a digit after it is returned unchanged.
QString replaceCountInInfo(const QString &info, int newCount);

// A bound typed into the range dialog: a whole number, or 0.
int readBound(const QString &typed);

// The checked range of a range deletion (value numbers, 1-based).
struct RangeCheck
{
    bool ok = false;
    int lower = 0;            // exchanged if typed the wrong way round
    int upper = 0;
    QString text;             // refusal text of the "Grenzeneingabe beachten" box
};

// Bounds outside 1 to n are refused, as is a range that leaves fewer
// than two values.
RangeCheck checkDeletionRange(int n, int lower, int upper);

// Removes the values numbered lower to upper (1-based, both included,
// checked by checkDeletionRange) and makes the raw lists copies.
void deleteRange(CurveStore &store, int lower, int upper);

} // namespace transform
