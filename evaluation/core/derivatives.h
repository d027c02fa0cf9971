// Smoothed first and second derivatives of a measured curve and the
// equivalence points read from them. The volume steps of a titration made
// by hand are uneven, so every point gets its own least-squares parabola
// (a Savitzky–Golay filter on the real X values) instead of fixed weights.
#pragma once

#include <QVector>

struct Derivatives {
    QVector<double> x;        // the curve's X values, sorted
    QVector<double> first;    // dY/dX at each x
    QVector<double> second;   // d²Y/dX² at each x
    QVector<double> firstNoise;   // standard error of `first` from the noise of Y
    int window = 0;           // points per parabola (odd)
    bool valid = false;       // false: too few points or no spread in X
};

// The window for a curve: an odd number of points covering about 3 % of
// the X range at the curve's typical step, at least 3 and at most 25.
int defaultDerivativeWindow(const QVector<double> &x);

// Fewest points for which derivatives are computed.
constexpr int minDerivativePoints = 5;

// Derivatives of the curve (x, y) with a parabola through `window` points
// around each value (fewer near the ends are made up by shifting the
// window inward). Points are sorted by X first. A window whose X values
// are all equal leaves that point's derivatives NaN.
Derivatives savitzkyGolayDerivatives(const QVector<double> &x, const QVector<double> &y, int window);

// Standard deviation of the noise of Y: the robust spread of each value
// about the straight line through its two neighbours.
double noiseLevel(const QVector<double> &x, const QVector<double> &y);

struct DerivativeEquivalence {
    QVector<double> maxima;        // X of each local maximum of |dY/dX|, interpolated
    QVector<double> zeroCrossings; // X where the second derivative changes sign at each maximum
    double threshold = 0;          // |dY/dX| a maximum must rise above its surroundings
};

// Every local maximum of |dY/dX| whose prominence (its height above the
// higher of the lowest points separating it from a higher maximum or the
// curve's end) exceeds the noise threshold: six standard errors of the
// derivative, but at least 2 % of the largest |dY/dX|. The position is the
// vertex of the parabola through the maximum and its two neighbours; the
// second derivative's sign change nearest to it is interpolated linearly.
DerivativeEquivalence derivativeEquivalencePoints(const Derivatives &d);
