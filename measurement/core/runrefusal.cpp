/*
 * Takes the larger of both counts, so 0 finished and 1 counted still yields CurveShown.
 */
#include "measurement/core/runrefusal.h"

#include <QtGlobal>

MeasurementRefusal measurementRefusal(int curveEnds, int curveCount)
{
    const int curves = qMax(curveEnds, curveCount);
    if (curves <= 0)
        return MeasurementRefusal::None;
    return curves == 1 ? MeasurementRefusal::CurveShown : MeasurementRefusal::CurvesShown;
}
