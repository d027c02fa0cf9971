// What the report tells about a series measured in this program run: the
// instrument, its port settings, the interval, the kind of run and the
// calibration in force. Taken when the run starts; the measurement file
// does not hold it.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

struct RunSettings {
    QDateTime start;
    QString instrument;        // profile name
    QString portSettings;      // the profile's summary
    int intervalSeconds = 0;   // 0: values logged on a key press
    QString runKind;           // "zeitgesteuert", "auf Tastendruck", ...
    QList<double> displayedReadings;  // calibration pairs, empty without one
    QList<double> trueValues;
    double slope = 1;
    double offset = 0;
    bool calibrated = false;
};
