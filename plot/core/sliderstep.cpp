/*
 * Computes new axis ranges and the Y step from plain numbers, keeping no state between calls.
 */
#include "plot/core/sliderstep.h"

#include <cmath>

AxisRange sliderStep(AxisRange range, int storedPos, int newPos, double step)
{
    if (newPos == 0 || newPos == storedPos)
        return range;
    if (newPos < storedPos) {
        range.lo -= step;
        range.hi += step;
        return range;
    }
    // Narrowing 0 to 1 by 0.5 would give 0.5 to 0.5, so the old range is returned. The negated
    // comparison also refuses a range with a NaN end.
    const AxisRange narrower{range.lo + step, range.hi - step};
    if (!(narrower.lo < narrower.hi))
        return range;
    return narrower;
}

double ySliderStepSize(double savedYmax, double yMin, double yMax)
{
    double step = 0.1 * std::fabs(savedYmax);
    if (step == 0 || !std::isfinite(step))
        step = 0.1 * std::fabs(yMax - yMin);
    if (step == 0 || !std::isfinite(step))
        step = 0.1;
    return step;
}
