/*
 * Takes the digits from one of two versions of shortestAscii, chosen by whether the library has
 * to_chars, and then sets the decimal mark.
 */
#include "files/core/numbertext.h"

#include <QtMath>

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

#ifdef __cpp_lib_to_chars
QByteArray shortestAscii(double value)
{
    char buffer[32];
    // to_chars writes no closing zero byte, so the length has to come from r.ptr.
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, int(r.ptr - buffer));
}
#else
// Without a shortest to_chars: the fewest significant digits that read back.
QByteArray shortestAscii(double value)
{
    char buffer[40];
    // 17 significant digits tell all finite doubles apart; 0.1 already stops at one.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    return QByteArray(buffer);
}
#endif

} // namespace

QString shortestNumberText(double value, DecimalMark mark)
{
    if (!qIsFinite(value))
        return QStringLiteral("0");
    QString text = QString::fromLatin1(shortestAscii(value));
    if (mark == DecimalMark::Comma)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}
