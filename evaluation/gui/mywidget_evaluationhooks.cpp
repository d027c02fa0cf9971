// Where the evaluations join the plot: clicks on points in a bound
// selection, what a redraw ends, and what the paint handler draws.
#include "app/gui/mywidget.h"

#include <QPainter>

void MyWidget::punktBoundClickedHook(int valueIndex)
{
    addEvaluationBound(valueIndex);
}

void MyWidget::plotRedrawStartingHook()
{
    if (evaluation.logWindow)
        evaluation.logWindow->close();
    closePeakAreaWindowHook();
}

void MyWidget::closePeakAreaWindowHook()
{
}

void MyWidget::paintSlopeCurveHook(QPainter &painter)
{
    Q_UNUSED(painter);
}

void MyWidget::paintEvaluationHook(QPainter &painter)
{
    paintBoundDiscs(painter);
}
