// Removing one whole curve from the curve store: its values, its
// information text and units, and its entry of the curve end counts.
#pragma once

class CurveStore;

// Removes curve k (1-based) as the curve ranges delimit it. The remaining
// values keep their order; the raw lists take the current values, so
// conversions made before become permanent (as with any deletion). Returns
// the number of values removed; 0 (and no change) if curve k does not exist.
int removeCurve(CurveStore &store, int k);

// Keeps every value whose index lies outside first..last; the raw lists
// become the current values. Returns the number of values removed.
int removeValueRange(CurveStore &store, int first, int last);
