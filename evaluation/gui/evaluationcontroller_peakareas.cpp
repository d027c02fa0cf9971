// Peak areas of a chromatogram: the bound selection in area mode, the
// areas computed when the last bound is clicked, their value-list entries,
// the result window and the hatching.
#include "evaluation/gui/evaluationcontroller.h"

#include "evaluation/core/peakareas.h"
#include "evaluation/gui/evaluationwindows.h"
#include "plot/core/curvestore.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/plotcanvas.h"
#include "plot/gui/valuelist.h"

#include <QColor>
#include <QRadioButton>

void EvaluationController::Flaechen_Integration()
{
    EvaluationState &s = evaluation.state;
    if (evaluationPointsMissing()) {
        s.areaMode = false;
        return;
    }
    // Peaks are chosen on the points and seen along the lines.
    if (m_widgets.linesStyle->isChecked() || m_widgets.pointsStyle->isChecked())
        m_widgets.pointsAndLinesStyle->setChecked(true);
    if (evaluation.logWindow)
        evaluation.logWindow->close();
    s.areaMode = true;
    s.threeLineMode = false;
    s.count = 0;
    s.bounds.clear();
    s.areas = PeakAreas();
    s.hatching.clear();
    m_canvas.clearEvaluationGraphics();
    m_canvas.setBoundClickMode(BoundKind::Lines, false);
    m_canvas.setBoundClickMode(BoundKind::Areas, true);
    openCountDialog(BoundKind::Areas);
}

void EvaluationController::finishPeakAreas()
{
    EvaluationState &s = evaluation.state;
    const CurveStore &store = m_curves.curveStore();
    s.areas = computePeakAreas(store, s.bounds, s.count);
    s.hatching = peakHatching(s.bounds, s.count, store.pixelX, store.pixelY, m_canvas.plotArea());
    for (int k = 0; k < s.areas.areas.size(); ++k) {
        m_widgets.valueList->addItem(QString(33, QLatin1Char('-')));
        m_widgets.valueList->addItem(peakAreaText(s.areas, k) + QStringLiteral("  "), QColor(peakTextColour(k)));
    }
    closePeakAreaWindow();
    evaluation.areaWindow = buildPeakAreaWindow(*this, s.areas);
    evaluation.areaWindow->show();
    m_canvas.setBoundClickMode(BoundKind::Areas, false);
    m_canvas.repaintPlot();
}

void EvaluationController::GC_repaint()
{
    if (evaluation.logWindow)
        evaluation.logWindow->hide();
    evaluation.state.areaMode = false;
    m_canvas.repaintPlot();
}

void EvaluationController::closePeakAreaWindow()
{
    // Taken from the evaluation first: closed by the program, the window
    // leaves the area display to its caller.
    QPointer<QWidget> window = evaluation.areaWindow;
    evaluation.areaWindow = nullptr;
    if (window)
        window->close();
}
