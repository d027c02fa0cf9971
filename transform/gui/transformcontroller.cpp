// Value conversions: the selection and input dialogs, the conversion
// captions, swapping X and Y, restoring the raw values and turning seconds
// of a constant-flow burette into millilitres.
#include "transform/gui/transformcontroller.h"

#include "app/core/screenlayout.h"
#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "files/core/twochannelinfo.h"
#include "files/gui/savequestion.h"
#include "plot/core/curvestore.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/valuelist.h"
#include "transform/core/conversions.h"
#include "transform/core/timetovolume.h"
#include "transform/core/transformguards.h"
#include "transform/gui/transformcommands.h"
#include "transform/gui/transformdialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

using transform::ConversionKind;

namespace {

// The reference lets the caller's pointer be cleared at once, while deleteLater keeps the object
// alive until control is back in the event loop. That matters when the call comes from a signal
// handler. A dialog destroyed earlier reads as null and is skipped.
void closeDialog(QPointer<MyFrame> &dialog)
{
    if (dialog) {
        dialog->close();
        dialog->deleteLater();
    }
    dialog = nullptr;
}

// Once the pointer is null, conversionCaption creates a new label instead of writing to one that
// is about to be deleted.
void deleteCaption(QPointer<QLabel> &caption)
{
    if (caption)
        caption->deleteLater();
    caption = nullptr;
}

} // namespace

// Creates no widgets: dialogs and captions come into being when a method first needs them.
TransformController::TransformController(Shell &shell, CurveHost &curveHost, SaveQuestion &saveQuestion,
                                         const TransformWidgets &widgets, QObject *parent)
    : QObject(parent), shellRef(shell), host(curveHost), save(saveQuestion), ui(widgets)
{
}

// Parent of the message boxes and of the captions, asked of the shell at each call instead of
// being kept here.
QWidget *TransformController::mainWindow()
{
    return shell().dialogParent();
}

// Starts the chain of a conversion: selection dialog, then input dialog, then ok_XY_umrechnen and
// applyConversion. applyConversion also calls it again after a rejected formula.
void TransformController::Messwerte_umrechnen()
{
    if (curveHost().noValuesNotice())
        return;
    if (transform::conversionRefusal(curveHost().curveStore().curveCount) == transform::Refusal::SeveralCurves) {
        QMessageBox::warning(mainWindow(), QStringLiteral("mehr als eine Messkurve"),
                             QStringLiteral("<b>Bei Umrechnungen darf nur\neine Messkurve vorliegen!</b>"));
        return;
    }
    // A second call replaces an open selection dialog, so there is one at most.
    closeDialog(transform.selectionDialog);
    const SelectionDialog d = buildSelectionDialog(shell());
    transform.selectionDialog = d.frame;
    connect(d.yButton, &QPushButton::clicked, this, &TransformController::y_umrechnen);
    connect(d.xButton, &QPushButton::clicked, this, &TransformController::x_umrechnen);
    // These connections come after those to x_umrechnen and y_umrechnen because slots run in the
    // order of connection: the checked kind is read first, then the dialog is dismissed.
    for (QPushButton *b : {d.yButton, d.xButton, d.cancelButton})
        connect(b, &QPushButton::clicked, d.frame, &MyFrame::delete_objekt);
    d.frame->show();
}

// Both buttons of the selection dialog: the input dialog of the checked
// kind. The axis's caption keeps naming the last conversion until a new
// one is done: a cancelled input leaves the values as they are.
void TransformController::openInputDialog(QChar axis)
{
    // Reads the buttons of the selection dialog, which therefore has to exist still when this
    // runs.
    transform.kindIndex = checkedKindIndex(transform.selectionDialog);
    closeDialog(transform.inputDialog);
    const ConversionKind kind = transform::conversionKindAt(transform.kindIndex);
    const InputDialog d = buildInputDialog(shell(), kind, axis);
    transform.inputDialog = d.frame;
    // The frame, kind and axis are copied into the handler below, so "Ok" works on the dialog it
    // belongs to, even if kindIndex or transform.inputDialog has changed since.
    MyFrame *frame = d.frame;
    // "Ok" closes the dialog itself, unless it refuses the entry.
    connect(d.okButton, &QPushButton::clicked, this, [this, frame, kind, axis]() { ok_XY_umrechnen(frame, kind, axis); });
    frame->show();
}

void TransformController::x_umrechnen()
{
    openInputDialog(QLatin1Char('X'));
}

void TransformController::y_umrechnen()
{
    openInputDialog(QLatin1Char('Y'));
}

// Creates the label if there is none, so it suits callers that want to set a text. To find out
// whether a caption is shown, use shownConversionCaption, which creates nothing.
QLabel *TransformController::conversionCaption(QChar axis)
{
    const bool x = axis == QLatin1Char('X');
    QPointer<QLabel> &caption = x ? transform.xCaption : transform.yCaption;
    if (!caption) {
        caption = new QLabel(mainWindow());
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(shell().screenLayout().moved(x ? QRect(660, 484, 260, 25) : QRect(80, 110, 260, 25)));
        caption->show();
    }
    return caption;
}

// Returns null if the axis has no caption; callers have to check for that.
QLabel *TransformController::shownConversionCaption(QChar axis) const
{
    return (axis == QLatin1Char('X') ? transform.xCaption : transform.yCaption).data();
}

// Brings the caption to a given state, whatever is shown now. `present` is separate from the text,
// so an existing label with an empty text differs from no label.
void TransformController::restoreConversionCaption(QChar axis, bool present, const QString &text)
{
    QPointer<QLabel> &caption = axis == QLatin1Char('X') ? transform.xCaption : transform.yCaption;
    if (present) {
        conversionCaption(axis)->setText(text);
    } else if (caption) {
        // Hidden right away, because deleteLater removes the label only when the event loop runs
        // again.
        caption->hide();
        caption->deleteLater();
        caption = nullptr;
    }
}

// Computes first and changes the store after both refusals are ruled out. The order then matters:
// keep the old captions, take over the values, set the new caption, rebuild the display, and
// finally record the step with the snapshot from the start.
void TransformController::applyConversion(ConversionKind kind, QChar axis, double number, const QString &formula)
{
    CurveStore &store = curveHost().curveStore();
    // A reference to the store's own list: the assignment further down changes the store directly.
    QVector<double> &values = axis == QLatin1Char('X') ? store.x : store.y;
    StoreSnapshot before = curveHost().snapshotStore();
    const transform::ConversionResult result = transform::convertValues(kind, axis, values, number, formula);
    // Checked before the general failure because it does more: after the raw values are back, the
    // selection dialog opens again for a new formula.
    if (result.formulaRejected) {
        QMessageBox::information(mainWindow(), result.abortTitle, result.abortText);
        UrMesswerteHolen();
        Messwerte_umrechnen();
        return;
    }
    if (!result.statusText.isEmpty())
        shell().showStatus(result.statusText);
    // The fallback is the raw values, so conversions done earlier are lost too, not just this one.
    // It gets its own undo step in UrMesswerteHolen, which also empties the status line.
    if (!result.ok) {
        QMessageBox::about(mainWindow(), result.abortTitle, result.abortText);
        UrMesswerteHolen();
        return;
    }
    // Has to run before the new caption is set, since it reads the texts the labels show now.
    keepRawCaptions();
    values = result.values;
    conversionCaption(axis)->setText(QStringLiteral("<font color=red>") + result.caption
                                     + QStringLiteral("</font>"));
    curveHost().rebuildAfterValueChange();
    saveQuestion().noteStoreChange(StoreChange::ValuesChanged);
    curveHost().recordChange<ConversionCommand>(std::move(before), result.caption);
}

// Swaps values, unit lists and unit labels together, so that each caption stays with its numbers.
// During a measurement it just rebuilds the list and the display.
void TransformController::vertauscheMesswerte()
{
    CurveStore &store = curveHost().curveStore();
    if (store.x.isEmpty())
        return;
    // Read once, so that the swap and the recording of it follow the same answer.
    const bool measurementRunning = shell().measurementIsRunning();
    StoreSnapshot before = curveHost().snapshotStore();
    ui.valueList->clear();
    // Right-axis mode keeps each curve's bounds apart: they are taken anew
    // from the swapped values, as after a restore.
    const bool rightAxis = store.rightAxis && !measurementRunning;
    if (!measurementRunning) {
        // Hands over the conversion captions before the exchange; the labels themselves are not
        // swapped here.
        keepRawCaptions();
        std::swap(store.x, store.y);
        // Two curves take their captions from the unit lists at each redraw.
        std::swap(store.xUnits, store.yUnits);
        // The controller holds pointers to the label pointers, so the labels are looked up at the
        // time of the swap.
        MyLabel *xUnitLabel = *ui.xUnitLabel;
        MyLabel *yUnitLabel = *ui.yUnitLabel;
        const QString xText = xUnitLabel->text();
        xUnitLabel->setText(yUnitLabel->text());
        yUnitLabel->setText(xText);
        // Has to happen before the rebuild, so that the ranges are worked out from the swapped
        // values. The mode is set up again after it, which is why the earlier answer is kept in
        // `rightAxis`.
        if (rightAxis) {
            curveHost().leaveRightAxis();
            store.rangesValid = false;
        }
    }
    curveHost().rebuildAfterValueChange();
    if (rightAxis)
        curveHost().showRightAxis();
    if (!measurementRunning) {
        saveQuestion().noteStoreChange(StoreChange::ValuesChanged);
        curveHost().recordChange<SwapCommand>(std::move(before));
    }
}

// Besides being a command of its own, this is the fallback of applyConversion. A refusal because
// of the number of curves stays silent.
void TransformController::UrMesswerteHolen()
{
    if (curveHost().noValuesNotice())
        return;
    CurveStore &store = curveHost().curveStore();
    // Asked once and used for the refusal, the right axis and the closing message.
    const bool twoChannel = isTwoChannelSeries(store.infoTexts);
    if (transform::restoreRefusal(store.curveCount, twoChannel) != transform::Refusal::None)
        return;
    StoreSnapshot before = curveHost().snapshotStore();
    // An empty text removes the status message that a conversion may have left.
    shell().showStatus(QString());
    if (twoChannel && store.rightAxis) {
        // The right axis is set up again from the restored values.
        curveHost().leaveRightAxis();
        store.rangesValid = false;
    }
    curveHost().restoreRawValues();
    saveQuestion().noteStoreChange(StoreChange::ValuesChanged);
    // Shows the right axis for a two-channel series even if it was off before the restore.
    if (twoChannel)
        curveHost().showRightAxis();
    // Recorded after the right axis has been set up, so that this belongs to the finished change.
    curveHost().recordChange<RestoreCommand>(std::move(before));
    if (twoChannel) {
        QMessageBox::information(mainWindow(), QStringLiteral("ursprünliche Werte"),
                                 QStringLiteral("Die ursprünglichen X- und Y-Werte der 2-Kanalmessung "
                                                "wurden wieder hergestellt!"));
    }
}

// The texts are those handed over by keepRawCaptions. An empty one means that the axis had no
// conversion caption, so its label is removed.
void TransformController::rawValuesRestored(bool captionsKept, const QString &xConversion, const QString &yConversion)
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

// Passes an empty text for an axis without a label; rawValuesRestored relies on that to tell "no
// caption" from a caption to put back.
void TransformController::keepRawCaptions()
{
    curveHost().curveStore().keepRawCaptions(transform.xCaption ? transform.xCaption->text() : QString(),
                          transform.yCaption ? transform.yCaption->text() : QString());
}

// The volume and range dialogs are not touched.
void TransformController::closeConversionDialogs()
{
    closeDialog(transform.selectionDialog);
    closeDialog(transform.inputDialog);
}

// Only opens the dialog; its convert button runs xwerte2ml. A two-channel series is allowed, in
// contrast to Messwerte_umrechnen.
void TransformController::sec2ml()
{
    if (curveHost().noValuesNotice())
        return;
    const CurveStore &store = curveHost().curveStore();
    if (transform::timeToVolumeRefusal(store.curveCount, isTwoChannelSeries(store.infoTexts)) == transform::Refusal::SeveralCurves) {
        QMessageBox::information(
            mainWindow(), QStringLiteral("X-Werte umrechnen"),
            QStringLiteral("<b>") + QStringLiteral("Es liegen %1 Messkurven vor. ").arg(store.curveCount)
                + QStringLiteral("Die Umrechnung der 'X-Werte' ist nur mit <u>einer</u> Messkurve oder bei "
                                 "einer <u>2-Kanalmessung</u> möglich!")
                + QStringLiteral("</b>"));
        return;
    }
    closeDialog(transform.volumeDialog);
    const VolumeDialog d = buildVolumeDialog(shell());
    transform.volumeDialog = d.frame;
    connect(d.convertButton, &QPushButton::clicked, this, &TransformController::xwerte2ml);
    // Has to be connected after xwerte2ml, which finds the entry field inside this dialog.
    connect(d.convertButton, &QPushButton::clicked, d.frame, &MyFrame::delete_objekt);
    connect(d.cancelButton, &QPushButton::clicked, d.frame, &MyFrame::delete_objekt);
    d.frame->show();
}

// Checks the entry, then the result, and touches the store after both have passed. The dialog
// closes in either case through its second connection, so a wrong entry means starting again from
// sec2ml.
void TransformController::xwerte2ml()
{
    CurveStore &store = curveHost().curveStore();
    // The window may have outlived the values it was opened for.
    if (!transform.volumeDialog || store.isEmpty())
        return;
    // If the field is not found, an empty text is read in its place.
    const auto *edit = transform.volumeDialog->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::secondsEdit));
    const int seconds = transform::readHundredMlSeconds(edit ? edit->text() : QString());
    const QString title = QStringLiteral("X-Werte in ml-Werte umrechnen");
    if (seconds <= 0) {
        QMessageBox::information(mainWindow(), title,
                                 QStringLiteral("<b>") + QStringLiteral("Eingabe nicht korrekt.\nVorgang wiederholen!")
                                     + QStringLiteral("</b>"));
        return;
    }
    const transform::VolumeConversion converted = transform::convertSecondsToMl(store.x, seconds);
    if (!converted.ok) {
        QMessageBox::about(mainWindow(), QStringLiteral("Ergebnis nicht definiert"), converted.refusalText);
        return;
    }
    // Must come before the captions, values and units change; otherwise undoing would bring back a
    // half converted store.
    StoreSnapshot before = curveHost().snapshotStore();
    keepRawCaptions();
    store.x = converted.ml;
    (*ui.xUnitLabel)->setText(QStringLiteral("ml"));
    // The lists need the new unit as well as the label, because two curves take their captions
    // from them at each redraw.
    for (QString &unit : store.xUnits)
        unit = QStringLiteral("ml");
    const bool twoChannel = isTwoChannelSeries(store.infoTexts);
    // The old bounds were taken from seconds. They are dropped before the rebuild, and the right
    // axis is set up again afterwards from the converted values.
    if (twoChannel && store.rightAxis) {
        curveHost().leaveRightAxis();
        store.rangesValid = false;
    }
    curveHost().rebuildAfterValueChange();
    saveQuestion().noteStoreChange(StoreChange::ValuesChanged);
    if (twoChannel)
        curveHost().showRightAxis();
    curveHost().recordChange<TimeToVolumeCommand>(std::move(before));
    QMessageBox::information(mainWindow(), title, QStringLiteral("Die Umrechnung der X-Werte \nin ml-Werte ist abgeschlossen!"));
}

// Deletes the widgets before replacing the state. The pointers do not own them, so the assignment
// alone would leave them on screen, out of reach. It also resets the remembered kind and number.
void TransformController::reset()
{
    deleteCaption(transform.xCaption);
    deleteCaption(transform.yCaption);
    closeDialog(transform.selectionDialog);
    closeDialog(transform.inputDialog);
    closeDialog(transform.volumeDialog);
    closeDialog(transform.rangeDialog);
    transform = TransformState();
}

// Runs for "Ok" in the input dialog. The kind and axis come from the time the dialog was opened,
// while the store is checked anew.
void TransformController::ok_XY_umrechnen(MyFrame *dialog, ConversionKind kind, QChar axis)
{
    const CurveStore &store = curveHost().curveStore();
    // The conversion may have been asked for before the values went away.
    if (store.isEmpty() || transform::conversionRefusal(store.curveCount) != transform::Refusal::None) {
        dialog->delete_objekt();
        return;
    }
    auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::valueEdit));
    const QString text = edit ? edit->text() : QString();
    double number = 0;
    // Kinds that take no number skip the check: `number` stays 0 and the typed text goes on as the
    // formula.
    if (transform::takesNumber(kind)) {
        const transform::TypedNumber typed = transform::readConversionNumber(text);
        if (!typed.ok) {
            // A factor or summand that is no number would wipe out the values:
            // the dialog stays for a new entry.
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Falsche Eingabe"),
                            transform::notANumberText(text), QMessageBox::Ok, dialog);
            box.setTextFormat(Qt::PlainText);
            box.exec();
            // Selects the wrong entry, so that typing replaces it at once.
            if (edit) {
                edit->selectAll();
                edit->setFocus();
            }
            return;
        }
        number = typed.value;
    }
    transform.conversionValue = number;
    // The text and number have been copied by now, so the dialog can go first. applyConversion may
    // show message boxes or open the selection dialog again, and this one should not stand beside
    // them.
    dialog->delete_objekt();
    applyConversion(kind, axis, number, text);
}
