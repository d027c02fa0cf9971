// The slope method: the steepest step of one curve as the equivalence
// point, reported in the value list, outlined among the points and drawn
// as a slope curve below the plot.
#include "app/gui/mywidget.h"
#include "chemistry/gui/chemistrycontroller.h"

#include "evaluation/core/slopes.h"
#include "files/core/twochannelinfo.h"
#include "plot/gui/mypunkt.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>

void MyWidget::aep_steigung()
{
    EvaluationState &s = evaluation.state;
    if (store.curveCount > 2 || store.isEmpty() || s.slopeDisplay)
        return;
    if (store.rightAxis)
        store.rangesValid = false;
    s.curve1Chosen = false;
    s.curve2Chosen = false;
    // The equivalence point is outlined among the points: draw points only.
    if (ui.rB_LinienKurve->isChecked() || ui.rB_PunkteLinienKurve->isChecked()) {
        store.rangesValid = false;
        ui.rB_PunkteKurve->setChecked(true);
    }
    if (store.curveCount == 2) {
        if (isTwoChannelSeries(store.infoTexts)) {
            kurve_verbergen(QStringLiteral("auswahl"));
        } else {
            QMessageBox::information(this, QStringLiteral("ÄP-Bestimmung: Steigungsmethode"),
                                     QStringLiteral("<b>") + QStringLiteral("Es liegen %1 Messkurven vor. ").arg(store.curveCount)
                                         + QStringLiteral("Die ÄP-Bestimmung nach der Steigungsmethode ist nur bei\neiner\n"
                                                          "<u>2-</u><u>Kanalmessung</u> oder einer(!) Messkurve möglich!")
                                         + QStringLiteral("</b>"));
        }
        return;
    }
    showSlopeEvaluation(1);
}

void MyWidget::showSlopeEvaluation(int curve)
{
    EvaluationState &s = evaluation.state;
    const bool twoChannel = store.curveCount == 2;
    const int first = store.curveStart(curve), last = store.curveLast(curve);
    // The first steps of a single titration curve are often disturbed.
    const SlopeResult r = computeSlopes(store.x, store.y, first, last, twoChannel ? first : first + 4);
    if (!r.found) {
        notice(QStringLiteral("ÄP-Bestimmung: Steigungsmethode"),
               QStringLiteral("Kein Äquivalenzpunkt: Die Kurve hat zu wenige Messwerte (mindestens 6) oder keine Steigung."));
        return;
    }
    const int ep = r.resultIndex;
    ui.listWidget->addItems(slopeReport(r.pointX, r.pointY));
    double shift = 0;
    if (s.curve2Chosen)
        shift = store.rightAxis ? pointDiameter / 2 : -pointDiameter;
    s.slopeSegments = slopeCurve(r, store.x, store.pixelX, plotArea(), chemistryController->pKS > 6, shift).segments;
    s.slopeDisplay = true;
    for (MyPunkt *p : qAsConst(punkte)) {
        if (p->number == ep + 1)
            p->outlined = true;
    }
    update();
}
