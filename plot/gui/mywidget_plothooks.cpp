// Where the evaluations and the bitmap export join the plot: clicks on
// points in a bound selection, what a redraw ends, what the paint handler
// draws for the bitmap selection (nothing in this version).
#include "app/gui/mywidget.h"

#include "evaluation/gui/evaluationcontroller.h"

void MyWidget::paintBitmapSelectionHook(QPainter &painter)
{
    Q_UNUSED(painter);
}

void MyWidget::punktBoundClickedHook(int valueIndex)
{
    evaluationController->boundPointClicked(valueIndex);
}

void MyWidget::plotRedrawStartingHook()
{
    evaluationController->redrawStarting();
}

void MyWidget::closePeakAreaWindowHook()
{
    evaluationController->closePeakAreaWindow();
}

void MyWidget::resetEvaluationState()
{
    evaluationController->storeCleared();
}
