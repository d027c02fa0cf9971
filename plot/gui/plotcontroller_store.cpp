// The curve store's operations that touch the window: finishing a loaded
// curve, the rebuild after changed values, the restore of the raw values
// and clearing everything.
#include "plot/gui/plotcontroller.h"

#include "app/gui/shell.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/valuelist.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

void PlotController::finishCurve()
{
    m_store.finishCurve();
    {
        // Quietly: the toggled signals would redraw before the redraw below.
        const QSignalBlocker b1(m_ui.pointsStyle), b2(m_ui.linesStyle), b3(m_ui.pointsLinesStyle);
        m_ui.pointsStyle->setChecked(true);
    }
    if (xCaption()->text().isEmpty())
        xCaption()->setText(QStringLiteral("---"));
    if (yCaption()->text().isEmpty())
        yCaption()->setText(QStringLiteral("---"));
    pB_zeichnenClicked();
}

void PlotController::rebuildAfterValueChange()
{
    m_ui.valueList->clear();
    m_store.clearPixels();
    deleteAllPunkte();
    rebuildValueList();
    m_store.computeBounds();
    resetSliders(false);
    pB_zeichnenClicked();
}

void PlotController::restoreRawValues()
{
    if (m_store.rawX.isEmpty() || m_store.rawX.size() != m_store.rawY.size())
        return;
    const bool captionsKept = m_store.rawCaptionsKept;
    const QString xConversion = m_store.rawXConversion, yConversion = m_store.rawYConversion;
    m_store.restoreFromRaw();
    emit rawValuesRestored(captionsKept, xConversion, yConversion);
    if (captionsKept && m_store.curveCount < 2) {
        // The captions follow the values: seconds again after "X-Werte in ml".
        // Two curves take theirs from the unit lists at the redraw.
        const QString none = QStringLiteral("---");
        xCaption()->setText(m_store.xUnits.value(0).isEmpty() ? none : m_store.xUnits.value(0));
        yCaption()->setText(m_store.yUnits.value(0).isEmpty() ? none : m_store.yUnits.value(0));
    }
    rebuildAfterValueChange();
}

void PlotController::clearStore()
{
    const bool hadSecondCurve = m_store.curveCount >= 2 || m_store.rightAxis;
    m_ui.valueList->clear();
    m_ui.valueList->hide();
    m_ui.countLabel->hide();
    m_shell.showStatus(QStringLiteral("Es sind keine Messwerte geladen"));
    xCaption()->hide();
    yCaption()->hide();
    if (hadSecondCurve) {
        if (xUnitLabel2)
            xUnitLabel2->hide();
        if (yUnitLabel2)
            yUnitLabel2->hide();
        m_ui.rightAxisButton->hide();
    }
    m_store.clear();
    pointDiameter = 6.0;
    emit conversionWindowsOutdated();
    clearStoreExtras();
    repaintPlot();
    noteStoreChange(StoreChange::Cleared);
}

void PlotController::clearStoreExtras()
{
    resetPlotState();
    emit storeCleared();
}
