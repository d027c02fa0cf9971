// Undo and redo of changes of the curves: the menu entries, the snapshot
// of the store with what the window shows of it, and its restoration.
#include "app/gui/mywidget.h"
#include "transform/gui/transformcontroller.h"
#include "plot/gui/plotcontroller.h"

#include "plot/core/storecompare.h"
#include "plot/gui/curvecommands.h"
#include "plot/gui/mylabel.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

void MyWidget::buildUndoActions()
{
    undoStack = new QUndoStack(this);
    // Every step holds two snapshots of the whole store: a bound keeps long
    // series from filling the memory over a lesson.
    undoStack->setUndoLimit(100);
    undoAction = new QAction(QStringLiteral("Rückgängig"), this);
    undoAction->setShortcut(QKeySequence(QStringLiteral("Alt+Backspace")));
    redoAction = new QAction(QStringLiteral("Wiederherstellen"), this);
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
    connect(undoAction, &QAction::triggered, this, &MyWidget::undoChange);
    connect(redoAction, &QAction::triggered, this, &MyWidget::redoChange);

    for (QAction *m : menu->actions()) {
        if (m->text() != QLatin1String("Messwerte") || !m->menu())
            continue;
        QMenu *values = m->menu();
        QAction *first = values->actions().value(0);
        values->insertAction(first, undoAction);
        values->insertAction(first, redoAction);
        values->insertSeparator(first);
    }
}

void MyWidget::undoChange()
{
    // A run cannot be undone into, nor anything undone under it.
    if (measurementIsRunning())
        return;
    settlePendingChange();
    undoStack->undo();
}

void MyWidget::redoChange()
{
    if (measurementIsRunning())
        return;
    settlePendingChange();
    undoStack->redo();
}

StoreSnapshot MyWidget::snapshotStore() const
{
    StoreSnapshot s;
    s.store = store;
    s.xUnit = xUnitLabel->text();
    s.yUnit = yUnitLabel->text();
    s.unitsShown = !xUnitLabel->isHidden();
    if (xUnitLabel2 && yUnitLabel2) {
        s.xUnit2 = xUnitLabel2->text();
        s.yUnit2 = yUnitLabel2->text();
        s.units2Shown = !xUnitLabel2->isHidden();
    }
    s.rightAxisButtonShown = !ui.pB_rechteYachse->isHidden();
    s.hasXConversion = !transformController->state().xCaption.isNull();
    s.hasYConversion = !transformController->state().yCaption.isNull();
    if (s.hasXConversion)
        s.xConversion = transformController->state().xCaption->text();
    if (s.hasYConversion)
        s.yConversion = transformController->state().yCaption->text();
    s.style = ui.rB_PunkteKurve->isChecked()  ? StoreSnapshot::Points
            : ui.rB_LinienKurve->isChecked() ? StoreSnapshot::Lines
                                             : StoreSnapshot::PointsAndLines;
    s.countText = ui.label->text();
    // The rows as they stand: a loaded file's rows keep the numbers as the
    // file wrote them ("4.40"), which a rebuild from the values would not.
    s.listRows = ui.listWidget->valueRows();
    s.listShown = !ui.listWidget->isHidden();
    s.countShown = !ui.label->isHidden();
    s.saveState = saveQuestion().savedState();
    return s;
}

namespace {

void setConversionCaption(MyWidget *w, QChar axis, bool present, const QString &text)
{
    TransformState &transform = w->transformController->state();
    QPointer<QLabel> &caption = axis == QLatin1Char('X') ? transform.xCaption : transform.yCaption;
    if (present) {
        w->transformController->conversionCaption(axis)->setText(text);
    } else if (caption) {
        caption->hide();
        caption->deleteLater();
        caption = nullptr;
    }
}

} // namespace

void MyWidget::restoreStore(const StoreSnapshot &s)
{
    // Windows opened for the values of the moment, and evaluations made on
    // them, do not fit the values given back.
    emit plotController->conversionWindowsOutdated();
    emit plotController->storeRestored();
    deleteLines();
    deleteAllPunkte();

    store = s.store;
    const bool empty = store.isEmpty();

    xUnitLabel->setText(s.xUnit);
    yUnitLabel->setText(s.yUnit);
    xUnitLabel->setVisible(s.unitsShown);
    yUnitLabel->setVisible(s.unitsShown);
    if (s.units2Shown || xUnitLabel2) {
        placeCurve2Labels();
        xUnitLabel2->setText(s.xUnit2);
        yUnitLabel2->setText(s.yUnit2);
        xUnitLabel2->setVisible(s.units2Shown);
        yUnitLabel2->setVisible(s.units2Shown);
    }
    ui.pB_rechteYachse->setVisible(s.rightAxisButtonShown);
    setConversionCaption(this, QLatin1Char('X'), s.hasXConversion, s.xConversion);
    setConversionCaption(this, QLatin1Char('Y'), s.hasYConversion, s.yConversion);
    {
        // Quietly: the toggled signals would redraw before the store is complete.
        const QSignalBlocker b1(ui.rB_PunkteKurve), b2(ui.rB_LinienKurve), b3(ui.rB_PunkteLinienKurve);
        (s.style == StoreSnapshot::Points  ? ui.rB_PunkteKurve
         : s.style == StoreSnapshot::Lines ? ui.rB_LinienKurve
                                           : ui.rB_PunkteLinienKurve)->setChecked(true);
    }

    ui.listWidget->clear();
    ui.listWidget->addRows(s.listRows);
    ui.label->setText(s.countText);
    ui.listWidget->setVisible(s.listShown);
    ui.label->setVisible(s.countShown);
    resetSliders(false);

    saveQuestion().restoreSavedState(s.saveState, empty);
    if (!empty)
        pB_zeichnenClicked();
    update();
    infoToolButton->setToolTip(curveSummaryText());
}

void MyWidget::beginPendingChange()
{
    settlePendingChange();
    pendingBefore = snapshotStore();
}

StoreSnapshot MyWidget::takeBefore()
{
    if (!pendingBefore)
        return snapshotStore();
    StoreSnapshot before = std::move(*pendingBefore);
    pendingBefore.reset();
    return before;
}

void MyWidget::settlePendingChange()
{
    if (!pendingBefore)
        return;
    StoreSnapshot before = takeBefore();
    if (!storesIdentical(before.store, store))
        recordChange<DeleteCurveCommand>(std::move(before), 0);
}
