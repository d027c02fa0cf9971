// The curve store while a run records: values arrive one tick at a time
// and show as one curve; at the end they become the curve's raw values.
// The measurement's windows only call these, so what enters the store
// during a run is decided here.
#pragma once

#include <QString>

class CurveStore;

namespace live {

// The X of a timed tick; its Y follows with the instrument's reading.
void appendTickX(CurveStore &store, double x);
// A tick's X waits for its reading.
bool tickAwaitsReading(const CurveStore &store);
// The reading of the tick whose X waits: X and Y never part, so without a
// waiting X nothing is stored and the answer is false.
bool completeTick(CurveStore &store, double y);
// A value logged at once (key press: X and Y known together).
void appendPair(CurveStore &store, double x, double y);
// Shows the values logged so far as the one curve of the plot: `logged`
// values, the last one possibly still without its Y.
void showAsOneCurve(CurveStore &store, int logged);
// Extends the plot bounds by the value just logged (the first sets them).
void extendBounds(CurveStore &store, double x, double y, int logged);
// The run has ended: its values become the raw values of one finished
// curve with `info` as its information text.
void finishRunCurve(CurveStore &store, const QString &info);

} // namespace live
