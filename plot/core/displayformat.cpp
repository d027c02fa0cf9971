/*
 * Rounds numbers and turns them into text, and chooses decimals and form for axis labels. An axis
 * picks its form by its upper bound, not by the single value, so its small labels also take
 * exponent form once the bound reaches 10000.
 */
#include "plot/core/displayformat.h"

#include <QtGlobal>
#include <cmath>
#include <limits>

QString displayFormat(double x, int decimals)
{
    if (!std::isfinite(x))
        return QString::number(x);
    const double scale = std::pow(10.0, decimals);
    // 3.14159 with 2 decimals becomes 314 and then 3.14; halves go upward, so -2.5 with 0 decimals
    // gives -2.
    const double scaled = std::floor(x * scale + 0.5);
    // The rounding goes through a 32-bit integer; numbers too large for it
    // are shown unrounded instead of as an overflowed integer.
    double r = x;
    if (scaled >= std::numeric_limits<qint32>::min() && scaled <= std::numeric_limits<qint32>::max())
        r = double(qint32(scaled)) / scale;

    QString text;
    if (r < 10000)
        text = QStringLiteral("%1").arg(r, 2, 'g', 6);
    else
        text = QString::number(r, 'E', 4);

    const int point = text.indexOf(QLatin1Char('.'));
    // A single digit after the point gets a second one: 2.5 becomes 2.50.
    if (point >= 0 && point == text.size() - 2)
        text += QLatin1Char('0');
    if (text == QLatin1String("0") || point < 0)
        text += QLatin1String(".00");
    return text;
}

int axisDecimals(double range)
{
    return range <= 1.5 ? 3 : 2;
}

QString axisLabelText(double value, double upperBound, int decimals)
{
    if (upperBound < 10000)
        return displayFormat(value, decimals);
    return QString::number(value, 'E', decimals);
}
