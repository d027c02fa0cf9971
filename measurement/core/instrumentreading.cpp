#include "measurement/core/instrumentreading.h"

#include <QtMath>

#include <cmath>

namespace {

constexpr int smallestExponent = -12;
constexpr int largestExponent = 12;

// Rounds down to a multiple of 3 (also for negative numbers).
int floorToThree(int n)
{
    return n >= 0 ? n / 3 * 3 : -((-n + 2) / 3 * 3);
}

} // namespace

double InstrumentReading::valueIn(int exponent) const
{
    return exponent == 0 ? value : value / std::pow(10.0, exponent);
}

QString siPrefix(int exponent)
{
    switch (exponent) {
    case -12: return QStringLiteral("p");
    case -9: return QStringLiteral("n");
    case -6: return QStringLiteral("µ");
    case -3: return QStringLiteral("m");
    case 3: return QStringLiteral("k");
    case 6: return QStringLiteral("M");
    case 9: return QStringLiteral("G");
    case 12: return QStringLiteral("T");
    default: return QString();
    }
}

int prefixExponentFor(double value, int decimals, bool unitTakesPrefix)
{
    if (!unitTakesPrefix || !std::isfinite(value))
        return 0;
    int exponent = 0;
    if (value != 0) {
        // A hair above the exact power, so that 0.001 stays 1 m and not 1000 µ.
        exponent = floorToThree(int(std::floor(std::log10(std::fabs(value)) + 1e-9)));
    } else if (decimals > 0) {
        // Three decimals are still shown in the base unit (1.234 V); from
        // four on the meter switches to the next smaller prefix (123.4 mV).
        exponent = -((decimals - 1) / 3 * 3);
    }
    return qBound(smallestExponent, exponent, largestExponent);
}
