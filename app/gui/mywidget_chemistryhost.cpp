// What the chemistry controller asks of the curves: the deletion question
// before a simulated curve, the curve summary, and the captions of the
// simulated curve.
#include "app/gui/mywidget.h"
#include "files/gui/filescontroller.h"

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
    filesController->showLoadedUnits(secondCurve);
    if (secondCurve) {
        // Below curve 1's captions.
        const bool shortScreen = layout.fy < 1.0f;
        yUnitLabel2->move(yUnitLabel->x(), yUnitLabel->y() + 22);
        xUnitLabel2->move(xUnitLabel->x(), xUnitLabel->y() + (shortScreen ? 16 : 22));
    } else {
        xUnitLabel->show();
        yUnitLabel->show();
    }
}
