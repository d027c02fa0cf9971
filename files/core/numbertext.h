// Numbers written for other programs: every digit the double holds, in the
// shortest form that reads back to the same double.
#pragma once

#include <QString>

enum class DecimalMark { Point, Comma };

// The shortest text that reads back to exactly `value` ("0.1", "1e-07",
// "123456.789"); a comma instead of the point for DecimalMark::Comma.
// Values that are not finite give "0", as the store never holds them.
QString shortestNumberText(double value, DecimalMark mark = DecimalMark::Point);
