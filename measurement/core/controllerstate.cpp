/*
 * Maps controller states to their test names and tells which of them need an open port.
 */
#include "measurement/core/controllerstate.h"

QString controllerStateName(ControllerState state)
{
    switch (state) {
    case ControllerState::Created: return QStringLiteral("created");
    case ControllerState::PortOpen: return QStringLiteral("port open");
    case ControllerState::Running: return QStringLiteral("running");
    case ControllerState::Failed: return QStringLiteral("failed");
    case ControllerState::Ended: return QStringLiteral("ended");
    }
    // Reached only by a value outside the enumerators, because each case returns.
    return QString();
}

bool portInUse(ControllerState state)
{
    return state == ControllerState::PortOpen || state == ControllerState::Running;
}
