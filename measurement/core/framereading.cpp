#include "measurement/core/framereading.h"

#include "app/core/numberreader.h"

FrameReading readingOfDigits(const QString &text, double prefixFactor)
{
    if (text.contains(QLatin1Char('L')))
        return FrameReading::overload();
    bool ok = false;
    // Instruments write a decimal point; 1e999, inf and nan are no reading.
    const double number = readNumber(text, &ok, DecimalSeparator::Point);
    return ok ? FrameReading::number(number * prefixFactor) : FrameReading::nothing();
}
