#include "measurement/core/tickplan.h"

#include "measurement/core/tickx.h"

TickPlan planTick(const TickInput &in)
{
    TickPlan plan;
    plan.sendRequest = !in.continuous && portInUse(in.state);
    plan.repeatRequest = plan.sendRequest && in.state == ControllerState::PortOpen;
    if (in.state != ControllerState::Running || !in.readingAvailable)
        return plan;
    plan.takeX = true;
    plan.x = tickX(in.elapsedSeconds, in.intervalSeconds, in.constantFlowBurette, in.seconds100ml);
    plan.logPair = !in.keyPressMode;
    return plan;
}
