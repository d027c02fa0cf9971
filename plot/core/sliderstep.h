// Scaling the plot with the X and Y sliders: every change of a slider
// widens or narrows one axis by a fixed step on both sides.
#pragma once

struct AxisRange {
    double lo = 0, hi = 0;
};

// New range of an axis after its slider moved from `storedPos` to `newPos`:
// a smaller position widens by `step` on each side, a larger one narrows.
// Position 0 and an unchanged position leave the range alone; a narrowing
// that would leave no width (or turn the axis over) is refused.
AxisRange sliderStep(AxisRange range, int storedPos, int newPos, double step);

// Step of the Y slider: a tenth of the saved Ymax (its size, so the
// direction stays the same for negative values); if that is zero, a tenth
// of the current Y range, and 0.1 if that is zero too.
double ySliderStepSize(double savedYmax, double yMin, double yMax);
