// Painter calls for the plot. paintPlotScene is the one painter function of
// the window's paint handler, the PNG bitmap (a grab of the window), the SVG
// and the PDF: it turns a computed scene into painter calls.
#pragma once

#include "plot/core/axislayout.h"
#include "plot/core/plotscene.h"

#include <QColor>
#include <QRect>
#include <QSize>

class QPainter;
class PunktLayer;

// Colour of curve 1 to 4: dark blue, dark green, blue, green.
QColor curveColour(int curve);

struct PlotPaintOptions {
    // Only what meets this rectangle is painted (a paint event's region);
    // a null rectangle paints everything.
    QRect exposed;
    // The window paints points from the layer's cached images and curve
    // lines segment by segment; without a layer (exports) every point is a
    // vector shape and every curve one polyline.
    PunktLayer *sprites = nullptr;
    // The window's captions are label widgets; exports draw them as text.
    bool captions = false;
};

void paintPlotScene(QPainter &painter, const PlotScene &scene, const PlotPaintOptions &options);

void paintAxes(QPainter &painter, const AxisGeometry &g);

// "Lumetra" in large light grey letters in the middle of the window.
void paintEmptyTitle(QPainter &painter, const QSize &windowSize);
