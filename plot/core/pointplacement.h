// Which values of the store get a point in the plot, and where.
#pragma once

#include "plot/core/plotmapping.h"

#include <QPoint>
#include <QVector>

struct PointPlacement {
    int index = 0;     // value index in the store
    int curve = 0;     // 1 to 4; 0 if the ranges name no curve for it
    QPoint corner;     // top left corner of the square, whole window pixels
};

// The points a redraw creates, in index order, from the pixel lists: a value
// gets one if its curve is not hidden and its square's corner lies in the
// plot area widened by half a diameter to the left and top. The corner is
// compared as computed, before it is cut to whole pixels, so a value on a
// bound keeps its point whatever the screen size makes of the plot origin.
QVector<PointPlacement> placePoints(const CurveStore &store, const PlotArea &area, double diameter);
