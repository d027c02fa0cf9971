// Unit captions, hiding and deleting curves.
#include "app/gui/mywidget.h"
#include "evaluation/gui/evaluationcontroller.h"

#include "app/gui/myframe.h"
#include "files/core/twochannelinfo.h"
#include "plot/core/curvedeletion.h"
#include "plot/core/curveremoval.h"
#include "plot/core/numberformat.h"
#include "plot/core/unitcaption.h"
#include "plot/gui/curvecommands.h"
#include "plot/gui/curvedialogs.h"
#include "plot/gui/mylabel.h"

#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

// Builds the message box from the question the core supplies for this number of curves, and
// translates the clicked button back into an answer. It deletes nothing itself;
// pB_loeschenClicked() acts on the result.
CurveDeletionAnswer MyWidget::askCurveDeletion()
{
    const CurveDeletionQuestion q = curveDeletionQuestion(
        store.curveCount, isTwoChannelSeries(store.infoTexts));
    if (q.twoChannel) {
        ui.pB_rechteYachse->hide();
        if (xUnitLabel2)
            xUnitLabel2->setText(QString());
        if (yUnitLabel2)
            yUnitLabel2->setText(QString());
    }

    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(q.title);
    // clickedButton() returns only a pointer, so each button is stored with its answer. A pointer
    // that is not in the table yields NoAnswer, on which the caller does nothing.
    QHash<const QAbstractButton *, CurveDeletionAnswer> answers;
    QPushButton *cancel = nullptr;
    for (const CurveDeletionButton &b : q.buttons) {
        QMessageBox::ButtonRole role = QMessageBox::RejectRole;
        switch (b.answer) {
        case CurveDeletionAnswer::Keep: role = QMessageBox::NoRole; break;
        case CurveDeletionAnswer::DeleteAll: role = QMessageBox::YesRole; break;
        case CurveDeletionAnswer::ChooseOne: role = QMessageBox::ApplyRole; break;
        case CurveDeletionAnswer::Cancel:
        case CurveDeletionAnswer::NoAnswer: role = QMessageBox::RejectRole; break;
        }
        QPushButton *button = box.addButton(b.text, role);
        answers.insert(button, b.answer);
        if (b.answer == CurveDeletionAnswer::Cancel)
            cancel = button;
    }
    box.setText(QStringLiteral("<b>") + q.text + QStringLiteral("</b>"));
    // Return and Escape both lead to the cancel button if the question has one, so a hasty key
    // press deletes nothing.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return answers.value(box.clickedButton(), CurveDeletionAnswer::NoAnswer);
}

void MyWidget::pB_loeschenClicked()
{
    if (noValuesNotice())
        return;
    resetFilesState();
    // Quietly: a slider signal would scale and redraw before the question.
    if (store.curveCount == 1)
        resetSliders(true);
    const CurveDeletionAnswer answer = askCurveDeletion();
    if (answer == CurveDeletionAnswer::Keep || answer == CurveDeletionAnswer::Cancel)
        return;
    if (answer == CurveDeletionAnswer::DeleteAll) {
        // Asked only when everything is to go; a refusal here leaves the store as it is.
        if (!askToSaveChanges())
            return;
        // The undo snapshot has to be taken while the values still exist. It is moved into the
        // command at the end, where 0 stands for all curves and a number from 1 for a single one.
        StoreSnapshot before = snapshotStore();
        curveDeletedForMeasurement(0);
        clearStore();
        activateWindow();
        infoToolButton->setToolTip(curveSummaryText());
        // Also resets the hidden flags, which it does before it checks whether there are values to
        // draw.
        kurve_anzeigen();
        recordChange<DeleteCurveCommand>(std::move(before), 0);
    } else if (answer == CurveDeletionAnswer::ChooseOne) {
        kurve_verbergen(QStringLiteral("loeschen"));
    }
}

void MyWidget::kurve_verbergen_0()
{
    int hiddenCount = 0;
    for (bool h : store.hidden)
        hiddenCount += h ? 1 : 0;
    // The last visible curve may not be hidden: with three curves and two hidden, 3 - 2 = 1 and no
    // dialog opens.
    if (store.curveCount == 1 || store.curveCount - hiddenCount == 1)
        return;
    kurve_verbergen(QStringLiteral("verbergen"));
}

// Maps a keyword to the mode of the choice dialog. The word may stand anywhere in the text, the
// tests run in the order shown, and a text with none of the three opens nothing.
void MyWidget::kurve_verbergen(QString hide_del)
{
    if (store.x.isEmpty())
        return;
    CurveChoiceMode mode;
    if (hide_del.contains(QLatin1String("verbergen")))
        mode = CurveChoiceMode::Hide;
    else if (hide_del.contains(QLatin1String("loeschen")))
        mode = CurveChoiceMode::Delete;
    else if (hide_del.contains(QLatin1String("auswahl")))
        mode = CurveChoiceMode::Choose;
    else
        return;
    openCurveChoice(mode, [this](int curve) { evaluationController->ok_aep_kurve(curve); });
}

void MyWidget::chooseCurve(std::function<void(int curve)> chosen)
{
    if (store.x.isEmpty())
        return;
    openCurveChoice(CurveChoiceMode::Choose, std::move(chosen));
}

QString MyWidget::shownXUnit() const
{
    return xUnitLabel->text();
}

void MyWidget::showSecondCurveUnits(const QString &xUnit, const QString &yUnit)
{
    // Has to come first: both second captions are used below without a null test.
    placeCurve2Labels();
    const bool shortScreen = layout.fy < 1.0f;
    yUnitLabel2->move(yUnitLabel->x(), yUnitLabel->y() + 22);
    // On a short screen, where the vertical scale is below 1, the X captions are only 16 pixels
    // apart instead of 22; the Y captions keep their 22.
    xUnitLabel2->move(xUnitLabel->x(), xUnitLabel->y() + (shortScreen ? 16 : 22));
    const QString green = QStringLiteral("darkGreen");
    xUnitLabel2->setText(colouredUnit(xUnit, green));
    yUnitLabel2->setText(colouredUnit(yUnit, green));
    xUnitLabel2->show();
    yUnitLabel2->show();
}

void MyWidget::openCurveChoice(CurveChoiceMode mode, std::function<void(int curve)> chosen)
{
    // Only one choice dialog is open at a time. curveChoiceAllows() compares the sender with this
    // pointer, so a replaced dialog can no longer hide or delete a curve.
    if (curveDialogs.choice)
        curveDialogs.choice->close();
    curveDialogs.choice = buildCurveChoiceDialog(this, mode, std::move(chosen));
    // Records the curve layout the user is choosing from. curveChoiceAllows() passes it on with
    // the request, so that the store can be compared with its state at opening time.
    curveDialogs.choiceOpened = curveLayoutStamp(store);
    curveDialogs.choice->show();
    curveDialogs.choice->activateWindow();
}

bool MyWidget::curveChoiceAllows(const MyFrame *dialog, CurveRequestKind kind, int k) const
{
    return dialog && dialog == curveDialogs.choice
        && curveRequestAllowed(store, curveDialogs.choiceOpened, kind, k);
}

// Curves count from 1 but the flags from 0: curve 2 sets hidden[1]. The values stay in the store;
// the list and the plot are merely refreshed to leave them out.
void MyWidget::hideCurve(int k)
{
    if (k < 1 || k > CurveStore::MaxCurves)
        return;
    StoreSnapshot before = snapshotStore();
    store.hidden[k - 1] = true;
    hideWerte_inListWidget_einausblenden();
    pB_zeichnenClicked();
    recordChange<HideCurveCommand>(std::move(before), k);
}

// Shows all curves again. The flags are cleared in any case, but the redraw is skipped when there
// are no values, or when a single curve was not hidden.
void MyWidget::kurve_anzeigen()
{
    bool cleared = false;
    for (bool &h : store.hidden) {
        cleared = cleared || h;
        h = false;
    }
    // A curve that was hidden is drawn again, even if it is the only one.
    if (store.x.isEmpty() || (store.curveCount == 1 && !cleared))
        return;
    hideWerte_inListWidget_einausblenden();
    pB_zeichnenClicked();
}

// Removes one curve and rebuilds what depends on the numbering. The order matters: snapshot first,
// then the right axis is left while both its curves still exist, then the removal, then list,
// captions and redraw.
void MyWidget::deleteCurve(int k)
{
    if (k < 1 || k > store.curveCount)
        return;
    StoreSnapshot before = snapshotStore();
    curveDeletedForMeasurement(k);
    if (store.rightAxis)
        hide_rechteYachse();
    ui.pB_rechteYachse->hide();
    showhide_XYslider();

    // The ranges tell which values belong to which curve, so they are completed before the
    // removal.
    if (store.curveRanges.isEmpty())
        store.rebuildRanges();
    removeCurve(store, k);
    ui.label->setText(QStringLiteral("%1 Messwerte").arg(store.n));
    ui.listWidget->clear();
    rebuildValueList();
    // After curve 1 is gone, entry 0 of the units belongs to the former curve 2, so the first
    // captions take its units.
    if (k == 1) {
        xUnitLabel->setText(store.xUnits.value(0));
        yUnitLabel->setText(store.yUnits.value(0));
    }
    pB_zeichnenClicked();

    // The second captions go with the second curve. With exactly two curves left, the right axis
    // is prepared again and its button, hidden above, comes back.
    if (store.curveCount < 2) {
        if (xUnitLabel2)
            xUnitLabel2->hide();
        if (yUnitLabel2)
            yUnitLabel2->hide();
    } else if (store.curveCount == 2) {
        daten_rechteY_Achse();
        hide_rechteYachse();
        ui.pB_rechteYachse->show();
    }
    noteStoreChange(StoreChange::ValuesChanged);
    recordChange<DeleteCurveCommand>(std::move(before), k);
}

// Opens the units dialog for the curve whose caption was clicked last. That caption also decides
// which field gets the focus: after a click on the X caption of curve 2, the dialog edits curve 2
// and starts in the X field.
void MyWidget::XYeinheit_label()
{
    if (ui.listWidget->count() == 0)
        return;
    const bool curve2 = lastClickedLabel && (lastClickedLabel == xUnitLabel2 || lastClickedLabel == yUnitLabel2);
    // Ctrl+M before any caption click, or after a click on the scale label,
    // edits the units of curve 1.
    if (!curve2 && lastClickedLabel != xUnitLabel)
        lastClickedLabel = yUnitLabel;
    const bool focusX = lastClickedLabel == xUnitLabel || lastClickedLabel == xUnitLabel2;
    MyLabel *xCaption = curve2 ? xUnitLabel2 : xUnitLabel;
    MyLabel *yCaption = curve2 ? yUnitLabel2 : yUnitLabel;
    // One units dialog at a time: a new one replaces the open one.
    if (curveDialogs.units)
        curveDialogs.units->close();
    curveDialogs.units = buildUnitsDialog(this, xCaption->text(), yCaption->text(), focusX);
    // Fixed at opening time, because a later click on another caption changes lastClickedLabel
    // while this dialog may still be open. MyFrame::ok_XY_einheiten() hands this number to
    // setCurveUnits().
    curveDialogs.unitsCurve = curve2 ? 2 : 1;
    curveDialogs.units->show();
    curveDialogs.units->activateWindow();
}

void MyWidget::setCurveUnits(int curve, const QString &xUnit, const QString &yUnit)
{
    if (curve == 1) {
        xUnitLabel->setText(colouredUnit(xUnit, QStringLiteral("darkblue")));
        // Curve 2 is written only while it exists and has both captions; it may have been deleted
        // since the dialog was opened.
        yUnitLabel->setText(colouredUnit(yUnit, QStringLiteral("darkblue")));
    } else if (curve == 2 && store.curveCount >= 2 && xUnitLabel2 && yUnitLabel2) {
        xUnitLabel2->setText(colouredUnit(xUnit, QStringLiteral("darkgreen")));
        yUnitLabel2->setText(colouredUnit(yUnit, QStringLiteral("darkgreen")));
    }
    // A saved file carries the captions.
    noteStoreChange(StoreChange::ValuesChanged);
}
