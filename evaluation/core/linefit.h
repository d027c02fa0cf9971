// Least-squares lines, their intersections and the text of a line's
// equation, as the three-line method uses them.
#pragma once

#include <QString>
#include <QVector>

struct LineFit {
    double slope = 0;
    double intercept = 0;   // y = slope * x + intercept
    bool valid = false;     // false when all X values are equal (no line)
};

// Least-squares line through the points first..last (inclusive, either
// order). Invalid when the indexes leave the lists or all X are equal.
LineFit fitLine(const QVector<double> &x, const QVector<double> &y, int first, int last);

struct Intersection {
    double x = 0, y = 0;
    bool valid = false;     // false for parallel lines or an invalid line
};

// Parallel lines (slopes equal up to rounding) do not cross.
Intersection intersect(const LineFit &a, const LineFit &b);

// "    Yk = s·X + t": the slope with 4 significant digits, the intercept
// with 3 decimals in the display format; a negative intercept brings its
// own sign after a single blank.
QString equationText(int k, const LineFit &line);

// Decimals of the intersections: 3 when either axis spans at most 1.5.
int intersectionDecimals(double xRange, double yRange);
