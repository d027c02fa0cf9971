// Deleting values in the main window: delete mode for a click on a point,
// a double-click on a row, the question before a single deletion, and the
// range dialog with its deletion.
#include "app/gui/mywidget.h"
#include "files/core/twochannelinfo.h"

#include "app/gui/myframe.h"
#include "plot/gui/mypunkt.h"
#include "transform/gui/transformcommands.h"
#include "transform/core/valuedeletion.h"
#include "transform/gui/transformdialogs.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

// Shared refusal of the deletion paths; the callers return right after it. The text starts with a
// tag, so the box shows it as rich text and the line feed inside it counts as a plain space.
void MyWidget::meldung_mehrere_Messkurven()
{
    QMessageBox::information(
        this, QStringLiteral("Messwert löschen"),
        QStringLiteral("<b>") + QStringLiteral("Es liegen %1 Messkurven vor. ").arg(store.curveCount)
            + QStringLiteral("Das Löschen von Messwerten ist nur bei\n<u>einer</u> Messkurve oder einer "
                             "<u>2-Kanalmessung</u> (mit 'Strg+D') möglich!")
            + QStringLiteral("</b>"));
}

// Deletes nothing itself: it marks the drawn points, and the value goes once a clicked point has
// its index passed to punktDeleteClickedHook and the question is answered with "Ja".
void MyWidget::loesche_Messwert()
{
    if (noValuesNotice())
        return;
    // Exactly two values end the call without a message. A single value passes, because deleting
    // it simply empties the store.
    if (store.x.size() == 2)
        return;
    // A two-channel series has more than one curve but is let through here, unlike in the list
    // double-click and the range deletion.
    if (store.curveCount > 1 && !isTwoChannelSeries(store.infoTexts)) {
        meldung_mehrere_Messkurven();
        return;
    }
    // Lines only: its toggled signal redraws and so creates the points.
    if (ui.rB_LinienKurve->isChecked()) {
        ui.rB_PunkteKurve->setChecked(true);
        update();
    }
    // Must follow the switch to points: the flag is set on the point objects that are in the list
    // at this moment.
    for (MyPunkt *p : qAsConst(punkte))
        p->deleteMode = true;
    QMessageBox::about(this, QStringLiteral("Messwert löschen"),
                       QStringLiteral("Den zu löschenden Messwert\ndurch LMT-Klick auswählen!"));
}

void MyWidget::punktDeleteClickedHook(int valueIndex)
{
    askAndDeleteValue(valueIndex);
}

void MyWidget::in_list_dclick_delete()
{
    // The row serves directly as the 0-based value index, so the list has to show one row per
    // value. Without a current row it is -1.
    const int row = ui.listWidget->currentRow();
    if (row < 0 || row >= store.n || store.x.size() == 2)
        return;
    if (store.curveCount < 2)
        askAndDeleteValue(row);
    else
        meldung_mehrere_Messkurven();
}

// `index` is 0-based while the question and the undo step count from 1: index 4 is asked about as
// "5. Messwert". The checks on the number of curves are left to the callers.
void MyWidget::askAndDeleteValue(int index)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QStringLiteral("Messwert löschen"));
    box.setText(QStringLiteral("<b>") + QStringLiteral("Soll der ") + QString::number(index + 1)
                + QStringLiteral(". Messwert") + QStringLiteral("</b>"));
    box.setInformativeText(QStringLiteral("<b>") + QStringLiteral("gelöscht werden?") + QStringLiteral("</b>"));
    QPushButton *yes = box.addButton(QStringLiteral("Ja"), QMessageBox::ActionRole);
    QPushButton *no = box.addButton(QStringLiteral("Nein"), QMessageBox::RejectRole);
    box.setDefaultButton(no);
    // Escape counts as "Nein", which is also the default button, so a deletion needs a deliberate
    // "Ja".
    box.setEscapeButton(no);
    box.exec();
    if (box.clickedButton() != yes) {
        for (MyPunkt *p : qAsConst(punkte))
            p->deleteMode = false;
        return;
    }
    // Must precede the deletion, which overwrites the raw lists too: afterwards the old values
    // could not be read back from the store.
    StoreSnapshot before = snapshotStore();

    // Asked now, because the deletion changes the information texts and may empty the store.
    const bool twoChannel = isTwoChannelSeries(store.infoTexts);
    if (ui.rB_LinienKurve->isChecked()) {
        // Quietly: the redraw below draws the points.
        const QSignalBlocker b1(ui.rB_PunkteKurve), b2(ui.rB_LinienKurve), b3(ui.rB_PunkteLinienKurve);
        ui.rB_PunkteKurve->setChecked(true);
    }
    const transform::SingleDeletion deletion = transform::deleteSingleValue(store, index);
    if (!deletion.removed)
        return;
    if (store.isEmpty()) {
        // Nothing is left to show: as if the curve had been deleted.
        clearStore();
        infoToolButton->setToolTip(curveSummaryText());
        return;
    }
    ui.label->setText(QString::number(store.n) + QStringLiteral(" Messwerte"));
    ui.listWidget->clear();
    rebuildValueList();
    update();
    pB_zeichnenClicked();
    if (twoChannel && !store.rightAxis)
        daten_rechteY_Achse();
    noteStoreChange(StoreChange::ValuesChanged);
    recordChange<DeleteValueCommand>(std::move(before), index + 1);
}

void MyWidget::delete_messwerte()
{
    if (noValuesNotice())
        return;
    if (store.curveCount > 1) {
        meldung_mehrere_Messkurven();
        return;
    }
    if (transform.rangeDialog)
        transform.rangeDialog->delete_objekt();
    // The dialog is built for the number of values at this moment; deleteValueRange checks the
    // bounds against the store again.
    transform.rangeDialog = buildRangeDialog(this, store.n);
    transform.rangeDialog->show();
    transform.rangeDialog->activateWindow();
}

void MyWidget::deleteValueRange(int lower, int upper)
{
    // The dialog is not modal: the store may have changed since it opened.
    if (store.isEmpty())
        return;
    if (store.curveCount > 1 || store.rightAxis) {
        meldung_mehrere_Messkurven();
        return;
    }
    // With 10 values, 8 and 3 are exchanged to 3 and 8, while 1 to 9 is refused because one value
    // would remain. An unreadable bound arrives as 0 and is refused as well.
    const transform::RangeCheck check = transform::checkDeletionRange(store.n, lower, upper);
    transform.lowerBound = check.lower;
    transform.upperBound = check.upper;
    if (!check.ok) {
        QMessageBox::information(this, QStringLiteral("Grenzeneingabe beachten"), check.text);
        return;
    }
    const QString question = QStringLiteral("lösche die Messwerte %1 bis %2").arg(check.lower).arg(check.upper);
    if (QMessageBox::warning(this, QStringLiteral("lösche Messwerte"), question,
                             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // Taken after the confirmation and before the lists change, so a cancelled deletion leaves no
    // undo step.
    StoreSnapshot before = snapshotStore();
    transform::deleteRange(store, check.lower, check.upper);
    ui.label->setText(QString::number(store.n) + QStringLiteral(" Messwerte"));
    ui.listWidget->clear();
    rebuildValueList();
    // Deleting 3 to 5 of 10 values leaves 7 and selects points with lines; with 8 left the chosen
    // display stays.
    if (store.n <= 7) {
        // Quietly: the redraw follows.
        const QSignalBlocker b1(ui.rB_PunkteKurve), b2(ui.rB_LinienKurve), b3(ui.rB_PunkteLinienKurve);
        ui.rB_PunkteLinienKurve->setChecked(true);
    }
    pB_zeichnenClicked();
    noteStoreChange(StoreChange::ValuesChanged);
    recordChange<DeleteRangeCommand>(std::move(before), check.lower, check.upper);
}
