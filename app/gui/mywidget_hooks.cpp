// What the window still does itself for the resets: the evaluations'
// reset for a simulation that starts afresh.
#include "app/gui/mywidget.h"

#include "evaluation/gui/evaluationcontroller.h"

void MyWidget::resetEvaluationState()
{
    evaluationController->storeCleared();
}
