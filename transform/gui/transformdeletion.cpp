// Deleting values: delete mode for a click on a point, a double-click on
// a row, the question before a single deletion, and the range dialog with
// its deletion.
#include "transform/gui/transformcontroller.h"

#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "files/core/twochannelinfo.h"
#include "files/gui/savequestion.h"
#include "plot/core/curvestore.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/valuelist.h"
#include "transform/core/transformguards.h"
#include "transform/core/valuedeletion.h"
#include "transform/gui/transformcommands.h"
#include "transform/gui/transformdialogs.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QLineEdit>

// The text starts with a tag, so the box shows it as rich text, where the line feed counts as a
// plain space. The curve count is read at the moment of the call.
void TransformController::meldung_mehrere_Messkurven()
{
    QMessageBox::information(
        mainWindow(), QStringLiteral("Messwert löschen"),
        QStringLiteral("<b>") + QStringLiteral("Es liegen %1 Messkurven vor. ").arg(curveHost().curveStore().curveCount)
            + QStringLiteral("Das Löschen von Messwerten ist nur bei\n<u>einer</u> Messkurve oder einer "
                             "<u>2-Kanalmessung</u> (mit 'Strg+D') möglich!")
            + QStringLiteral("</b>"));
}

// Only SeveralCurves brings up a message; every other refusal ends the caller's action silently.
// The result is true for both, so a caller has only to return.
bool TransformController::deletionRefused(transform::Refusal refusal)
{
    if (refusal == transform::Refusal::SeveralCurves)
        meldung_mehrere_Messkurven();
    return refusal != transform::Refusal::None;
}

// Starts the deletion by mouse: this slot only switches the mode on, and the clicked point comes
// back later through deletePointClicked.
void TransformController::loesche_Messwert()
{
    if (curveHost().noValuesNotice())
        return;
    const CurveStore &store = curveHost().curveStore();
    if (deletionRefused(transform::deleteValueRefusal(store.x.size(), store.curveCount, isTwoChannelSeries(store.infoTexts))))
        return;
    // Lines only: its toggled signal redraws and so creates the points.
    if (ui.linesStyle->isChecked()) {
        ui.pointsStyle->setChecked(true);
        mainWindow()->update();
    }
    // The mode is already on while the hint is open, since the message box holds up this method
    // until it is closed.
    curveHost().setPointsDeleteMode(true);
    QMessageBox::about(mainWindow(), QStringLiteral("Messwert löschen"),
                       QStringLiteral("Den zu löschenden Messwert\ndurch LMT-Klick auswählen!"));
}

void TransformController::deletePointClicked(int valueIndex)
{
    askAndDeleteValue(valueIndex);
}

void TransformController::in_list_dclick_delete()
{
    const int row = ui.valueList->currentRow();
    const CurveStore &store = curveHost().curveStore();
    if (!deletionRefused(transform::listDeleteRefusal(row, store.n, store.x.size(), store.curveCount)))
        askAndDeleteValue(row);
}

// The index counts from 0, the question from 1: index 4 is asked about as "5. Messwert". Both the
// click on a point and the double-click in the list end here, so the steps after a deletion are
// kept in one place.
void TransformController::askAndDeleteValue(int index)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QStringLiteral("Messwert löschen"));
    box.setText(QStringLiteral("<b>") + QStringLiteral("Soll der ") + QString::number(index + 1)
                + QStringLiteral(". Messwert") + QStringLiteral("</b>"));
    box.setInformativeText(QStringLiteral("<b>") + QStringLiteral("gelöscht werden?") + QStringLiteral("</b>"));
    QPushButton *yes = box.addButton(QStringLiteral("Ja"), QMessageBox::ActionRole);
    QPushButton *no = box.addButton(QStringLiteral("Nein"), QMessageBox::RejectRole);
    // Enter and Escape both lead to "Nein", so a value goes only after a deliberate "Ja".
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // The box has its own buttons, so the answer is told by comparing the clicked button, not by
    // the result of exec. Everything but "Ja" also ends delete mode.
    if (box.clickedButton() != yes) {
        curveHost().setPointsDeleteMode(false);
        return;
    }
    CurveStore &store = curveHost().curveStore();
    // Must be taken before deleteSingleValue changes the store: it is the state the undo step
    // receives below.
    StoreSnapshot before = curveHost().snapshotStore();

    // Read before the deletion, so that the test after the redraw goes by the series as it was.
    const bool twoChannel = isTwoChannelSeries(store.infoTexts);
    if (ui.linesStyle->isChecked()) {
        // Quietly: the redraw below draws the points.
        const QSignalBlocker b1(ui.pointsStyle), b2(ui.linesStyle), b3(ui.pointsLinesStyle);
        // Checking one button of a group unchecks another, which would signal too; hence all three
        // are blocked, until the end of this block.
        ui.pointsStyle->setChecked(true);
    }
    const transform::SingleDeletion deletion = transform::deleteSingleValue(store, index);
    // Nothing was removed: the snapshot is dropped, with no redraw and no undo step.
    if (!deletion.removed)
        return;
    if (store.isEmpty()) {
        // Nothing is left to show: as if the curve had been deleted.
        curveHost().clearStore();
        curveHost().updateCurveSummary();
        return;
    }
    ui.countLabel->setText(QString::number(store.n) + QStringLiteral(" Messwerte"));
    ui.valueList->clear();
    curveHost().rebuildValueList();
    mainWindow()->update();
    curveHost().pB_zeichnenClicked();
    // Tested only after the redraw: a two-channel series that then has no right axis gets it back.
    if (twoChannel && !store.rightAxis)
        curveHost().showRightAxis();
    saveQuestion().noteStoreChange(StoreChange::ValuesChanged);
    // The snapshot is moved, so it must not be used after this line. The command gets the value
    // number as in the question, not the index.
    curveHost().recordChange<DeleteValueCommand>(std::move(before), index + 1);
}

void TransformController::delete_messwerte()
{
    if (curveHost().noValuesNotice())
        return;
    const CurveStore &store = curveHost().curveStore();
    if (deletionRefused(transform::rangeDialogRefusal(store.curveCount)))
        return;
    // Only one range dialog at a time: an older one goes before the new one takes its place in the
    // state.
    if (transform.rangeDialog)
        transform.rangeDialog->delete_objekt();
    const RangeDialog d = buildRangeDialog(shell(), store.n);
    transform.rangeDialog = d.frame;
    MyFrame *frame = d.frame;
    // The order of these two connections matters. Qt calls the slots in the order they were
    // connected, so the fields are read and the deletion is finished before the frame is told to
    // delete itself.
    connect(d.okButton, &QPushButton::clicked, this, [this, frame]() { ok_loeschBereich(frame); });
    connect(d.okButton, &QPushButton::clicked, frame, &MyFrame::delete_objekt);
    frame->show();
    frame->activateWindow();
}

// The fields are found by the object names given in buildRangeDialog; a missing field reads as
// empty text.
void TransformController::ok_loeschBereich(MyFrame *dialog)
{
    auto fieldText = [dialog](const char *name) {
        const auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
        return edit ? edit->text() : QString();
    };
    // Hidden, not deleted: the fields are still read below, and the frame no longer covers the
    // message boxes that follow.
    dialog->hide();
    deleteValueRange(transform::readBound(fieldText(TransformDialogNames::lowerEdit)),
                     transform::readBound(fieldText(TransformDialogNames::upperEdit)));
}

// The bounds are value numbers, counted from 1 like those in the dialog. From the check onwards
// only its own bounds are used, not the arguments.
void TransformController::deleteValueRange(int lower, int upper)
{
    CurveStore &store = curveHost().curveStore();
    // The dialog is not modal: the store may have changed since it opened.
    if (deletionRefused(transform::rangeDeletionRefusal(store.isEmpty(), store.curveCount, store.rightAxis)))
        return;
    const transform::RangeCheck check = transform::checkDeletionRange(store.n, lower, upper);
    // Stored before the result is looked at, so the state also holds the bounds of a refused or
    // cancelled entry.
    transform.lowerBound = check.lower;
    transform.upperBound = check.upper;
    if (!check.ok) {
        QMessageBox::information(mainWindow(), QStringLiteral("Grenzeneingabe beachten"), check.text);
        return;
    }
    const QString question = QStringLiteral("lösche die Messwerte %1 bis %2").arg(check.lower).arg(check.upper);
    if (QMessageBox::warning(mainWindow(), QStringLiteral("lösche Messwerte"), question,
                             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // Taken after the last way out and before the store changes; it becomes the undo state.
    StoreSnapshot before = curveHost().snapshotStore();
    transform::deleteRange(store, check.lower, check.upper);
    ui.countLabel->setText(QString::number(store.n) + QStringLiteral(" Messwerte"));
    ui.valueList->clear();
    curveHost().rebuildValueList();
    // With 7 values or fewer left the curve changes to points with lines; with 8 the chosen style
    // stays.
    if (store.n <= 7) {
        // Quietly: the redraw follows.
        const QSignalBlocker b1(ui.pointsStyle), b2(ui.linesStyle), b3(ui.pointsLinesStyle);
        ui.pointsLinesStyle->setChecked(true);
    }
    curveHost().pB_zeichnenClicked();
    saveQuestion().noteStoreChange(StoreChange::ValuesChanged);
    curveHost().recordChange<DeleteRangeCommand>(std::move(before), check.lower, check.upper);
}
