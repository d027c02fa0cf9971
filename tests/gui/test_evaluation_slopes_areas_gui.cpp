// The slope method and the peak areas as a user runs them: a curve is
// loaded, the command chosen from the menu; for the areas the bounds are
// clicked on the points; the value list, the outlined point, the result
// window and the drawing show the result.
#include "app/gui/mywidget.h"
#include "plot/gui/plotcontroller.h"
#include "evaluation/gui/evaluationcontroller.h"
#include "plot/gui/mypunkt.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>

class TestEvaluationSlopesAreasGui : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void slopeMethodOnRecordedTitration();
    void slopeMethodAsksForTheCurve_data();
    void slopeMethodAsksForTheCurve();
    void slopeMethodOnTooShortCurve();
    void peakAreasOfChromatogram();
    void areaWindowClosedEndsDisplay_data();
    void areaWindowClosedEndsDisplay();
    void areaCountIsCutToFive();
    void areaOnSecondCurveInRightAxisMode();
};

using WindowDriver::button;
using WindowDriver::pointOf;
using WindowDriver::topLevel;
using WindowDriver::triggerMenu;

static const QString titrationFile = QStringLiteral(TEST_DATA_DIR "/evaluation/titration_essigsaeure.mwx");
static const QString chromatogramFile = QStringLiteral(TEST_DATA_DIR "/evaluation/chromatogramm_drei_peaks.mwx");

void TestEvaluationSlopesAreasGui::cleanup()
{
    WindowDriver::closeTopLevels();
}

// Dense points overlap: the user clicks where the point shows, the place
// of its square nearest to its centre where no later point lies on top.
static void clickPoint(MyWidget &mw, int index)
{
    MyPunkt *target = pointOf(mw, index);
    QVERIFY2(target, "the value has no point");
    const QRect r = target->geometry();
    QPoint best;
    int bestDistance = -1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QPoint p(x, y);
            const int d = (p - r.center()).manhattanLength();
            if (mw.plotController->punktAt(p) == target && (bestDistance < 0 || d < bestDistance)) {
                best = p;
                bestDistance = d;
            }
        }
    }
    QVERIFY2(bestDistance >= 0, "the point is covered entirely");
    QTest::mouseClick(&mw, Qt::LeftButton, {}, best);
}

static void load(MyWidget &mw, const QString &path)
{
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadThroughDialog(mw, path);
}

static QStringList lastRows(MyWidget &mw, int count)
{
    QStringList rows;
    const int n = mw.ui.listWidget->count();
    for (int i = qMax(0, n - count); i < n; ++i)
        rows << mw.ui.listWidget->item(i)->text();
    return rows;
}

static int countColour(const QImage &img, const QRect &r, const QColor &c)
{
    int n = 0;
    for (int y = qMax(0, r.top()); y <= qMin(img.height() - 1, r.bottom()); ++y)
        for (int x = qMax(0, r.left()); x <= qMin(img.width() - 1, r.right()); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

static void savePng(MyWidget &mw, const QString &name)
{
    if (qEnvironmentVariableIsSet("LUMETRA_EVALUATION_PNG"))
        mw.grab().save(qEnvironmentVariable("LUMETRA_EVALUATION_PNG") + QLatin1Char('/') + name);
}

// The steepest step of the acetic acid titration runs from 19.5 to 20.0 ml;
// the parabola through its slope and its neighbours' (4.76 at 19.75 ml
// between 0.64 and 4.70) peaks at 19.99 ml, next to the value at 20.0 ml.
void TestEvaluationSlopesAreasGui::slopeMethodOnRecordedTitration()
{
    MyWidget mw(1280, 800);
    load(mw, titrationFile);
    mw.ui.rB_PunkteLinienKurve->setChecked(true);
    const int rows = mw.ui.listWidget->count();
    triggerMenu(mw, QStringLiteral("Äquival&enzpunkt: Steigung"));
    QVERIFY(mw.ui.rB_PunkteKurve->isChecked());
    QCOMPARE(mw.ui.listWidget->count(), rows + 4);
    const QStringList report = lastRows(mw, 4);
    QCOMPARE(report.at(0), QStringLiteral("----------------------"));
    QCOMPARE(report.at(1), QStringLiteral("ÄP (Steigung):"));
    QCOMPARE(report.at(2), QStringLiteral(" X:  19.99"));
    QCOMPARE(report.at(3), QStringLiteral(" Y:  8.70"));
    // The point at the equivalence volume is outlined, no other.
    for (MyPunkt *p : qAsConst(mw.plotController->punkte))
        QCOMPARE(p->outlined, p->number == 41);

    // The magenta slope curve rises from the plot's bottom edge and stays
    // inside the plot, clear of the buttons below it.
    QImage img = mw.grab().toImage();
    const QColor magenta(Qt::magenta);
    const QRect plot(310, 86, 581, 362);
    QVERIFY(countColour(img, plot.adjusted(0, 0, 1, 1), magenta) > 50);
    QCOMPARE(countColour(img, QRect(0, plot.bottom() + 2, img.width(), img.height() - plot.bottom() - 2),
                         magenta), 0);
    savePng(mw, QStringLiteral("steigung.png"));

    // Once shown, the command does nothing until the next redraw.
    triggerMenu(mw, QStringLiteral("Äquival&enzpunkt: Steigung"));
    QCOMPARE(mw.ui.listWidget->count(), rows + 4);
    QTest::mouseClick(mw.ui.pB_zeichnen, Qt::LeftButton);
    img = mw.grab().toImage();
    QCOMPARE(countColour(img, plot.adjusted(0, 0, 1, 1), magenta), 0);
    triggerMenu(mw, QStringLiteral("Äquival&enzpunkt: Steigung"));
    QCOMPARE(mw.ui.listWidget->count(), rows + 8);
}

void TestEvaluationSlopesAreasGui::slopeMethodAsksForTheCurve_data()
{
    QTest::addColumn<QString>("firstInfo");
    QTest::addColumn<bool>("twoChannel");
    QTest::newRow("two ordinary curves") << QStringLiteral("Titration 1") << false;
    QTest::newRow("two-channel series") << QStringLiteral("2-Kanalmessung: pH und Leitfähigkeit") << true;
}

void TestEvaluationSlopesAreasGui::slopeMethodAsksForTheCurve()
{
    QFETCH(QString, firstInfo);
    QFETCH(bool, twoChannel);
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("kanal1.mwx")), two = dir.filePath(QStringLiteral("kanal2.mwx"));
    CurveFixtures::writeMeasurementFile(one, firstInfo, QStringLiteral("ml"), QStringLiteral("pH"), 12);
    // Curve 2: Y = 1 + i/10 with a jump of 5 between values 8 and 9 (indexes 20 and 21).
    {
        QFile f(two);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QTextStream out(&f);
        out << "Kanal 2\r\nml\tmS\r\n";
        for (int i = 0; i < 12; ++i)
            out << i << '\t' << 1 + i / 10.0 + (i >= 9 ? 5 : 0) << "\r\n";
    }
    MyWidget mw(1280, 800);
    load(mw, one);
    CurveFixtures::loadThroughDialog(mw, two);
    QCOMPARE(mw.store.curveCount, 2);
    const int rows = mw.ui.listWidget->count();
    if (!twoChannel) {
        QString text;
        DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { text = DialogHelper::messageText(d); });
        triggerMenu(mw, QStringLiteral("Äquival&enzpunkt: Steigung"));
        QVERIFY(text.startsWith(QStringLiteral("<b>Es liegen 2 Messkurven vor. ")));
        QCOMPARE(mw.ui.listWidget->count(), rows);
        return;
    }
    triggerMenu(mw, QStringLiteral("Äquival&enzpunkt: Steigung"));
    QWidget *choice = topLevel(QStringLiteral("Kurve wählen"));
    QVERIFY(choice);
    QCOMPARE(choice->findChildren<QRadioButton *>().size(), 2);
    QTest::mouseClick(choice->findChildren<QRadioButton *>().at(1), Qt::LeftButton);
    QTest::mouseClick(button(choice, QStringLiteral("weiter")), Qt::LeftButton);
    QTRY_VERIFY(!topLevel(QStringLiteral("Kurve wählen")));
    const QStringList report = lastRows(mw, 4);
    QCOMPARE(report.at(1), QStringLiteral("ÄP (Steigung):"));
    // The jump between 8 and 9 ml with equal slopes on both sides: its middle.
    QCOMPARE(report.at(2), QStringLiteral(" X:  8.50"));
}

void TestEvaluationSlopesAreasGui::slopeMethodOnTooShortCurve()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kurz.mwx"));
    CurveFixtures::writeMeasurementFile(path, QStringLiteral("kurz"), QStringLiteral("ml"), QStringLiteral("pH"), 5);
    MyWidget mw(1280, 800);
    load(mw, path);
    const int rows = mw.ui.listWidget->count();
    QString title;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { title = d->windowTitle(); });
    triggerMenu(mw, QStringLiteral("Äquival&enzpunkt: Steigung"));
    QCOMPARE(title, QStringLiteral("ÄP-Bestimmung: Steigungsmethode"));
    QCOMPARE(mw.ui.listWidget->count(), rows);
}

// Three Gaussian peaks (height, sigma in min): (40, 0.15) at 2.5 min,
// (80, 0.2) at 6 min, (25, 0.25) at 9.5 min, sampled every 0.05 min on a
// zero base line. Area = height * sigma * sqrt(2 pi).
void TestEvaluationSlopesAreasGui::peakAreasOfChromatogram()
{
    MyWidget mw(1280, 800);
    load(mw, chromatogramFile);
    QCOMPARE(mw.store.n, 241);
    const int rows = mw.ui.listWidget->count();
    triggerMenu(mw, QStringLiteral("&Flächeninhalte bestimmen"));
    QVERIFY(mw.ui.rB_PunkteLinienKurve->isChecked());
    QWidget *dialog = topLevel(QStringLiteral("GC-Flächenbestimmung"));
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLineEdit *>()->text(), QStringLiteral("3"));
    QTest::mouseClick(button(dialog, QStringLiteral("weiter")), Qt::LeftButton);
    QVERIFY(topLevel(QStringLiteral("Grenzen der GC-Flächen")));

    // Each peak from 5 sigma before to 5 sigma after its top; the second
    // clicked from right to left; the third over an odd number of steps.
    for (int index : {35, 65, 140, 100, 165, 214})
        clickPoint(mw, index);

    const double root = std::sqrt(2 * M_PI);
    const double known[] = {40 * 0.15 * root, 80 * 0.2 * root, 25 * 0.25 * root};
    const double sum = known[0] + known[1] + known[2];
    const QStringList entries = lastRows(mw, 6);
    QCOMPARE(mw.ui.listWidget->count(), rows + 6);
    const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::magenta};
    QWidget *result = topLevel(QStringLiteral("rel. Flächeneinheiten FE"));
    QVERIFY(result);
    QCOMPARE(result->size(), QSize(320, 150));
    QStringList labels;
    for (QLabel *l : result->findChildren<QLabel *>()) {
        if (!l->text().isEmpty())
            labels << l->text();
    }
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(entries.at(2 * k), QString(33, QLatin1Char('-')));
        const QString text = entries.at(2 * k + 1);
        QCOMPARE(mw.ui.listWidget->item(rows + 2 * k + 1)->foreground().color(), QColor(colours[k]));
        // "15.04 FE  (21.24%)  "
        const double area = text.section(QStringLiteral(" FE"), 0, 0).toDouble();
        const double percent = text.section(QLatin1Char('('), 1).section(QLatin1Char('%'), 0, 0).toDouble();
        QVERIFY2(std::fabs(area - known[k]) < 0.01 * known[k], qPrintable(text));
        QVERIFY2(std::fabs(percent - 100 * known[k] / sum) < 0.01 * 100 * known[k] / sum, qPrintable(text));
        QVERIFY(labels.contains(text.trimmed()));
    }

    // Hatching: vertical lines in the area colours under each peak.
    QImage img = mw.grab().toImage();
    QCOMPARE(countColour(img, QRect(0, 0, 1, 1), Qt::red), 0);
    const QRect plot(310, 86, 582, 363);
    QVERIFY(countColour(img, plot, Qt::red) > 100);
    QVERIFY(countColour(img, plot, Qt::green) > 100);
    QVERIFY(countColour(img, plot, Qt::magenta) > 100);
    savePng(mw, QStringLiteral("gc_flaechen.png"));
    for (MyPunkt *p : qAsConst(mw.plotController->punkte))
        QVERIFY(!p->areaMode);

    // "Ok" ends the display: the hatching goes, the entries stay.
    QTest::mouseClick(button(result, QStringLiteral("Ok")), Qt::LeftButton);
    QTRY_VERIFY(!topLevel(QStringLiteral("rel. Flächeneinheiten FE")));
    img = mw.grab().toImage();
    QCOMPARE(countColour(img, plot, Qt::green), 0);
    QCOMPARE(mw.ui.listWidget->count(), rows + 6);
}

void TestEvaluationSlopesAreasGui::areaWindowClosedEndsDisplay_data()
{
    QTest::addColumn<bool>("byFrame");
    QTest::newRow("Ok") << false;
    QTest::newRow("frame") << true;
}

// However the result window is closed, the hatching and the bound log go.
void TestEvaluationSlopesAreasGui::areaWindowClosedEndsDisplay()
{
    QFETCH(bool, byFrame);
    MyWidget mw(1280, 800);
    load(mw, chromatogramFile);
    triggerMenu(mw, QStringLiteral("&Flächeninhalte bestimmen"));
    QWidget *dialog = topLevel(QStringLiteral("GC-Flächenbestimmung"));
    QVERIFY(dialog);
    dialog->findChild<QLineEdit *>()->setText(QStringLiteral("2"));
    QTest::mouseClick(button(dialog, QStringLiteral("weiter")), Qt::LeftButton);
    for (int index : {35, 65, 140, 100})
        clickPoint(mw, index);
    QWidget *result = topLevel(QStringLiteral("rel. Flächeneinheiten FE"));
    QVERIFY(result);
    QVERIFY(mw.evaluationController->evaluation.logWindow && mw.evaluationController->evaluation.logWindow->isVisible());
    const QRect plot(310, 86, 582, 363);
    // The second area's hatching: green, a colour nothing else is drawn in.
    QVERIFY(countColour(mw.grab().toImage(), plot, Qt::green) > 100);

    if (byFrame) {
        // The close event the window manager's close button sends.
        QVERIFY(result->windowHandle());
        QCloseEvent close;
        QCoreApplication::sendEvent(result->windowHandle(), &close);
    } else {
        QTest::mouseClick(button(result, QStringLiteral("Ok")), Qt::LeftButton);
    }
    QTRY_VERIFY(!topLevel(QStringLiteral("rel. Flächeneinheiten FE")));
    QVERIFY(!mw.evaluationController->evaluation.logWindow || !mw.evaluationController->evaluation.logWindow->isVisible());
    QVERIFY(!mw.evaluationController->evaluation.state.areaMode);
    QCOMPARE(countColour(mw.grab().toImage(), plot, Qt::green), 0);
}

void TestEvaluationSlopesAreasGui::areaCountIsCutToFive()
{
    MyWidget mw(1280, 800);
    load(mw, chromatogramFile);
    triggerMenu(mw, QStringLiteral("&Flächeninhalte bestimmen"));
    QWidget *dialog = topLevel(QStringLiteral("GC-Flächenbestimmung"));
    dialog->findChild<QLineEdit *>()->setText(QStringLiteral("7"));
    QTest::mouseClick(button(dialog, QStringLiteral("weiter")), Qt::LeftButton);
    clickPoint(mw, 35);
    QVERIFY(topLevel(QStringLiteral("10 Grenzen, 5 GC-Flächen")));
    QVERIFY(!topLevel(QStringLiteral("Grenzen der GC-Flächen")));
}

// Two channels, 7 values each; channel 2 is a triangle peak 0, 0, 10, 20,
// 10, 0, 0 over 0..6 s: area 40 above the right axis's lower bound 0,
// while channel 1 runs between 100 and 200 on the left axis.
void TestEvaluationSlopesAreasGui::areaOnSecondCurveInRightAxisMode()
{
    MyWidget mw(1280, 800);
    load(mw, QStringLiteral(TEST_DATA_DIR "/evaluation/zweikanal_peak-1.mwx"));
    CurveFixtures::loadThroughDialog(mw, QStringLiteral(TEST_DATA_DIR "/evaluation/zweikanal_peak-2.mwx"));
    QCOMPARE(mw.store.curveCount, 2);
    if (!mw.store.rightAxis)
        mw.plotController->daten_rechteY_Achse();
    QVERIFY(mw.store.rightAxis);
    triggerMenu(mw, QStringLiteral("&Flächeninhalte bestimmen"));
    QWidget *dialog = topLevel(QStringLiteral("GC-Flächenbestimmung"));
    QVERIFY(dialog);
    dialog->findChild<QLineEdit *>()->setText(QStringLiteral("1"));
    QTest::mouseClick(button(dialog, QStringLiteral("weiter")), Qt::LeftButton);
    clickPoint(mw, 7);
    clickPoint(mw, 13);
    QWidget *result = topLevel(QStringLiteral("rel. Flächeneinheiten FE"));
    QVERIFY(result);
    QCOMPARE(lastRows(mw, 1).at(0), QStringLiteral("40.00 FE  (100.00%)  "));
}

QTEST_MAIN(TestEvaluationSlopesAreasGui)
#include "test_evaluation_slopes_areas_gui.moc"
