// From values to plot pixels: the plot area, the bounds in force for each
// value (right-axis mode gives curve 2 its own bounds) and the rule that
// decides which points are drawn.
#pragma once

#include "plot/core/curvestore.h"

#include <QPointF>

struct PlotArea {
    double x0 = 310, y0 = 86;        // top left corner in window pixels
    double width = 581, height = 362;
};

// Bounds with every zero-width range widened symmetrically, so the mapping
// never divides by zero: by a tenth of the value, or by 1 around zero.
PlotBounds widenedBounds(const PlotBounds &b);

// Pixel offsets from the plot origin:
// px = W / (Xmax - Xmin) * (x - Xmin), py = H / (Ymax - Ymin) * (Ymax - y).
class PlotMapping
{
public:
    PlotMapping(const PlotBounds &bounds, const PlotArea &area);
    double px(double x) const { return m_sx * (x - m_b.xMin); }
    double py(double y) const { return m_sy * (m_b.yMax - y); }
    const PlotBounds &bounds() const { return m_b; }

private:
    PlotBounds m_b;
    double m_sx, m_sy;
};

// Smallest and largest X and Y of the indexes first..last (inclusive,
// clamped to the lists); all zero if that range holds no value.
PlotBounds boundsOfRange(const QVector<double> &x, const QVector<double> &y, int first, int last);

// Right-axis mode of a store with two curves: curve 1's values are copied
// apart with their bounds, and curve 2's bounds become the right axis's.
// Needs the four range entries of two curves; ranges past the lists are clamped.
void splitRightAxisCurves(CurveStore &store);

// Fills the pixel lists of every value. Outside right-axis mode all values
// use the plot bounds; in right-axis mode curve 1 uses its own bounds (which
// become the plot bounds, for the left and bottom labels) and every other
// value the curve 2 bounds. Zero-width ranges are widened first and the
// widened bounds are kept. Also fills the pixel lists of curve 1's copies.
void computePixels(CurveStore &store, const PlotArea &area);

struct PixelLists {
    QVector<double> x;
    QVector<double> y;
};

// The pixel lists of the store, completed by the positions they do not
// hold yet, computed with the plot bounds (values added since the last
// redraw, for example while measuring). The store is not changed.
PixelLists completedPixels(const CurveStore &store, const PlotArea &area);

// Top left corner of a point of `diameter` centred on the pixel offsets,
// in whole window pixels (truncated).
QPoint pointCorner(double px, double py, const PlotArea &area, double diameter);

// A point is drawn only if its corner (as computed, not cut to whole pixels)
// lies in the plot area widened by half a diameter to the left and top, and
// if its position is a real number.
bool pointInsidePlot(double px, double py, const PlotArea &area, double diameter);
