// The value pairs of a measurement run: what one logging adds to the
// lists, the entries of the value list, and the series kept at the end.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

class TwoPointCalibration;

// One logged value pair as it goes into the lists and the value list.
struct LoggedPair {
    double x = 0;
    double y = 0;
    QString xText;     // "%1" forms, as shown and listed
    QString yText;
    QString entry;     // "N. X/Y"
    int number = 0;    // N, the value number
};

// Y as logged from a reading: the reading as shown ("%1", six significant
// digits) read back, then calibrated if the calibration is in force.
double loggedY(double reading, const TwoPointCalibration &calibration);

// The pair logged as value number `number` at `x` from `reading`.
LoggedPair logPair(int number, double x, double reading, const TwoPointCalibration &calibration);

// A run entry: N + ". " + X text + "/" + Y text.
QString runEntryText(int number, const QString &xText, const QString &yText);

// X and Y of an entry: X is the number between the first blank and the
// first "/", Y the number after it. `ok` is false for a text without them.
struct EntryValues {
    bool ok = false;
    double x = 0;
    double y = 0;
};
EntryValues parseRunEntry(const QString &entry);

// The series kept at the end of a one-channel run, rebuilt from the run
// entries (entries that cannot be read are skipped).
struct KeptSeries {
    QVector<double> x, y;
    QStringList entries;
    QString info;      // "Messreihe vom dd.MM.yyyy hh:mm, N Messwerte"
};
KeptSeries keepOneChannelSeries(const QStringList &runEntries, const QDateTime &end);

// "Messreihe vom " + end as "dd.MM.yyyy hh:mm" + ", " + count + " Messwerte".
QString seriesInfoText(const QDateTime &end, int count);
