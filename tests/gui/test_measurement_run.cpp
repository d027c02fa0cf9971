// Measurement runs as a user makes them, with the instrument emulator on a
// pseudo-terminal: instrument, parameters and port are chosen, readings
// run, the run is started, values are logged and plotted, the run is ended
// with Escape and the series is saved and loaded again. Also: a calibrated
// run with the large display, and a program killed in the middle of a run
// whose values come back from the journal at the next start.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "files/gui/filescontroller.h"
#include "files/core/measurementfile.h"
#include "files/core/report.h"
#include "measurement/core/controllerstate.h"
#include "measurement/core/runjournal.h"
#include "measurement/core/twochannel.h"
#include "measurement/gui/largedisplay.h"
#include "measurement/gui/mykalibri.h"
#include "measurement/gui/mymess.h"
#include "plot/gui/mylabel.h"
#include "support/dialoghelper.h"
#include "support/filedialoghelper.h"
#include "support/rundriver.h"
#include "support/windowdriver.h"
#include "support/workingdir.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QToolButton>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <memory>

using RunDriver::prepareRun;
using RunDriver::waitFor;
using WindowDriver::button;

namespace {

// Reads one column of a saved series back from the file itself, independent of any window. `which`
// 0 gives X, every other value gives Y. Lines that yield no value are passed over. A file that
// can't be opened gives an empty vector, so the size and content checks of the callers fail
// instead of crashing.
QVector<double> column(const QString &path, int which)
{
    QVector<double> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    ValueLineReader reader(file);
    while (reader.next())
        if (const auto v = reader.value())
            values << (which == 0 ? v->x : v->y);
    return values;
}

// The child program of the crash test: starts a run in `directory` on
// `device` and runs until it is killed.
int runUntilKilled(const QString &directory, const QString &device, const QString &device2 = QString())
{
    // The parent test searches this folder for the journal, so the child moves into it before the
    // window is built and the run begins.
    QDir::setCurrent(directory);
    MyWidget mw(1280, 800);
    mw.show();
    QString failure;
    // Without a second device a one-channel run is prepared. Its unit mV is the one the parent
    // expects on the restored curve.
    if (device2.isEmpty()) {
        failure = prepareRun(mw, QStringLiteral("vcme42"), device, QStringLiteral("mV"));
    } else {
        // The answer is set up before messen(), because a modal box keeps the call that opens it
        // from returning.
        DialogHelper::answerNextModal(QStringLiteral("weiter"));
        mw.measurementController->messen();
        // The order pH, then mV is the order in which the parent later compares the units of the
        // two restored curves.
        failure = RunDriver::setUpTwoChannels(mw, {QStringLiteral("vcme42"), device, QStringLiteral("pH")},
                                              {QStringLiteral("vcm3850d"), device2, QStringLiteral("mV")});
    }
    // A failed preparation ends the child without a run. The parent then finds no journal and its
    // wait times out; the reason shows up in the test output, as the child's channels are
    // forwarded.
    if (!failure.isEmpty()) {
        qWarning("%s", qPrintable(failure));
        return 1;
    }
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    // The event loop runs until the parent kills the process. Neither the regular end of the run
    // nor the destructor of `mw` is reached, so the journal is left as a crash would leave it.
    return QApplication::exec();
}

} // namespace

// Qt Test calls the private slots by itself: initTestCase() once, then init() and cleanup() around
// each test. The tests therefore share no window and no folder, and each one starts its own
// emulators.
class TestMeasurementRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneChannelRunIsLoggedEndedAndSaved();
    void calibratedRunWithTheLargeDisplay();
    void equalCalibrationReadingsAreRefused();
    void startWithoutAnOpenPort();
    void crashedRunComesBackFromTheJournal();
    void crashedTwoChannelRunComesBackAsTwoCurves();
    void twoChannelRunIsWrittenAsTwoFiles();
    void pulledCableKeepsTheValues();

private:
    // Owned by the fixture and valid from init() to cleanup(). Journals and saved files of a test
    // go below this folder.
    std::unique_ptr<ShippedWorkingDir> workDir;
};

void TestMeasurementRun::initTestCase()
{
    // A failure here makes Qt Test skip all the tests, which saves a row of timeouts when there is
    // no instrument to talk to.
    QVERIFY2(QFile::exists(RunDriver::emulatorPath()), "the emulator (tools/lumetra-emulator) must be built");
}

void TestMeasurementRun::init()
{
    // Each test needs a folder of its own: the crash tests take the first journal they find there,
    // and one left by an earlier test would be mistaken for theirs.
    workDir = std::make_unique<ShippedWorkingDir>();
    QVERIFY(workDir->isValid());
}

void TestMeasurementRun::cleanup()
{
    // cleanup() also runs after a failed test, so the folder is given up here and not at the end
    // of each test.
    workDir.reset();
}

// A fact of the report the window would write now.
static QString reportFact(MyWidget &mw, const QString &label)
{
    // The first fact with this label wins. An unknown label gives an empty string, so a comparison
    // with the expected text fails in the calling test.
    for (const auto &f : mw.filesController->reportContent(QString(), QString()).facts) {
        if (f.first == label)
            return f.second;
    }
    return QString();
}

// Follows one series through all its stations: display, list, store and journal during the run,
// then the end box, the two questions, the saved file and finally a second window that loads it.
void TestMeasurementRun::oneChannelRunIsLoggedEndedAndSaved()
{
    // A constant reading lets every logged Y be compared with one number. 3.25 has an exact binary
    // form, so no rounding blurs the comparison.
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("3.25"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    const QString device = emulator.device();

    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    // prepareRun() returns the reason of a failure as text; an empty string means that the run can
    // be started.
    const QString failure = prepareRun(mw, QStringLiteral("vcme42"), device, QStringLiteral("pH"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(mw.ui.tE_param->toPlainText().contains(QLatin1String("Messwerteinheit: pH")));

    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    // The click is delivered before mouseClick() returns, so the state after the start is checked
    // at once, without waiting.
    QVERIFY(mw.measurementController->measurementRunning);
    QCOMPARE(mw.statusBar()->currentMessage(), QStringLiteral("Aufnahme von Messwerten"));
    QVERIFY(!mw.ui.mess_group_frame->isVisible());
    QVERIFY(mw.ui.pB_grossanzeige->isVisible());
    QVERIFY(mw.measurementController->mess->endButton && mw.measurementController->mess->endButton->isVisible());
    // Commands that would change the store are greyed during the run.
    QVERIFY(!mw.actionList.at(0)->isEnabled());
    QVERIFY(!mw.actOpen->isEnabled());
    QVERIFY(mw.actionList.at(4)->isEnabled());
    QVERIFY(!mw.toolButtons.first()->isEnabled());

    // The first value comes at X = 0 and the next ones a second apart, so the fifth is due after
    // about 4 s. The 12 s leave room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(mw.ui.listWidget->count() >= 5, 12000);
    // The journal holds every value logged so far.
    const QString journal = mw.measurementController->run.journal.path();
    QCOMPARE(QFileInfo(journal).absolutePath(), QFileInfo(workDir->path()).absoluteFilePath());
    // Another value may arrive between the checks, so at least five are asked for and not exactly
    // five.
    QVERIFY(readJournal(journal).valueCount() >= 5);

    // The first value has X = 0, give or take the timer's lateness on a busy machine.
    const QString first = mw.ui.listWidget->item(0)->text();
    QVERIFY2(first.startsWith(QLatin1String("1. 0")) && first.endsWith(QLatin1String("/3.25")), qPrintable(first));
    for (int i = 0; i < 5; ++i) {
        // With an interval of 1 s the value at index i belongs at X = i. The tolerance of 0.4 s is
        // less than half an interval, so a dropped or doubled value, which shifts the following
        // ones by a whole second, is noticed.
        QVERIFY2(qAbs(mw.store.x.at(i) - i) < 0.4, qPrintable(QString::number(mw.store.x.at(i))));
        QCOMPARE(mw.store.y.at(i), 3.25);
    }
    // The curve grows on the plot: one curve of all values, in lines.
    QCOMPARE(mw.store.curveCount, 1);
    // While the run goes on, the range of curve 1 has to reach to the newest value. curveEnds is
    // compared only after the end, when the curve is finished.
    QCOMPARE(mw.store.curveRanges.value(1), mw.store.x.size());
    QVERIFY(mw.ui.rB_LinienKurve->isChecked());
    // The fifth value lies at X = 4 with the same tolerance, so the plot has to reach at least to
    // 3.6.
    QVERIFY(mw.store.bounds.xMax >= 4.0 - 0.4);
    QCOMPARE(mw.ui.lE_Yaktuell->text(), QStringLiteral("3.25"));
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("sec"));
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("pH"));

    QString endText;
    // The callback reads the box while it is open, before OK is pressed. The whole exchange takes
    // place inside the keyClick() below, so `endText` is filled when that call returns.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        endText = d->windowTitle() + QLatin1Char('|') + DialogHelper::messageText(d);
    });
    QTest::keyClick(&mw, Qt::Key_Escape);
    QCOMPARE(endText, QStringLiteral("Ende der Messung|<b>Die Messung wurde beendet!</b>"));
    QVERIFY(!mw.measurementController->measurementRunning);
    // `mess` is null once the run has ended. Whatever a test needs from it has to be read before
    // that.
    QVERIFY(!mw.measurementController->mess);
    // The journal stays until the series is saved.
    QVERIFY(QFile::exists(journal));
    QVERIFY(mw.actionList.at(0)->isEnabled());
    QVERIFY(mw.actOpen->isEnabled());
    QVERIFY(mw.ui.pB_messen->isVisible());
    // The drawing styles locked while the curve grew can be chosen again.
    QVERIFY(mw.ui.rB_PunkteKurve->isEnabled());
    QVERIFY(mw.ui.rB_PunkteLinienKurve->isEnabled());
    // The number is taken only now: further values may have been logged after the first five, and
    // after the end it no longer changes.
    const int n = mw.store.x.size();
    QVERIFY(n >= 5);
    // One finished curve is recorded by its end, counted in values: with 7 values the list would
    // be {7}.
    QCOMPARE(mw.store.curveEnds, QVector<int>{n});
    QVERIFY(mw.store.currentInfo.startsWith(QLatin1String("Messreihe vom ")));
    QVERIFY(mw.store.currentInfo.endsWith(QStringLiteral(", %1 Messwerte").arg(n)));
    // Without a calibration the raw readings and the values shown are the same.
    QCOMPARE(mw.store.rawY, mw.store.y);
    const QVector<double> loggedX = mw.store.x;
    // The report names the instrument and the settings of this run.
    QVERIFY(!reportFact(mw, QStringLiteral("Messgerät:")).isEmpty());
    QCOMPARE(reportFact(mw, QStringLiteral("Messintervall:")), QStringLiteral("1 s"));
    QCOMPARE(reportFact(mw, QStringLiteral("Kalibrierung:")), QStringLiteral("keine"));
    QVERIFY(reportFact(mw, QStringLiteral("Messung vom:")).endsWith(QLatin1String(" Uhr")));

    // The information question is open; its text is taken and the file saved.
    QWidget *question = WindowDriver::topLevel(QStringLiteral("Speicherung der Messreihe"));
    QVERIFY(question);
    QVERIFY(DialogHelper::pressButton(question, QStringLiteral("weiter")));
    QWidget *input = WindowDriver::topLevel(QStringLiteral("Messreihen-Infos"));
    QVERIFY(input);
    // The input window offers the text made at the end of the run, so the user can accept it
    // unchanged.
    QCOMPARE(input->findChild<QLineEdit *>()->text(), mw.store.currentInfo);
    const QString saved = workDir->path() + QStringLiteral("/titration.mwx");
    // Two dialogs follow the button press: the file dialog and a message box. Both answers have to
    // be waiting before "weiter" is pressed.
    FileDialogHelper::chooseInNextFileDialog(saved);
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QVERIFY(DialogHelper::pressButton(input, QStringLiteral("weiter")));
    QTRY_VERIFY(QFile::exists(saved));
    // Only now that the series is in an ordinary file may the journal go. Removed earlier, it
    // would leave the values without a copy on disk.
    QVERIFY(!QFile::exists(journal));

    // Loaded again, the file holds the same values.
    emulator.stop();
    // The second window starts with its own store, so the values compared below can come only from
    // the file.
    MyWidget again(1280, 800);
    again.filesController->openSingleFile(saved);
    QCOMPARE(again.store.x, loggedX);
    QCOMPARE(again.store.y, QVector<double>(n, 3.25));
    QVERIFY(again.store.infoTexts.value(0).startsWith(QLatin1String("Messreihe vom ")));
}

// The calibration is made from two pairs of reading and true value, and the same calibrated number
// is then followed through the running display, the list, the store, the large display and the
// report.
void TestMeasurementRun::calibratedRunWithTheLargeDisplay()
{
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("5.5"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    const QString device = emulator.device();
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    const QString failure = prepareRun(mw, QStringLiteral("vcme42"), device, QStringLiteral("pH"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    QVERIFY(mw.measurementController->mess->calibButton && mw.measurementController->mess->calibButton->isVisible());
    QTest::mouseClick(mw.measurementController->mess->calibButton, Qt::LeftButton);
    MyKalibri *panel = mw.measurementController->mess->calibPanel;
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->windowTitle(), QStringLiteral("Kalibrierung der Messwerte "));
    // "Anzeige 1" follows the instrument.
    QTRY_COMPARE_WITH_TIMEOUT(panel->anzeige1->text(), QStringLiteral("5.5"), 3000);

    // The user reads 4.0 in a first standard solution and types its value 4.01 ...
    panel->anzeige1->setText(QStringLiteral("4.0"));
    QTest::mouseClick(panel->eingeben, Qt::LeftButton);
    QVERIFY(panel->messwert1->isEnabled());
    QTest::keyClicks(panel->messwert1, QStringLiteral("4.01"));
    // Return completes the first pair: its field is locked and the one for the second reading
    // opens. The test with equal readings completes the pair with the button instead.
    QTest::keyClick(panel->messwert1, Qt::Key_Return);
    QVERIFY(!panel->anzeige1->isEnabled());
    QVERIFY(panel->anzeige2->isEnabled());
    // ... then 7.0 in a second one, whose value is typed with a comma.
    QTRY_COMPARE_WITH_TIMEOUT(panel->anzeige2->text(), QStringLiteral("5.5"), 3000);
    panel->anzeige2->setText(QStringLiteral("7.0"));
    QTest::keyClick(panel->anzeige2, Qt::Key_Return);
    QTest::keyClicks(panel->messwert2, QStringLiteral("7,00"));
    QTest::mouseClick(panel->uebernehmen, Qt::LeftButton);
    // The typed comma has become a decimal point, which shows that the German way of writing a
    // number is accepted.
    QCOMPARE(panel->messwert2->text(), QStringLiteral("7.00"));
    QVERIFY(!panel->isVisible());
    QVERIFY(mw.measurementController->mess->calibration.inForce());
    // The pairs are (4.0, 4.01) and (7.0, 7.00). Slope: (7.00 - 4.01) / (7.0 - 4.0) = 2.99 / 3 =
    // 0.996667. Offset: 4.01 - 0.996667 * 4.0 = 0.023333.
    QVERIFY(qAbs(mw.measurementController->mess->calibration.slope() - 0.996667) < 1e-6);
    QVERIFY(qAbs(mw.measurementController->mess->calibration.offset() - 0.023333) < 1e-6);
    // Until the start the running display shows calibrated readings.
    QTRY_VERIFY_WITH_TIMEOUT(mw.ui.tE_ADWwerte->toPlainText().endsWith(QLatin1String("\n5.505\n")), 3000);

    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(mw.ui.listWidget->count() >= 2, 8000);
    QVERIFY2(mw.ui.listWidget->item(0)->text().endsWith(QLatin1String("/5.505")),
             qPrintable(mw.ui.listWidget->item(0)->text()));
    // The stored number is the result of a calculation and not a rounded text, hence a tolerance.
    // The wait for two list entries makes index 1 valid.
    QVERIFY(qAbs(mw.store.y.at(1) - 5.505) < 1e-9);

    // The large display, shown and hidden twice.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(mw.ui.pB_grossanzeige, Qt::LeftButton);
        QVERIFY(mw.measurementController->mess->largeDisplay && mw.measurementController->mess->largeDisplay->isShown());
        QCOMPARE(mw.measurementController->mess->largeDisplay->window->windowTitle(), QStringLiteral("Messwert - Großanzeige"));
        QCOMPARE(mw.ui.pB_grossanzeige->text(), QStringLiteral("Großanz. verbergen"));
        QVERIFY(!mw.ui.lE_Yaktuell->isVisible());
        // A new value has to arrive after the display was opened, otherwise its number might not
        // come from a reading of this round.
        const int before = mw.ui.listWidget->count();
        QTRY_VERIFY_WITH_TIMEOUT(mw.ui.listWidget->count() > before, 3000);
        QCOMPARE(mw.measurementController->mess->largeDisplay->y->value(), 5.505);
        QCOMPARE(mw.measurementController->mess->largeDisplay->yUnit->text(), QStringLiteral("pH"));
        QCOMPARE(mw.measurementController->mess->largeDisplay->xUnit->text(), QStringLiteral("sec"));
        QTest::mouseClick(mw.ui.pB_grossanzeige, Qt::LeftButton);
        QVERIFY(!mw.measurementController->mess->largeDisplay->isShown());
        QCOMPARE(mw.ui.pB_grossanzeige->text(), QStringLiteral("Großanzeige"));
        QVERIFY(mw.ui.lE_Yaktuell->isVisible());
        QVERIFY(mw.ui.lE_Xaktuell->isVisible());
    }

    DialogHelper::answerNextModal(QStringLiteral("OK"));
    // The button's slot is called by name, without a mouse event. The answer to the end box is
    // already set up, because the call returns only after that box is closed.
    QVERIFY(QMetaObject::invokeMethod(mw.measurementController->mess->endButton, "click"));
    QVERIFY(!mw.measurementController->measurementRunning);
    for (double y : mw.store.y)
        QVERIFY(qAbs(y - 5.505) < 1e-9);
    // The report gives the calibration pairs and the line of this run.
    QCOMPARE(reportFact(mw, QStringLiteral("Kalibrierung:")).count(QStringLiteral("→")), 2);
    QVERIFY2(reportFact(mw, QStringLiteral("Kalibriergerade:")).startsWith(QLatin1String("Steigung 0.996667, Achsenabschnitt 0.02333")),
             qPrintable(reportFact(mw, QStringLiteral("Kalibriergerade:"))));
    // Windows are looked up by title, so a question left open could be taken for that of a later
    // test.
    if (QWidget *question = WindowDriver::topLevel(QStringLiteral("Speicherung der Messreihe")))
        question->close();
    emulator.stop();
}

// Two pairs with the same reading give no line: (4, 4.01) and (4, 7) would need the slope 2.99 /
// 0. The second pair has to be refused and the first one kept.
void TestMeasurementRun::equalCalibrationReadingsAreRefused()
{
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("4"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    const QString device = emulator.device();
    MyWidget mw(1280, 800);
    mw.show();
    const QString failure = prepareRun(mw, QStringLiteral("vcme42"), device, QStringLiteral("pH"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTest::mouseClick(mw.measurementController->mess->calibButton, Qt::LeftButton);
    MyKalibri *panel = mw.measurementController->mess->calibPanel;
    QTRY_COMPARE_WITH_TIMEOUT(panel->anzeige1->text(), QStringLiteral("4"), 3000);
    // The field is not overwritten here; the reading of the instrument itself, 4, goes into the
    // pair.
    QTest::mouseClick(panel->eingeben, Qt::LeftButton);
    QTest::keyClicks(panel->messwert1, QStringLiteral("4.01"));
    QTest::mouseClick(panel->uebernehmen, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(panel->anzeige2->text(), QStringLiteral("4"), 3000);
    QTest::mouseClick(panel->eingeben, Qt::LeftButton);
    QTest::keyClicks(panel->messwert2, QStringLiteral("7"));

    QString refusal;
    // The second "uebernehmen" opens the refusal inside the click, so the callback has to be ready
    // before it.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { refusal = d->windowTitle(); });
    QTest::mouseClick(panel->uebernehmen, Qt::LeftButton);
    QCOMPARE(refusal, QStringLiteral("Kalibrierung nicht möglich"));
    // Only the refused pair is dropped. One pair alone does not put a calibration in force, so the
    // readings stay as they are.
    QCOMPARE(mw.measurementController->mess->calibration.pairCount(), 1);
    QVERIFY(!mw.measurementController->mess->calibration.inForce());
    QVERIFY(panel->isVisible());
    // The panel is back at the step where a reading is entered, so the user can repeat the second
    // pair without starting over.
    QVERIFY(panel->eingeben->isEnabled());
    QVERIFY(!panel->uebernehmen->isEnabled());
    emulator.stop();
}

// Needs no emulator, since no port is ever opened. It checks three refusals: a start with the port
// never opened, a start after a failed opening, and a measurement while the store holds a curve.
void TestMeasurementRun::startWithoutAnOpenPort()
{
    MyWidget mw(1280, 800);
    mw.show();
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    mw.measurementController->messen();
    QWidget *choice = WindowDriver::topLevel(QStringLiteral("AD-Wandler-Auswahl"));
    QVERIFY(choice);
    QTest::mouseClick(button(choice, QStringLiteral("Ok")), Qt::LeftButton);
    QVERIFY(mw.measurementController->mess);
    QString text;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { text = DialogHelper::messageText(d); });
    // mess_start() is called directly, so the result does not depend on whether the start button
    // can be clicked in this state.
    mw.measurementController->mess->mess_start();
    // The port name is shown together with its line end, so the line break before the closing
    // quote belongs to the expected text.
    QCOMPARE(text, QStringLiteral("<b>Die Schnittstelle 'COM1\n' ist nicht geöffnet!</b>"));
    QVERIFY(!mw.measurementController->measurementRunning);

    // A port that does not open: the start's box also says why.
    QTest::mouseClick(mw.ui.pB_zeigeUSB, Qt::LeftButton);
    // The name is put into the edit field of the box, as for a port that is missing from its list.
    mw.ui.cB_portBox->setEditText(QStringLiteral("/dev/gibt-es-nicht"));
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QTest::mouseClick(mw.ui.pB_openttyusb, Qt::LeftButton);
    QVERIFY(!mw.measurementController->mess->openFailure.isEmpty());
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { text = DialogHelper::messageText(d); });
    mw.measurementController->mess->mess_start();
    QVERIFY2(text.startsWith(QStringLiteral("<b>Die Schnittstelle '/dev/gibt-es-nicht\n' ist nicht geöffnet!</b><br>")),
             qPrintable(text));
    // The reason is part of a text with HTML tags, so it appears escaped and has to be compared in
    // that form.
    QVERIFY(text.endsWith(mw.measurementController->mess->openFailure.toHtmlEscaped()));
    QVERIFY(!mw.measurementController->measurementRunning);
    // A refused start leaves the state as it was after the set-up: neither running nor failed.
    QCOMPARE(mw.measurementController->mess->state, ControllerState::Created);

    // With curves in the store a measurement is refused.
    mw.measurementController->mess->abbruch_parameter();
    // One value and a closed curve are enough to make the store count as occupied.
    mw.store.appendValue(1, 2);
    mw.store.finishCurve();
    QString refusal;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        refusal = d->windowTitle() + QLatin1Char('|') + DialogHelper::messageText(d);
    });
    mw.measurementController->messen();
    QCOMPARE(refusal, QStringLiteral("Messung nicht möglich!|Eine Messung ist erst möglich, wenn\n"
                                     "die aktuelle Messkurve gelöscht wird!"));
    // The refusal comes before the instrument choice, so that window must not have been opened.
    QVERIFY(!WindowDriver::topLevel(QStringLiteral("AD-Wandler-Auswahl")));
}

// A second process is needed because a real kill would take the test with it. The child logs into
// the shared folder while the parent watches the journal, kills the child and then plays the next
// start of the program.
void TestMeasurementRun::crashedRunComesBackFromTheJournal()
{
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("0.125"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    const QString device = emulator.device();

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // The child is this same executable. Three arguments and the program name make argc 4, which
    // main() turns into a one-channel run.
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--laufende-Messung"), workDir->path(), device});
    QVERIFY(program.waitForStarted(5000));
    QString journal;
    // The folder is searched anew on each attempt, as the journal appears only when the child's
    // run starts. The file alone is not enough; three values must be readable in it.
    QVERIFY2(waitFor([&] {
                 const QStringList names = QDir(workDir->path()).entryList({RunJournal::nameFilter()});
                 journal = names.isEmpty() ? QString() : QDir(workDir->path()).filePath(names.first());
                 return !journal.isEmpty() && readJournal(journal).valueCount() >= 3;
             }, 15000),
             "no journal with three values");
    // The process number in the name tells the journals of several programs in one folder apart.
    QVERIFY2(journal.contains(QString::number(program.processId())), qPrintable(journal));
    // The program runs: its journal is not left behind.
    QVERIFY(!findLeftJournal(workDir->path()).found);
    // Another program in the same folder leaves the running one's journal
    // alone: it offers nothing, and its own run's end removes only its own.
    {
        MyWidget other(1280, 800);
        other.measurementController->offerLeftJournal();
        QVERIFY(other.store.isEmpty());
        // The second journal lies in the same folder but gets another name. Its finish() must
        // leave the child's file in place, which is checked after the block.
        QVERIFY(other.measurementController->run.journal.start(workDir->path(), QDateTime::currentDateTime(), QStringLiteral("sec"),
                                        QStringLiteral("pH")));
        QVERIFY(other.measurementController->run.journal.path() != journal);
        other.measurementController->run.journal.finish();
    }
    QVERIFY(QFile::exists(journal));
    program.kill();   // the program dies in the middle of the run
    // The process has to be gone before the folder is searched, because the journal of a living
    // program does not count as left behind.
    QVERIFY(program.waitForFinished(5000));
    emulator.stop();
    // The child may have logged more than three values before it died. This count, taken from the
    // file, is the exact number that the offer and the restored curve have to show.
    const int logged = findLeftJournal(workDir->path()).valueCount;
    QVERIFY(logged >= 3);

    // The next start finds the journal and offers its values as a curve.
    MyWidget mw(1280, 800);
    mw.show();
    QString offer;
    DialogHelper::answerNextModal(QStringLiteral("laden"), [&](QWidget *d) { offer = DialogHelper::messageText(d); });
    mw.measurementController->offerLeftJournal();
    QVERIFY2(offer.contains(QStringLiteral("Ihre %1 Messwerte").arg(logged)), qPrintable(offer));
    // Once the values are loaded, the journal is gone under its old name; the file looked for
    // below takes its place.
    QVERIFY(!QFile::exists(journal));
    QCOMPARE(mw.store.x.size(), logged);
    QCOMPARE(mw.store.curveCount, 1);
    for (int i = 0; i < logged; ++i) {
        QVERIFY(qAbs(mw.store.x.at(i) - i) < 0.4);
        QCOMPARE(mw.store.y.at(i), 0.125);
    }
    // The unit was chosen in the child, so it can have reached this window only through the
    // journal.
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("mV"));
    // Kept as an ordinary file: it is not offered again.
    const QStringList kept = QDir(workDir->path()).entryList({QStringLiteral("Messung_wiederhergestellt_*.mwx")});
    QCOMPARE(kept.size(), 1);
    // One more start in the same folder: a restored series must not be offered a second time.
    MyWidget next(1280, 800);
    next.measurementController->offerLeftJournal();
    QVERIFY(next.store.isEmpty());
}

void TestMeasurementRun::crashedTwoChannelRunComesBackAsTwoCurves()
{
    // The two constants differ clearly, so a value that ends up in the wrong curve is recognized
    // at once.
    RunDriver::ConstantInstrument first(QStringLiteral("vcme42"), QStringLiteral("7.25"));
    RunDriver::ConstantInstrument second(QStringLiteral("vcm3850d"), QStringLiteral("350"));
    QVERIFY2(first.isServing() && second.isServing(), "the emulator serves no device");
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // The second device makes argc 5, and with it main() starts the two-channel run.
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--laufende-Messung"), workDir->path(), first.device(), second.device()});
    QVERIFY(program.waitForStarted(5000));
    QVERIFY2(waitFor([&] {
                 const QStringList names = QDir(workDir->path()).entryList({RunJournal::nameFilter()});
                 return !names.isEmpty()
                     && readJournal(QDir(workDir->path()).filePath(names.first())).valueCount() >= 6;
             }, 30000),
             "no journal with six values");
    program.kill();
    QVERIFY(program.waitForFinished(5000));
    first.stop();
    second.stop();

    // Two curves, each with its own instrument's values and unit.
    MyWidget mw(1280, 800);
    mw.show();
    QString offer;
    DialogHelper::answerNextModal(QStringLiteral("laden"), [&](QWidget *d) { offer = DialogHelper::messageText(d); });
    mw.measurementController->offerLeftJournal();
    QVERIFY2(offer.contains(QStringLiteral("zwei Messkurven")), qPrintable(offer));
    QCOMPARE(mw.store.curveCount, 2);
    QCOMPARE(mw.store.yUnits, (QStringList{QStringLiteral("pH"), QStringLiteral("mV")}));
    // The end of the first curve is at the same time the index of the first value of the second:
    // with ends {3, 6}, indices 0 to 2 belong to pH and 3 to 5 to mV.
    const int firstCurve = mw.store.curveEnds.value(0);
    const int all = mw.store.y.size();
    // The kill can fall between the two channels, so the second curve may be a value shorter than
    // the first.
    QVERIFY(firstCurve >= 3 && all - firstCurve >= 2);
    QCOMPARE(mw.store.y.mid(0, firstCurve), QVector<double>(firstCurve, 7.25));
    QCOMPARE(mw.store.y.mid(firstCurve), QVector<double>(all - firstCurve, 350));
    QVERIFY(QDir(workDir->path()).entryList({RunJournal::nameFilter()}).isEmpty());
}

// After the end the result is checked in two places: in the two files, read by column(), and in
// the window, which shows them as two curves.
void TestMeasurementRun::twoChannelRunIsWrittenAsTwoFiles()
{
    RunDriver::ConstantInstrument first(QStringLiteral("vcme42"), QStringLiteral("7.25"));
    RunDriver::ConstantInstrument second(QStringLiteral("vcm3850d"), QStringLiteral("350"));
    QVERIFY2(first.isServing() && second.isServing(), "the emulator serves no device");
    const QString device1 = first.device();
    const QString device2 = second.device();
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));

    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    mw.measurementController->messen();
    const QString failure = RunDriver::setUpTwoChannels(mw, {QStringLiteral("vcme42"), device1, QStringLiteral("pH")},
                                                        {QStringLiteral("vcm3850d"), device2, QStringLiteral("mV")});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(mw.measurementController->twoChannelActive);
    // The choice of two channels is used up by the set-up; from then on twoChannelActive marks the
    // run.
    QVERIFY(!mw.measurementController->twoChannelChosen);
    // After the set-up `mess` is the second instrument, and the first is reached through
    // `partner`. Both are held in QPointers, which become null if the end of the run deletes the
    // objects.
    QPointer<MyMess> mess2 = mw.measurementController->mess;
    QPointer<MyMess> mess1 = mess2->partner;
    QVERIFY(mess1 && mess1->port && mess1->port->isOpen());

    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    // One click on the start button has to set both instruments running.
    QCOMPARE(mess1->state, ControllerState::Running);
    QCOMPARE(mess2->state, ControllerState::Running);
    QTRY_VERIFY_WITH_TIMEOUT(mw.ui.listWidget->count() >= 8, 12000);
    QVERIFY(mw.measurementController->channel2X && mw.measurementController->channel2X->isVisible());
    QCOMPARE(mw.measurementController->run.channels.units.value(0), QStringLiteral("pH"));
    QCOMPARE(mw.measurementController->run.channels.units.value(1), QStringLiteral("mV"));

    // Escape ends both instruments: two files in a folder named after the
    // end, loaded back as two curves.
    const QString base = QDir::currentPath();
    const QDateTime before = QDateTime::currentDateTime();
    QCOMPARE(RunDriver::endTwoChannelRunWithEscape(&mw),
             QStringLiteral("<b>Ende der 2-Kanalmessung und Anzeige der Messdaten!</b>"));
    QVERIFY(!mess1 || mess1->ended);
    QVERIFY(!mw.measurementController->measurementRunning);
    QVERIFY(!mw.measurementController->twoChannelActive);
    const QString folder = QDir::current().dirName();
    // The folder name is made from the time of the end, which lies between `before` and now. The
    // name for either time is accepted, in case the clock moves on to the next name in between.
    QVERIFY2(folder == twoChannelDirName(before) || folder == twoChannelDirName(QDateTime::currentDateTime()),
             qPrintable(folder));
    QCOMPARE(QFileInfo(QDir::currentPath()).absolutePath(), QFileInfo(base).absoluteFilePath());
    // The relative names work because the current directory is now the folder of this run.
    QVERIFY(QFile::exists(QStringLiteral("zweiKanal-1.mwx")));
    QVERIFY(QFile::exists(QStringLiteral("zweiKanal-2.mwx")));
    QCOMPARE(mw.store.curveCount, 2);
    const QVector<double> y1 = column(QStringLiteral("zweiKanal-1.mwx"), 1);
    const QVector<double> y2 = column(QStringLiteral("zweiKanal-2.mwx"), 1);
    QVERIFY(y1.size() >= 3 && y2.size() >= 2);
    // Each channel holds the readings of its own instrument.
    QVERIFY(y1.contains(7.25) != y1.contains(350.0));
    // Which instrument writes which file is left open. If the first file has 7.25, the second must
    // have 350 and no 7.25; otherwise the second must have 7.25.
    QVERIFY(y1.contains(7.25) ? y2.contains(350.0) && !y2.contains(7.25) : y2.contains(7.25));
    QFile file(QStringLiteral("zweiKanal-1.mwx"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readLine().startsWith("2-Kanalmessung vom "));
    QVERIFY(mw.store.infoTexts.value(0).contains(QLatin1String("1. Messreihe")));
    if (QWidget *question = WindowDriver::topLevel(QStringLiteral("Speicherung der Messreihe")))
        question->close();
    first.stop();
    second.stop();
}

// A lost connection stops the logging but does not end the run. The values have to stay the same
// in the store, in the journal and in the file saved at the end.
void TestMeasurementRun::pulledCableKeepsTheValues()
{
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("2.5"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    const QString device = emulator.device();
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    const QString failure = prepareRun(mw, QStringLiteral("vcme42"), device, QStringLiteral("V"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(mw.ui.listWidget->count() >= 3, 10000);

    // The cable is pulled: the instrument is gone in the middle of the run.
    emulator.stop();
    QTRY_COMPARE_WITH_TIMEOUT(mw.measurementController->mess->state, ControllerState::Failed, 3000);
    QVERIFY(mw.statusBar()->currentMessage().contains(QLatin1String("unterbrochen")));
    // The run still counts as running; it is the user who ends it, with the usual button.
    QVERIFY(mw.measurementController->measurementRunning);
    // Taken after the state has become Failed, this number must not change any more. Equal lengths
    // of X and Y show that no half value was stored.
    const int measured = mw.store.x.size();
    QCOMPARE(mw.store.y.size(), measured);
    // Nothing is requested or logged any more, and the window stays responsive.
    QElapsedTimer idle;
    idle.start();
    // At one value per second at least two more would be due in 2.5 s. qWait() keeps the event
    // loop going, so a late request or value would get through.
    QTest::qWait(2500);
    // If something blocked the event loop for more than about 1.5 s, for instance waiting for the
    // missing instrument, the wait would exceed 4 s.
    QVERIFY(idle.elapsed() < 4000);
    QCOMPARE(mw.store.x.size(), measured);
    QCOMPARE(readJournal(mw.measurementController->run.journal.path()).valueCount(), measured);
    // The notice does not block, since the test could go on while it was open. That is why it is
    // looked up now and not answered in advance.
    QWidget *notice = DialogHelper::activeDialog();
    QVERIFY(notice);
    QCOMPARE(notice->windowTitle(), QStringLiteral("Verbindung unterbrochen"));
    QVERIFY(DialogHelper::pressButton(notice, QStringLiteral("OK")));

    // The user ends the run as usual and saves what was measured.
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QVERIFY(QMetaObject::invokeMethod(mw.measurementController->mess->endButton, "click"));
    QVERIFY(!mw.measurementController->measurementRunning);
    QCOMPARE(mw.store.x.size(), measured);
    QWidget *question = WindowDriver::topLevel(QStringLiteral("Speicherung der Messreihe"));
    QVERIFY(question);
    // With "nein" the window for the information text is left out, and "weiter" leads straight to
    // the file dialog.
    for (QRadioButton *r : question->findChildren<QRadioButton *>())
        if (r->text() == QLatin1String("nein"))
            r->setChecked(true);
    const QString saved = workDir->path() + QStringLiteral("/abgebrochen.mwx");
    FileDialogHelper::chooseInNextFileDialog(saved);
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QVERIFY(DialogHelper::pressButton(question, QStringLiteral("weiter")));
    QTRY_VERIFY(QFile::exists(saved));
    // The file must hold as many values as were measured before the cable was pulled, each of them
    // 2.5.
    QCOMPARE(column(saved, 1), QVector<double>(measured, 2.5));
    QVERIFY(!QFile::exists(mw.measurementController->run.journal.path()));
    // The folder is searched as well, so the check does not rest only on the path the journal
    // object reports after the end.
    QVERIFY(QDir(workDir->path()).entryList({RunJournal::nameFilter()}).isEmpty());
}

int main(int argc, char *argv[])
{
    // The application object is made before the branches, since the child program and the tests
    // both show widgets.
    QApplication app(argc, argv);
    // argc counts the program name too: name, switch, folder and one device make 4. The call
    // returns only if the preparation fails or the event loop ends.
    if (argc == 4 && QByteArray(argv[1]) == "--laufende-Messung")
        return runUntilKilled(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 5 && QByteArray(argv[1]) == "--laufende-Messung")
        return runUntilKilled(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                              QString::fromLocal8Bit(argv[4]));
    // All other command lines go to Qt Test, so its own options, such as the name of a single
    // test, keep working.
    TestMeasurementRun test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_measurement_run.moc"
