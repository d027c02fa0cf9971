#include "measurement/core/adw16decoder.h"

#include <QString>

namespace Adw16 {

int lineLength(const QByteArray &buffer)
{
    const int lf = buffer.indexOf('\n');
    return lf < 0 ? 0 : lf + 1;
}

double decode(const QByteArray &line)
{
    QString text = QString::fromLatin1(line);
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text.toDouble();   // 0 for text that is not a number
}

} // namespace Adw16
