// The life of a measurement controller, from the instrument choice to the
// end of its run. Every timer and every port action of the controller asks
// this state instead of a loose idle flag, so that a lost device can stop
// the controller at any point and the run still ends cleanly.
#pragma once

#include <QString>

enum class ControllerState {
    Created,    // profile loaded, no port open yet (also after a failed open)
    PortOpen,   // port open: requests go out, readings are shown, no logging
    Running,    // the run logs a value pair at every tick
    Failed,     // the port was lost: port closed, timers stopped, values kept
    Ended       // the run has ended (or the controller was cancelled)
};

// Plain English name of a state, for test messages.
QString controllerStateName(ControllerState state);

// Whether the controller's port is meant to be open in this state.
bool portInUse(ControllerState state);
