// A reading of an instrument that reports its own unit (the instruments
// driven through libsigrok): a number in the base unit, the unit, and the
// prefix the meter would show it with.
#pragma once

#include "measurement/core/framereading.h"

#include <QMetaType>
#include <QString>

struct InstrumentReading {
    FrameReading::Kind kind = FrameReading::Kind::Nothing;
    double value = 0;         // in the base unit: 0.01234 for 12.34 mV
    QString unit;             // base unit: "V", "°C"; empty for a number without unit
    int prefixExponent = 0;   // power of ten of the shown prefix: -3 for "m"
    QString prefix;           // "m", "µ", "k", ...; empty for none

    bool isNumber() const { return kind == FrameReading::Kind::Number; }
    // The value in the unit with the prefix of `exponent`: 12.34 for
    // 0.01234 and -3.
    double valueIn(int exponent) const;
    // The value as the meter shows it, with its own prefix.
    double shownValue() const { return valueIn(prefixExponent); }
    QString shownUnit() const { return prefix + unit; }
};
Q_DECLARE_METATYPE(InstrumentReading)

// The SI prefix of a power of ten that is a multiple of 3 from -12 to 12
// ("µ" for -6); empty for 0 or any other exponent.
QString siPrefix(int exponent);

// The prefix exponent a meter would show `value` with: the multiple of 3
// that brings the number into 1 to 999.999. Zero (no magnitude) takes it
// from the number of decimals the meter resolves in the base unit, so that
// 0 in a millivolt range reads as 0 mV. Units that take no prefix (°C, %)
// always get 0.
int prefixExponentFor(double value, int decimals, bool unitTakesPrefix);
