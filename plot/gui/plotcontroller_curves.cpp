// Unit captions, hiding and deleting curves, the curve summary of the
// "Infos" tool button, and a simulated curve joining the others.
#include "plot/gui/plotcontroller.h"

#include "app/core/placement.h"
#include "app/core/screenlayout.h"
#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "files/core/twochannelinfo.h"
#include "plot/core/curvedeletion.h"
#include "plot/core/curveremoval.h"
#include "plot/core/plotguards.h"
#include "plot/core/unitcaption.h"
#include "plot/gui/curvecommands.h"
#include "plot/gui/curvedialogs.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/valuelist.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

// Carries out the commands on whole curves: asking what to delete, hiding, deleting, choosing one,
// editing units and summarising. Hide, delete and choose requests go through openCurveChoice,
// which keeps one dialog open and stamps the curve layout; an accepted hide or delete is checked
// against that stamp before hideCurve or deleteCurve runs. Hiding and deleting take a store
// snapshot first, then alter and redraw, and hand the snapshot to recordChange last. The second
// curve's caption labels are shared by several methods and may be null until placeCurve2Labels has
// run. Curve numbers count from 1.
CurveDeletionAnswer PlotController::askCurveDeletion()
{
    const CurveDeletionQuestion q = curveDeletionQuestion(
        m_store.curveCount, isTwoChannelSeries(m_store.infoTexts));
    if (q.twoChannel) {
        m_ui.rightAxisButton->hide();
        // The labels of curve 2 are created on first use, so either may still be null here.
        if (xUnitLabel2)
            xUnitLabel2->setText(QString());
        if (yUnitLabel2)
            yUnitLabel2->setText(QString());
    }

    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(q.title);
    // Maps each button back to its answer, so the result does not depend on button order, text or
    // role.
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
    // Enter and Esc both lead to Cancel, so a hasty key press deletes nothing.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // A clicked button that is not in the map, or none at all, gives NoAnswer, which
    // pB_loeschenClicked treats like doing nothing.
    return answers.value(box.clickedButton(), CurveDeletionAnswer::NoAnswer);
}

// Asks first and then either empties the store, opens the dialog for a single curve, or leaves the
// curves as they are.
void PlotController::pB_loeschenClicked()
{
    if (noValuesNotice())
        return;
    emit curveDeletionStarting();
    // Quietly: a slider signal would scale and redraw before the question.
    if (m_store.curveCount == 1)
        resetSliders(true);
    const CurveDeletionAnswer answer = askCurveDeletion();
    if (answer == CurveDeletionAnswer::Keep || answer == CurveDeletionAnswer::Cancel)
        return;
    if (answer == CurveDeletionAnswer::DeleteAll) {
        // Refusing here stops the deletion before anything in the store has changed.
        if (!askToSaveChanges())
            return;
        // Must be taken before clearStore, since recordChange needs the values as they were.
        StoreSnapshot before = snapshotStore();
        // Curve number 0 stands for the whole store here; deleteCurve sends the same signal with
        // the number of one curve.
        emit curveDeleting(0);
        clearStore();
        m_window.activateWindow();
        setInfoTip();
        // Resets the hidden flags as well, so a curve loaded later does not start out hidden.
        kurve_anzeigen();
        recordChange<DeleteCurveCommand>(std::move(before), 0);
    } else if (answer == CurveDeletionAnswer::ChooseOne) {
        // Nothing is deleted yet: the dialog opened here leads to ok_loeschKurve once a curve is
        // accepted.
        kurve_verbergen(QStringLiteral("loeschen"));
    }
}

void PlotController::kurve_verbergen_0()
{
    if (!hideChoiceOffered(m_store))
        return;
    kurve_verbergen(QStringLiteral("verbergen"));
}

// Translates the German keyword into a dialog mode. The text need only contain the keyword, and
// the first match in the order hide, delete, choose wins; a text with none of them does nothing.
void PlotController::kurve_verbergen(QString hide_del)
{
    if (m_store.x.isEmpty())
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
    // The callback matters in Choose mode alone; openCurveChoice ignores it for Hide and Delete,
    // which have their own handlers.
    openCurveChoice(mode, [this](int curve) { emit curveChosen(curve); });
}

// Like the "auswahl" keyword of kurve_verbergen, but the number goes to the caller's function
// instead of the curveChosen signal.
void PlotController::chooseCurve(std::function<void(int curve)> chosen)
{
    if (m_store.x.isEmpty())
        return;
    openCurveChoice(CurveChoiceMode::Choose, std::move(chosen));
}

QString PlotController::shownXUnit() const
{
    return xCaption()->text();
}

// Placing comes first because it creates the labels that the next lines write to.
void PlotController::showCurve2Captions(const QString &xText, const QString &yText)
{
    placeCurve2Labels();
    xUnitLabel2->setText(xText);
    yUnitLabel2->setText(yText);
    for (MyLabel *l : {*m_ui.xUnitLabel, *m_ui.yUnitLabel, xUnitLabel2, yUnitLabel2})
        l->show();
}

// Creates the two labels if needed and puts them at their standard places. It can be called
// repeatedly, as existing labels are reused and just placed again.
void PlotController::placeCurve2Labels()
{
    const ScreenLayout &layout = m_shell.screenLayout();
    if (!yUnitLabel2)
        yUnitLabel2 = newCaptionLabel(&m_window, this);
    if (!xUnitLabel2)
        xUnitLabel2 = newCaptionLabel(&m_window, this);
    // Short screens get fixed Y positions instead of scaled ones. With fy = 0.9 the Y caption goes
    // to 143; with fy = 1.2 it goes to int(178.8) = 178.
    const bool shortScreen = layout.fy < 1.0f;
    // Just below the first Y caption, which stays clear of the value list.
    placeCaption(yUnitLabel2, QPoint(yCaption()->x(), shortScreen ? 143 : int(149 * layout.fy)), 81);
    // Where the screen is too small for its place, beside the style buttons.
    placeCaption(xUnitLabel2, QPoint(int(780 * layout.fx), shortScreen ? 471 : int(477 * layout.fy)), 81,
                 {m_ui.pointsStyle, m_ui.linesStyle, m_ui.pointsLinesStyle});
}

void PlotController::showSecondCurveUnits(const QString &xUnit, const QString &yUnit)
{
    placeCurve2Labels();
    const bool shortScreen = m_shell.screenLayout().fy < 1.0f;
    // Overrides the places just set: here the second captions follow the first ones, wherever
    // those are now. A Y caption at height 100 puts its partner at 122.
    yUnitLabel2->move(yCaption()->x(), yCaption()->y() + 22);
    xUnitLabel2->move(xCaption()->x(), xCaption()->y() + (shortScreen ? 16 : 22));
    const QString green = QStringLiteral("darkGreen");
    xUnitLabel2->setText(colouredUnit(xUnit, green));
    yUnitLabel2->setText(colouredUnit(yUnit, green));
    xUnitLabel2->show();
    yUnitLabel2->show();
}

// Opens the single choice dialog for the given mode, closing an earlier one first. The work
// happens later, in the accepted function, when the user confirms.
void PlotController::openCurveChoice(CurveChoiceMode mode, std::function<void(int curve)> chosen)
{
    if (curveDialogs.choice)
        curveDialogs.choice->close();
    std::function<void(MyFrame *)> accepted;
    switch (mode) {
    case CurveChoiceMode::Hide: accepted = [this](MyFrame *d) { ok_kurvehide(d); }; break;
    case CurveChoiceMode::Delete: accepted = [this](MyFrame *d) { ok_loeschKurve(d); }; break;
    case CurveChoiceMode::Choose:
        accepted = [chosen = std::move(chosen)](MyFrame *d) {
            // An empty function is tolerated; calling it would throw std::bad_function_call.
            if (chosen)
                chosen(checkedCurve(d));
        };
        break;
    }
    curveDialogs.choice = buildCurveChoiceDialog(m_shell, m_store, mode, std::move(accepted));
    // Records the layout of the curves at opening time. curveChoiceAllows compares against it, so
    // that a number picked from an outdated list is not applied to another curve.
    curveDialogs.choiceOpened = curveLayoutStamp(m_store);
    curveDialogs.choice->show();
    curveDialogs.choice->activateWindow();
}

// True just for the dialog that is currently the open choice; a null or replaced dialog is refused
// before the store is asked.
bool PlotController::curveChoiceAllows(const MyFrame *dialog, CurveRequestKind kind, int k) const
{
    return dialog && dialog == curveDialogs.choice
        && curveRequestAllowed(m_store, curveDialogs.choiceOpened, kind, k);
}

void PlotController::ok_kurvehide(MyFrame *dialog)
{
    // Numbers below 1 mean that no usable curve is checked, and the request is dropped.
    const int k = checkedCurve(dialog);
    if (k > 0 && curveChoiceAllows(dialog, CurveRequestKind::Hide, k))
        hideCurve(k);
}

void PlotController::ok_loeschKurve(MyFrame *dialog)
{
    const int k = checkedCurve(dialog);
    if (k > 0 && curveChoiceAllows(dialog, CurveRequestKind::Delete, k))
        deleteCurve(k);
}

// Sets the flag, updates the value list and redraws; the values themselves stay in the store.
void PlotController::hideCurve(int k)
{
    if (k < 1 || k > CurveStore::MaxCurves)
        return;
    StoreSnapshot before = snapshotStore();
    // Curve numbers start at 1 and the array at 0: hiding curve 2 sets hidden[1]. The range check
    // above keeps the index inside the array.
    m_store.hidden[k - 1] = true;
    hideWerte_inListWidget_einausblenden();
    pB_zeichnenClicked();
    recordChange<HideCurveCommand>(std::move(before), k);
}

void PlotController::kurve_anzeigen()
{
    // Asked before the loop, so that it judges the store with its old flags.
    const bool redraw = showAllRedraws(m_store);
    for (bool &h : m_store.hidden)
        h = false;
    if (!redraw)
        return;
    hideWerte_inListWidget_einausblenden();
    pB_zeichnenClicked();
}

// Removes one curve and brings ranges, value list, captions and right-axis mode back in line with
// the curves that remain. The order of the steps matters, as later ones read what removeCurve
// left.
void PlotController::deleteCurve(int k)
{
    if (k < 1 || k > m_store.curveCount)
        return;
    StoreSnapshot before = snapshotStore();
    emit curveDeleting(k);
    // Leaves the mode while both of its curves still exist.
    if (m_store.rightAxis)
        hide_rechteYachse();
    // Comes after hide_rechteYachse, which shows this button again when there are two curves.
    m_ui.rightAxisButton->hide();
    showhide_XYslider();

    // removeCurve needs to know where the curves begin and end, so missing ranges are built first.
    if (m_store.curveRanges.isEmpty())
        m_store.rebuildRanges();
    removeCurve(m_store, k);
    m_ui.countLabel->setText(QStringLiteral("%1 Messwerte").arg(m_store.n));
    m_ui.valueList->clear();
    rebuildValueList();
    // With curve 1 gone, the first captions take over the units now at index 0. value(0) gives an
    // empty text if no curve is left.
    if (k == 1) {
        xCaption()->setText(m_store.xUnits.value(0));
        yCaption()->setText(m_store.yUnits.value(0));
    }
    pB_zeichnenClicked();

    if (m_store.curveCount < 2) {
        if (xUnitLabel2)
            xUnitLabel2->hide();
        if (yUnitLabel2)
            yUnitLabel2->hide();
    } else if (m_store.curveCount == 2) {
        // Switching the mode on and off again splits the two remaining curves and ends with
        // freshly computed bounds and the mode off. The button then offers the mode to the user.
        daten_rechteY_Achse();
        hide_rechteYachse();
        m_ui.rightAxisButton->show();
    }
    noteStoreChange(StoreChange::ValuesChanged);
    recordChange<DeleteCurveCommand>(std::move(before), k);
}

void PlotController::XYeinheit_label()
{
    if (m_ui.valueList->count() == 0)
        return;
    // The null test matters: without it, no click so far would equal a second label that does not
    // exist yet, and curve 2 would be chosen.
    const bool curve2 = lastClickedLabel && (lastClickedLabel == xUnitLabel2 || lastClickedLabel == yUnitLabel2);
    // Ctrl+M before any caption click, or after a click on the scale label,
    // edits the units of curve 1.
    if (!curve2 && lastClickedLabel != xCaption())
        lastClickedLabel = yCaption();
    const bool focusX = lastClickedLabel == xCaption() || lastClickedLabel == xUnitLabel2;
    MyLabel *xShown = curve2 ? xUnitLabel2 : xCaption();
    MyLabel *yShown = curve2 ? yUnitLabel2 : yCaption();
    // One units dialog at a time: a new one replaces the open one.
    if (curveDialogs.units)
        curveDialogs.units->close();
    curveDialogs.units = buildUnitsDialog(m_shell, xShown->text(), yShown->text(), focusX,
                                          [this](MyFrame *d) { ok_XY_einheiten(d); });
    // Remembered apart from lastClickedLabel, because another caption may be clicked while the
    // dialog is open.
    curveDialogs.unitsCurve = curve2 ? 2 : 1;
    curveDialogs.units->show();
    curveDialogs.units->activateWindow();
}

void PlotController::ok_XY_einheiten(MyFrame *dialog)
{
    // Only the open units dialog edits, and only the curve it was opened for.
    if (!dialog || curveDialogs.units != dialog)
        return;
    const auto *xEdit = dialog->findChild<QLineEdit *>(QLatin1String(CurveDialogNames::unitX));
    const auto *yEdit = dialog->findChild<QLineEdit *>(QLatin1String(CurveDialogNames::unitY));
    if (xEdit && yEdit)
        setCurveUnits(curveDialogs.unitsCurve, xEdit->text(), yEdit->text());
}

// Writes both captions of one curve, dark blue for curve 1 and dark green for curve 2. Units for
// curve 2 are applied when the store has at least two curves and its labels exist.
void PlotController::setCurveUnits(int curve, const QString &xUnit, const QString &yUnit)
{
    if (curve == 1) {
        xCaption()->setText(colouredUnit(xUnit, QStringLiteral("darkblue")));
        yCaption()->setText(colouredUnit(yUnit, QStringLiteral("darkblue")));
    } else if (curve == 2 && m_store.curveCount >= 2 && xUnitLabel2 && yUnitLabel2) {
        xUnitLabel2->setText(colouredUnit(xUnit, QStringLiteral("darkgreen")));
        yUnitLabel2->setText(colouredUnit(yUnit, QStringLiteral("darkgreen")));
    }
    // A saved file carries the captions.
    noteStoreChange(StoreChange::ValuesChanged);
}

// Hands the texts of the two conversion captions to the store; a caption without a label is passed
// as an empty text.
void PlotController::keepRawCaptions()
{
    const QLabel *x = m_readings.conversionCaption(QLatin1Char('X'));
    const QLabel *y = m_readings.conversionCaption(QLatin1Char('Y'));
    m_store.keepRawCaptions(x ? x->text() : QString(), y ? y->text() : QString());
}

QString PlotController::curveSummaryText() const
{
    // The curve being recorded is not finished yet and is not counted.
    const int k = qBound(0, m_store.curveCount - (measurementRunning() ? 1 : 0), int(CurveStore::MaxCurves));
    QString text = QStringLiteral("Anzahl Messkurven: %1\n").arg(k)
        + QStringLiteral("Anzahl Messwerte: %1\n").arg(m_store.x.size());
    for (int i = 1; i <= k; ++i) {
        // The ranges hold a start and an end entry per curve. Curves of 5 and 3 values give 0, 4,
        // 5, 8, and so "1 bis 5" and "6 bis 8".
        const int first = m_store.curveRanges.value(2 * i - 2) + 1;
        const int end = m_store.curveRanges.value(2 * i - 1);
        // The store's last curve ends with the entry N, the number of its
        // last value; the other end entries are indexes.
        const int last = i == m_store.curveCount ? end : end + 1;
        text += CurveStore::curveCaption(i) + QStringLiteral(": Messwertnr. %1 bis %2").arg(first).arg(last);
        if (i < k)
            text += QLatin1Char('\n');
    }
    return text;
}

void PlotController::kurven_infos()
{
    const QString text = curveSummaryText();
    setInfoTip();
    QMessageBox::information(&m_window, QStringLiteral("Kurven-Infos"), text);
}

void PlotController::updateCurveSummary()
{
    setInfoTip();
}

// Goes straight to the choice dialog, without the question pB_loeschenClicked asks first.
void PlotController::chooseCurveToDelete()
{
    kurve_verbergen(QStringLiteral("loeschen"));
}

void PlotController::prepareNewCurve()
{
    deleteLines();
    emit newCurveComing();
    // Lasts until the next redraw that has values: pB_zeichnenClicked then selects the points
    // style and clears the flag.
    simulationWantsPoints = true;
}

void PlotController::showSimulatedCurve(const QString &name, bool secondCurve)
{
    // Set before the signal, so that its receivers already see the new name.
    shownFileName = name;
    emit simulatedCurveAppended(secondCurve);
    if (secondCurve) {
        // Below curve 1's captions.
        const bool shortScreen = m_shell.screenLayout().fy < 1.0f;
        yUnitLabel2->move(yCaption()->x(), yCaption()->y() + 22);
        xUnitLabel2->move(xCaption()->x(), xCaption()->y() + (shortScreen ? 16 : 22));
    } else {
        xCaption()->show();
        yCaption()->show();
    }
}
