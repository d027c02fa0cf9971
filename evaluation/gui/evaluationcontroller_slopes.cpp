// The slope method: the steepest step of one curve as the equivalence
// point, reported in the value list, outlined among the points and drawn
// as a slope curve below the plot.
#include "evaluation/gui/evaluationcontroller.h"

#include "app/gui/shell.h"
#include "evaluation/core/commandrefusals.h"
#include "evaluation/core/slopes.h"
#include "files/core/twochannelinfo.h"
#include "plot/core/curvestore.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/mypunkt.h"
#include "plot/gui/plotcanvas.h"
#include "plot/gui/valuelist.h"

#include <QMessageBox>
#include <QRadioButton>

// Takes a snapshot of the store for slopeRefusal before anything is changed, so a quiet refusal
// leaves the plot style and the choice flags as they were. A single curve is evaluated at once;
// with two curves the evaluation runs only from the answer to the curve choice.
void EvaluationController::aep_steigung()
{
    EvaluationState &s = evaluation.state;
    CurveStore &store = m_curves.curveStore();
    SlopeCurves curves;
    curves.curveCount = store.curveCount;
    curves.empty = store.isEmpty();
    curves.slopeShown = s.slopeDisplay;
    curves.twoChannelSeries = isTwoChannelSeries(store.infoTexts);
    const SlopeRefusal refusal = slopeRefusal(curves);
    if (refusesQuietly(refusal))
        return;
    if (store.rightAxis)
        store.rangesValid = false;
    // showSlopeEvaluation shifts the slope curve when curve 2 is flagged, so a choice left from an
    // earlier run must not reach this one.
    s.curve1Chosen = false;
    s.curve2Chosen = false;
    // The equivalence point is outlined among the points: draw points only.
    if (m_widgets.linesStyle->isChecked() || m_widgets.pointsAndLinesStyle->isChecked()) {
        store.rangesValid = false;
        m_widgets.pointsStyle->setChecked(true);
    }
    if (refusal == SlopeRefusal::NotTwoChannel) {
        QMessageBox::information(m_shell.dialogParent(), QStringLiteral("ÄP-Bestimmung: Steigungsmethode"),
                                 QStringLiteral("<b>") + QStringLiteral("Es liegen %1 Messkurven vor. ").arg(store.curveCount)
                                     + QStringLiteral("Die ÄP-Bestimmung nach der Steigungsmethode ist nur bei\neiner\n"
                                                      "<u>2-</u><u>Kanalmessung</u> oder einer(!) Messkurve möglich!")
                                     + QStringLiteral("</b>"));
        return;
    }
    if (store.curveCount == 2) {
        // The return below keeps the method from evaluating before a curve is known; ok_aep_kurve
        // carries on from the callback.
        m_canvas.chooseCurve([this](int curve) { ok_aep_kurve(curve); });
        return;
    }
    showSlopeEvaluation(1);
}

// The flag must be set before showSlopeEvaluation, which reads it to place the slope curve.
// Numbers other than 1 and 2 end here without a trace.
void EvaluationController::ok_aep_kurve(int curve)
{
    if (curve != 1 && curve != 2)
        return;
    (curve == 1 ? evaluation.state.curve1Chosen : evaluation.state.curve2Chosen) = true;
    showSlopeEvaluation(curve);
}

void EvaluationController::showSlopeEvaluation(int curve)
{
    EvaluationState &s = evaluation.state;
    const CurveStore &store = m_curves.curveStore();
    // Decides where computeSlopes may start: a single curve beginning at index 0 passes 4 as its
    // last argument, one of two curves passes its own first index.
    const bool twoChannel = store.curveCount == 2;
    const int first = store.curveStart(curve), last = store.curveLast(curve);
    // The first steps of a single titration curve are often disturbed.
    const SlopeResult r = computeSlopes(store.x, store.y, first, last, twoChannel ? first : first + 4);
    // Checked before the value list or the slope display is touched, so a failed evaluation only
    // shows the notice.
    if (!r.found) {
        m_shell.notice(QStringLiteral("ÄP-Bestimmung: Steigungsmethode"),
                       QStringLiteral("Kein Äquivalenzpunkt: Die Kurve hat zu wenige Messwerte (mindestens 6) oder keine Steigung."));
        return;
    }
    const int ep = r.resultIndex;
    m_widgets.valueList->addItems(slopeReport(r.pointX, r.pointY));
    const double diameter = m_canvas.plotPointDiameter();
    // Only curve 2 is shifted. With a point diameter of 8 it moves by 4 when there is a right axis
    // and by -8 when there is none; curve 1 and a single curve stay at 0.
    double shift = 0;
    if (s.curve2Chosen)
        shift = store.rightAxis ? diameter / 2 : -diameter;
    // The limit is exclusive: a selected value of exactly 6 gives false.
    const bool acid = m_chemistry.selectedPkS() > 6;
    s.slopeSegments = slopeCurve(r, store.x, store.pixelX, m_canvas.plotArea(), acid, shift).segments;
    s.slopeDisplay = true;
    for (MyPunkt *p : m_canvas.curvePoints()) {
        // Point numbers start at 1 and the result index at 0, so index 11 outlines the point
        // numbered 12.
        if (p->number == ep + 1)
            p->outlined = true;
    }
    m_canvas.repaintPlot();
}
