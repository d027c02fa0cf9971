// What one tick of a measurement controller does: whether it writes the
// request, whether it repeats the request later, and whether it logs a
// value pair. The pair's X and Y are decided together, here, so that the
// X list and the Y list can never be logged apart.
#pragma once

#include "measurement/core/controllerstate.h"

struct TickInput {
    ControllerState state = ControllerState::Created;
    bool continuous = false;        // the instrument sends unasked: never write to it
    bool readingAvailable = false;  // a number has arrived since the start, and no overload since
    double readingAgeSeconds = 0;   // time since that number arrived
    bool keyPressMode = false;      // values are taken by key presses, not by ticks
    double elapsedSeconds = 0;      // stopwatch of the run
    int intervalSeconds = 1;
    bool constantFlowBurette = false;
    double seconds100ml = 0;        // time the burette needs for 100 ml
};

struct TickPlan {
    bool sendRequest = false;    // write the send character to the port
    bool repeatRequest = false;  // before the start: the next request follows after one interval
    bool takeX = false;          // the elapsed X of this tick is known (x)
    bool logPair = false;        // append x and the current reading as one pair
    bool readingStale = false;   // running, but the instrument has sent no number for too long
    double x = 0;                // seconds after the first interval, or ml of the burette
};

// A reading older than this is not logged again: a meter that falls
// silent (a loose cable, a flat battery) must not draw a flat line of one
// old value. Three intervals, but never less than five seconds.
double staleReadingSeconds(int intervalSeconds);

TickPlan planTick(const TickInput &in);

// Whether a Return key of a key-press run may take the current reading: a
// number has arrived since the start and no overload since, and it is not
// older than a tick would still log. Otherwise the press is refused and
// the volume stays, so that the next press logs at the right volume.
bool keyPressReadingFresh(bool readingAvailable, double readingAgeSeconds, int intervalSeconds);
