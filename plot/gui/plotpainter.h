// Painter calls for the plot: axes from their computed geometry, the line
// segments between points, and the program title of the empty plot.
#pragma once

#include "plot/core/axislayout.h"
#include "plot/core/linesegments.h"

#include <QColor>
#include <QSize>

class QPainter;

// Colour of curve 1 to 4: dark blue, dark green, blue, green.
QColor curveColour(int curve);

void paintAxes(QPainter &painter, const AxisGeometry &g);

// Segments 2 pixels wide in their curve's colour, clipped to `clip`.
// Segments with an end point that is not a real number are left out.
void paintLineSegments(QPainter &painter, const QVector<LineSegment> &segments,
                       const QVector<double> &pixelX, const QVector<double> &pixelY,
                       const PlotArea &area, const QRectF &clip);

// "Lumetra" in large light grey letters in the middle of the window.
void paintEmptyTitle(QPainter &painter, const QSize &windowSize);
