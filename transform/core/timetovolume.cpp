#include "transform/core/timetovolume.h"

namespace transform {

int readHundredMlSeconds(const QString &typed)
{
    QString t = typed;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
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

} // namespace transform
