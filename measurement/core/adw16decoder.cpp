#include "measurement/core/adw16decoder.h"

#include "app/core/numberreader.h"

#include <QString>

namespace Adw16 {

int lineLength(const QByteArray &buffer)
{
    const int lf = buffer.indexOf('\n');
    return lf < 0 ? 0 : lf + 1;
}

FrameReading read(const QByteArray &line)
{
    QString text = QString::fromLatin1(line);
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    bool ok = false;
    // Instruments write a decimal point; 1e999, inf and nan are no reading.
    const double number = readNumber(text, &ok, DecimalSeparator::Point);
    return ok ? FrameReading::number(number) : FrameReading::nothing();
}

double decode(const QByteArray &line)
{
    return read(line).value;
}

} // namespace Adw16
