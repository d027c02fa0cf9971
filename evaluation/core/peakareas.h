// Peak areas of a chromatogram: each area between the curve and the lower
// bound of the Y axis by Simpson's rule, their sum and percentages, the
// texts of the value list and result window, and the hatching lines.
#pragma once

#include "plot/core/plotmapping.h"

#include <qnamespace.h>
#include <QLineF>
#include <QString>
#include <QVector>

// Area under (Y - base) over the values first..last (either order).
// Equal steps: composite Simpson, an odd number of steps ending with
// Simpson's 3/8 rule over the last three (both exact up to cubics).
// Uneven steps (deleted readings, jittered timing): Simpson with each
// step's own width, exact up to parabolas. A single step is a trapezoid;
// both bounds on one value give 0.
double simpsonArea(const QVector<double> &x, const QVector<double> &y, int first, int last, double base);

struct PeakAreas {
    QVector<double> areas;       // in chosen order
    double sum = 0;
    QVector<double> percents;    // area * 100 / sum
    bool percentsDefined = false;  // false when the sum is 0
};

// `bounds` holds two value indexes per area.
PeakAreas computePeakAreas(const QVector<double> &x, const QVector<double> &y, const QVector<int> &bounds,
                           int count, double base);

// The Y value the area between first and last is measured from: the lower
// bound of the axis its curve is drawn against (in right-axis mode the
// right axis for curve 2), so the area is the one hatched.
double peakBase(const CurveStore &store, int first, int last);
// Each area measured from its own curve's lower bound.
PeakAreas computePeakAreas(const CurveStore &store, const QVector<int> &bounds, int count);

// "12.34 FE  (56.78%)" (2 decimals); "--" for the percentage when the sum is 0.
QString peakAreaText(const PeakAreas &p, int k);

// Colour of area k (0-based) in the hatching and in the texts.
Qt::GlobalColor peakHatchColour(int k);
Qt::GlobalColor peakTextColour(int k);

// Vertical lines from the bottom of the plot up to each value of each area.
QVector<QVector<QLineF>> peakHatching(const QVector<int> &bounds, int count, const QVector<double> &pixelX,
                                      const QVector<double> &pixelY, const PlotArea &area);
