// The slope method: the absolute slope of every step of one curve, the
// steepest step as the equivalence point, and the slope curve drawn below
// the plot.
#pragma once

#include "plot/core/plotmapping.h"

#include <QLineF>
#include <QStringList>
#include <QVector>

struct SlopeResult {
    // One entry per value index of the lists: minus the absolute slope of the
    // step that ends at that value; 0 outside the evaluated curve and at its
    // first value.
    QVector<double> slopes;
    int first = 0, last = -1;     // the evaluated curve's value indexes
    int resultIndex = -1;         // measured value nearest to the steepest point
    int steepestStep = -1;        // value index where the steepest step starts
    double pointX = 0, pointY = 0; // the steepest point, interpolated
    bool found = false;           // false: no qualifying step with a slope
};

// Slopes of the steps first..last. Only steps starting at index
// `firstQualifyingStep` or later can be the steepest (the first steps of a
// titration are often disturbed); of equally steep steps the first wins.
// A step without X difference repeats the previous step's slope (0 for the
// first step).
// The end of the steepest step lies on average half a step behind the
// equivalence point. The slope of a step belongs to its midpoint, so the
// steepest point is the vertex of the parabola through the steepest step's
// slope and its neighbours' (the midpoint itself when a neighbour is
// missing or has no X difference, or the three do not make a maximum); its
// Y is interpolated on the curve. The reported value is the measured one
// nearest to it (the step's end on a tie).
SlopeResult computeSlopes(const QVector<double> &x, const QVector<double> &y, int first, int last,
                          int firstQualifyingStep);

// "----------------------", "ÄP (Steigung):", " X:  ...", " Y:  ..."
QStringList slopeReport(double x, double y);

struct SlopeCurve {
    QVector<QLineF> segments;     // window pixels
    double steepest = 0;
    double scale = 0;             // pixels per slope unit
};

// The slope curve, inside the plot: its base line is the plot's bottom edge
// and the steepest slope rises to nine tenths of the plot's height
// (magnified by a multiple of 10, or shrunk when it would rise higher
// unmagnified).
// `weakAcid` (a pKS above 6) leaves the first tenth of the curve out of the
// search for the steepest slope and starts the curve later. Steps whose X
// falls are not drawn. `shift` moves the curve sideways.
SlopeCurve slopeCurve(const SlopeResult &r, const QVector<double> &x, const QVector<double> &pixelX,
                      const PlotArea &area, bool weakAcid, double shift);
