// The titration evaluations of the "Auswertung" menu as a user runs them:
// a measured curve is loaded, the command chosen, its dialog answered;
// the added curves, the value list and the drawing show the result.
#include "app/gui/mywidget.h"
#include "plot/gui/plotcontroller.h"
#include "chemistry/gui/chemistrycontroller.h"
#include "chemistry/gui/calcgehalt.h"
#include "evaluation/gui/evaluationcontroller.h"
#include "evaluation/gui/titrationevaluator.h"
#include "plot/gui/mypunkt.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "support/workingdir.h"
#include "support/windowdriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <cmath>

// Drives the main window through the derivative, Gran and model fit commands and checks what they
// leave behind: added curves in the store, rows in the value list, red pixels in the plot and the
// mode flags of the titration evaluator. A test builds its own window, loads a curve file, arms an
// answer for the coming modal dialog and then triggers the menu entry. The answer has to be armed
// first, because the results are compared as soon as the menu call returns. The value list is read
// back as text, and equivalence volumes are parsed from it and compared with a tolerance.
class TestEvaluationTitrationGui : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    // Qt Test pairs a slot with its data slot by name: the _data slot fills the table first, then
    // the test runs once per row. Renaming one without the other breaks the pair.
    void derivativeCurves_data();
    void derivativeCurves();
    void timeAxisIsRefused_data();
    void timeAxisIsRefused();
    void granDefaultRange();
    void granRangeByClicks();
    void modelFit();
    void cancelledDialogChangesNothing();
    void fitOffersTheContentDetermination_data();
    void fitOffersTheContentDetermination();
};

using WindowDriver::pointOf;
using WindowDriver::triggerMenu;

// The tests below count on this curve running from 0 in 0.5 ml steps with its equivalence point
// near 10 ml: index 10 is the value at 5.0 ml, index 18 the one at 9.0 ml. Another file here would
// shift those indexes and the expected ranges.
static const QString acidFile = QStringLiteral(TEST_DATA_DIR "/evaluation/essigsaeure_naoh.mwx");
static const QString timeFile = QStringLiteral(TEST_DATA_DIR "/evaluation/essigsaeure_zeit.mwx");

// Runs after each test function and each data row, also when a check failed, so a window left open
// cannot be found or answered by the next test.
void TestEvaluationTitrationGui::cleanup()
{
    WindowDriver::closeTopLevels();
}

// Waits until the window is exposed, since tests later click on points and grab the drawing. A
// failed QVERIFY in this helper returns from the helper, not from the test that called it.
static void load(MyWidget &mw, const QString &path)
{
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadThroughDialog(mw, path);
}

// Takes a copy of the row texts, so it has to be called after the command whose report is wanted.
static QStringList rows(MyWidget &mw)
{
    QStringList r;
    for (int i = 0; i < mw.ui.listWidget->count(); ++i)
        r << mw.ui.listWidget->item(i)->text();
    return r;
}

// The value of the row after `heading`, as " X:  10.02" reads.
static double xAfter(const QStringList &list, const QString &heading)
{
    // The last heading counts, so an older report higher up in the list is passed over. A missing
    // heading, or one without a row after it, gives -1, which lies far outside the tolerance
    // around 10 ml that the callers check.
    const int at = list.lastIndexOf(heading);
    if (at < 0 || at + 1 >= list.size())
        return -1;
    QString text = list.at(at + 1);
    text.remove(QStringLiteral(" X:  "));
    // Cutting at blanks drops a trailing error term: " X:  10.02 ± 0.05" loses its prefix and
    // yields 10.02.
    return text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toDouble();
}

void TestEvaluationTitrationGui::derivativeCurves_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("unit");
    QTest::newRow("first") << "rB_erste" << "pH/ml";
    QTest::newRow("second") << "rB_zweite" << "pH/ml²";
}

void TestEvaluationTitrationGui::derivativeCurves()
{
    QFETCH(QString, choice);
    QFETCH(QString, unit);
    MyWidget mw(1280, 800);
    load(mw, acidFile);
    const int values = mw.store.n;
    int shownWindow = 0;
    // The window size is read before the choice is made and the button pressed, so it is the value
    // the dialog proposes for this curve.
    DialogHelper::answerNextModal(QStringLiteral("hinzufügen"), [&](QWidget *d) {
        shownWindow = d->findChild<QSpinBox *>(QStringLiteral("sB_fenster"))->value();
        d->findChild<QRadioButton *>(choice)->setChecked(true);
    });
    triggerMenu(mw, QStringLiteral("&Ableitungen der Messkurve..."));
    // 0.5 ml steps over 20 ml: a parabola through 3 points.
    QCOMPARE(shownWindow, 3);
    QCOMPARE(mw.store.curveCount, 2);
    QCOMPARE(mw.store.yUnits.value(1), unit);
    QCOMPARE(mw.store.xUnits.value(1), QStringLiteral("ml"));
    // The derivative has as many values as the measured curve, appended behind it, and rawX grows
    // along with the values. Unequal lengths would mean the two arrays no longer match index by
    // index.
    QCOMPARE(mw.store.n, 2 * values);
    QCOMPARE(mw.store.rawX.size(), mw.store.n);
    QVERIFY(mw.store.infoTexts.value(1).contains(QStringLiteral("Savitzky-Golay, 3 Punkte")));
    const QStringList list = rows(mw);
    // Both equivalence points are expected in the list whichever derivative was chosen. The second
    // one gets twice the tolerance, 0.3 ml instead of 0.15 ml.
    QVERIFY(std::fabs(xAfter(list, QStringLiteral("ÄP (1. Ableitung):")) - 10) < 0.15);
    QVERIFY(std::fabs(xAfter(list, QStringLiteral("ÄP (2. Ableitung):")) - 10) < 0.3);
    // The derivative is drawn as a curve of its own, on the right axis if wished.
    mw.plotController->daten_rechteY_Achse();
    QVERIFY(mw.store.rightAxis);
}

void TestEvaluationTitrationGui::timeAxisIsRefused_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("derivatives") << "&Ableitungen der Messkurve...";
    QTest::newRow("Gran") << "&Gran-Auswertung...";
    QTest::newRow("fit") << "Titrationsmodell an&passen...";
}

void TestEvaluationTitrationGui::timeAxisIsRefused()
{
    QFETCH(QString, entry);
    MyWidget mw(1280, 800);
    load(mw, timeFile);
    const int count = mw.ui.listWidget->count();
    QString text;
    // A refusal shows a message box in place of the command's own dialog. Its text must name the
    // menu command that converts the X values to ml, and neither a curve nor a list row may be
    // added.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { text = DialogHelper::messageText(d); });
    triggerMenu(mw, entry);
    QVERIFY2(text.contains(QStringLiteral("\"X-Werte in ml-Werte umrechnen\"")), qPrintable(text));
    QCOMPARE(mw.store.curveCount, 1);
    QCOMPARE(mw.ui.listWidget->count(), count);
}

void TestEvaluationTitrationGui::granDefaultRange()
{
    MyWidget mw(1280, 800);
    load(mw, acidFile);
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    triggerMenu(mw, QStringLiteral("&Gran-Auswertung..."));
    const QStringList list = rows(mw);
    const int at = list.lastIndexOf(QStringLiteral("ÄP (Gran):"));
    // Guards the accesses to the rows after the heading: with at = -1 the later lookups would read
    // rows that have nothing to do with the report.
    QVERIFY(at > 0);
    QVERIFY2(std::fabs(xAfter(list, QStringLiteral("ÄP (Gran):")) - 10) < 0.3, qPrintable(list.at(at + 1)));
    QVERIFY(list.at(at + 1).contains(QStringLiteral(" ± ")));
    // The measured points from 40 % to 95 % of the volume from the first
    // derivative (just below 10 ml, so 9.5 ml lies beyond 95 %).
    QCOMPARE(list.at(at + 2), QStringLiteral(" Bereich:   4.00 -  9.00"));
    // The Gran function is curve 2 on the right axis, its line drawn in red.
    QCOMPARE(mw.store.curveCount, 2);
    QCOMPARE(mw.store.yUnits.value(1), QStringLiteral("V·10^(-pH)"));
    QVERIFY(mw.store.rightAxis);
    // curveStart counts curves from 1, while the unit lists are indexed from 0, so curve 2 goes
    // with yUnits.value(1). The Gran curve starts at the first measured value, which is why offset
    // 10 is 5 ml in both curves.
    const int first = mw.store.curveStart(2);
    // At 5 ml: V·10^(-pH) of the measured pH there.
    QVERIFY(std::fabs(mw.store.y.at(first + 10) - 5 * std::pow(10.0, -mw.store.y.at(10))) < 1e-12);
    QVERIFY(mw.evaluationController->titrationEvaluator()->granCurve == 2);
    const QImage img = mw.grab().toImage();
    // Counts the pixels in the plot area that are close to pure red. The limits on the three
    // channels also let slightly blended edge pixels of the line count, and the blue and green
    // curves stay out.
    int red = 0;
    for (int y = 86; y < 86 + 362; ++y)
        for (int x = 310; x < 310 + 581; ++x)
            red += img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).green() < 80 && img.pixelColor(x, y).blue() < 80;
    QVERIFY2(red > 100, qPrintable(QString::number(red)));
}

void TestEvaluationTitrationGui::granRangeByClicks()
{
    MyWidget mw(1280, 800);
    load(mw, acidFile);
    DialogHelper::answerNextModal(QStringLiteral("weiter"), [](QWidget *d) {
        d->findChild<QRadioButton *>(QStringLiteral("rB_klickbereich"))->setChecked(true);
    });
    triggerMenu(mw, QStringLiteral("&Gran-Auswertung..."));
    // Closing the dialog with this choice leaves the evaluator waiting for two clicks; the mode
    // has to end by itself after the second one.
    QVERIFY(mw.evaluationController->titrationEvaluator()->granMode);
    // 9.0 ml first, then 5.0 ml: the order does not matter.
    for (int index : {18, 10}) {
        // Index 18 is 9.0 ml and index 10 is 5.0 ml. The report must still give the range in
        // ascending order, as 5.00 - 9.00.
        MyPunkt *p = pointOf(mw, index);
        QVERIFY(p);
        QTest::mouseClick(&mw, Qt::LeftButton, {}, p->geometry().center());
    }
    QVERIFY(!mw.evaluationController->titrationEvaluator()->granMode);
    const QStringList list = rows(mw);
    const int at = list.lastIndexOf(QStringLiteral("ÄP (Gran):"));
    QVERIFY(at > 0);
    QCOMPARE(list.at(at + 2), QStringLiteral(" Bereich:   5.00 -  9.00"));
    QVERIFY(std::fabs(xAfter(list, QStringLiteral("ÄP (Gran):")) - 10) < 0.3);
    // Clicks afterwards are ordinary clicks again.
    for (MyPunkt *p : qAsConst(mw.plotController->punkte))
        QVERIFY(!p->regressionMode);
}

void TestEvaluationTitrationGui::modelFit()
{
    // The best match is looked up in the substance tables of the working directory.
    ShippedWorkingDir workDir;
    QVERIFY(workDir.isValid());
    MyWidget mw(1280, 800);
    load(mw, acidFile);
    // The concentration is typed with a decimal comma, which the dialog has to accept. With the
    // equivalence point near 10 ml the expected result is 10 ml * 0.1 mol/l / 10 ml = 0.1 mol/l,
    // hence the two accepted beginnings 0.09 and 0.10 below.
    DialogHelper::answerNextModal(QStringLiteral("anpassen"), [](QWidget *d) {
        d->findChild<QLineEdit *>(QStringLiteral("lE_probevolumen"))->setText(QStringLiteral("10"));
        d->findChild<QLineEdit *>(QStringLiteral("lE_titratorkonzentration"))->setText(QStringLiteral("0,1"));
        d->findChild<QComboBox *>(QStringLiteral("cB_stufen"))->setCurrentIndex(0);
    });
    triggerMenu(mw, QStringLiteral("Titrationsmodell an&passen..."));
    const QStringList list = rows(mw);
    const int at = list.lastIndexOf(QStringLiteral("Modellanpassung:"));
    // On failure the last five rows are printed, so the log shows what was reported instead of the
    // fit.
    QVERIFY2(at > 0, qPrintable(list.mid(list.size() - 5).join('|')));
    QVERIFY2(list.at(at + 1).startsWith(QStringLiteral(" c(Probe):  0.09")) || list.at(at + 1).startsWith(QStringLiteral(" c(Probe):  0.10")),
             qPrintable(list.at(at + 1)));
    QVERIFY(list.at(at + 1).endsWith(QStringLiteral(" mol/l")));
    QVERIFY(list.at(at + 3).startsWith(QStringLiteral(" pKS1:  4.7")));
    QCOMPARE(list.last(), QStringLiteral(" am ähnlichsten:  Essigsäure"));
    // The residuals are curve 2 on the right axis; the model is drawn in red.
    QCOMPARE(mw.store.curveCount, 2);
    QCOMPARE(mw.store.yUnits.value(1), QStringLiteral("pH-Residuen"));
    QVERIFY(mw.store.rightAxis);
    QVERIFY(mw.evaluationController->titrationEvaluator()->fitDisplay);
    const QImage img = mw.grab().toImage();
    int red = 0;
    for (int y = 86; y < 86 + 362; ++y)
        for (int x = 310; x < 310 + 581; ++x)
            red += img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).green() < 80 && img.pixelColor(x, y).blue() < 80;
    QVERIFY2(red > 100, qPrintable(QString::number(red)));
}

void TestEvaluationTitrationGui::cancelledDialogChangesNothing()
{
    MyWidget mw(1280, 800);
    load(mw, acidFile);
    const int count = mw.ui.listWidget->count();
    for (const QString &entry : {QStringLiteral("&Ableitungen der Messkurve..."), QStringLiteral("&Gran-Auswertung..."),
                                 QStringLiteral("Titrationsmodell an&passen...")}) {
        // A new answer is armed in each round, one for each dialog. The counts are compared after
        // the loop, so a change made by one of the three commands shows up there.
        DialogHelper::answerNextModal(QStringLiteral("abbrechen"));
        triggerMenu(mw, entry);
    }
    QCOMPARE(mw.store.curveCount, 1);
    QCOMPARE(mw.ui.listWidget->count(), count);
    QVERIFY(!mw.evaluationController->titrationEvaluator()->fitDisplay);
    QVERIFY(!mw.evaluationController->titrationEvaluator()->granMode);
}

void TestEvaluationTitrationGui::fitOffersTheContentDetermination_data()
{
    QTest::addColumn<QStringList>("standard");   // name, z, pKS (empty: a base)
    QTest::addColumn<QStringList>("sample");     // name, molar mass, z, pKS
    QTest::addColumn<QString>("concentration");
    QTest::addColumn<QString>("sampleVolume");
    QTest::addColumn<QString>("offeredTitrator");
    QTest::addColumn<bool>("base");
    // The concentration goes in as "0,2" and is expected back as "0.2". In the second row 0.05
    // mol/l with two protons per formula unit is offered as 2 * 0.05 = 0.1.
    QTest::newRow("acid with sodium hydroxide")
        << QStringList{"Natronlauge", "1", ""} << QStringList{"Essigsäure", "60.05", "1", "4.76"} << "0,2" << "25"
        << "0.2" << false;
    // Sulfuric acid brings two protons per formula unit.
    QTest::newRow("ammonia with sulfuric acid")
        << QStringList{"Schwefelsäure", "2", "-3"} << QStringList{"Ammoniak", "17.03", "1", ""} << "0.05" << "20"
        << "0.1" << true;
}

// The fit offers the sample volume and the titrator of the last content determination.
void TestEvaluationTitrationGui::fitOffersTheContentDetermination()
{
    QFETCH(QStringList, standard);
    QFETCH(QStringList, sample);
    QFETCH(QString, concentration);
    QFETCH(QString, sampleVolume);
    QFETCH(QString, offeredTitrator);
    QFETCH(bool, base);
    MyWidget mw(1280, 800);
    load(mw, acidFile);
    mw.chemistryController->GehaltsBerechnung();
    CalcGehalt *panel = mw.chemistryController->contentPanel;
    QVERIFY(panel);
    // Standard, sample and numbers have to be in place before the calculation is clicked, because
    // the fit dialog offers the values of a determination that was carried out. The filled result
    // label confirms that it was.
    panel->chooseStandard(standard.at(0), standard.at(1), standard.at(2));
    panel->chooseSample(sample.at(0), sample.at(1), sample.at(2), sample.at(3));
    panel->lE_konzentration->setText(concentration);
    panel->lE_verbrauch->setText(QStringLiteral("12.5"));
    panel->lE_probevolumen->setText(sampleVolume);
    panel->pB_berechnen->click();
    QVERIFY(!panel->l_ergebnis1->text().isEmpty());

    QString offeredVolume, titrator;
    // Starts as the opposite of the expected value, so the test fails if the dialog never appeared
    // and the callback did not run.
    bool baseChecked = !base;
    DialogHelper::answerNextModal(QStringLiteral("abbrechen"), [&](QWidget *d) {
        offeredVolume = d->findChild<QLineEdit *>(QStringLiteral("lE_probevolumen"))->text();
        titrator = d->findChild<QLineEdit *>(QStringLiteral("lE_titratorkonzentration"))->text();
        baseChecked = d->findChild<QRadioButton *>(QStringLiteral("rB_base"))->isChecked();
    });
    triggerMenu(mw, QStringLiteral("Titrationsmodell an&passen..."));
    QCOMPARE(offeredVolume, sampleVolume);
    QCOMPARE(titrator, offeredTitrator);
    QCOMPARE(baseChecked, base);
}

// Supplies main with a QApplication. The moc file is included below it because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestEvaluationTitrationGui)
#include "test_evaluation_titration_gui.moc"
