// Measurement runs in widget tests, with the instrument emulator on a real
// pseudo-terminal: the emulator is started and stopped, and the set-up
// after "Messen" is made as a user makes it (instrument, parameters, port).
#pragma once

#include <QProcess>
#include <QString>
#include <functional>

class MyWidget;

namespace RunDriver {

// tools/lumetra-emulator beside the test programs.
QString emulatorPath();

// An emulated instrument showing one constant reading on a pseudo-terminal
// of its own; it stops when it goes out of scope.
class ConstantInstrument
{
public:
    ConstantInstrument(const QString &instrument, const QString &value);
    ~ConstantInstrument();
    ConstantInstrument(const ConstantInstrument &) = delete;
    ConstantInstrument &operator=(const ConstantInstrument &) = delete;

    // The device path it serves ("/dev/pts/N"), or an empty text.
    QString device() const { return m_device; }
    bool isServing() const { return m_device.startsWith(QLatin1String("/dev/")); }
    // The instrument goes away, as when its cable is pulled.
    void stop();

private:
    QProcess m_process;
    QString m_device;
};

// Runs the event loop until `condition` holds; false after `timeoutMs`.
bool waitFor(const std::function<bool()> &condition, int timeoutMs);

// With the instrument choice open: chooses the instrument `key`, interval
// 1 s and `unit`, lists the ports, types the device, opens it and waits for
// readings. Returns an empty text, or what went wrong.
QString setUpInstrument(MyWidget &mw, const QString &key, const QString &device, const QString &unit);
// One instrument of a two-channel set-up: its key, device and unit.
struct Instrument {
    QString key;
    QString device;
    QString unit;
};
// With the instrument choice open: the first instrument with "ja" for two
// channels and its port (no calibration), then the second instrument and
// its port, as a user does it; the units are given to the controllers.
// Returns an empty text, or what went wrong.
QString setUpTwoChannels(MyWidget &mw, const Instrument &first, const Instrument &second);
// Presses Escape in `w` to end a two-channel run and answers the boxes of
// the end; returns the text of the first box (empty if none came).
QString endTwoChannelRunWithEscape(QWidget *w);
// The same from the start of a measurement without volume: "Messen" is
// answered with "weiter" first.
QString prepareRun(MyWidget &mw, const QString &key, const QString &device, const QString &unit);

} // namespace RunDriver
