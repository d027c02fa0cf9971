// The three-line method on a completed bound selection: a least-squares
// line per stretch (in values for the results, in plot pixels for the
// drawing), where each line enters and leaves the plot, the intersections
// of neighbouring lines, the equivalence point as their midpoint, and the
// texts for the value list, the bound log and the equations box.
#pragma once

#include "evaluation/core/linefit.h"
#include "plot/core/curvestore.h"
#include "plot/core/plotmapping.h"

#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QStringList>
#include <QVector>

struct ThreeLineInput {
    const CurveStore *store = nullptr;   // values, pixel lists, bounds
    QVector<int> bounds;                  // clicked value indexes, two per line
    int count = 0;                        // number of lines
    bool showEquivalencePoint = true;
    bool showEquations = false;
    PlotArea area;
    double pointDiameter = 6;
};

struct EvaluatedLine {
    int first = 0, last = 0;     // value indexes, first <= last
    LineFit value;               // in value units
    LineFit pixel;               // in pixels from the plot's top left corner
    bool drawn = false;          // a pixel line exists
    QLineF segment;              // across the plot, in window pixels
    QString equation;            // "    Yk = ..."
    QVector<QPoint> endCorners;  // top left corners of the line-end markers
};

struct EvaluationMarker {
    QPointF value;               // position in values
    QPoint corner;               // top left corner in window pixels
    QString toolTip;
};

struct ThreeLineResult {
    QVector<EvaluatedLine> lines;
    QVector<EvaluationMarker> intersections;
    bool hasEquivalencePoint = false;
    EvaluationMarker equivalencePoint;
    QVector<int> boundDiscs;          // value indexes outlined by a red disc
    QStringList valueListEntries;     // appended to the value list
    QStringList logLines;             // appended to the bound log window
    QString equations;                // the equations text, "\n" between lines
    QStringList problems;             // what the user must be told
};

ThreeLineResult evaluateThreeLines(const ThreeLineInput &in);

// Where a line enters and leaves the plot (in values), moved to the top or
// bottom edge where its end at Xmin or Xmax lies outside. Ends that would
// lie at an infinite or undefined place are left out.
QVector<QPointF> lineEnds(const LineFit &line, const PlotBounds &bounds, const PlotArea &area,
                          double pointDiameter);

// The bounds a line ending at value `lastIndex` is drawn with: the plot
// bounds, or in right-axis mode those of the curve the value belongs to.
PlotBounds lineBounds(const CurveStore &store, int lastIndex);

// The bounds the equivalence point is placed with: the plot bounds, or in
// right-axis mode those of the curve that line 3 ends on.
PlotBounds equivalencePointBounds(const CurveStore &store, const QVector<int> &bounds);
