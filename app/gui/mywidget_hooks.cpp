// What the window still does itself for the plot's overlays and resets:
// the bitmap selection drawn over the plot (nothing in this version) and
// the evaluations' reset for a simulation that starts afresh.
#include "app/gui/mywidget.h"

#include "evaluation/gui/evaluationcontroller.h"

void MyWidget::paintBitmapSelectionHook(QPainter &painter)
{
    Q_UNUSED(painter);
}

void MyWidget::resetEvaluationState()
{
    evaluationController->storeCleared();
}
