// What a running measurement shows and allows, with the instrument
// emulator or a silent pseudo-terminal: ticks on whole seconds, commands
// greyed during the run, the volume step read alike in every language and
// shown with the calibration, a notice for a port that sends nothing, the
// axis captions beside the large display, and one set-up per "Messen".
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/core/controllerstate.h"
#include "measurement/gui/largedisplay.h"
#include "measurement/gui/mymess.h"
#include "plot/gui/mylabel.h"
#include "support/dialoghelper.h"
#include "support/instrumentsetup.h"
#include "support/pseudoterminal.h"
#include "support/rundriver.h"
#include "support/windowdriver.h"
#include "support/workingdir.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <memory>

using RunDriver::prepareRun;
using WindowDriver::button;
using WindowDriver::topLevel;

namespace {

// Matches the exact title and skips hidden windows, so a set-up window that was hidden rather than
// destroyed does not add to the count.
int visibleWindows(const QString &title)
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            ++n;
    return n;
}

// Ends the run; the end's message and the information question are answered.
void endRun(MyWidget &mw)
{
    // The answer is arranged before the key goes out: a modal message raised by Escape would
    // otherwise hold up keyClick with nobody to close it.
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QTest::keyClick(&mw, Qt::Key_Escape);
    // This question is looked up only after keyClick has returned, and a run that ends without it
    // passes through here as well.
    if (QWidget *question = topLevel(QStringLiteral("Speicherung der Messreihe")))
        question->close();
}

} // namespace

// Every test builds its own main window and works in its own working directory. Tests with
// readings start an emulator, silentPortIsNamed uses a pseudo-terminal instead, and the volume
// step and set-up tests need no device at all.
class TestMeasurementRunFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ticksOnWholeSeconds();
    void commandsAreGreyedDuringARun();
    void volumeStepInEveryLanguage_data();
    void volumeStepInEveryLanguage();
    void panelShowsStepAndCalibration();
    void silentPortIsNamed();
    void largeDisplayKeepsTheAxisCaptions();
    void secondClickOnMessenRaisesTheSetUp();

private:
    std::unique_ptr<ShippedWorkingDir> workDir;
};

void TestMeasurementRunFaults::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip all the test functions, so a missing emulator
    // is reported once instead of as a series of failed set-ups.
    QVERIFY2(QFile::exists(RunDriver::emulatorPath()), "the emulator (tools/lumetra_emulator) must be built");
}

void TestMeasurementRunFaults::init()
{
    // Qt Test calls init before each test function and each data row, so files one test leaves
    // behind do not reach the next.
    workDir = std::make_unique<ShippedWorkingDir>();
    QVERIFY(workDir->isValid());
}

void TestMeasurementRunFaults::cleanup()
{
    // Runs after failed tests too, where a QVERIFY may have returned with set-up windows still
    // open. They are closed while the working directory still exists; it goes last.
    WindowDriver::closeTopLevels();
    workDir.reset();
}

void TestMeasurementRunFaults::ticksOnWholeSeconds()
{
    // Declared ahead of the window, so it is destroyed after it: on an early return the window
    // goes while the instrument is still there.
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("1.5"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    MyWidget mw(1280, 800);
    mw.show();
    // prepareRun hands back a text that is empty on success; otherwise it becomes the message of
    // the failed check.
    const QString failure = prepareRun(mw, QStringLiteral("vcme42"), emulator.device(), QStringLiteral("pH"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    // Checked on its own line because the next one dereferences the timer.
    QVERIFY(mw.measurementController->mess->tickTimer);
    QCOMPARE(mw.measurementController->mess->tickTimer->timerType(), Qt::PreciseTimer);
    QTRY_VERIFY_WITH_TIMEOUT(mw.store.y.size() >= 5, 12000);
    // A coarse timer drifts by up to a twentieth of the interval a tick;
    // a precise one stays on the second (loosely: the machine is busy).
    for (int i = 1; i < 5; ++i) {
        // Only the distance to the nearest whole second counts: 3.04 is off by 0.04 and passes,
        // 3.15 is off by 0.15 and fails. The spacing of the values is not checked, so a skipped
        // second would still pass. The first value, at index 0, is left out.
        const double x = mw.store.x.at(i);
        QVERIFY2(std::fabs(x - std::round(x)) < 0.1, qPrintable(QString::number(x)));
    }
    endRun(mw);
    emulator.stop();
}

void TestMeasurementRunFaults::commandsAreGreyedDuringARun()
{
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("2.5"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    const QString failure = prepareRun(mw, QStringLiteral("vcme42"), emulator.device(), QStringLiteral("pH"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    // Two stored values show that the run is under way before the state of the commands is read.
    QTRY_VERIFY_WITH_TIMEOUT(mw.store.y.size() >= 2, 8000);

    QVERIFY(!mw.actOpen->isEnabled());
    for (QToolButton *b : qAsConst(mw.toolButtons))
        QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
    QStringList usable;
    // The texts are collected in the order of actionList and compared with their ampersands, so a
    // renamed, moved or additional enabled action changes the result.
    for (QAction *a : qAsConst(mw.actionList))
        if (a->isEnabled())
            usable << a->text();
    QCOMPARE(usable, (QStringList{QStringLiteral("alle Werte &anzeigen"), QStringLiteral("&keine Werte anzeigen"),
                                  QStringLiteral("&Hilfe"), QStringLiteral("über &Lumetra")}));
    // Ctrl+O opens nothing and the values stay.
    const int before = mw.store.y.size();
    // The wait that follows keeps the event loop turning, so a dialog opened with a delay would
    // also be found.
    QTest::keyClick(&mw, Qt::Key_O, Qt::ControlModifier);
    QTest::qWait(300);
    QVERIFY(!DialogHelper::activeDialog());
    // The run goes on during the wait and may add values, hence "at least as many"; fewer would
    // mean that the store had been emptied.
    QVERIFY(mw.store.y.size() >= before);
    QVERIFY(mw.measurementController->measurementRunning);
    // What stays usable works.
    mw.actionList.at(5)->trigger();
    // Both entries are picked by position, so an action inserted ahead of them changes which
    // commands are triggered here.
    mw.actionList.at(4)->trigger();
    QVERIFY(mw.measurementController->measurementRunning);

    endRun(mw);
    QVERIFY(mw.actOpen->isEnabled());
    for (QAction *a : qAsConst(mw.actionList))
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    for (QToolButton *b : qAsConst(mw.toolButtons))
        QVERIFY(b->isEnabled());
    emulator.stop();
}

void TestMeasurementRunFaults::volumeStepInEveryLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    // Three locales times two spellings give six rows, named like "de_DE 0,5".
    for (const char *locale : {"C", "en_US", "de_DE"})
        for (const char *typed : {"0,5", "0.5"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(locale), QLatin1String(typed))))
                << QString::fromLatin1(locale) << QString::fromLatin1(typed);
}

// The comma is the decimal sign in German but a group separator in English, and the point the
// other way round. Both spellings have to end up as 0.5 under each default locale.
void TestMeasurementRunFaults::volumeStepInEveryLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    // A default-constructed QLocale holds the current default, kept here to be put back later. The
    // new default is set before the window is built because widgets take their locale when they
    // are created.
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    MyWidget mw(1280, 800);
    mw.show();
    QTest::mouseClick(mw.ui.pB_messen, Qt::LeftButton);
    QWidget *modes = topLevel(QStringLiteral("Messung mit/ohne Bürette"));
    QVERIFY(modes);
    QTest::mouseClick(button(modes, QStringLiteral("gewöhnliche Bürette")), Qt::LeftButton);
    QWidget *stepWindow = topLevel(QStringLiteral("Return-Tastenmessung"));
    QVERIFY(stepWindow);
    auto *step = stepWindow->findChild<QDoubleSpinBox *>();
    // With the shown value selected, the typed text replaces it instead of being inserted into it.
    step->selectAll();
    QTest::keyClicks(step, typed);
    // The click on "ok" leads to a further dialog, declined here. The step is expected in the mode
    // all the same.
    DialogHelper::answerNextModal(QStringLiteral("abbrechen"));
    QTest::mouseClick(button(stepWindow, QStringLiteral("ok")), Qt::LeftButton);
    // Put back before the comparison: a failing QCOMPARE returns at once and would leave the
    // changed locale to the tests after it.
    QLocale::setDefault(previous);
    QCOMPARE(mw.measurementController->mode.volumeStepMl, 0.5);
}

void TestMeasurementRunFaults::panelShowsStepAndCalibration()
{
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("3.25"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    QTest::mouseClick(mw.ui.pB_messen, Qt::LeftButton);
    QWidget *modes = topLevel(QStringLiteral("Messung mit/ohne Bürette"));
    QVERIFY(modes);
    QTest::mouseClick(button(modes, QStringLiteral("gewöhnliche Bürette")), Qt::LeftButton);
    QWidget *stepWindow = topLevel(QStringLiteral("Return-Tastenmessung"));
    auto *step = stepWindow->findChild<QDoubleSpinBox *>();
    step->selectAll();
    QTest::keyClicks(step, QStringLiteral("1,5"));
    // Unlike in the language test the dialog is answered with "weiter", so the set-up goes on to
    // the instrument, which setUpInstrument then completes.
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    QTest::mouseClick(button(stepWindow, QStringLiteral("ok")), Qt::LeftButton);
    const QString failure = RunDriver::setUpInstrument(mw, QStringLiteral("vcme42"), emulator.device(), QStringLiteral("pH"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QVERIFY(mw.measurementController->measurementRunning);
    auto *info = mw.findChild<QLabel *>(QStringLiteral("l_messinfo"));
    QVERIFY(info && info->isVisible());
    // The step was typed as "1,5" and has to appear with a point.
    QVERIFY2(info->text().contains(QStringLiteral("Volumen pro Tastendruck: 1.5 ml")), qPrintable(info->text()));
    QVERIFY2(info->text().contains(QStringLiteral("Kalibrierung: keine")), qPrintable(info->text()));
    endRun(mw);
    // findChild also finds hidden labels, so a null result means that the label has left the
    // window altogether.
    QVERIFY(!mw.findChild<QLabel *>(QStringLiteral("l_messinfo")));
    emulator.stop();
}

void TestMeasurementRunFaults::silentPortIsNamed()
{
    PseudoTerminal pty;
    QVERIFY(pty.isOpen());
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(InstrumentSetup::chooseInstrument(mw, QStringLiteral("vcme42")));
    QVERIFY(InstrumentSetup::openPort(mw, pty.slavePath()));

    // Nothing for five seconds: the status bar and the panel say so.
    QTRY_VERIFY_WITH_TIMEOUT(mw.statusBar()->currentMessage().contains(QStringLiteral("Kein Messwert")), 8000);
    // The message is copied once, so both parts, the port and the instrument's name, are looked
    // for in the same text.
    const QString said = mw.statusBar()->currentMessage();
    QVERIFY2(said.contains(pty.slavePath()) && said.contains(QStringLiteral("Voltcraft ME-42")), qPrintable(said));
    auto *notice = mw.ui.mess_group_frame->findChild<QLabel *>(QStringLiteral("l_keinMesswert"));
    QVERIFY(notice && notice->isVisible());
    QVERIFY(notice->text().contains(pty.slavePath()));

    // A reading arrives: the notice goes.
    QVERIFY(pty.write("DC  2.50  V\r"));
    // The reading has to be taken in first; the notice then gets its own two seconds to disappear.
    QTRY_VERIFY_WITH_TIMEOUT(mw.measurementController->mess->readingAvailable, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!mw.ui.mess_group_frame->findChild<QLabel *>(QStringLiteral("l_keinMesswert")), 2000);
    // Other text may stand in the status bar by now; only the notice must be gone.
    QVERIFY(!mw.statusBar()->currentMessage().contains(QStringLiteral("Kein Messwert")));
}

void TestMeasurementRunFaults::largeDisplayKeepsTheAxisCaptions()
{
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("7.5"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    const QString failure = prepareRun(mw, QStringLiteral("vcme42"), emulator.device(), QStringLiteral("pH"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(mw.store.y.size() >= 2, 8000);
    QVERIFY(mw.xUnitLabel->isVisible() && mw.yUnitLabel->isVisible());
    // The second round opens the display from the state that the first closing left behind.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(mw.ui.pB_grossanzeige, Qt::LeftButton);
        QVERIFY(mw.measurementController->mess->largeDisplay->isShown());
        QVERIFY(mw.xUnitLabel->isVisible() && mw.yUnitLabel->isVisible());
        QTest::mouseClick(mw.ui.pB_grossanzeige, Qt::LeftButton);
        QVERIFY(!mw.measurementController->mess->largeDisplay->isShown());
        // Counted after the display has closed, so the wait ends with a value stored since then
        // and the captions are checked after that value has come in.
        const int before = mw.store.y.size();
        QTRY_VERIFY_WITH_TIMEOUT(mw.store.y.size() > before, 3000);
        QVERIFY(mw.xUnitLabel->isVisible() && mw.yUnitLabel->isVisible());
        QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("sec"));
        QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("pH"));
    }
    endRun(mw);
    emulator.stop();
}

void TestMeasurementRunFaults::secondClickOnMessenRaisesTheSetUp()
{
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    // The double click and the further click ask for the set-up repeatedly, yet one window may
    // result.
    QTest::mouseDClick(mw.ui.pB_messen, Qt::LeftButton);
    QTest::mouseClick(mw.ui.pB_messen, Qt::LeftButton);
    QCOMPARE(visibleWindows(QStringLiteral("Messung mit/ohne Bürette")), 1);
    // Also with the step window of the set-up open.
    QWidget *modes = topLevel(QStringLiteral("Messung mit/ohne Bürette"));
    QTest::mouseClick(button(modes, QStringLiteral("gewöhnliche Bürette")), Qt::LeftButton);
    QTest::mouseClick(mw.ui.pB_messen, Qt::LeftButton);
    // The choice of the burette has replaced the mode window with the step window. Another click
    // on "Messen" must neither bring the former back nor open a second step window.
    QCOMPARE(visibleWindows(QStringLiteral("Messung mit/ohne Bürette")), 0);
    QCOMPARE(visibleWindows(QStringLiteral("Return-Tastenmessung")), 1);
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMeasurementRunFaults)
#include "test_measurement_runfaults.moc"
