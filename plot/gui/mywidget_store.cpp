// Curve store operations of the main window that touch widgets: finishing
// a loaded curve, the rebuild after changed values, the restore of the raw
// values and clearing everything.
#include "app/gui/mywidget.h"
#include "app/core/placement.h"
#include "files/gui/filescontroller.h"

#include "plot/gui/mylabel.h"
#include "plot/gui/plotcontroller.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>

void MyWidget::finishCurve()
{
    store.finishCurve();
    {
        // Quietly: the toggled signals would redraw before the redraw below.
        const QSignalBlocker b1(ui.rB_PunkteKurve), b2(ui.rB_LinienKurve), b3(ui.rB_PunkteLinienKurve);
        ui.rB_PunkteKurve->setChecked(true);
    }
    if (xUnitLabel->text().isEmpty())
        xUnitLabel->setText(QStringLiteral("---"));
    if (yUnitLabel->text().isEmpty())
        yUnitLabel->setText(QStringLiteral("---"));
    pB_zeichnenClicked();
}

void MyWidget::rebuildAfterValueChange()
{
    ui.listWidget->clear();
    store.clearPixels();
    deleteAllPunkte();
    rebuildValueList();
    store.computeBounds();
    resetSliders(false);
    pB_zeichnenClicked();
}

void MyWidget::restoreRawValues()
{
    if (store.rawX.isEmpty() || store.rawX.size() != store.rawY.size())
        return;
    const bool captionsKept = store.rawCaptionsKept;
    const QString xConversion = store.rawXConversion, yConversion = store.rawYConversion;
    store.restoreFromRaw();
    emit plotController->rawValuesRestored(captionsKept, xConversion, yConversion);
    if (captionsKept && store.curveCount < 2) {
        // The captions follow the values: seconds again after "X-Werte in ml".
        // Two curves take theirs from the unit lists at the redraw.
        const QString none = QStringLiteral("---");
        xUnitLabel->setText(store.xUnits.value(0).isEmpty() ? none : store.xUnits.value(0));
        yUnitLabel->setText(store.yUnits.value(0).isEmpty() ? none : store.yUnits.value(0));
    }
    rebuildAfterValueChange();
}

void MyWidget::clearStore()
{
    const bool hadSecondCurve = store.curveCount >= 2 || store.rightAxis;
    ui.listWidget->clear();
    ui.listWidget->hide();
    ui.label->hide();
    statusBar()->showMessage(QStringLiteral("Es sind keine Messwerte geladen"));
    xUnitLabel->hide();
    yUnitLabel->hide();
    if (hadSecondCurve) {
        if (xUnitLabel2)
            xUnitLabel2->hide();
        if (yUnitLabel2)
            yUnitLabel2->hide();
        ui.pB_rechteYachse->hide();
    }
    store.clear();
    pointDiameter = 6.0;
    emit plotController->conversionWindowsOutdated();
    const QRect largeDisplayButton = movedShrunk(layout, QRect(811, 508, 140, 26));
    if (ui.pB_grossanzeige->geometry() != largeDisplayButton)
        ui.pB_grossanzeige->setGeometry(largeDisplayButton);
    clearStoreExtras();
    update();
    noteStoreChange(StoreChange::Cleared);
}

void MyWidget::clearStoreExtras()
{
    resetPlotState();
    filesController->storeCleared();
    emit plotController->storeCleared();
    resetTransformState();
    resetMeasurementState();
}
