// Curves loaded through the real load command: the curve summary, the
// curve deletion question, deleting one curve, hiding and showing curves,
// the curve choice dialog and the units dialog.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "plot/gui/plotcontroller.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/punktlayer.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using CurveFixtures::loadCurves;

// Each private slot is a test that Qt Test calls by itself; a slot whose name ends in _data fills
// the rows for the slot without that ending. The tests share no curves, as each builds its own
// MyWidget and loads into it. Buttons and windows are found by their German texts, so a changed
// caption in the program breaks the tests that look for it.
class TestCurves : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void summaryOfTwoCurves();
    void deletingTheOnlyCurve();
    void deleteOneCurve_data();
    void deleteOneCurve();
    void deletingCurveOneShowsUnitsOfTheRest();
    void deleteDialogWithoutChoiceChangesNothing();
    void deletionReachesTheMeasurement_data();
    void deletionReachesTheMeasurement();
    void hidingStopsAtOneVisibleCurve();
    void hiddenFlagsGoWithDeleteAll();
    void choiceModeOffersCurvesOneAndTwo();
    void twoChannelQuestion();
    void unitsDialog();
    void unitsDialogWithoutValues();
    void unitsOfCurveTwo();
    void dialogsAreDeletedAfterUse();
    void choiceDialogGoesWithClearedStore_data();
    void choiceDialogGoesWithClearedStore();
    void staleChoiceDialogDoesNotAct_data();
    void staleChoiceDialogDoesNotAct();
    void onlyCurveLeftIsShownAgain();
    void showingHiddenCurvesRedrawsTheOnlyCurve();
    void redrawOfEmptyListRemovesPoints();
    void unitsDialogEditsTheCurveItWasOpenedFor();

private:
    // Owned by the fixture: made in init() and deleted in cleanup(), so each test row gets an
    // empty directory of its own.
    QTemporaryDir *dir = nullptr;
    // Working directory from before the test, which cleanup() goes back to.
    QString oldDir;
};

namespace {

// Collects the captions of all buttons under the dialog. QRadioButton is a QAbstractButton too, so
// the radio buttons of the choice dialog are included. The list is sorted to make comparisons
// independent of the order of the children; capitals sort before small letters, so "Abbruch" comes
// before "ja".
QStringList buttonTexts(QWidget *dialog)
{
    QStringList texts;
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        texts << b->text();
    texts.sort();
    return texts;
}

// Finds the units dialog by its window title, as the tests have no pointer to it. Hidden windows
// are skipped, so a closed dialog that still waits for its deletion is not returned. The result is
// null when no such window is visible.
MyFrame *visibleUnitsDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == QLatin1String("Einheiten der Messwerte"))
            return qobject_cast<MyFrame *>(w);
    }
    return nullptr;
}

// Returns the choice dialog the plot controller currently tracks, or null when there is none. The
// raw pointer is good only while the dialog lives; tests that wait for its end keep a QPointer
// instead.
MyFrame *choiceDialog(MyWidget &mw)
{
    return mw.plotController->curveDialogs.choice.data();
}

// Picks curve k, counted from 1, in the choice dialog and presses the named button. A failed
// QVERIFY returns from this helper only, so the calling test records the failure but runs on to
// its next line.
void chooseCurve(MyFrame *dialog, int k, const QString &button)
{
    QVERIFY(dialog);
    auto *radio = dialog->findChild<QRadioButton *>(QStringLiteral("rB_kurve%1").arg(k));
    QVERIFY(radio);
    // A click on a disabled radio button has no effect, so without this check the button would be
    // pressed with nothing chosen.
    QVERIFY(radio->isEnabled());
    QTest::mouseClick(radio, Qt::LeftButton);
    QVERIFY(DialogHelper::pressButton(dialog, button));
}

} // namespace

// Runs before every test function and every data row. The working directory moves to a new
// temporary one, so that files written under relative names, such as k1.mwx, land there.
void TestCurves::init()
{
    dir = new QTemporaryDir;
    // Must be read before setCurrent(), otherwise cleanup() would return to the temporary
    // directory itself.
    oldDir = QDir::currentPath();
    QDir::setCurrent(dir->path());
}

void TestCurves::cleanup()
{
    // Leave the directory before deleting it: some systems, Windows among them, do not remove a
    // directory that is a process's current one.
    QDir::setCurrent(oldDir);
    delete dir;
    dir = nullptr;
}

void TestCurves::summaryOfTwoCurves()
{
    MyWidget mw(1280, 800);
    loadCurves(mw, {10, 5});
    // Value numbers run on across the curves: curve 1 ends at 10, so curve 2 goes from 10 + 1 = 11
    // to 10 + 5 = 15.
    const QString expected = QStringLiteral("Anzahl Messkurven: 2\nAnzahl Messwerte: 15\n"
                                            "Kurve 1 (blau): Messwertnr. 1 bis 10\n"
                                            "Kurve 2 (grün): Messwertnr. 11 bis 15");
    QCOMPARE(mw.plotController->curveSummaryText(), expected);
    QCOMPARE(mw.infoToolButton->toolTip(), expected);

    QString shown;
    // The answer has to be prepared before kurven_infos(), since a modal box keeps that call from
    // returning until it is answered. The text is copied out and compared afterwards; if no box
    // came up, shown would stay empty and the comparison would fail.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Kurven-Infos"));
        shown = DialogHelper::messageText(d);
    });
    mw.plotController->kurven_infos();
    QCOMPARE(shown, expected);
}

void TestCurves::deletingTheOnlyCurve()
{
    MyWidget mw(1280, 800);
    loadCurves(mw, {7});
    QStringList offered;
    // With a single curve the question is a plain yes or no; the choice between one curve and all
    // curves appears only in the tests with more curves.
    DialogHelper::answerNextModal(QStringLiteral("ja"), [&](QWidget *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Messkurve löschen"));
        QCOMPARE(DialogHelper::messageText(d), QStringLiteral("<b>Soll die Messkurve gelöscht werden?</b>"));
        offered = buttonTexts(d);
    });
    QTest::mouseClick(mw.ui.pB_loeschen, Qt::LeftButton);
    QCOMPARE(offered, QStringList({"Abbruch", "ja", "nein"}));
    QVERIFY(mw.store.isEmpty());
    QCOMPARE(mw.ui.listWidget->count(), 0);
    // With no curves left the summary keeps its two count lines and the line break after them, but
    // has no curve lines.
    QCOMPARE(mw.infoToolButton->toolTip(), QStringLiteral("Anzahl Messkurven: 0\nAnzahl Messwerte: 0\n"));
}

void TestCurves::deleteOneCurve_data()
{
    // The columns are the number of values per curve, the curve k to delete counted from 1, and
    // what the store should hold afterwards. ends are running totals: {10, 5, 8} without curve 2
    // gives 10 and 10 + 8 = 18, without curve 1 it gives 5 and 5 + 8 = 13.
    QTest::addColumn<QVector<int>>("counts");
    QTest::addColumn<int>("k");
    QTest::addColumn<QVector<int>>("ends");
    QTest::addColumn<QStringList>("infos");
    // True in the rows that leave exactly two curves; the rows leaving three curves or one expect
    // the button for the right Y axis to be hidden.
    QTest::addColumn<bool>("rightAxisButton");
    QTest::newRow("curve 2 of 3") << QVector<int>{10, 5, 8} << 2 << QVector<int>{10, 18}
                                  << QStringList{"Info 1", "Info 3"} << true;
    QTest::newRow("curve 3 of 3") << QVector<int>{10, 5, 8} << 3 << QVector<int>{10, 15}
                                  << QStringList{"Info 1", "Info 2"} << true;
    QTest::newRow("curve 1 of 3") << QVector<int>{10, 5, 8} << 1 << QVector<int>{5, 13}
                                  << QStringList{"Info 2", "Info 3"} << true;
    QTest::newRow("curve 4 of 4") << QVector<int>{3, 4, 5, 6} << 4 << QVector<int>{3, 7, 12}
                                  << QStringList{"Info 1", "Info 2", "Info 3"} << false;
    QTest::newRow("curve 2 of 2") << QVector<int>{6, 4} << 2 << QVector<int>{6}
                                  << QStringList{"Info 1"} << false;
}

void TestCurves::deleteOneCurve()
{
    QFETCH(QVector<int>, counts);
    QFETCH(int, k);
    QFETCH(QVector<int>, ends);
    QFETCH(QStringList, infos);
    QFETCH(bool, rightAxisButton);

    MyWidget mw(1280, 800);
    loadCurves(mw, counts);
    QCOMPARE(mw.store.curveCount, counts.size());
    // Expected values: every curve's values except those of curve k.
    QVector<double> expectedY;
    // The test c != k sits in the loop condition, so the inner loop does not run at all for the
    // deleted curve. The values follow the pattern curve number plus tenths: {6, 4} without curve
    // 2 leaves 1.0 to 1.5.
    for (int c = 1; c <= counts.size(); ++c)
        for (int i = 0; i < counts.at(c - 1) && c != k; ++i)
            expectedY << c + i / 10.0;

    // Deleting one curve takes two steps. The modal question is answered with "eine Kurve", and
    // pB_loeschenClicked() then returns with the choice dialog still open, which is operated from
    // here.
    DialogHelper::answerNextModal(QStringLiteral("eine Kurve"));
    mw.plotController->pB_loeschenClicked();
    QVERIFY(choiceDialog(mw));
    QCOMPARE(choiceDialog(mw)->windowTitle(), QStringLiteral("Kurve löschen"));
    chooseCurve(choiceDialog(mw), k, QStringLiteral("löschen"));

    const int n = expectedY.size();
    QCOMPARE(mw.store.x.size(), n);
    QCOMPARE(mw.store.rawY.size(), n);
    QCOMPARE(mw.store.n, n);
    // Compared with a tolerance because tenths such as 1.1 have no exact binary form.
    for (int i = 0; i < n; ++i)
        QVERIFY(qAbs(mw.store.y.at(i) - expectedY.at(i)) < 1e-9);
    QCOMPARE(mw.store.curveEnds, ends);
    QCOMPARE(mw.store.curveCount, ends.size());
    QCOMPARE(mw.store.infoTexts, infos);
    QCOMPARE(mw.store.xUnits.size(), ends.size());
    // The units have to leave together with their own curve. A correct count alone would not show
    // that the entry of another curve was removed.
    QVERIFY(!mw.store.xUnits.contains(QStringLiteral("x%1").arg(k)));
    QCOMPARE(mw.ui.listWidget->count(), n);
    QCOMPARE(mw.ui.label->text(), QStringLiteral("%1 Messwerte").arg(n));
    // isHidden() tells the button's own state. isVisible() would also depend on whether the main
    // window is shown.
    QCOMPARE(!mw.ui.pB_rechteYachse->isHidden(), rightAxisButton);
    // The second pair of captions belongs to curve 2, so it has to disappear once fewer than two
    // curves remain.
    if (ends.size() < 2) {
        QVERIFY(mw.plotController->xUnitLabel2->isHidden());
        QVERIFY(mw.plotController->yUnitLabel2->isHidden());
    }
}

void TestCurves::deletingCurveOneShowsUnitsOfTheRest()
{
    MyWidget mw(1280, 800);
    loadCurves(mw, {10, 5});
    QString title, text;
    QStringList offered;
    // Title, text and buttons are only stored here and compared after the call, when the question
    // has been answered.
    DialogHelper::answerNextModal(QStringLiteral("eine Kurve"), [&](QWidget *d) {
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
        offered = buttonTexts(d);
    });
    mw.plotController->pB_loeschenClicked();
    QCOMPARE(title, QStringLiteral("Messkurven löschen"));
    QCOMPARE(text, QStringLiteral("<b>Sollen alle Messkurven gelöscht werden,\nkeine Kurve oder eine bestimmte Kurve?</b>"));
    QCOMPARE(offered, QStringList({"Abbruch", "alle Kurven", "eine Kurve", "keine Kurve"}));
    chooseCurve(choiceDialog(mw), 1, QStringLiteral("löschen"));
    QCOMPARE(mw.store.curveCount, 1);
    // The former curve 2 moves up to become curve 1, so its units now stand in the first pair of
    // captions, here as plain text without colour markup.
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("x2"));
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("y2"));
    QVERIFY(mw.plotController->xUnitLabel2->isHidden());
    QVERIFY(mw.plotController->yUnitLabel2->isHidden());
    // Curve 2 starts at 2 + 0 / 10 = 2.0, which proves that the values of curve 1 were the ones
    // removed.
    QCOMPARE(mw.store.y.first(), 2.0);
}

void TestCurves::deleteDialogWithoutChoiceChangesNothing()
{
    MyWidget mw(1280, 800);
    loadCurves(mw, {4, 3});
    DialogHelper::answerNextModal(QStringLiteral("eine Kurve"));
    mw.plotController->pB_loeschenClicked();
    // A QPointer turns null when the dialog is deleted, which the last check of this test waits
    // for.
    QPointer<MyFrame> dialog = choiceDialog(mw);
    QVERIFY(dialog);
    // No radio button was clicked, so the press has no curve to act on: all 4 + 3 = 7 values stay,
    // and the dialog goes away all the same.
    QVERIFY(DialogHelper::pressButton(dialog, QStringLiteral("löschen")));
    QCOMPARE(mw.store.x.size(), 7);
    QCOMPARE(mw.store.curveCount, 2);
    // The dialog is not deleted at once, so the check is repeated while events are processed.
    QTRY_VERIFY(!dialog);
}

void TestCurves::deletionReachesTheMeasurement_data()
{
    QTest::addColumn<QString>("answer");
    // 0 means that no choice dialog follows, as with "alle Kurven".
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("runKept");
    QTest::addColumn<bool>("constantFlowKept");
    // The report must not give a later curve 1 the measured one's instrument;
    // the constant-flow mode of the last run ends with every curve.
    QTest::newRow("curve 1") << QStringLiteral("eine Kurve") << 1 << false << true;
    QTest::newRow("curve 2") << QStringLiteral("eine Kurve") << 2 << true << true;
    QTest::newRow("all curves") << QStringLiteral("alle Kurven") << 0 << false << false;
}

void TestCurves::deletionReachesTheMeasurement()
{
    QFETCH(QString, answer);
    QFETCH(int, k);
    QFETCH(bool, runKept);
    QFETCH(bool, constantFlowKept);
    MyWidget mw(1280, 800);
    loadCurves(mw, {4, 3});
    // As after a constant-flow run that became curve 1.
    MeasurementController &measurement = *mw.measurementController;
    // The state a run leaves behind is set by hand, so the test needs no measurement. Deleting
    // curve 1 must clear the run settings, while deleting curve 2 must keep them.
    RunSettings settings;
    settings.instrument = QStringLiteral("Voltcraft ME-42");
    measurement.run.seriesSettings = settings;
    measurement.mode.constantFlowBurette = true;

    DialogHelper::answerNextModal(answer);
    mw.plotController->pB_loeschenClicked();
    if (k > 0)
        chooseCurve(choiceDialog(mw), k, QStringLiteral("löschen"));
    QCOMPARE(mw.store.curveCount, k > 0 ? 1 : 0);
    QCOMPARE(measurement.run.seriesSettings.has_value(), runKept);
    QCOMPARE(measurement.mode.constantFlowBurette, constantFlowKept);
}

void TestCurves::hidingStopsAtOneVisibleCurve()
{
    MyWidget mw(1280, 800);
    loadCurves(mw, {4, 3, 5});

    // Three curves with 4 + 3 + 5 = 12 values. Hiding curve 1 leaves 8 in the list, hiding curve 2
    // as well leaves 5.
    mw.plotController->kurve_verbergen_0();
    QCOMPARE(choiceDialog(mw)->windowTitle(), QStringLiteral("Kurve verbergen"));
    chooseCurve(choiceDialog(mw), 1, QStringLiteral("verbergen"));
    QVERIFY(mw.store.hidden[0]);
    QCOMPARE(mw.ui.listWidget->count(), 8);

    mw.plotController->kurve_verbergen_0();
    MyFrame *second = choiceDialog(mw);
    // A curve that is already hidden cannot be chosen again.
    QVERIFY(!second->findChild<QRadioButton *>(QStringLiteral("rB_kurve1"))->isEnabled());
    // The dialog has a radio button for curve 4 even though only three curves are loaded; it has
    // to be disabled.
    QVERIFY(!second->findChild<QRadioButton *>(QStringLiteral("rB_kurve4"))->isEnabled());
    chooseCurve(second, 2, QStringLiteral("verbergen"));
    QCOMPARE(mw.ui.listWidget->count(), 5);
    // Wait until the used dialog is gone. Otherwise the check after the next call could see the
    // old dialog and take it for a new one.
    QTRY_VERIFY(!mw.plotController->curveDialogs.choice);

    // One visible curve left: no dialog.
    mw.plotController->kurve_verbergen_0();
    QVERIFY(!mw.plotController->curveDialogs.choice);

    mw.plotController->kurve_anzeigen();
    QVERIFY(!mw.store.hidden[0] && !mw.store.hidden[1]);
    QCOMPARE(mw.ui.listWidget->count(), 12);
    // With all curves visible again hiding is allowed, so this time the dialog has to open.
    mw.plotController->kurve_verbergen_0();
    QVERIFY(mw.plotController->curveDialogs.choice);
    mw.plotController->curveDialogs.choice->close();
}

void TestCurves::hiddenFlagsGoWithDeleteAll()
{
    MyWidget mw(1280, 800);
    loadCurves(mw, {4, 3});
    mw.plotController->kurve_verbergen_0();
    chooseCurve(choiceDialog(mw), 2, QStringLiteral("verbergen"));
    QVERIFY(mw.store.hidden[1]);
    // One visible curve of two: hiding is refused.
    mw.plotController->kurve_verbergen_0();
    // Waits for the dialog used for curve 2; had the refused call opened a new one, the pointer
    // would not become null.
    QTRY_VERIFY(!mw.plotController->curveDialogs.choice);

    DialogHelper::answerNextModal(QStringLiteral("alle Kurven"));
    mw.plotController->pB_loeschenClicked();
    QVERIFY(mw.store.isEmpty());
    // The second load has the same two curves. If the flag of curve 2 had outlived the deletion,
    // only one curve would count as visible and the dialog checked below would not open.
    loadCurves(mw, {4, 3});
    mw.plotController->kurve_verbergen_0();
    QVERIFY(mw.plotController->curveDialogs.choice);
    mw.plotController->curveDialogs.choice->close();
}

void TestCurves::choiceModeOffersCurvesOneAndTwo()
{
    MyWidget mw(1280, 800);
    loadCurves(mw, {4, 3, 5});
    // Curve 2 is marked as hidden directly. In the "auswahl" mode that must not disable its radio
    // button, unlike in the hide dialog.
    mw.store.hidden[1] = true;
    mw.plotController->kurve_verbergen(QStringLiteral("auswahl"));
    MyFrame *d = choiceDialog(mw);
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Kurve wählen"));
    const auto radios = d->findChildren<QRadioButton *>();
    // Only curves 1 and 2 are offered although three are loaded, and neither is preselected.
    QCOMPARE(radios.size(), 2);
    for (QRadioButton *r : radios) {
        QVERIFY(r->isEnabled());
        QVERIFY(!r->isChecked());
    }
    QCOMPARE(buttonTexts(d), QStringList({"Kurve 1 (blau)", "Kurve 2 (grün)", "abbrechen", "weiter"}));
    QVERIFY(DialogHelper::pressButton(d, QStringLiteral("abbrechen")));
}

void TestCurves::twoChannelQuestion()
{
    MyWidget mw(1280, 800);
    // The info texts name the two channels of one measurement. With such a pair the program asks
    // about both curves together and does not offer to delete just one.
    CurveFixtures::writeMeasurementFile(QStringLiteral("k1.mwx"), QStringLiteral("2-Kanalmessung Kanal 1"),
                                        "sec", "pH", 4);
    CurveFixtures::writeMeasurementFile(QStringLiteral("k2.mwx"), QStringLiteral("2-Kanalmessung Kanal 2"),
                                        "sec", "mV", 4);
    CurveFixtures::loadThroughDialog(mw, QDir::current().absoluteFilePath("k1.mwx"));
    CurveFixtures::loadThroughDialog(mw, QDir::current().absoluteFilePath("k2.mwx"));
    QCOMPARE(mw.store.curveCount, 2);

    QStringList offered;
    DialogHelper::answerNextModal(QStringLiteral("Abbruch"), [&](QWidget *d) {
        QCOMPARE(DialogHelper::messageText(d), QStringLiteral("<b>Sollen beide Messkurven gelöscht werden?</b>"));
        offered = buttonTexts(d);
    });
    mw.plotController->pB_loeschenClicked();
    QCOMPARE(offered, QStringList({"Abbruch", "ja"}));
    QCOMPARE(mw.store.curveCount, 2);
    // Cancelling keeps both curves in the store, but the button for the right axis is hidden and
    // the X caption of curve 2 is empty until the next redraw.
    QVERIFY(mw.ui.pB_rechteYachse->isHidden());
    QCOMPARE(mw.plotController->xUnitLabel2->text(), QString());
    // The next redraw shows the captions of curve 2 again.
    mw.plotController->pB_zeichnenClicked();
    QVERIFY(mw.plotController->xUnitLabel2->text().contains(QLatin1String("sec")));
}

void TestCurves::unitsDialog()
{
    MyWidget mw(1280, 800);
    loadCurves(mw, {5});

    // Ctrl+M before any caption click: curve 1, focus in the Y field.
    mw.plotController->XYeinheit_label();
    MyFrame *dialog = visibleUnitsDialog();
    QVERIFY(dialog);
    // Opening the dialog without a click also sets lastClickedLabel, here to the Y caption of
    // curve 1.
    QCOMPARE(mw.plotController->lastClickedLabel, mw.yUnitLabel);
    auto *xEdit = dialog->findChild<QLineEdit *>(QStringLiteral("lE_einheitX"));
    auto *yEdit = dialog->findChild<QLineEdit *>(QStringLiteral("lE_einheitY"));
    QCOMPARE(xEdit->text(), QStringLiteral("x1"));
    QCOMPARE(yEdit->text(), QStringLiteral("y1"));
    // The dialog's own focusWidget() is asked, which works even if the window is not the active
    // one. The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(dialog->focusWidget(), static_cast<QWidget *>(yEdit));
    QVERIFY(DialogHelper::pressButton(dialog, QStringLiteral("abbrechen")));

    // A click on the X caption; type ml and mol/l.
    QTest::mouseClick(mw.xUnitLabel, Qt::LeftButton);
    QCOMPARE(mw.plotController->lastClickedLabel, mw.xUnitLabel);
    dialog = visibleUnitsDialog();
    QVERIFY(dialog);
    xEdit = dialog->findChild<QLineEdit *>(QStringLiteral("lE_einheitX"));
    yEdit = dialog->findChild<QLineEdit *>(QStringLiteral("lE_einheitY"));
    QCOMPARE(dialog->focusWidget(), static_cast<QWidget *>(xEdit));
    xEdit->setText(QStringLiteral("ml"));
    yEdit->setText(QStringLiteral("mol/l"));
    QVERIFY(DialogHelper::pressButton(dialog, QStringLiteral("Ok")));
    // The dialog writes the colour as darkblue, while captions set by loading use darkBlue. The
    // comparison is exact, so it also shows which of the two set the text.
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("<font color=darkblue>ml</font>"));
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("<font color=darkblue>mol/l</font>"));
    // The unit lists stay as loaded.
    QCOMPARE(mw.store.xUnits.first(), QStringLiteral("x1"));

    // Reopened: the fields show the units without markup, a slash included.
    mw.plotController->XYeinheit_label();
    dialog = visibleUnitsDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("lE_einheitX"))->text(), QStringLiteral("ml"));
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("lE_einheitY"))->text(), QStringLiteral("mol/l"));
    dialog->close();

    // A right click on a caption opens nothing.
    QTRY_VERIFY(!visibleUnitsDialog());
    QTest::mouseClick(mw.yUnitLabel, Qt::RightButton);
    QVERIFY(!visibleUnitsDialog());
}

void TestCurves::unitsDialogWithoutValues()
{
    MyWidget mw(1280, 800);
    // No curve is loaded, so the caption is shown by hand to give the click a target. Both ways to
    // the dialog, the click and the direct call, must open nothing without values.
    mw.yUnitLabel->show();
    QTest::mouseClick(mw.yUnitLabel, Qt::LeftButton);
    mw.plotController->XYeinheit_label();
    QVERIFY(!visibleUnitsDialog());
}

void TestCurves::unitsOfCurveTwo()
{
    MyWidget mw(1280, 800);
    loadCurves(mw, {5, 4});
    QCOMPARE(mw.plotController->yUnitLabel2->text(), QStringLiteral("<font color=darkGreen>y2</font>"));
    // The clicked caption decides which curve is edited: the fields show x2 and y2, and "Ok" must
    // leave the caption of curve 1 as it was.
    QTest::mouseClick(mw.plotController->yUnitLabel2, Qt::LeftButton);
    MyFrame *dialog = visibleUnitsDialog();
    QVERIFY(dialog);
    auto *xEdit = dialog->findChild<QLineEdit *>(QStringLiteral("lE_einheitX"));
    auto *yEdit = dialog->findChild<QLineEdit *>(QStringLiteral("lE_einheitY"));
    QCOMPARE(xEdit->text(), QStringLiteral("x2"));
    QCOMPARE(yEdit->text(), QStringLiteral("y2"));
    QCOMPARE(dialog->focusWidget(), static_cast<QWidget *>(yEdit));
    xEdit->setText(QStringLiteral("s"));
    yEdit->setText(QStringLiteral("mV"));
    QVERIFY(DialogHelper::pressButton(dialog, QStringLiteral("Ok")));
    QCOMPARE(mw.plotController->xUnitLabel2->text(), QStringLiteral("<font color=darkgreen>s</font>"));
    QCOMPARE(mw.plotController->yUnitLabel2->text(), QStringLiteral("<font color=darkgreen>mV</font>"));
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("<font color=darkBlue>x1</font>"));
    // The next redraw shows the units of the unit lists again.
    mw.plotController->pB_zeichnenClicked();
    QCOMPARE(mw.plotController->yUnitLabel2->text(), QStringLiteral("<font color=darkGreen>y2</font>"));
}

void TestCurves::dialogsAreDeletedAfterUse()
{
    MyWidget mw(1280, 800);
    loadCurves(mw, {4, 3, 5});
    // Carries out all pending deferred deletions at once and then counts the top-level windows.
    // Without that step, dialogs already due for deletion would still be counted.
    auto settledCount = []() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QApplication::topLevelWidgets().size();
    };
    // Taken after loading, so that windows left over from the load command are settled and do not
    // distort the starting number.
    const int before = settledCount();
    for (int round = 0; round < 3; ++round) {
        // Choice dialog: cancelled, closed by Escape, and replaced by a new one.
        mw.plotController->kurve_verbergen_0();
        QVERIFY(DialogHelper::pressButton(choiceDialog(mw), QStringLiteral("abbrechen")));
        mw.plotController->kurve_verbergen(QStringLiteral("auswahl"));
        QTest::keyClick(choiceDialog(mw), Qt::Key_Escape);
        mw.plotController->kurve_verbergen_0();
        // The second call comes while the first dialog is still open, so the old dialog has to be
        // replaced and deleted.
        mw.plotController->kurve_verbergen_0();
        // Pressed without choosing a curve, so nothing gets hidden and all three curves stay
        // available for the next round.
        QVERIFY(DialogHelper::pressButton(choiceDialog(mw), QStringLiteral("verbergen")));
        // Units dialog: "Ok", "abbrechen" and Escape.
        mw.plotController->XYeinheit_label();
        QVERIFY(DialogHelper::pressButton(visibleUnitsDialog(), QStringLiteral("Ok")));
        mw.plotController->XYeinheit_label();
        QVERIFY(DialogHelper::pressButton(visibleUnitsDialog(), QStringLiteral("abbrechen")));
        mw.plotController->XYeinheit_label();
        QTest::keyClick(visibleUnitsDialog(), Qt::Key_Escape);
        // Compared in every round, so one dialog left behind already fails the round it came from.
        QCOMPARE(settledCount(), before);
    }
}

void TestCurves::choiceDialogGoesWithClearedStore_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("hide") << "verbergen";
    QTest::newRow("delete") << "loeschen";
}

void TestCurves::choiceDialogGoesWithClearedStore()
{
    // A choice dialog for two curves, all curves deleted, one new curve
    // loaded: the old dialog must not hide or delete the new curve.
    QFETCH(QString, mode);
    MyWidget mw(1280, 800);
    loadCurves(mw, {4, 3});
    // The mode opens the choice dialog directly, so for "loeschen" the modal question is skipped
    // here. The dialog stays open while the delete command below runs.
    mw.plotController->kurve_verbergen(mode);
    QPointer<MyFrame> dialog = choiceDialog(mw);
    QVERIFY(dialog && dialog->isVisible());
    DialogHelper::answerNextModal(QStringLiteral("alle Kurven"));
    mw.plotController->pB_loeschenClicked();
    QVERIFY(mw.store.isEmpty());
    QTRY_VERIFY(!dialog);
    QVERIFY(!mw.plotController->curveDialogs.choice);

    // The new curve has to arrive complete: 9 values in the store, 9 lines in the list and 9 drawn
    // points.
    loadCurves(mw, {9});
    QCOMPARE(mw.store.x.size(), 9);
    QCOMPARE(mw.ui.listWidget->count(), 9);
    QCOMPARE(mw.plotController->punkte.size(), 9);
}

void TestCurves::staleChoiceDialogDoesNotAct_data()
{
    // The mode is the program's internal word and the button is the visible caption, which is why
    // only one of them is written with an umlaut.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("button");
    QTest::newRow("hide") << "verbergen" << "verbergen";
    QTest::newRow("delete") << "loeschen" << "löschen";
}

void TestCurves::staleChoiceDialogDoesNotAct()
{
    // The store gains a curve while the dialog is open: its choice was made
    // for other curves, so pressing its button changes nothing.
    QFETCH(QString, mode);
    QFETCH(QString, button);
    MyWidget mw(1280, 800);
    loadCurves(mw, {4, 3});
    mw.plotController->kurve_verbergen(mode);
    QPointer<MyFrame> dialog = choiceDialog(mw);
    QVERIFY(dialog);
    // The third curve is loaded with the dialog still open, which brings the store to 4 + 3 + 5 =
    // 12 values.
    const QString third = QDir::current().absoluteFilePath(QStringLiteral("dritte.mwx"));
    CurveFixtures::writeMeasurementFile(third, QStringLiteral("Info 3"), "x3", "y3", 5, 3);
    CurveFixtures::loadThroughDialog(mw, third);
    QCOMPARE(mw.store.curveCount, 3);

    // The radio button can still be clicked; it is the press on the button that must have no
    // effect. The dialog closes nevertheless.
    chooseCurve(dialog, 1, button);
    QCOMPARE(mw.store.curveCount, 3);
    QCOMPARE(mw.store.x.size(), 12);
    QVERIFY(!mw.store.hidden[0]);
    QCOMPARE(mw.ui.listWidget->count(), 12);
    QCOMPARE(mw.plotController->punkte.size(), 12);
    QTRY_VERIFY(!dialog);
}

void TestCurves::onlyCurveLeftIsShownAgain()
{
    // Curve 1 hidden, curve 2 deleted: the remaining curve is visible.
    MyWidget mw(1280, 800);
    loadCurves(mw, {4, 3});
    mw.plotController->kurve_verbergen_0();
    chooseCurve(choiceDialog(mw), 1, QStringLiteral("verbergen"));
    // Only the 3 points of curve 2 are drawn. After curve 2 is deleted, the 4 values of curve 1
    // must be back in the list and in the plot.
    QCOMPARE(mw.plotController->punkte.size(), 3);
    DialogHelper::answerNextModal(QStringLiteral("eine Kurve"));
    mw.plotController->pB_loeschenClicked();
    chooseCurve(choiceDialog(mw), 2, QStringLiteral("löschen"));
    QCOMPARE(mw.store.curveCount, 1);
    QVERIFY(!mw.store.hidden[0]);
    QCOMPARE(mw.ui.listWidget->count(), 4);
    QCOMPARE(mw.plotController->punkte.size(), 4);
}

void TestCurves::showingHiddenCurvesRedrawsTheOnlyCurve()
{
    MyWidget mw(1280, 800);
    loadCurves(mw, {5});
    // A hidden only curve, as deleting the visible one of two used to leave it.
    mw.store.hidden[0] = true;
    // The flag was set past the program's own commands, so both calls are needed to bring the plot
    // and the list in line with it.
    mw.plotController->pB_zeichnenClicked();
    mw.plotController->hideWerte_inListWidget_einausblenden();
    QVERIFY(mw.plotController->punkte.isEmpty());
    QCOMPARE(mw.ui.listWidget->count(), 0);
    QAction *show = nullptr;
    // The action is looked up by its shortcut and triggered, so the test also covers the
    // connection from the action to the command and not just the command.
    for (QAction *a : mw.actionList)
        if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+8")))
            show = a;
    QVERIFY(show);
    show->trigger();
    QVERIFY(!mw.store.hidden[0]);
    QCOMPARE(mw.ui.listWidget->count(), 5);
    QCOMPARE(mw.plotController->punkte.size(), 5);
}

void TestCurves::redrawOfEmptyListRemovesPoints()
{
    MyWidget mw(1280, 800);
    loadCurves(mw, {5});
    QCOMPARE(mw.plotController->punkte.size(), 5);
    // Only the list is emptied; the store keeps its 5 values. The redraw must go by the list,
    // report that there are no values and remove the old points.
    mw.ui.listWidget->clear();
    QString title;
    // The message is modal, so its answer has to be ready before the redraw starts.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { title = d->windowTitle(); });
    mw.plotController->pB_zeichnenClicked();
    QCOMPARE(title, QStringLiteral("Es liegen keine Messwerte vor!"));
    QVERIFY(mw.plotController->punkte.isEmpty());
    // The layer keeps points of its own, so it is checked in addition to punkte.
    QVERIFY(mw.plotController->punktLayer().isEmpty());
}

void TestCurves::unitsDialogEditsTheCurveItWasOpenedFor()
{
    MyWidget mw(1280, 800);
    loadCurves(mw, {5, 4});
    // Types both units into the fields, which are found by their object names.
    auto fill = [](MyFrame *dialog, const QString &x, const QString &y) {
        dialog->findChild<QLineEdit *>(QStringLiteral("lE_einheitX"))->setText(x);
        dialog->findChild<QLineEdit *>(QStringLiteral("lE_einheitY"))->setText(y);
    };

    // Opened for curve 2, then for curve 1: one dialog, the one of curve 1.
    QTest::mouseClick(mw.plotController->yUnitLabel2, Qt::LeftButton);
    QPointer<MyFrame> forCurve2 = visibleUnitsDialog();
    QVERIFY(forCurve2);
    QTest::mouseClick(mw.xUnitLabel, Qt::LeftButton);
    // Wait for the first dialog to be deleted, so that the search below can only find the one of
    // curve 1.
    QTRY_VERIFY(!forCurve2);
    MyFrame *forCurve1 = visibleUnitsDialog();
    QVERIFY(forCurve1);
    fill(forCurve1, QStringLiteral("ml"), QStringLiteral("pH"));
    QVERIFY(DialogHelper::pressButton(forCurve1, QStringLiteral("Ok")));
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("<font color=darkblue>ml</font>"));
    QCOMPARE(mw.plotController->xUnitLabel2->text(), QStringLiteral("<font color=darkGreen>x2</font>"));

    // Opened for curve 2; another label clicked before "Ok": still curve 2.
    QTest::mouseClick(mw.plotController->xUnitLabel2, Qt::LeftButton);
    MyFrame *again = visibleUnitsDialog();
    QVERIFY(again);
    // This click changes lastClickedLabel while the dialog is open. "Ok" must therefore use the
    // curve remembered at opening and not the label clicked last.
    QTest::mouseClick(mw.scaleLabel, Qt::LeftButton);
    QCOMPARE(mw.plotController->lastClickedLabel, mw.scaleLabel);
    fill(again, QStringLiteral("s"), QStringLiteral("mV"));
    QVERIFY(DialogHelper::pressButton(again, QStringLiteral("Ok")));
    QCOMPARE(mw.plotController->xUnitLabel2->text(), QStringLiteral("<font color=darkgreen>s</font>"));
    QCOMPARE(mw.plotController->yUnitLabel2->text(), QStringLiteral("<font color=darkgreen>mV</font>"));
    // Still the text entered through the first dialog: editing curve 2 must not touch curve 1.
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("<font color=darkblue>ml</font>"));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestCurves)
#include "test_curves.moc"
