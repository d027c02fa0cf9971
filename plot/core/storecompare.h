// Whether two curve stores are the same, bit for bit: an undone change must
// give back exactly the store it started from.
#pragma once

class CurveStore;
class QString;

// Every member compared; doubles by their bits (so -0 differs from 0 and a
// NaN equals the same NaN).
bool storesIdentical(const CurveStore &a, const CurveStore &b);
// The first member in which the stores differ, for test messages; empty if none.
QString firstStoreDifference(const CurveStore &a, const CurveStore &b);
