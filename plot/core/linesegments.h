// Which values are joined by line segments, and in which curve's colour.
#pragma once

#include "plot/core/curvestore.h"

#include <QVector>

struct LineSegment {
    int from = 0;    // value indexes
    int to = 0;
    int curve = 1;   // gives the colour
};

// Segments in drawing order. Each value i >= 1 is joined to value i - 1
// (with `alternatingChannels`, a two-channel run whose channels' values
// alternate in the lists: to value i - 2, for i >= 3), in the colour of
// i's curve. No segment touches a hidden curve. The first value of curves
// 2 to 4 is not joined to the previous curve when the new curve rises;
// a curve of a single value is never joined, since there is nothing to
// tell whether it rises.
QVector<LineSegment> lineSegments(const CurveStore &store, bool alternatingChannels);
