// The Gran plot of a weak acid titrated with a strong base (or of a weak
// base titrated with a strong acid): before the equivalence point
// V·10^(-pH) = Ka·(Ve - V) (for a base V·10^(pH-14) = Kb·(Ve - V)), a line
// that meets the volume axis at the equivalence volume.
#pragma once

#include <QVector>

struct GranLine {
    QVector<double> volume, gran;   // the points used, in the curve's order
    double slope = 0, intercept = 0; // gran = slope·V + intercept
    double equivalenceVolume = 0;
    double equivalenceVolumeSe = 0;  // standard error from the scatter about the line
    bool valid = false;              // false: fewer than 3 points or no falling line
};

// The Gran function of one point.
double granValue(double volumeMl, double ph, bool base);

// The default range: the points between 40 % and 95 % of the given
// (first derivative's) equivalence volume, where the buffer approximation
// holds and before the equivalence point bends the line.
QVector<int> defaultGranRange(const QVector<double> &volume, double equivalenceVolume);

// Fits the line through the points `indexes`. The Gran function's scatter
// grows with its value (a constant pH noise is a constant relative error),
// so the points are weighted by the inverse square of the line's value from
// a first unweighted pass. The standard error of Ve = -intercept/slope
// follows from the covariance of both, scaled by the scatter.
GranLine fitGranLine(const QVector<double> &volume, const QVector<double> &ph, const QVector<int> &indexes,
                     bool base);
