// Time into titrant volume for a constant-flow burette: the time the
// burette needs for 100 ml turns seconds into millilitres.
#pragma once

#include <QString>
#include <QVector>

namespace transform {

// The typed 100 ml time in whole seconds: the text is cut at its first
// comma or point. 0 when the rest is no whole number or not above 0.
int readHundredMlSeconds(const QString &typed);

// Every value X becomes X * 100 / seconds (seconds > 0).
QVector<double> secondsToMl(const QVector<double> &seconds, int hundredMlSeconds);

// The conversion of a whole X list, refused (values untouched) when a
// value would not stay a finite number.
struct VolumeConversion
{
    bool ok = false;
    QVector<double> ml;
    int refusedIndex = -1;
    QString refusalText;   // for the box titled "Ergebnis nicht definiert"
};
VolumeConversion convertSecondsToMl(const QVector<double> &seconds, int hundredMlSeconds);

} // namespace transform
