#include "measurement/core/framereading.h"

FrameReading readingOfDigits(const QString &text, double prefixFactor)
{
    if (text.contains(QLatin1Char('L')))
        return FrameReading::overload();
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? FrameReading::number(number * prefixFactor) : FrameReading::nothing();
}
