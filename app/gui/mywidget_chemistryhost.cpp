// What the chemistry controller asks of the curves: the deletion question
// before a simulated curve, the curve summary, and the captions of the
// simulated curve.
#include "app/gui/mywidget.h"

#include "plot/core/unitcaption.h"
#include "plot/gui/mylabel.h"

#include <QToolButton>

void MyWidget::updateCurveSummary()
{
    infoToolButton->setToolTip(curveSummaryText());
}

void MyWidget::chooseCurveToDelete()
{
    kurve_verbergen(QStringLiteral("loeschen"));
}

void MyWidget::prepareNewCurve()
{
    deleteLines();
    resetEvaluationState();
    simulationWantsPoints = true;
}

void MyWidget::showSimulatedCurve(const QString &name, bool secondCurve)
{
    shownFileName = name;
    if (secondCurve) {
        placeCurve2Labels();
        // Below curve 1's captions.
        const bool shortScreen = layout.fy < 1.0f;
        yUnitLabel2->move(yUnitLabel->x(), yUnitLabel->y() + 22);
        xUnitLabel2->move(xUnitLabel->x(), xUnitLabel->y() + (shortScreen ? 16 : 22));
        const QString green = QStringLiteral("darkGreen");
        xUnitLabel2->setText(colouredUnit(store.xUnits.value(1), green));
        yUnitLabel2->setText(colouredUnit(store.yUnits.value(1), green));
        xUnitLabel2->show();
        yUnitLabel2->show();
    } else {
        xUnitLabel->setText(store.xUnits.value(0));
        yUnitLabel->setText(store.yUnits.value(0));
        xUnitLabel->show();
        yUnitLabel->show();
    }
}
