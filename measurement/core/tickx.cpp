#include "measurement/core/tickx.h"

#include <QtGlobal>

double tickX(double elapsedSeconds, int intervalSeconds, bool constantFlowBurette, double seconds100ml)
{
    const double x = qMax(0.0, elapsedSeconds - intervalSeconds);
    // A 100 ml time of 0 would divide by zero: the seconds stay seconds.
    if (constantFlowBurette && seconds100ml > 0)
        return x * 100 / seconds100ml;
    return x;
}
