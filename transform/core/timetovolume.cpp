/*
 * Converts a list of times into volumes from the time needed for 100 ml: at 200 s, a value of 30 s
 * becomes 15 ml. The list is converted as a whole or refused at the first result that is not
 * finite.
 */
#include "transform/core/timetovolume.h"

#include <cmath>

namespace transform {

int readHundredMlSeconds(const QString &typed)
{
    QString t = typed;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    // Decimals are cut off, not rounded: "95,7" gives 95.
    const int separator = t.indexOf(QLatin1Char(','));
    if (separator >= 0)
        t = t.left(separator);
    bool ok = false;
    const int seconds = t.toInt(&ok, 10);
    return ok && seconds > 0 ? seconds : 0;
}

QVector<double> secondsToMl(const QVector<double> &seconds, int hundredMlSeconds)
{
    QVector<double> ml;
    ml.reserve(seconds.size());
    for (double s : seconds)
        ml.append(s * 100.0 / hundredMlSeconds);
    return ml;
}

VolumeConversion convertSecondsToMl(const QVector<double> &seconds, int hundredMlSeconds)
{
    VolumeConversion c;
    // A time of 0 would divide by zero, so the loop below would refuse the first value.
    const QVector<double> ml = secondsToMl(seconds, hundredMlSeconds);
    for (int i = 0; i < ml.size(); ++i) {
        if (!std::isfinite(ml.at(i))) {
            c.refusedIndex = i;
            c.refusalText = QStringLiteral("Abbruch, da sich für den %1. Messwert kein endlicher X-Wert ergibt!\n")
                                .arg(i + 1)
                + QStringLiteral("Die X-Werte bleiben unverändert.");
            return c;
        }
    }
    c.ok = true;
    c.ml = ml;
    return c;
}

} // namespace transform
