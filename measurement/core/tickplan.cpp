/*
 * Decides from one snapshot of a run what a tick sends and logs; the key-press check shares its
 * age limit, so both refuse a reading at the same age.
 */
#include "measurement/core/tickplan.h"

#include "measurement/core/tickx.h"

#include <QtGlobal>

double staleReadingSeconds(int intervalSeconds)
{
    // The floor only matters below 2 s: an interval of 1 s gives 5, 2 s gives 6.
    return qMax(5.0, 3.0 * intervalSeconds);
}

TickPlan planTick(const TickInput &in)
{
    TickPlan plan;
    plan.sendRequest = !in.continuous && portInUse(in.state);
    plan.repeatRequest = plan.sendRequest && in.state == ControllerState::PortOpen;
    if (in.state != ControllerState::Running || !in.readingAvailable)
        return plan;
    plan.takeX = true;
    plan.x = tickX(in.elapsedSeconds, in.intervalSeconds, in.constantFlowBurette, in.seconds100ml);
    plan.readingStale = in.readingAgeSeconds > staleReadingSeconds(in.intervalSeconds);
    // A stale reading still leaves x set; only the pair is held back.
    plan.logPair = !in.keyPressMode && !plan.readingStale;
    return plan;
}

bool keyPressReadingFresh(bool readingAvailable, double readingAgeSeconds, int intervalSeconds)
{
    return readingAvailable && readingAgeSeconds <= staleReadingSeconds(intervalSeconds);
}
