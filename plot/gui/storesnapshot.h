// Everything an undo step gives back: the curve store and what the window
// shows of it beside the plot (unit and conversion captions, the drawing
// style, the right-axis button, whether the values are saved).
#pragma once

#include "plot/core/curvestore.h"
#include "plot/core/valuerows.h"

#include <QString>
#include <QStringList>

struct StoreSnapshot {
    CurveStore store;
    QString xUnit, yUnit;            // captions of curve 1
    bool unitsShown = false;
    QString xUnit2, yUnit2;          // captions of curve 2
    bool units2Shown = false;
    bool rightAxisButtonShown = false;
    bool hasXConversion = false, hasYConversion = false;
    QString xConversion, yConversion;  // the red captions of the last conversion
    enum Style { Points, Lines, PointsAndLines } style = Points;
    QString countText;               // the value count label
    ValueRows listRows;              // the value list as shown, evaluation rows included
    bool listShown = false, countShown = false;
    int saveState = 0;
    QString statusText;              // names the file shown, or says the plot is empty
};
