// Geometry of the large display: the digits of each value and its unit
// sized to the window, as large as they can be while every value, its unit
// and the X value fit whole.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <functional>

// Digit cells a text takes in a seven-segment display with a small decimal
// point (the point and a colon share the cell before them).
int lcdCellCount(const QString &text);

// Width and height of a seven-segment display with `cells` digit cells whose
// segments are `segment` pixels long (QLCDNumber's own proportions).
QSize lcdSize(int cells, int segment);

// One line of the display: a value with its unit to the right of it.
struct DisplayLine {
    QString value;
    QString unit;
    int minCells = 1;        // cells kept even for a shorter value
    double relativeSize = 1; // segment length relative to the largest line
};

struct PlacedLine {
    QRect digits;
    int digitCells = 0;
    QRect unit;
    int unitPixelSize = 0;   // pixel size of the unit's font
};

struct LargeDisplayGeometry {
    int segment = 0;         // segment length of a line of relative size 1
    QVector<PlacedLine> lines;
};

// Width in pixels of `text` in the unit font at `pixelSize`.
using TextWidth = std::function<int(const QString &text, int pixelSize)>;

// The largest digits for which every line, digits and unit side by side,
// fits into `window` with a margin; the lines are stacked, centred, and
// the units stand in one column right of the digits.
LargeDisplayGeometry fitLargeDisplay(const QSize &window, const QVector<DisplayLine> &lines,
                                     const TextWidth &unitWidth);
// Whether the lines fit with a segment of the given length.
bool largeDisplayFits(const QSize &window, const QVector<DisplayLine> &lines, int segment,
                      const TextWidth &unitWidth);
