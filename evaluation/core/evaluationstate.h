// What the curve evaluations keep beside the curve store: which bound
// selection runs, the clicked bounds, and the results that the paint
// handler draws. The main window holds one and resets it in one place.
#pragma once

#include "evaluation/core/boundselection.h"
#include "evaluation/core/peakareas.h"

#include <QLineF>

#include <QString>
#include <QVector>

struct EvaluationState {
    bool threeLineMode = false;      // clicks on points choose line bounds
    bool areaMode = false;           // clicks on points choose peak bounds
    int count = 0;                   // lines (0 to 3) or areas (0 to 5) asked for
    bool showEquivalencePoint = false;
    bool showEquations = false;
    QVector<int> bounds;             // clicked value indexes, in click order
    QVector<int> boundDiscs;         // bound points outlined in the next paint only
    QString equations;               // equations of the last three-line evaluation

    bool slopeDisplay = false;       // the slope curve is drawn until the next redraw
    bool curve1Chosen = false;       // the curve choice of a two-channel series
    bool curve2Chosen = false;
    QVector<QLineF> slopeSegments;   // the slope curve in window pixels

    PeakAreas areas;                 // the last peak areas
    QVector<QVector<QLineF>> hatching;  // per area, in window pixels

    BoundKind kind() const { return areaMode ? BoundKind::Areas : BoundKind::Lines; }
    bool selectionComplete() const { return ::selectionComplete(bounds.size(), count); }
};
