/*
 * Picks the first refusal that applies: three curves with the slope already drawn give
 * TooManyCurves, not AlreadyShown.
 */
#include "evaluation/core/commandrefusals.h"

SlopeRefusal slopeRefusal(const SlopeCurves &c)
{
    if (c.empty)
        return SlopeRefusal::NoValues;
    if (c.curveCount > 2)
        return SlopeRefusal::TooManyCurves;
    if (c.slopeShown)
        return SlopeRefusal::AlreadyShown;
    if (c.curveCount == 2 && !c.twoChannelSeries)
        return SlopeRefusal::NotTwoChannel;
    return SlopeRefusal::None;
}
