// Value conversions of the main window: the selection and input dialogs,
// the conversion captions, swapping X and Y, restoring the raw values and
// turning seconds of a constant-flow burette into millilitres.
#include "app/gui/mywidget.h"
#include "files/core/twochannelinfo.h"

#include "app/gui/myframe.h"
#include "plot/gui/mylabel.h"
#include "transform/core/conversions.h"
#include "transform/core/timetovolume.h"
#include "transform/gui/transformcommands.h"
#include "transform/gui/transformdialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

using transform::ConversionKind;

namespace {

// Uses deleteLater so that a signal handler still running in the dialog can finish; the pointer is
// cleared at once, so following code already sees no dialog. A dialog that has been destroyed
// meanwhile reads as null and is skipped.
void closeDialog(QPointer<MyFrame> &dialog)
{
    if (dialog) {
        dialog->close();
        dialog->deleteLater();
    }
    dialog = nullptr;
}

// Clearing the pointer makes the next conversionCaption call create a new label, even while the
// old one still waits for the event loop to delete it.
void deleteCaption(QPointer<QLabel> &caption)
{
    if (caption)
        caption->deleteLater();
    caption = nullptr;
}

} // namespace

// First step of a conversion: the kind is checked in this dialog, and its X or Y button leads on
// to the input dialog. A two-channel series is refused here too, as it has two curves.
void MyWidget::Messwerte_umrechnen()
{
    if (noValuesNotice())
        return;
    if (store.curveCount >= 2) {
        QMessageBox::warning(this, QStringLiteral("mehr als eine Messkurve"),
                             QStringLiteral("<b>Bei Umrechnungen darf nur\neine Messkurve vorliegen!</b>"));
        return;
    }
    closeDialog(transform.selectionDialog);
    const SelectionDialog d = buildSelectionDialog(this);
    transform.selectionDialog = d.frame;
    connect(d.yButton, &QPushButton::clicked, this, &MyWidget::y_umrechnen);
    connect(d.xButton, &QPushButton::clicked, this, &MyWidget::x_umrechnen);
    // Connected after the two conversion slots on purpose: slots run in the order of connection,
    // so openInputDialog can still read the checked kind before the selection dialog is dismissed.
    for (QPushButton *b : {d.yButton, d.xButton, d.cancelButton})
        connect(b, &QPushButton::clicked, d.frame, &MyFrame::delete_objekt);
    d.frame->show();
}

// Both buttons of the selection dialog: the input dialog of the checked
// kind. The axis's caption keeps naming the last conversion until a new
// one is done: a cancelled input leaves the values as they are.
static void openInputDialog(MyWidget *w, QChar axis)
{
    // Needs the selection dialog to be still there, since the kind is read from its buttons.
    w->transform.kindIndex = checkedKindIndex(w->transform.selectionDialog);
    closeDialog(w->transform.inputDialog);
    w->transform.inputDialog = buildInputDialog(w, transform::conversionKindAt(w->transform.kindIndex), axis);
    w->transform.inputDialog->show();
}

void MyWidget::x_umrechnen()
{
    openInputDialog(this, QLatin1Char('X'));
}

void MyWidget::y_umrechnen()
{
    openInputDialog(this, QLatin1Char('Y'));
}

// Creates the label on first use and returns the same one afterwards, so callers can set a text
// without asking whether a caption exists. The position is given in layout coordinates and shifted
// by layout.moved.
QLabel *MyWidget::conversionCaption(QChar axis)
{
    const bool x = axis == QLatin1Char('X');
    QPointer<QLabel> &caption = x ? transform.xCaption : transform.yCaption;
    if (!caption) {
        caption = new QLabel(this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(layout.moved(x ? QRect(660, 484, 260, 25) : QRect(80, 110, 260, 25)));
        caption->show();
    }
    return caption;
}

// Computes the new values apart from the store and takes them over after both refusals are ruled
// out. `values` refers to the store's own list for the axis, so assigning to it changes the store.
void MyWidget::applyConversion(ConversionKind kind, QChar axis, double number, const QString &formula)
{
    QVector<double> &values = axis == QLatin1Char('X') ? store.x : store.y;
    StoreSnapshot before = snapshotStore();
    const transform::ConversionResult result = transform::convertValues(kind, axis, values, number, formula);
    // Asked before the general failure, because a rejected formula also brings the selection
    // dialog back for another try.
    if (result.formulaRejected) {
        QMessageBox::information(this, result.abortTitle, result.abortText);
        UrMesswerteHolen();
        Messwerte_umrechnen();
        return;
    }
    if (!result.statusText.isEmpty())
        statusBar()->showMessage(result.statusText);
    // Goes back to the raw values, not just to those before this call: earlier conversions are
    // undone as well. UrMesswerteHolen records that as its own undo step and clears the status
    // message.
    if (!result.ok) {
        QMessageBox::about(this, result.abortTitle, result.abortText);
        UrMesswerteHolen();
        return;
    }
    // Reads the captions as they stand now, so it has to run before the new caption is set.
    keepRawCaptions();
    values = result.values;
    conversionCaption(axis)->setText(QStringLiteral("<font color=red>") + result.caption
                                     + QStringLiteral("</font>"));
    rebuildAfterValueChange();
    noteStoreChange(StoreChange::ValuesChanged);
    // The undo text gets the plain caption, without the colour markup that the label carries.
    recordChange<ConversionCommand>(std::move(before), result.caption);
}

// During a running measurement nothing is exchanged or recorded; the list is merely cleared and
// the display rebuilt.
void MyWidget::vertauscheMesswerte()
{
    if (store.x.isEmpty())
        return;
    StoreSnapshot before = snapshotStore();
    ui.listWidget->clear();
    // Right-axis mode keeps each curve's bounds apart: they are taken anew
    // from the swapped values, as after a restore.
    const bool rightAxis = store.rightAxis && !measurementRunning;
    if (!measurementRunning) {
        keepRawCaptions();
        std::swap(store.x, store.y);
        // Two curves take their captions from the unit lists at each redraw.
        std::swap(store.xUnits, store.yUnits);
        // The first text has to be saved, since setting the X label overwrites it.
        const QString xText = xUnitLabel->text();
        xUnitLabel->setText(yUnitLabel->text());
        yUnitLabel->setText(xText);
        // Leaving the mode and marking the ranges invalid must come before the rebuild, which
        // would otherwise work with bounds that belong to the unswapped values.
        if (rightAxis) {
            leaveRightAxis();
            store.rangesValid = false;
        }
    }
    rebuildAfterValueChange();
    if (rightAxis)
        daten_rechteY_Achse();
    if (!measurementRunning) {
        noteStoreChange(StoreChange::ValuesChanged);
        recordChange<SwapCommand>(std::move(before));
    }
}

// Works for a single curve or a two-channel series; other sets of curves are left alone without a
// message. It also serves applyConversion as the way back after a failed conversion.
void MyWidget::UrMesswerteHolen()
{
    if (noValuesNotice())
        return;
    const bool twoChannel = isTwoChannelSeries(store.infoTexts);
    if (store.curveCount >= 2 && !twoChannel)
        return;
    StoreSnapshot before = snapshotStore();
    statusBar()->clearMessage();
    if (twoChannel && store.rightAxis) {
        // The right axis is set up again from the restored values.
        leaveRightAxis();
        store.rangesValid = false;
    }
    restoreRawValues();
    noteStoreChange(StoreChange::ValuesChanged);
    // A two-channel series gets its right axis here even if it was off before, whereas swapping
    // sets it up again only if it was on.
    if (twoChannel)
        daten_rechteY_Achse();
    recordChange<RestoreCommand>(std::move(before));
    if (twoChannel) {
        QMessageBox::information(this, QStringLiteral("ursprünliche Werte"),
                                 QStringLiteral("Die ursprünglichen X- und Y-Werte der 2-Kanalmessung "
                                                "wurden wieder hergestellt!"));
    }
}

// An empty text stands for "no caption" and removes the label; any other text is put back,
// creating the label if needed.
void MyWidget::rawValuesRestoredHook(bool captionsKept, const QString &xConversion, const QString &yConversion)
{
    // Captions not kept are those of the raw values already: a deletion made
    // the converted values the raw ones.
    if (!captionsKept)
        return;
    for (QChar axis : {QLatin1Char('X'), QLatin1Char('Y')}) {
        const QString &text = axis == QLatin1Char('X') ? xConversion : yConversion;
        if (text.isEmpty())
            deleteCaption(axis == QLatin1Char('X') ? transform.xCaption : transform.yCaption);
        else
            conversionCaption(axis)->setText(text);
    }
}

// A missing label is passed as an empty text, which rawValuesRestoredHook later reads as "no
// caption for this axis".
void MyWidget::keepRawCaptions()
{
    store.keepRawCaptions(transform.xCaption ? transform.xCaption->text() : QString(),
                          transform.yCaption ? transform.yCaption->text() : QString());
}

// Leaves the volume and range dialogs open; both check the store again when they are confirmed.
void MyWidget::closeConversionDialogsHook()
{
    closeDialog(transform.selectionDialog);
    closeDialog(transform.inputDialog);
}

// Opens the dialog for the seconds; the conversion itself happens in xwerte2ml. Unlike the general
// conversions, this one accepts a two-channel series.
void MyWidget::sec2ml()
{
    if (noValuesNotice())
        return;
    if (store.curveCount > 1 && !isTwoChannelSeries(store.infoTexts)) {
        QMessageBox::information(
            this, QStringLiteral("X-Werte umrechnen"),
            QStringLiteral("<b>") + QStringLiteral("Es liegen %1 Messkurven vor. ").arg(store.curveCount)
                + QStringLiteral("Die Umrechnung der 'X-Werte' ist nur mit <u>einer</u> Messkurve oder bei "
                                 "einer <u>2-Kanalmessung</u> möglich!")
                + QStringLiteral("</b>"));
        return;
    }
    closeDialog(transform.volumeDialog);
    const VolumeDialog d = buildVolumeDialog(this);
    transform.volumeDialog = d.frame;
    connect(d.convertButton, &QPushButton::clicked, this, &MyWidget::xwerte2ml);
    // Must stay behind the connection to xwerte2ml, which still reads the entry field of this
    // dialog.
    connect(d.convertButton, &QPushButton::clicked, d.frame, &MyFrame::delete_objekt);
    connect(d.cancelButton, &QPushButton::clicked, d.frame, &MyFrame::delete_objekt);
    d.frame->show();
}

void MyWidget::xwerte2ml()
{
    // The window may have outlived the values it was opened for.
    if (!transform.volumeDialog || store.isEmpty())
        return;
    const auto *edit = transform.volumeDialog->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::secondsEdit));
    const int seconds = transform::readHundredMlSeconds(edit ? edit->text() : QString());
    const QString title = QStringLiteral("X-Werte in ml-Werte umrechnen");
    // A missing field is read as an empty text. The dialog closes after this message as well,
    // through its second connection, so a new try starts with sec2ml.
    if (seconds <= 0) {
        QMessageBox::information(this, title,
                                 QStringLiteral("<b>") + QStringLiteral("Eingabe nicht korrekt.\nVorgang wiederholen!")
                                     + QStringLiteral("</b>"));
        return;
    }
    const transform::VolumeConversion converted = transform::convertSecondsToMl(store.x, seconds);
    if (!converted.ok) {
        QMessageBox::about(this, QStringLiteral("Ergebnis nicht definiert"), converted.refusalText);
        return;
    }
    // Taken after the last refusal and before the first change, so refused entries leave neither a
    // changed store nor an undo step.
    StoreSnapshot before = snapshotStore();
    keepRawCaptions();
    store.x = converted.ml;
    xUnitLabel->setText(QStringLiteral("ml"));
    // The label alone would not last with two curves, whose captions come from the unit lists at
    // each redraw.
    for (QString &unit : store.xUnits)
        unit = QStringLiteral("ml");
    const bool twoChannel = isTwoChannelSeries(store.infoTexts);
    if (twoChannel && store.rightAxis) {
        leaveRightAxis();
        store.rangesValid = false;
    }
    rebuildAfterValueChange();
    noteStoreChange(StoreChange::ValuesChanged);
    if (twoChannel)
        daten_rechteY_Achse();
    recordChange<TimeToVolumeCommand>(std::move(before));
    QMessageBox::information(this, title, QStringLiteral("Die Umrechnung der X-Werte \nin ml-Werte ist abgeschlossen!"));
}

// The widgets have to go before the state is replaced: the pointers do not own them, so a fresh
// state alone would leave captions and dialogs on screen with nothing referring to them.
void MyWidget::resetTransformState()
{
    deleteCaption(transform.xCaption);
    deleteCaption(transform.yCaption);
    closeDialog(transform.selectionDialog);
    closeDialog(transform.inputDialog);
    closeDialog(transform.volumeDialog);
    closeDialog(transform.rangeDialog);
    transform = TransformState();
}
