// The one reader for numbers that come from outside the program: files,
// instruments and typed input.
#pragma once

#include <QString>

enum class DecimalSeparator {
    PointOrComma,   // typed input, measurement files, imported tables
    Point,          // the substance tables
};

// Reads the whole text as one number. Blanks around it are ignored; with
// PointOrComma a comma counts as the decimal point. Text that is not a number, and a
// number too large for a double (1e999) or written as "inf" or "nan",
// give 0 and *ok = false: such a value would wreck the bounds of the plot
// and could not be written to a file and read back.
double readNumber(const QString &text, bool *ok = nullptr,
                  DecimalSeparator separator = DecimalSeparator::PointOrComma);
