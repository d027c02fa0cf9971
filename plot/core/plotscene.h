// Everything the plot shows, as computed geometry in window pixels: axes,
// curve lines, evaluation graphics, points and captions. The window, the
// PNG bitmap, the SVG and the PDF are all painted from one of these by the
// same painter function, so an export shows what the window shows.
#pragma once

#include "plot/core/axislayout.h"
#include "plot/core/curvestore.h"
#include "plot/core/linesegments.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

// Colours are 0xAARRGGBB, as the painter's colour class reads them.
namespace sceneink {
constexpr quint32 Black = 0xff000000;
constexpr quint32 Red = 0xffff0000;
constexpr quint32 Blue = 0xff0000ff;
constexpr quint32 Magenta = 0xffff00ff;
constexpr quint32 DarkBlue = 0xff000080;
constexpr quint32 DarkGreen = 0xff008000;
constexpr quint32 Green = 0xff00ff00;
constexpr quint32 LightGray = 0xffc0c0c0;
constexpr quint32 DarkGray = 0xff808080;
}

// Colour of curve 1 to 4: dark blue, dark green, blue, green.
quint32 curveInk(int curve);
// A colour named in caption markup ("darkBlue", "red", ...); black if unknown.
quint32 namedInk(const QString &name);

// How a point is painted, from its flags (first rule that applies).
enum class PunktLook {
    Highlight,    // list highlight: red pen, red fill, once
    Transparent,  // hidden or invisible: only carries a tool tip
    Marked,       // red fill, pen in the point's colour
    Filled,       // filled with the point's colour
    Outlined      // blue fill, red pen 2 pixels wide
};

struct ScenePoint {
    QPointF corner;        // top left of the square, window pixels
    double diameter = 6;
    PunktLook look = PunktLook::Filled;
    quint32 ink = sceneink::DarkBlue;
};

// Connected segments of one colour, drawn as one polyline.
struct ScenePolyline {
    QVector<QPointF> points;
    quint32 ink = sceneink::DarkBlue;
};

struct SceneLines {
    QVector<QLineF> lines;
    quint32 ink = sceneink::Black;
    double width = 1;
};

// A caption beside the plot (units, conversion names), as plain text.
struct SceneText {
    QRectF box;
    QString text;
    quint32 ink = sceneink::Black;
    int align = 0;         // Qt::Alignment flags
};

struct PlotScene {
    bool empty = true;                  // no values: the program title only
    QSizeF windowSize;
    AxisGeometry axes;
    QVector<QLineF> slopeCurve;         // magenta, slope method
    QRectF lineClip;
    QVector<ScenePolyline> curveLines;  // 2 pixels wide
    QVector<QPointF> boundDiscs;        // red discs on the chosen bounds
    double discDiameter = 6;
    QVector<SceneLines> hatching;       // one per peak area
    QRectF modelClip;
    QVector<QPointF> model;             // fitted titration model, red
    QLineF granLine;                    // fitted Gran line, red; null: none
    QRectF regressionClip;
    QVector<QLineF> regressionLines;    // red, 1 pixel
    QVector<ScenePoint> points;         // in creation order: later on top
    QVector<SceneText> captions;        // drawn only by the exports
};

// Joins the segments into polylines: a segment continues the previous one
// when it starts where that ended and has the same colour. Segments with an
// end that is not a real number are left out.
QVector<ScenePolyline> curvePolylines(const QVector<LineSegment> &segments, const QVector<double> &pixelX,
                                      const QVector<double> &pixelY, const PlotArea &area);

// The rectangle an export of the scene covers: the plot frame with its
// labels and captions, with a small margin.
QRectF sceneExportRect(const PlotScene &scene);

// The scene of a store without a window (command line): plot area and
// captions as on a 1280 x 800 screen, points and lines. Fills the store's
// pixel lists.
struct StoreSceneOptions {
    bool points = true;
    bool lines = true;
    double pointDiameter = 6;
};
PlotScene storeScene(CurveStore &store, const StoreSceneOptions &options);
