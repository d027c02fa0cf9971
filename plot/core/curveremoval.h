// Removing one whole curve from the curve store: its values, its
// information text and units, its entry of the curve end counts and its
// hidden flag.
#pragma once

class CurveStore;

// Removes curve k (1-based) as the curve ranges delimit it. The remaining
// values keep their order; the raw lists take the current values, so
// conversions made before become permanent (as with any deletion). Returns
// the number of values removed; 0 (and no change) if curve k does not exist.
// The hidden flags move with the renumbered curves; if only hidden curves
// would remain, they are shown again, so the plot never keeps values that
// no curve shows.
int removeCurve(CurveStore &store, int k);

// Keeps every value whose index lies outside first..last; the raw lists
// become the current values. Returns the number of values removed.
int removeValueRange(CurveStore &store, int first, int last);
