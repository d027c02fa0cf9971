// The three-line method with its bound selection (shared with the peak
// areas), and what the evaluations reset when the store is cleared.
#include "app/gui/mywidget.h"

#include "app/gui/myframe.h"
#include "evaluation/core/selectionprogress.h"
#include "evaluation/core/threelines.h"
#include "evaluation/gui/evaluationwindows.h"
#include "evaluation/gui/titrationevaluator.h"
#include "plot/gui/mylinie.h"
#include "plot/gui/mypunkt.h"
#include "plot/gui/punktlayer.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>

// The last bound is in: lines or areas are evaluated.
static void finishBoundSelection(MyWidget *w)
{
    // Starting either method switches the other one's mode off, so a single flag is enough to tell
    // them apart.
    const EvaluationState &s = w->evaluation.state;
    if (s.threeLineMode)
        w->finishThreeLineEvaluation();
    else
        w->finishPeakAreas();
}

// Reaches only the points that exist now, and leaves the other kind's flag alone. A caller
// changing methods therefore switches one kind off and the other on.
void MyWidget::setBoundClickMode(BoundKind kind, bool on)
{
    for (MyPunkt *p : qAsConst(punkte)) {
        if (kind == BoundKind::Lines)
            p->regressionMode = on;
        else
            p->areaMode = on;
    }
}

void MyWidget::dreigeraden_methode()
{
    EvaluationState &s = evaluation.state;
    // Comes before any reset, so the results of an earlier evaluation survive when there are no
    // points to click on.
    if (evaluationPointsMissing(this)) {
        s.threeLineMode = false;
        return;
    }
    // Bounds are chosen by clicking points: lines alone have none.
    if (ui.rB_LinienKurve->isChecked())
        ui.rB_PunkteKurve->setChecked(true);
    if (evaluation.logWindow)
        evaluation.logWindow->close();
    s.equations.clear();
    s.threeLineMode = true;
    s.areaMode = false;
    s.count = 0;
    s.bounds.clear();
    clearLineEvaluation();
    setBoundClickMode(BoundKind::Areas, false);
    // Switched on before the dialog opens, as points may already be clicked while it is open. For
    // the same reason count and bounds are reset above.
    setBoundClickMode(BoundKind::Lines, true);
    openCountDialog(this, BoundKind::Lines);
}

// Removes what finishThreeLineEvaluation has put on the plot. Lines are deleted directly, markers
// through the point layer.
void MyWidget::clearLineEvaluation()
{
    qDeleteAll(regressionLines);
    regressionLines.clear();
    // A marker leaves the list when it is removed: take the list first.
    const QList<MyPunkt *> markers = evaluationMarkers;
    evaluationMarkers.clear();
    for (MyPunkt *m : markers)
        punktLayer().remove(m);
    update();
}

// Without bounds the hint window asks for them. With bounds already clicked the log is brought up
// to date instead, and a full selection is evaluated straight away.
void MyWidget::evaluationCountAccepted(int count, bool showEquivalencePoint, bool showEquations)
{
    EvaluationState &s = evaluation.state;
    s.count = count;
    // The area dialog does not ask these questions, so its answers must not overwrite the
    // settings.
    if (evaluation.dialogKind == BoundKind::Lines) {
        s.showEquivalencePoint = showEquivalencePoint;
        s.showEquations = showEquations;
    }
    if (evaluation.hintWindow)
        evaluation.hintWindow->close();
    if (s.bounds.isEmpty()) {
        evaluation.hintWindow = buildBoundHintWindow(this, evaluation.dialogKind, count);
        evaluation.hintWindow->show();
        return;
    }
    // Points clicked while the dialog stood open count as the first bounds.
    if (s.bounds.size() > 2 * count && count > 0)
        s.bounds.resize(2 * count);
    // With a count of 2 and five clicked points the list is down to four by now. The log is
    // rewritten after that cut and before the evaluation, which appends its results below the
    // bounds.
    relogBounds(evaluation);
    if (s.selectionComplete())
        finishBoundSelection(this);
}

void MyWidget::evaluationDialogCancelled(BoundKind kind)
{
    // The mode goes too: a redraw must not give the points their clicks back.
    (kind == BoundKind::Lines ? evaluation.state.threeLineMode : evaluation.state.areaMode) = false;
    // Bounds clicked so far stay in the list until the next start clears it.
    setBoundClickMode(kind, false);
}

// A click goes to the titration evaluator first and becomes a bound only if that one does not use
// it. Clicks beyond what the selection takes are dropped.
void MyWidget::addEvaluationBound(int valueIndex)
{
    EvaluationState &s = evaluation.state;
    if (TitrationEvaluator *t = TitrationEvaluator::of(this); t && t->granClick(valueIndex))
        return;
    if (!takesAnotherBound(s))
        return;
    // The first bound replaces the log of the previous selection and makes the hint superfluous.
    if (s.bounds.isEmpty()) {
        if (evaluation.logWindow)
            evaluation.logWindow->close();
        createBoundLog(this, evaluation);
        if (evaluation.hintWindow)
            evaluation.hintWindow->close();
    }
    // Stored before it is logged, because the new list size is the bound's number in the log.
    s.bounds << valueIndex;
    logBound(evaluation, s.bounds.size(), valueIndex + 1);
    if (s.selectionComplete())
        finishBoundSelection(this);
}


// Hands bounds and settings to evaluateThreeLines, turns the result into line and point widgets,
// and then ends the selection. The widgets are collected in regressionLines and evaluationMarkers,
// from which clearLineEvaluation removes them later; one left out of these lists would stay on the
// plot.
void MyWidget::finishThreeLineEvaluation()
{
    EvaluationState &s = evaluation.state;
    ThreeLineInput in;
    in.store = &store;
    in.bounds = s.bounds;
    in.count = s.count;
    in.showEquivalencePoint = s.showEquivalencePoint;
    in.showEquations = s.showEquations;
    in.area = plotArea();
    in.pointDiameter = pointDiameter;
    const ThreeLineResult r = evaluateThreeLines(in);

    for (const EvaluatedLine &line : r.lines) {
        if (line.drawn) {
            const QLineF &l = line.segment;
            regressionLines << new MyLinie(l.x1(), l.y1(), l.x2(), l.y2(), this, this);
        }
        // Runs for lines that are not drawn as well. Each end marker carries the line's equation
        // as its tooltip.
        for (const QPoint &corner : line.endCorners) {
            MyPunkt *end = createPunkt(10, Qt::red);
            end->invisible = true;
            end->setToolTip(line.equation.trimmed());
            end->move(corner);
            evaluationMarkers << end;
        }
    }
    for (const EvaluationMarker &m : r.intersections) {
        MyPunkt *cross = createPunkt(10, Qt::red);
        cross->hidden = true;
        cross->setToolTip(m.toolTip);
        cross->move(m.corner);
        evaluationMarkers << cross;
    }
    if (r.hasEquivalencePoint) {
        // Takes the size of the plot's points, unlike the other markers with their fixed 10.
        MyPunkt *ep = createPunkt(pointDiameter, Qt::blue);
        ep->outlined = true;
        ep->setToolTip(r.equivalencePoint.toolTip);
        ep->move(r.equivalencePoint.corner);
        evaluationMarkers << ep;
    }
    ui.listWidget->addItems(r.valueListEntries);
    logEquations(evaluation, r.logLines);
    s.equations = r.equations;
    s.boundDiscs = r.boundDiscs;

    // Ends the selection but keeps equations and bound discs, which are still needed for display.
    // The two display choices are dropped and have to come from the next count dialog.
    s.threeLineMode = false;
    s.showEquivalencePoint = false;
    s.showEquations = false;
    s.bounds.clear();
    setBoundClickMode(BoundKind::Lines, false);
    update();
    // Reported last, when the lines that could be evaluated are in place and the selection is
    // over.
    if (!r.problems.isEmpty())
        notice(QStringLiteral("Ausgleichsgeraden"), r.problems.join(QStringLiteral("<br>")));
}

void MyWidget::GeradenGleichungen_anzeigen()
{
    // Empty from the start of a three-line evaluation until it finishes, and after a reset.
    const QString &text = evaluation.state.equations;
    QMessageBox::information(this, QStringLiteral("Gleichungen der Ausgleichsgeraden"),
                             text.isEmpty() ? QStringLiteral("Es liegen keine Gleichungen von Ausgleichsgeraden vor!")
                                            : text);
}

void MyWidget::resetEvaluationState()
{
    // The windows close before the state is replaced, because closing can still write to it: the
    // peak-area window switches area mode off through GC_repaint. Windows that are not open are
    // null and skipped.
    for (QWidget *w : {static_cast<QWidget *>(evaluation.dialog.data()), evaluation.hintWindow.data(),
                       evaluation.logWindow.data(), evaluation.areaWindow.data()}) {
        if (w)
            w->close();
    }
    evaluation.state = EvaluationState();
    if (TitrationEvaluator *t = TitrationEvaluator::of(this))
        t->reset();
}
