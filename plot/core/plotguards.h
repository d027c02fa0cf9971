// Whether a plot command has something to act on in the store as it is:
// the guards of hiding and showing curves, of the right Y axis and of the
// sliders. The window only acts on the answer.
#pragma once

class CurveStore;

// "Kurve verbergen" opens its curve choice: there is more than one curve
// and more than one of them is shown.
bool hideChoiceOffered(const CurveStore &store);
// "verborgene Kurven anzeigen" redraws: there are values, and several
// curves or a hidden one (asked before the hidden marks are cleared).
bool showAllRedraws(const CurveStore &store);
// "rechte Y-Achse einblenden": exactly two curves with their value ranges.
bool rightAxisAvailable(const CurveStore &store);
// "rechte Y-Achse ausblenden": the right axis is shown, and not for one curve.
bool rightAxisLeavable(const CurveStore &store);
// The two sliders scale the axes of a single curve only.
bool slidersScale(const CurveStore &store);
