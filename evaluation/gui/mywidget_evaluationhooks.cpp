// Where the evaluations join the plot: clicks on points in a bound
// selection, what a redraw ends, and what the paint handler draws.
#include "app/gui/mywidget.h"
#include "evaluation/core/selectionprogress.h"
#include "evaluation/gui/boundclicks.h"
#include "evaluation/gui/titrationevaluator.h"

#include <QPainter>

void MyWidget::punktBoundClickedHook(int valueIndex)
{
    addEvaluationBound(valueIndex);
}

void MyWidget::plotRedrawStartingHook()
{
    EvaluationState &s = evaluation.state;
    s.slopeDisplay = false;
    s.slopeSegments.clear();
    // A selection in progress goes on with the new points (rejoinBoundSelection).
    if (evaluation.logWindow && !choosingBounds(s))
        evaluation.logWindow->close();
    closePeakAreaWindowHook();
    // The hatching was computed for the old pixel positions: a finished
    // area display ends with the redraw, as "Ok" of the result window ends it.
    if (s.areaMode && s.selectionComplete())
        s.areaMode = false;
}

void rejoinBoundSelection(MyWidget *w)
{
    const EvaluationState &s = w->evaluation.state;
    if (choosingBounds(s))
        w->setBoundClickMode(s.kind(), true);
}

void MyWidget::paintEvaluationHook(QPainter &painter)
{
    paintBoundDiscs(painter);
    paintPeakHatching(painter);
    if (const TitrationEvaluator *t = TitrationEvaluator::of(this))
        t->paint(painter);
}
