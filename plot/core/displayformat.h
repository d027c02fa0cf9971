// The display format of numbers in axis labels, evaluation results and the
// calculators: rounded to a chosen number of decimals and shown with at
// least two of them.
#pragma once

#include <QString>

// x rounded to `decimals` places; below 10000 in the shortest general form
// (right-aligned in two characters, so 3 reads " 3.00"), otherwise in
// exponent form with four decimals. At least two decimals are shown.
QString displayFormat(double x, int decimals);

// Decimals of the labels of an axis spanning `range`: 3 up to 1.5, else 2.
int axisDecimals(double range);

// Text of one axis label: the display format while the axis' upper bound
// is below 10000, otherwise exponent form with `decimals` places (1.20E+04).
QString axisLabelText(double value, double upperBound, int decimals);
