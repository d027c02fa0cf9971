/*
 * Converts a text to a finite double by turning commas into points where allowed, so "1,5" gives
 * 1.5 but "1,234.5" fails.
 */
#include "app/core/numberreader.h"

#include <QtMath>

double readNumber(const QString &text, bool *ok, DecimalSeparator separator)
{
    QString t = text.trimmed();
    if (separator == DecimalSeparator::PointOrComma)
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool good = false;
    const double v = t.toDouble(&good);
    good = good && qIsFinite(v);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}
