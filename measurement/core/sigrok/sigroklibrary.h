// The program's link to libsigrok: its one context, the drivers offered
// for measuring, and the search for devices.
#pragma once

#include <QList>
#include <QString>

struct sr_context;
struct sr_dev_inst;

// The context of the whole program, created at the first use; libsigrok is
// ended when the application object goes. Only libsigrok's errors reach the
// terminal unless LUMETRA_SIGROK_LOGLEVEL (0 to 5) says otherwise.
sr_context *sigrokContext();

struct SigrokDriver {
    QString name;         // libsigrok's short name: "demo", "uni-t-ut61e"
    QString longName;     // "UNI-T UT61E"
    bool serial = false;  // needs a serial port as its connection
};

// Whether a driver with these device classes (SR_CONF_MULTIMETER, ...)
// delivers single analog readings: meters, thermometers, scales, supplies
// and loads, and the demo driver. Logic analysers, oscilloscopes and
// generators do not.
bool deliversReadings(const QList<quint32> &deviceClasses);

// The drivers that deliver readings, sorted by their long names.
QList<SigrokDriver> readingDrivers();

struct SigrokDevice {
    sr_dev_inst *instance = nullptr;  // kept by libsigrok until the program ends
    QString driverName;
    QString driverLongName;
    QString connection;               // as given to the search; may be empty
    QString description;              // vendor, model, and where it was found
};

// Asks a driver for its devices on `connection` (a serial port, or empty
// where the driver searches USB itself). An empty list with `error` set if
// the driver cannot search.
QList<SigrokDevice> findDevices(const QString &driverName, const QString &connection,
                                QString *error);
