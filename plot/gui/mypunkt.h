// One point of the plot: a measured value or an evaluation marker.
// A plain value, not a widget: the point layer of the plot holds the
// points in blocks (no allocation per point), paints them in one pass and
// hands each the clicks and tool tips that fall on its square, exactly as
// if it were a small child widget on top.
#pragma once

#include "plot/core/plotscene.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class PlotController;
class QWidget;
class PunktLayer;

class MyPunkt
{
public:
    MyPunkt(PlotController *plot, double diameter, const QColor &colour);
    MyPunkt(const MyPunkt &) = delete;
    MyPunkt &operator=(const MyPunkt &) = delete;
    // Only for the layer's blocks, which never move a point they hold.
    MyPunkt(MyPunkt &&) = default;

    bool marked = false;          // set by a left click, cleared by another button
    bool listHighlight = false;   // set by a row click; cleared by the next paint
    double diameter;
    QColor colour;
    int number = 0;               // value index + 1
    double xValue = 0, yValue = 0;
    bool regressionMode = false;  // a click selects a bound of a regression line
    bool hidden = false;
    bool outlined = false;
    bool invisible = false;
    bool areaMode = false;        // a click selects a bound of a peak area
    bool deleteMode = false;      // a click deletes the value
    PlotController *plot;

    // Square of (diameter + 2) pixels, top left corner in window pixels.
    QPoint pos() const { return m_pos; }
    // Moves the square and repaints where it was and where it is now.
    void move(const QPoint &topLeft);
    // Places the square without repainting (a redraw repaints everything).
    void placeAt(const QPoint &topLeft) { m_pos = topLeft; }
    int side() const { return int(diameter + 2); }
    QRect geometry() const { return QRect(m_pos, QSize(side(), side())); }

    void setToolTip(const QString &text);
    // The value's tool tip, built when asked: number, ". Messwert", with
    // `curve` > 0 ", Kurve k, name", then the X and Y value on two lines.
    void setValueToolTip(int curve);
    QString toolTip() const;

    PunktLook look() const;
    // Asks the plot's window to repaint this point's square.
    void update();
    // A mouse press on the point's square, routed by the mode flags.
    void mousePressEvent(Qt::MouseButton button);

private:
    friend class PunktLayer;
    bool m_removed = false;       // taken out of the plot by PunktLayer::remove
    QPoint m_pos;
    QString m_toolTip;
    int m_tipCurve = -1;          // >= 0: value tool tip, built on demand
};

// The information box of a clicked point: "Messwerte: " with the value.
void showValueBox(QWidget *parent, int number, double x, double y);
