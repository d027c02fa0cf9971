// Geometry of the coordinate system: frame, ticks, dotted grid and axis
// labels, computed from the plot area and the bounds. The paint handler
// only turns this into painter calls.
#pragma once

#include "plot/core/plotmapping.h"

#include <QLineF>
#include <QRectF>
#include <QString>
#include <QVector>

// Which pen a label or tick is drawn with.
enum class AxisInk { Black, Curve1, Curve2 };

struct AxisLabel {
    QString text;
    AxisInk ink = AxisInk::Black;
    bool inBox = false;      // drawn in `box` with `align`, else from `baseline`
    QPointF baseline;        // start of the text on its baseline
    QRectF box;
    int align = 0;           // Qt::Alignment flags for `box`
};

struct AxisGeometry {
    QRectF frame;
    QVector<QLineF> ticks;        // solid, black
    QVector<QLineF> grid;         // dotted, black
    QVector<QLineF> rightTicks;   // solid, curve 2's colour (right-axis mode)
    QVector<AxisLabel> labels;
};

// The value of label i (0 to 8) of an axis: exactly lo at 0 and hi at 8.
double axisValue(double lo, double hi, int i);

// Frame, ticks, grid and labels of the bottom and left axes for `main`;
// with `curve2` also the right Y axis and a second row of X labels.
// `fy` is the vertical screen factor (label height, row distance).
AxisGeometry axisGeometry(const PlotArea &area, const PlotBounds &main,
                          const PlotBounds *curve2, float fy);
