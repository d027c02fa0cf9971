// Undo and redo of changes of the curves: the menu entries' actions, the
// snapshot of the store with what the window shows of it, and its
// restoration.
#include "plot/gui/plotcontroller.h"

#include "app/gui/shell.h"
#include "files/gui/savequestion.h"
#include "plot/core/storecompare.h"
#include "plot/gui/curvecommands.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/valuelist.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

void PlotController::buildUndoActions()
{
    undoStack = new QUndoStack(this);
    // Every step holds two snapshots of the whole store: a bound keeps long
    // series from filling the memory over a lesson.
    undoStack->setUndoLimit(100);
    // The entries live in the window's menu, as its other actions.
    undoAction = new QAction(QStringLiteral("Rückgängig"), &m_window);
    undoAction->setShortcut(QKeySequence(QStringLiteral("Alt+Backspace")));
    redoAction = new QAction(QStringLiteral("Wiederherstellen"), &m_window);
    redoAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    // The status tip names the change that the entry takes back or makes again.
    auto update = [this]() {
        undoAction->setEnabled(undoStack->canUndo());
        redoAction->setEnabled(undoStack->canRedo());
        undoAction->setStatusTip(undoStack->canUndo()
                                     ? QStringLiteral("Rückgängig: ") + undoStack->undoText()
                                     : QStringLiteral("nichts rückgängig zu machen"));
        redoAction->setStatusTip(undoStack->canRedo()
                                     ? QStringLiteral("Wiederherstellen: ") + undoStack->redoText()
                                     : QStringLiteral("nichts wiederherzustellen"));
    };
    connect(undoStack, &QUndoStack::indexChanged, this, update);
    connect(undoStack, &QUndoStack::cleanChanged, this, update);
    update();
    connect(undoAction, &QAction::triggered, this, &PlotController::undoChange);
    connect(redoAction, &QAction::triggered, this, &PlotController::redoChange);
}

void PlotController::undoChange()
{
    // A run cannot be undone into, nor anything undone under it.
    if (measurementRunning())
        return;
    settlePendingChange();
    undoStack->undo();
}

void PlotController::redoChange()
{
    if (measurementRunning())
        return;
    settlePendingChange();
    undoStack->redo();
}

StoreSnapshot PlotController::snapshotStore() const
{
    StoreSnapshot s;
    s.store = m_store;
    s.xUnit = xCaption()->text();
    s.yUnit = yCaption()->text();
    s.unitsShown = !xCaption()->isHidden();
    if (xUnitLabel2 && yUnitLabel2) {
        s.xUnit2 = xUnitLabel2->text();
        s.yUnit2 = yUnitLabel2->text();
        s.units2Shown = !xUnitLabel2->isHidden();
    }
    s.rightAxisButtonShown = !m_ui.rightAxisButton->isHidden();
    const QLabel *xConversion = m_readings.conversionCaption(QLatin1Char('X'));
    const QLabel *yConversion = m_readings.conversionCaption(QLatin1Char('Y'));
    s.hasXConversion = xConversion != nullptr;
    s.hasYConversion = yConversion != nullptr;
    if (xConversion)
        s.xConversion = xConversion->text();
    if (yConversion)
        s.yConversion = yConversion->text();
    s.style = m_ui.pointsStyle->isChecked()  ? StoreSnapshot::Points
            : m_ui.linesStyle->isChecked() ? StoreSnapshot::Lines
                                           : StoreSnapshot::PointsAndLines;
    s.countText = m_ui.countLabel->text();
    // The rows as they stand: a loaded file's rows keep the numbers as the
    // file wrote them ("4.40"), which a rebuild from the values would not.
    s.listRows = m_ui.valueList->valueRows();
    s.listShown = !m_ui.valueList->isHidden();
    s.countShown = !m_ui.countLabel->isHidden();
    s.saveState = m_save ? m_save->savedState() : 0;
    s.statusText = m_shell.statusText();
    return s;
}

void PlotController::restoreStore(const StoreSnapshot &s)
{
    // Windows opened for the values of the moment, and evaluations made on
    // them, do not fit the values given back.
    emit conversionWindowsOutdated();
    emit storeRestored();
    deleteLines();
    deleteAllPunkte();

    m_store = s.store;
    const bool empty = m_store.isEmpty();

    xCaption()->setText(s.xUnit);
    yCaption()->setText(s.yUnit);
    xCaption()->setVisible(s.unitsShown);
    yCaption()->setVisible(s.unitsShown);
    if (s.units2Shown || xUnitLabel2) {
        placeCurve2Labels();
        xUnitLabel2->setText(s.xUnit2);
        yUnitLabel2->setText(s.yUnit2);
        xUnitLabel2->setVisible(s.units2Shown);
        yUnitLabel2->setVisible(s.units2Shown);
    }
    m_ui.rightAxisButton->setVisible(s.rightAxisButtonShown);
    m_readings.setConversionCaption(QLatin1Char('X'), s.hasXConversion, s.xConversion);
    m_readings.setConversionCaption(QLatin1Char('Y'), s.hasYConversion, s.yConversion);
    {
        // Quietly: the toggled signals would redraw before the store is complete.
        const QSignalBlocker b1(m_ui.pointsStyle), b2(m_ui.linesStyle), b3(m_ui.pointsLinesStyle);
        (s.style == StoreSnapshot::Points  ? m_ui.pointsStyle
         : s.style == StoreSnapshot::Lines ? m_ui.linesStyle
                                           : m_ui.pointsLinesStyle)->setChecked(true);
    }

    m_ui.valueList->clear();
    m_ui.valueList->addRows(s.listRows);
    m_ui.countLabel->setText(s.countText);
    m_ui.valueList->setVisible(s.listShown);
    m_ui.countLabel->setVisible(s.countShown);
    resetSliders(false);

    if (m_save)
        m_save->restoreSavedState(s.saveState, empty);
    if (!empty)
        pB_zeichnenClicked();
    repaintPlot();
    setInfoTip();
    // Last: the redraw and the resets above set texts of their own.
    m_shell.showStatus(s.statusText);
}

void PlotController::beginPendingChange()
{
    settlePendingChange();
    pendingBefore = snapshotStore();
}

StoreSnapshot PlotController::takeBefore()
{
    if (!pendingBefore)
        return snapshotStore();
    StoreSnapshot before = std::move(*pendingBefore);
    pendingBefore.reset();
    return before;
}

void PlotController::settlePendingChange()
{
    if (!pendingBefore)
        return;
    StoreSnapshot before = takeBefore();
    if (!storesIdentical(before.store, m_store))
        recordChange<DeleteCurveCommand>(std::move(before), 0);
}
