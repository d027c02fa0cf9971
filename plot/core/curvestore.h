// The values of up to four curves shown in one coordinate system.
// All curves share one X list and one Y list; curve 1's values come first.
// The main window owns one store; every command that loads, records,
// converts, evaluates, deletes or saves values works on it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

struct PlotBounds {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

class CurveStore
{
public:
    static constexpr int MaxCurves = 4;

    // Current values (after conversions) and the values as they entered.
    QVector<double> x, y;
    QVector<double> rawX, rawY;
    // The captions the raw values carry, kept when a conversion, a swap or
    // seconds into ml changed the captions of the current values: a restore
    // gives them back with the values. Not kept: the current captions are
    // those of the raw values.
    bool rawCaptionsKept = false;
    QStringList rawXUnits, rawYUnits;
    QString rawXConversion, rawYConversion;  // conversion captions, empty for none

    int n = 0;                     // value count
    QVector<int> curveEnds;        // cumulative value counts, one per curve
    QVector<int> curveRanges;      // [start1, end1, start2, end2, ...]
    bool rangesValid = false;      // redraw keeps the ranges as they are
    int curveCount = 0;
    int splitEnd = 0;              // explicit split of an edited two-curve store
    int splitStart = 0;
    bool hidden[MaxCurves] = {false, false, false, false};
    bool rightAxis = false;

    QStringList xUnits, yUnits;    // one caption per curve
    QStringList infoTexts;         // one information text per curve
    QString currentInfo;           // first line of a saved file

    PlotBounds bounds;
    PlotBounds rightBounds;        // curve 2 bounds in right-axis mode
    PlotBounds curve1Bounds;       // curve 1 bounds in right-axis mode
    QVector<double> curve1X, curve1Y;            // right-axis mode: curve 1's values
    QVector<double> curve1PixelX, curve1PixelY;  // and their pixel positions

    QVector<double> pixelX, pixelY;

    bool isEmpty() const { return x.isEmpty(); }

    // Appends one value to the current and raw lists.
    void appendValue(double xv, double yv);
    // Ends the curve whose values were just appended: N and the end counts,
    // the bounds, and invalidates the ranges and pixel positions.
    void finishCurve();
    // Forgets the plot positions: the next redraw computes them anew.
    void clearPixels();
    // Xmin..Xmax and Ymin..Ymax of all values; an empty store keeps its bounds.
    void computeBounds();
    // Rebuilds the curve ranges from the end counts or the explicit split.
    void rebuildRanges();
    // Curve number (1 to 4) of value index i, by the ranges; 0 if none.
    int curveOfIndex(int i) const;
    // First and last index of curve k (1-based), clamped to existing values.
    int curveStart(int k) const;
    int curveLast(int k) const;

    // The current values become the raw ones, with their captions.
    void copyToRaw();
    // Keeps the captions of the raw values before the first change of the
    // captions since the raw values were set; later changes keep nothing.
    void keepRawCaptions(const QString &xConversion, const QString &yConversion);
    // The values as they entered the store again: current lists from the raw
    // lists, value count and bounds from them, plot positions forgotten; the
    // units of the raw values where they were kept.
    void restoreFromRaw();
    // The raw values are the current ones now: nothing to keep.
    void forgetRawCaptions();
    void clear();

    static QString curveName(int curve);     // "blau", "grün", ...
    static QString curveCaption(int curve);  // "Kurve 1 (blau)", ...
};

// The smallest ("min") or largest ("max") element; any other word gives the
// first element. An empty list gives 0.
double listMinMax(const QVector<double> &values, const QString &which);
