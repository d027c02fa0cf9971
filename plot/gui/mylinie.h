// A red line segment of the regression lines, painted by the plot
// controller onto the window, clipped to the plot area (widened by half
// a point diameter to the right). The frame itself is never shown.
#pragma once

#include <QFrame>

class PlotController;
class QPainter;

class MyLinie : public QFrame
{
    Q_OBJECT

public:
    MyLinie(double x1, double y1, double x2, double y2, QWidget *parent, PlotController *plot);

    double x1, y1, x2, y2;   // end points in window pixels
    QWidget *parentWidget;
    PlotController *plot;

    void draw(QPainter &painter) const;
};
