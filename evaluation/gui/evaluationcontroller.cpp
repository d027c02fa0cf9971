// The three-line method with its bound selection (shared with the peak
// areas), the count dialog's answer, and what the evaluations do when the
// plot redraws, paints or is emptied.
#include "evaluation/gui/evaluationcontroller.h"

#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "evaluation/core/peakareas.h"
#include "evaluation/core/selectionprogress.h"
#include "evaluation/core/threelines.h"
#include "evaluation/gui/evaluationwindows.h"
#include "evaluation/gui/titrationevaluator.h"
#include "files/core/report.h"
#include "plot/core/curvestore.h"
#include "plot/core/plotscene.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/mypunkt.h"
#include "plot/gui/plotcanvas.h"
#include "plot/gui/valuelist.h"

#include <QColor>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

EvaluationController::EvaluationController(Shell &shell, CurveHost &curves, SaveQuestion &saveQuestion,
                                           PlotCanvas &canvas, const EvaluationWidgets &widgets,
                                           const ChemistryReadings &chemistry, QObject *parent)
    : QObject(parent), m_shell(shell), m_curves(curves), m_saveQuestion(saveQuestion), m_canvas(canvas),
      m_widgets(widgets), m_chemistry(chemistry)
{
    setObjectName(QStringLiteral("evaluationController"));
    evaluation.valueList = m_widgets.valueList;
    // Created last, because the evaluator receives this controller and should find its references
    // and value list already set.
    m_titration = new TitrationEvaluator(*this);
}

// True means that the user has already been told and the caller has to stop.
bool EvaluationController::evaluationPointsMissing()
{
    if (m_canvas.hasDrawnPoints())
        return false;
    m_shell.notice(QStringLiteral("Es liegen keine Messwerte vor!"), QStringLiteral("Zuerst eine Datei mit Messwerten laden!"));
    return true;
}

// Reached from the last click or from accepting the count, whichever completes the selection; the
// mode flag decides which evaluation runs.
void EvaluationController::finishBoundSelection()
{
    if (evaluation.state.threeLineMode)
        finishThreeLineEvaluation();
    else
        finishPeakAreas();
}

void EvaluationController::openCountDialog(BoundKind kind)
{
    Evaluation &e = evaluation;
    if (e.dialog) {
        // The old dialog goes quietly: its cancel would take the click mode
        // from the points that the new start has just given it.
        disconnect(e.dialog.data(), &QDialog::rejected, this, nullptr);
        e.dialog->close();
    }
    e.dialog = buildCountDialog(*this, kind);
    // Kept for the later answer: it tells the count check which kind was asked and whether the
    // equivalence point and equation choices apply.
    e.dialogKind = kind;
    connect(e.dialog.data(), &QDialog::rejected, this, [this, kind]() { evaluationDialogCancelled(kind); });
    e.dialog->show();
}

// Clears what an earlier evaluation left, switches the points to line clicks and only then asks
// for the number of lines. The clicks are live before the answer, so bounds may already exist when
// the count is accepted.
void EvaluationController::dreigeraden_methode()
{
    EvaluationState &s = evaluation.state;
    if (evaluationPointsMissing()) {
        s.threeLineMode = false;
        return;
    }
    // Bounds are chosen by clicking points: lines alone have none.
    if (m_widgets.linesStyle->isChecked())
        m_widgets.pointsStyle->setChecked(true);
    if (evaluation.logWindow)
        evaluation.logWindow->close();
    s.equations.clear();
    s.threeLineMode = true;
    s.areaMode = false;
    s.count = 0;
    s.bounds.clear();
    m_canvas.clearEvaluationGraphics();
    // The click modes must agree with the flags set above: the points give up the peak-area clicks
    // before they take those for lines.
    m_canvas.setBoundClickMode(BoundKind::Areas, false);
    m_canvas.setBoundClickMode(BoundKind::Lines, true);
    openCountDialog(BoundKind::Lines);
}

// Reads the count from the open dialog. A wrong entry leaves the dialog open with an emptied field
// and changes nothing in the state; a valid one is applied before the dialog closes.
void EvaluationController::Ok_geklickt()
{
    MyFrame *dialog = evaluation.dialog;
    if (!dialog)
        return;
    auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(EvaluationNames::count));
    if (!edit)
        return;
    const CountInput in = parseEvaluationCount(edit->text(), evaluation.dialogKind);
    if (!in.valid) {
        QMessageBox::warning(dialog, QStringLiteral("Falsche Eingabe"), QStringLiteral("Eingabe wiederholen (1-3)"));
        edit->clear();
        edit->setFocus();
        return;
    }
    // A button that the dialog does not contain counts as not checked.
    auto checked = [dialog](const char *name) {
        const auto *b = dialog->findChild<QRadioButton *>(QLatin1String(name));
        return b && b->isChecked();
    };
    evaluationCountAccepted(in.count, checked(EvaluationNames::equivalenceYes), checked(EvaluationNames::equationsYes));
    // Accepted, not rejected: the points keep their click mode.
    dialog->accept();
    // Deletion waits for the event loop, so the dialog still exists while this call returns.
    dialog->deleteLater();
}

void EvaluationController::evaluationCountAccepted(int count, bool showEquivalencePoint, bool showEquations)
{
    EvaluationState &s = evaluation.state;
    s.count = count;
    // An answer to the peak-area dialog leaves the line options as they are.
    if (evaluation.dialogKind == BoundKind::Lines) {
        s.showEquivalencePoint = showEquivalencePoint;
        s.showEquations = showEquations;
    }
    if (evaluation.hintWindow)
        evaluation.hintWindow->close();
    // With no bound chosen yet the hint asks for them, and boundPointClicked carries on from
    // there.
    if (s.bounds.isEmpty()) {
        evaluation.hintWindow = buildBoundHintWindow(m_shell.dialogParent(), evaluation.dialogKind, count);
        evaluation.hintWindow->show();
        return;
    }
    // Points clicked while the dialog stood open count as the first bounds.
    if (s.bounds.size() > 2 * count && count > 0)
        s.bounds.resize(2 * count);
    // The log is rewritten after the cut, so it lists just the bounds that count: with two lines
    // and five early clicks the first four remain.
    relogBounds(evaluation);
    if (s.selectionComplete())
        finishBoundSelection();
}

void EvaluationController::evaluationDialogCancelled(BoundKind kind)
{
    // The mode goes too: a redraw must not give the points their clicks back.
    (kind == BoundKind::Lines ? evaluation.state.threeLineMode : evaluation.state.areaMode) = false;
    m_canvas.setBoundClickMode(kind, false);
}

// Collects one bound per click. The Gran evaluation is asked first and may consume the click;
// after that the selection must still have room for another bound.
void EvaluationController::boundPointClicked(int valueIndex)
{
    EvaluationState &s = evaluation.state;
    if (m_titration->granClick(valueIndex))
        return;
    if (!takesAnotherBound(s))
        return;
    // The first bound starts a fresh log and ends the hint; later bounds are added to that log.
    if (s.bounds.isEmpty()) {
        if (evaluation.logWindow)
            evaluation.logWindow->close();
        createBoundLog(m_shell.dialogParent(), evaluation);
        if (evaluation.hintWindow)
            evaluation.hintWindow->close();
    }
    s.bounds << valueIndex;
    // The bound is stored before it is logged, so the new size is its number. A third click on
    // value index 11 is logged as bound 3, value 12.
    logBound(evaluation, s.bounds.size(), valueIndex + 1);
    if (s.selectionComplete())
        finishBoundSelection();
}

// Computes everything first, then creates the graphics and texts, and finally ends the selection.
// The state may be reset only after the input has been filled from it.
void EvaluationController::finishThreeLineEvaluation()
{
    EvaluationState &s = evaluation.state;
    ThreeLineInput in;
    in.store = &m_curves.curveStore();
    in.bounds = s.bounds;
    in.count = s.count;
    in.showEquivalencePoint = s.showEquivalencePoint;
    in.showEquations = s.showEquations;
    in.area = m_canvas.plotArea();
    in.pointDiameter = m_canvas.plotPointDiameter();
    const ThreeLineResult r = evaluateThreeLines(in);

    for (const EvaluatedLine &line : r.lines) {
        if (line.drawn)
            m_canvas.addRegressionLine(line.segment);
        for (const QPoint &corner : line.endCorners) {
            MyPunkt *end = m_canvas.createMarker(10, Qt::red);
            end->invisible = true;
            // The equation text starts with spaces meant for the log, which a tool tip does not
            // need.
            end->setToolTip(line.equation.trimmed());
            end->move(corner);
        }
    }
    for (const EvaluationMarker &m : r.intersections) {
        MyPunkt *cross = m_canvas.createMarker(10, Qt::red);
        cross->hidden = true;
        cross->setToolTip(m.toolTip);
        cross->move(m.corner);
    }
    if (r.hasEquivalencePoint) {
        // Uses the same diameter that was given to the calculation, so the corner, shifted by half
        // of it, centres the marker on the point.
        MyPunkt *ep = m_canvas.createMarker(m_canvas.plotPointDiameter(), Qt::blue);
        ep->outlined = true;
        ep->setToolTip(r.equivalencePoint.toolTip);
        ep->move(r.equivalencePoint.corner);
    }
    m_widgets.valueList->addItems(r.valueListEntries);
    logEquations(evaluation, r.logLines);
    // Replaces the text of an earlier run, with an empty one when no equations were requested.
    s.equations = r.equations;
    // Must be set before the repaint: addToScene reads the discs and scenePainted empties them
    // again.
    s.boundDiscs = r.boundDiscs;

    // Ending the mode keeps a later redraw from giving the points their clicks back. The two
    // display choices are set anew by the next accepted line count.
    s.threeLineMode = false;
    s.showEquivalencePoint = false;
    s.showEquations = false;
    s.bounds.clear();
    m_canvas.setBoundClickMode(BoundKind::Lines, false);
    m_canvas.repaintPlot();
    // Comes last, when the state is reset and the drawing is up to date, so nothing is left half
    // done while the user reads it.
    if (!r.problems.isEmpty())
        m_shell.notice(QStringLiteral("Ausgleichsgeraden"), r.problems.join(QStringLiteral("<br>")));
}

// Shows the stored text without computing anything; it is empty after a new start, a cleared store
// or a run without equations.
void EvaluationController::GeradenGleichungen_anzeigen()
{
    const QString &text = evaluation.state.equations;
    QMessageBox::information(m_shell.dialogParent(), QStringLiteral("Gleichungen der Ausgleichsgeraden"),
                             text.isEmpty() ? QStringLiteral("Es liegen keine Gleichungen von Ausgleichsgeraden vor!")
                                            : text);
}

// Ends what depends on the old pixel positions, such as the slope segments, but keeps the
// equations and the bounds chosen so far, which are value indexes and survive a new mapping.
void EvaluationController::redrawStarting()
{
    EvaluationState &s = evaluation.state;
    s.slopeDisplay = false;
    s.slopeSegments.clear();
    // A selection in progress goes on with the new points (pointsPlaced).
    if (evaluation.logWindow && !choosingBounds(s))
        evaluation.logWindow->close();
    closePeakAreaWindow();
    // The hatching was computed for the old pixel positions: a finished
    // area display ends with the redraw, as "Ok" of the result window ends it.
    if (s.areaMode && s.selectionComplete())
        s.areaMode = false;
}

// Counterpart of redrawStarting: once the new points exist, they get the click mode of the
// selection still in progress.
void EvaluationController::pointsPlaced()
{
    const EvaluationState &s = evaluation.state;
    if (choosingBounds(s))
        m_canvas.setBoundClickMode(s.kind(), true);
}

void EvaluationController::addToScene(PlotScene &scene) const
{
    const EvaluationState &s = evaluation.state;
    if (s.slopeDisplay)
        scene.slopeCurve = s.slopeSegments;
    const PlotArea a = m_canvas.plotArea();
    const CurveStore &store = m_curves.curveStore();
    for (int i : s.boundDiscs) {
        // Indexes past the end of the pixel lists are skipped. The lists count from the plot's
        // corner, so with x0 = 50 a pixel X of 120 is drawn at 170.
        if (i < store.pixelX.size() && i < store.pixelY.size())
            scene.boundDiscs.append(QPointF(a.x0 + store.pixelX.at(i), a.y0 + store.pixelY.at(i)));
    }
    scene.discDiameter = m_canvas.plotPointDiameter();
    // Hatching appears only for a completed peak-area selection; its position in the list chooses
    // the colour.
    if (s.areaMode && s.selectionComplete()) {
        for (int k = 0; k < s.hatching.size(); ++k)
            scene.hatching.append(SceneLines{s.hatching.at(k), QColor(peakHatchColour(k)).rgba(), 1});
    }
    scene.model = m_titration->modelPolyline();
    scene.granLine = m_titration->granLineSegment();
    scene.modelClip = QRectF(a.x0, a.y0, a.width, a.height);
}

// The discs last for one painting; the next scene is built without them.
void EvaluationController::scenePainted()
{
    evaluation.state.boundDiscs.clear();
}

// Windows close before the state is replaced: closing the count dialog can still run its cancel
// handler, which writes to that state.
void EvaluationController::storeCleared()
{
    // The result window first, quietly: the reset below ends its display.
    closePeakAreaWindow();
    for (QWidget *w : {static_cast<QWidget *>(evaluation.dialog.data()), evaluation.hintWindow.data(),
                       evaluation.logWindow.data()}) {
        if (w)
            w->close();
    }
    evaluation.state = EvaluationState();
    // The titration evaluator holds its own results outside this state and has to be reset
    // separately.
    m_titration->reset();
}

void EvaluationController::addEquationsToReport(ReportInput &input) const
{
    // Stays empty when the last evaluation produced no equations.
    input.equations = evaluation.state.equations;
}
