// Peak areas of a chromatogram: the bound selection in area mode, the
// areas computed when the last bound is clicked, their value-list entries,
// the result window and the hatching.
#include "app/gui/mywidget.h"

#include "evaluation/core/peakareas.h"
#include "evaluation/gui/evaluationwindows.h"
#include "plot/gui/mypunkt.h"

#include <QListWidget>
#include <QPainter>
#include <QRadioButton>

void MyWidget::Flaechen_Integration()
{
    EvaluationState &s = evaluation.state;
    if (evaluationPointsMissing(this)) {
        s.areaMode = false;
        return;
    }
    // Peaks are chosen on the points and seen along the lines.
    if (ui.rB_LinienKurve->isChecked() || ui.rB_PunkteKurve->isChecked())
        ui.rB_PunkteLinienKurve->setChecked(true);
    if (evaluation.logWindow)
        evaluation.logWindow->close();
    s.areaMode = true;
    s.threeLineMode = false;
    s.count = 0;
    s.bounds.clear();
    s.areas = PeakAreas();
    s.hatching.clear();
    clearLineEvaluation();
    setBoundClickMode(BoundKind::Lines, false);
    setBoundClickMode(BoundKind::Areas, true);
    openCountDialog(this, BoundKind::Areas);
}

void MyWidget::finishPeakAreas()
{
    EvaluationState &s = evaluation.state;
    s.areas = computePeakAreas(store, s.bounds, s.count);
    s.hatching = peakHatching(s.bounds, s.count, store.pixelX, store.pixelY, plotArea());
    for (int k = 0; k < s.areas.areas.size(); ++k) {
        ui.listWidget->addItem(QString(33, QLatin1Char('-')));
        ui.listWidget->addItem(peakAreaText(s.areas, k) + QStringLiteral("  "), QColor(peakTextColour(k)));
    }
    closePeakAreaWindowHook();
    evaluation.areaWindow = buildPeakAreaWindow(this, s.areas);
    evaluation.areaWindow->show();
    setBoundClickMode(BoundKind::Areas, false);
    update();
}

void MyWidget::GC_repaint()
{
    if (evaluation.logWindow)
        evaluation.logWindow->hide();
    evaluation.state.areaMode = false;
    update();
}

void MyWidget::closePeakAreaWindowHook()
{
    // Taken from the evaluation first: closed by the program, the window
    // leaves the area display to its caller.
    QPointer<QWidget> window = evaluation.areaWindow;
    evaluation.areaWindow = nullptr;
    if (window)
        window->close();
}
