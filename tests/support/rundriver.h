// Measurement runs in widget tests, with the instrument emulator on a real
// pseudo-terminal: the emulator is started and stopped, and the set-up
// after "Messen" is made as a user makes it (instrument, parameters, port).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class MyWidget;
class QProcess;

namespace RunDriver {

// tools/lumetra_emulator beside the test programs.
QString emulatorPath();
// Starts the emulator; returns the device path it serves, or an empty text.
QString startEmulator(QProcess &process, const QStringList &arguments);
void stopEmulator(QProcess &process);

// Runs the event loop until `condition` holds; false after `timeoutMs`.
bool waitFor(const std::function<bool()> &condition, int timeoutMs);

// With the instrument choice open: chooses the instrument `key`, interval
// 1 s and `unit`, lists the ports, types the device, opens it and waits for
// readings. Returns an empty text, or what went wrong.
QString setUpInstrument(MyWidget &mw, const QString &key, const QString &device, const QString &unit);
// The same from the start of a measurement without volume: "Messen" is
// answered with "weiter" first.
QString prepareRun(MyWidget &mw, const QString &key, const QString &device, const QString &unit);

} // namespace RunDriver
