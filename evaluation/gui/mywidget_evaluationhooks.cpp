// Where the evaluations join the plot: clicks on points in a bound
// selection, what a redraw ends, and what the paint handler draws.
#include "app/gui/mywidget.h"
#include "evaluation/core/selectionprogress.h"
#include "evaluation/gui/boundclicks.h"
#include "evaluation/gui/titrationevaluator.h"

#include "evaluation/core/peakareas.h"
#include "plot/core/plotscene.h"

#include <QColor>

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

void MyWidget::evaluationSceneHook(PlotScene &scene)
{
    const EvaluationState &s = evaluation.state;
    if (s.slopeDisplay)
        scene.slopeCurve = s.slopeSegments;
    const PlotArea a = plotArea();
    for (int i : s.boundDiscs) {
        if (i < store.pixelX.size() && i < store.pixelY.size())
            scene.boundDiscs.append(QPointF(a.x0 + store.pixelX.at(i), a.y0 + store.pixelY.at(i)));
    }
    scene.discDiameter = pointDiameter;
    if (s.areaMode && s.selectionComplete()) {
        for (int k = 0; k < s.hatching.size(); ++k)
            scene.hatching.append(SceneLines{s.hatching.at(k), QColor(peakHatchColour(k)).rgba(), 1});
    }
    if (const TitrationEvaluator *t = TitrationEvaluator::of(this)) {
        scene.model = t->modelPolyline();
        scene.granLine = t->granLineSegment();
        scene.modelClip = QRectF(a.x0, a.y0, a.width, a.height);
    }
}
