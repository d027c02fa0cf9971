// The X value logged at a tick of a measurement run: the seconds since the
// start less one interval (the first tick logs 0), or, with a constant-flow
// burette, the millilitres it has delivered in that time.
#pragma once

double tickX(double elapsedSeconds, int intervalSeconds, bool constantFlowBurette, double seconds100ml);
