// What the curve evaluations may do on the plot beside the curve store:
// read its geometry, mark and add point objects and lines, and ask for a
// curve or the right axis. The plot controller implements it; the
// evaluations hold a PlotCanvas, never the window.
#pragma once

#include "evaluation/core/boundselection.h"
#include "plot/core/plotmapping.h"

#include <QList>
#include <QLineF>
#include <QString>

#include <functional>

class MyPunkt;
class QColor;

class PlotCanvas
{
public:
    virtual ~PlotCanvas() = default;

    // The plot area in window pixels and the diameter of the points.
    virtual PlotArea plotArea() const = 0;
    virtual double plotPointDiameter() const = 0;
    // A redraw has placed the curve points (there is something to click on).
    virtual bool hasDrawnPoints() const = 0;
    // The curve points of the last redraw.
    virtual QList<MyPunkt *> curvePoints() const = 0;
    // Sets or clears the click mode of the line or area bounds on every curve point.
    virtual void setBoundClickMode(BoundKind kind, bool on) = 0;
    // A marker of an evaluation on top of all points; the plot owns it and
    // deletes it with the next redraw or clearEvaluationGraphics.
    virtual MyPunkt *createMarker(double diameter, const QColor &colour) = 0;
    // A red regression line (window pixels), gone with the next redraw.
    virtual void addRegressionLine(const QLineF &line) = 0;
    // Deletes the regression lines and the evaluation markers.
    virtual void clearEvaluationGraphics() = 0;
    virtual void repaintPlot() = 0;
    // The unit caption of the X axis as shown.
    virtual QString shownXUnit() const = 0;
    // The captions of curve 2 for the units of a curve just added as curve 2.
    virtual void showSecondCurveUnits(const QString &xUnit, const QString &yUnit) = 0;
    // "rechte Y-Achse einblenden" for curve 2.
    virtual void showRightAxis() = 0;
    // The curve choice dialog of the slope method; `chosen` gets curve 1 or 2.
    virtual void chooseCurve(std::function<void(int curve)> chosen) = 0;

    // ---- measurement: the curve of a run and its channel captions ----
    // The values of a two-channel run alternate between its channels in
    // the store: each line then joins a value with the one two places before.
    virtual void setAlternatingChannels(bool on) = 0;
    // Curve 2's captions, placed as for a loaded file, with these texts;
    // shown together with curve 1's.
    virtual void showCurve2Captions(const QString &xText, const QString &yText) = 0;
};
