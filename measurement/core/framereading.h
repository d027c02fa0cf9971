// What one instrument frame says: a number, an overload, or nothing that
// could be measured (an empty frame, a blank display, garbled bytes).
// Only a number becomes the current reading; an overload is shown as the
// instrument shows it ("OL") and is never logged.
#pragma once

#include <QString>

struct FrameReading {
    enum class Kind { Number, Overload, Nothing };

    Kind kind = Kind::Nothing;
    double value = 0;   // the number; 0 for an overload or nothing

    static FrameReading number(double v) { return {Kind::Number, v}; }
    static FrameReading overload() { return {Kind::Overload, 0}; }
    static FrameReading nothing() { return {Kind::Nothing, 0}; }
    bool isNumber() const { return kind == Kind::Number; }
};

// The reading of a number text built from display digits: an "L" (the
// overload segment pattern) makes an overload, text that is not a number
// (blank or unknown digits) is nothing, otherwise the number times
// `prefixFactor`.
FrameReading readingOfDigits(const QString &text, double prefixFactor);
