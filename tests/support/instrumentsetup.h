// The steps a user takes before a measurement, for widget tests: choose an
// instrument in the choice dialog, list the ports, type a device path and
// open it.
#pragma once

#include <QString>

class MyWidget;

namespace InstrumentSetup {

// Opens the instrument choice, checks the entry with `key` and presses
// "Ok"; returns false if the controller was not created.
bool chooseInstrument(MyWidget &mw, const QString &key);
// Lists the ports, types `device` into the port box and presses
// "Schnittstelle öffnen". Returns whether the controller's port is open.
bool openPort(MyWidget &mw, const QString &device);

} // namespace InstrumentSetup
