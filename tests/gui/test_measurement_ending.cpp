// Ending, cancelling and closing measurement runs at odd moments, with the
// instrument emulator on pseudo-terminals: a cancelled two-channel set-up
// leaves no controller behind, a full disk at the end of a two-channel run
// loses no value, a run ended before its first value leaves the program as
// it was, closing the main window during a run ends the program, and a
// second two-channel run shows its channel-2 fields.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "plot/gui/plotcontroller.h"
#include "measurement/core/controllerstate.h"
#include "measurement/core/runjournal.h"
#include "measurement/gui/largedisplay.h"
#include "measurement/gui/mymess.h"
#include "support/dialoghelper.h"
#include "support/rundriver.h"
#include "support/windowdriver.h"
#include "support/workingdir.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSerialPort>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <memory>

using RunDriver::prepareRun;
using RunDriver::waitFor;

namespace {

// Every box that appears is answered with its first button that is one of
// `answers`, and its title and text are kept, until the object goes.
class BoxRecorder : public QObject
{
public:
    // Starts to watch at once, so it must be created before the action that brings up the box. A
    // modal box runs an event loop of its own in which timers still fire, so the polling reaches
    // it while the calling code is blocked.
    explicit BoxRecorder(const QStringList &answers) : m_answers(answers)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    QStringList texts;

private:
    // Handles one box per tick and then leaves, because answering it may destroy windows that the
    // list still points to. A box still visible at the next tick would be recorded again, which
    // matters to tests that count the texts.
    void poll()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            // Title and text are joined by a bar, so a test can ask for an exact title with
            // startsWith("Sicherungsdatei|") and for parts of the text with contains().
            texts << box->windowTitle() + QLatin1Char('|') + box->text();
            for (const QString &a : qAsConst(m_answers))
                if (DialogHelper::pressButton(box, a))
                    return;
            // None of the answers fits a button. The box is closed all the same, as an open modal
            // box would block the test for good; its text has been recorded by then.
            box->close();
            return;
        }
    }
    QStringList m_answers;
    QTimer m_timer;
};

// A small file system of its own for the working directory: tmpfs, which
// only root may mount. It holds the instrument files the runs need, is
// the current directory while it lives and can be filled to the last byte.
class SmallDisk
{
public:
    // Expects the instrument files in datfiles below `base`. Failure is not reported by an
    // exception: the object then exists without a mount, the current directory is unchanged, and
    // why() gives the reason.
    explicit SmallDisk(const QString &base) : m_back(base), m_path(base + QStringLiteral("/klein"))
    {
        QDir().mkpath(m_path);
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=256k"), QStringLiteral("tmpfs"), m_path});
        // Three ways to fail: the command does not start or takes longer than ten seconds, it
        // crashes, or it ends with an error code, as it does without the necessary rights.
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
            // What mount itself printed says most. If it never ran there is no such output, and
            // the reason comes from QProcess.
            m_why = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
            if (m_why.isEmpty())
                m_why = mount.errorString();
            return;
        }
        m_mounted = true;
        QDir(m_path).mkdir(QStringLiteral("datfiles"));
        for (const char *name : {"vcme42.dat", "vcm3850d.dat"})
            QFile::copy(base + QStringLiteral("/datfiles/") + QLatin1String(name),
                        m_path + QStringLiteral("/datfiles/") + QLatin1String(name));
        // Comes last, when the disk is mounted and filled. From here on, relative paths of the
        // program lead to the small disk.
        QDir::setCurrent(m_path);
    }
    // The directory is left first, since a file system cannot be unmounted while it is the current
    // directory of a process. Tests declare the disk before the window; locals go in reverse
    // order, so the window and its open files are gone by then.
    ~SmallDisk()
    {
        QDir::setCurrent(m_back);
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    bool isMounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_path; }
    // Writes a file until the disk refuses more.
    void fill() const
    {
        QFile filler(m_path + QStringLiteral("/fuellung"));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        // Blocks of 4096 bytes: a disk of 256k takes 64 of them at the most, so the loop ends
        // soon. The flush() is needed because QFile buffers, and write() alone could report
        // success for bytes that never reached the disk.
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

private:
    QString m_back, m_path, m_why;
    bool m_mounted = false;
};

// A macro and not a function, because QSKIP returns from the function it stands in, and that has
// to be the test itself.
#define REQUIRE_SMALL_DISK(disk)                                                                   \
    if (!(disk).isMounted())                                                                       \
        QSKIP(qPrintable(QStringLiteral("Kein kleines Dateisystem: tmpfs lässt sich nur als root " \
                                        "einhängen (%1)").arg((disk).why())))

// Counts at any depth below the window, but only objects that have it as an ancestor.
int controllers(const MyWidget &mw)
{
    return mw.findChildren<MyMess *>().size();
}

// Returns the title once for each match, so the size of the list is the number of such windows
// open.
QStringList visibleWindows(const QString &title)
{
    QStringList found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            found << title;
    return found;
}

} // namespace

// Runs whole measurements against emulated instruments that send one constant value each, so each
// stored number can be traced to its channel. A test starts its emulators, sets up one or two
// channels through the dialogs, starts the run and interrupts it in its own way; then it compares
// boxes, stored values, journal and remaining controllers with what should be left. init() and
// cleanup() give each test, and each row of a table, a working directory of its own. Most waits
// have a time limit, as values arrive in real time.
class TestMeasurementEnding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cancelledTwoChannelSetUpLeavesNoController();
    void fullDiskKeepsTwoChannelValues();
    void journalOnAFullDiskIsReportedOnce();
    void endingBeforeTheFirstValue_data();
    void endingBeforeTheFirstValue();
    void closingTheMainWindowDuringARun();
    void secondTwoChannelRunShowsChannel2();

private:
    // Lives from init() to cleanup(). The pointer allows it to be made anew for each test while
    // the test object stays the same.
    std::unique_ptr<ShippedWorkingDir> workDir;
};

// A failure here makes Qt Test leave out the test functions, so a missing emulator is reported
// once and not by each of them.
void TestMeasurementEnding::initTestCase()
{
    QVERIFY2(QFile::exists(RunDriver::emulatorPath()), "the emulator (tools/lumetra_emulator) must be built");
}

void TestMeasurementEnding::init()
{
    workDir = std::make_unique<ShippedWorkingDir>();
    QVERIFY(workDir->isValid());
}

// Also runs after a failed test, which may have left windows open. They are closed before the
// directory they may still use is removed.
void TestMeasurementEnding::cleanup()
{
    WindowDriver::closeTopLevels();
    workDir.reset();
}

// First cancels a complete two-channel set-up, then makes a one-channel run in the same window. A
// controller left over from the first part would show as a second parameter window or as foreign
// values.
void TestMeasurementEnding::cancelledTwoChannelSetUpLeavesNoController()
{
    RunDriver::ConstantInstrument first(QStringLiteral("vcm3850d"), QStringLiteral("350"));
    RunDriver::ConstantInstrument second(QStringLiteral("vcme42"), QStringLiteral("7.25"));
    QVERIFY2(first.isServing() && second.isServing(), "the emulator serves no device");
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    // The box that messen() opens is modal, so its answer must be waiting before the call.
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    mw.measurementController->messen();
    const QString failure = RunDriver::setUpTwoChannels(mw, {QStringLiteral("vcm3850d"), first.device(), QStringLiteral("mV")},
                                                        {QStringLiteral("vcme42"), second.device(), QStringLiteral("pH")});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // After the set-up `mess` is the controller of the second instrument, and the first hangs on
    // it as `partner`. QPointer is used so that the test can see both disappear.
    QPointer<MyMess> mess2 = mw.measurementController->mess;
    QPointer<MyMess> mess1 = mess2->partner;
    // Makes sure that the first instrument is really connected; otherwise cancelling would have
    // nothing to clear up.
    QVERIFY(mess1 && mess1->port && mess1->port->isOpen());

    // "abbrechen" in the second instrument's set-up ends both.
    QVERIFY(mess2->cancelButton && mess2->cancelButton->isVisible());
    QTest::mouseClick(mess2->cancelButton, Qt::LeftButton);
    // Waits up to three seconds, since the controllers need not be destroyed within the click
    // itself.
    QTRY_VERIFY_WITH_TIMEOUT(!mess1 && !mess2, 3000);
    QCOMPARE(controllers(mw), 0);
    QVERIFY(!mw.measurementController->twoChannelActive);
    QVERIFY(mw.ui.pB_messen->isVisible());

    // The next run has exactly one controller, one parameter window and
    // only its own instrument's values.
    first.stop();
    // Uses the second instrument's device again, the one the cancelled set-up had been using.
    const QString again = prepareRun(mw, QStringLiteral("vcme42"), second.device(), QStringLiteral("pH"));
    QVERIFY2(again.isEmpty(), qPrintable(again));
    QCOMPARE(controllers(mw), 1);
    QTest::mouseClick(mw.ui.pB_messparam, Qt::LeftButton);
    QCOMPARE(visibleWindows(QStringLiteral("Messparameter")).size(), 1);
    // Closed again, so that it is not in the way when the run is started.
    WindowDriver::topLevel(QStringLiteral("Messparameter"))->close();
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(mw.store.y.size() >= 3, 10000);
    // Compared with a list of the same length holding 7.25 throughout. A single 350 among the
    // values would come from the cancelled first channel.
    QCOMPARE(mw.store.y, QVector<double>(mw.store.y.size(), 7.25));

    BoxRecorder boxes({QStringLiteral("OK")});
    // Calls the slot by name, so the button need not be visible or within reach of the mouse. The
    // result is false if there is no such slot.
    QVERIFY(QMetaObject::invokeMethod(mw.measurementController->mess->endButton, "click"));
    // Taken directly after the end of the run. If the count has grown after the wait, something is
    // still logging.
    const int n = mw.store.x.size();
    QTest::qWait(2200);
    // Nothing logs after the end.
    QCOMPARE(mw.store.x.size(), n);
    second.stop();
}

// Fills the disk while both channels are logging and then ends the run with Escape. Saving must
// fail with a clear message, and the values must stay in memory and in the journal.
void TestMeasurementEnding::fullDiskKeepsTwoChannelValues()
{
    const SmallDisk disk(workDir->path());
    REQUIRE_SMALL_DISK(disk);
    const QString small = disk.path();
    RunDriver::ConstantInstrument first(QStringLiteral("vcme42"), QStringLiteral("7.25"));
    RunDriver::ConstantInstrument second(QStringLiteral("vcm3850d"), QStringLiteral("350"));
    QVERIFY2(first.isServing() && second.isServing(), "the emulator serves no device");
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    mw.measurementController->messen();
    const QString failure = RunDriver::setUpTwoChannels(mw, {QStringLiteral("vcme42"), first.device(), QStringLiteral("pH")},
                                                        {QStringLiteral("vcm3850d"), second.device(), QStringLiteral("mV")});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(mw.store.y.size() >= 4, 12000);
    const QString journal = mw.measurementController->run.journal.path();
    // The journal has to lie on the small disk, or filling that disk would not concern it.
    QVERIFY(journal.startsWith(small));

    // The disk fills up in the middle of the run.
    disk.fill();
    const int before = mw.store.y.size();
    // Two more values after the disk is full show that the run goes on without it.
    QTRY_VERIFY_WITH_TIMEOUT(mw.store.y.size() >= before + 2, 6000);

    BoxRecorder boxes({QStringLiteral("OK")});
    QTest::keyClick(&mw, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 5000);
    // Leaves time for a second box, so that the count of one below means something.
    QTest::qWait(300);
    QVERIFY(!mw.measurementController->measurementRunning);
    // The user is told which file failed and why; nothing says "gespeichert".
    QCOMPARE(boxes.texts.size(), 1);
    const QString told = boxes.texts.first();
    QVERIFY2(told.startsWith(QStringLiteral("Messwerte nicht gespeichert|")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("zweiKanal-1.mwx")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("kein Platz mehr auf dem Datenträger")), qPrintable(told));
    QVERIFY(!mw.statusBar()->currentMessage().contains(QStringLiteral("wurden gespeichert")));
    // Every value stays: two curves in the program, and the journal on disk.
    const int logged = mw.store.x.size();
    QVERIFY(logged >= before + 2);
    QCOMPARE(mw.store.curveCount, 2);
    QCOMPARE(mw.store.yUnits, (QStringList{QStringLiteral("pH"), QStringLiteral("mV")}));
    // Both channels lie one after the other in the same lists, and curveEnds holds the index at
    // which the first one stops. With 7 values and an end at 4, indices 0 to 3 are pH and 4 to 6
    // are mV. value(0) gives 0 for an empty list, which fails the next check instead of crashing.
    const int firstCurve = mw.store.curveEnds.value(0);
    QVERIFY(firstCurve >= 2 && logged - firstCurve >= 2);
    QCOMPARE(mw.store.y.mid(0, firstCurve), QVector<double>(firstCurve, 7.25));
    QCOMPARE(mw.store.y.mid(firstCurve), QVector<double>(logged - firstCurve, 350));
    QVERIFY(QFile::exists(journal));
    // The journal must be readable too, not merely present: at least the four values awaited
    // before the disk was filled are expected.
    QVERIFY(readJournal(journal).valueCount() >= 4);
    first.stop();
    second.stop();
}

// Here the disk is already full when the run starts, so the journal fails from the beginning. The
// run must go on, and the user must hear of it once, not with each value.
void TestMeasurementEnding::journalOnAFullDiskIsReportedOnce()
{
    const SmallDisk disk(workDir->path());
    REQUIRE_SMALL_DISK(disk);
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("6.5"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    const QString failure = prepareRun(mw, QStringLiteral("vcme42"), emulator.device(), QStringLiteral("pH"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Filled after the set-up, which may still need to write, and before the start.
    disk.fill();

    BoxRecorder boxes({QStringLiteral("OK")});
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(mw.store.y.size() >= 3, 10000);
    QTest::qWait(200);
    // Said once, with the system's reason; the run goes on.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().startsWith(QStringLiteral("Sicherungsdatei|")), qPrintable(boxes.texts.first()));
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("kein Platz mehr auf dem Datenträger")), qPrintable(boxes.texts.first()));
    QVERIFY(mw.measurementController->measurementRunning);
    QCOMPARE(mw.store.y, QVector<double>(mw.store.y.size(), 6.5));
    emulator.stop();
}

// The same course for one and for two channels, as they are set up in different ways and both must
// leave nothing behind.
void TestMeasurementEnding::endingBeforeTheFirstValue_data()
{
    QTest::addColumn<bool>("twoChannels");
    QTest::newRow("one channel") << false;
    QTest::newRow("two channels") << true;
}

// Ends a run with no value in it. Program and folders must look as they did before the start, and
// a new measurement must be possible.
void TestMeasurementEnding::endingBeforeTheFirstValue()
{
    QFETCH(bool, twoChannels);
    RunDriver::ConstantInstrument first(QStringLiteral("vcme42"), QStringLiteral("7.25"));
    RunDriver::ConstantInstrument second(QStringLiteral("vcm3850d"), QStringLiteral("350"));
    QVERIFY2(first.isServing() && second.isServing(), "the emulator serves no device");
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    mw.measurementController->messen();
    const QString failure = twoChannels
        ? RunDriver::setUpTwoChannels(mw, {QStringLiteral("vcme42"), first.device(), QStringLiteral("pH")},
                                      {QStringLiteral("vcm3850d"), second.device(), QStringLiteral("mV")})
        : RunDriver::setUpInstrument(mw, QStringLiteral("vcme42"), first.device(), QStringLiteral("pH"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Taken after the set-up and before the start, so that files made by the set-up do not count
    // as traces of the run.
    const QStringList folderBefore = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    // Escape at once: no reading has been logged yet.
    auto boxes = std::make_unique<BoxRecorder>(QStringList{QStringLiteral("OK")});
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QVERIFY(mw.measurementController->measurementRunning);
    // No waiting stands between the start and Escape; this confirms that no reading has slipped
    // in.
    QVERIFY(mw.store.y.isEmpty());
    QTest::keyClick(&mw, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!boxes->texts.isEmpty(), 5000);
    QTest::qWait(300);
    QVERIFY(!mw.measurementController->measurementRunning);
    QCOMPARE(boxes->texts.size(), 1);
    QVERIFY2(boxes->texts.first().contains(QStringLiteral("Es liegen keine Messwerte vor!")),
             qPrintable(boxes->texts.first()));
    // As before the run: no curve, no curve end, no files, no journal.
    QVERIFY(mw.store.x.isEmpty());
    QVERIFY(mw.store.curveEnds.isEmpty());
    QCOMPARE(mw.store.curveCount, 0);
    QVERIFY(!WindowDriver::topLevel(QStringLiteral("Speicherung der Messreihe")));
    // Same names as before, so the run has neither left a file nor removed one. The journal is
    // looked for separately in the working directory.
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), folderBefore);
    QVERIFY(QDir(workDir->path()).entryList({RunJournal::nameFilter()}).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(controllers(mw), 0, 3000);

    // The next measurement may begin at once.
    boxes.reset();
    // The recorder has to be gone by now, as it would close this box before the helper could
    // answer it. "abbrechen" keeps a further set-up from starting; the title is kept to tell which
    // box came up.
    QString refusal;
    DialogHelper::answerNextModal(QStringLiteral("abbrechen"), [&](QWidget *d) { refusal = d->windowTitle(); });
    mw.measurementController->messen();
    QCOMPARE(refusal, QStringLiteral("Messung mit AD-Wandler"));
    first.stop();
    second.stop();
}

// Closes the window twice during one run: the first time the user stays, the second time the run
// and the program end. It needs a real event loop, because what is tested is whether that loop
// ends.
void TestMeasurementEnding::closingTheMainWindowDuringARun()
{
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("4.5"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    auto *mw = new MyWidget(1280, 800);
    // The window deletes itself when closed, so it must be on the heap, and the test may not use
    // mw after the second round.
    mw->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<MyWidget> guard(mw);
    mw->show();
    QVERIFY(QTest::qWaitForWindowExposed(mw));
    const QString failure = prepareRun(*mw, QStringLiteral("vcme42"), emulator.device(), QStringLiteral("pH"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTest::mouseClick(mw->ui.pB_messstart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(mw->store.y.size() >= 2, 8000);
    QTest::mouseClick(mw->ui.pB_grossanzeige, Qt::LeftButton);
    // The large display is a window of its own, which could stay on the screen after the main
    // window has gone. It is watched through a QPointer as it may be deleted.
    QPointer<QWidget> display(mw->measurementController->mess->largeDisplay->window.data());
    QVERIFY(display && display->isVisible());
    // Copied now, since the controller that knows the path is gone at the end.
    const QString journal = mw->measurementController->run.journal.path();

    // "weiter messen" keeps the run; "Messung beenden" ends it and the program.
    for (const QString &answer : {QStringLiteral("weiter messen"), QStringLiteral("Messung beenden")}) {
        // Exit codes that tell who ended the loop: 1 for the test after the program kept running,
        // 2 for the emergency stop, and 0 for the program itself.
        enum { StillRunning = 1, GaveUp = 2 };
        QTimer stillRunning;
        stillRunning.setSingleShot(true);
        connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(StillRunning); });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(GaveUp); });
        // Upper limit for a round, in case no box appears or the loop never ends.
        giveUp.start(15000);
        QStringList asked;
        BoxRecorder boxes({answer, QStringLiteral("OK")});
        QTimer watch;
        watch.setInterval(50);
        connect(&watch, &QTimer::timeout, [&] {
            // Begins the four seconds once the first box has been recorded. Without the isActive()
            // check each tick of 50 ms would start them afresh, and they would never run out.
            if (!boxes.texts.isEmpty() && !stillRunning.isActive())
                stillRunning.start(4000);
        });
        watch.start();
        // Put off until exec() is running: a request to quit made before the loop starts would be
        // lost.
        QTimer::singleShot(0, mw, [mw] { mw->close(); });
        const int result = QApplication::exec();
        QVERIFY(!boxes.texts.isEmpty());
        QVERIFY2(boxes.texts.first().startsWith(QStringLiteral("Messung läuft|")), qPrintable(boxes.texts.first()));
        if (answer == QLatin1String("weiter messen")) {
            // Still running four seconds after the question means that "weiter messen" was
            // respected.
            QCOMPARE(result, int(StillRunning));
            QVERIFY(guard && guard->isVisible());
            QVERIFY(mw->measurementController->measurementRunning);
            continue;
        }
        // main() has switched off quitting on the last closed window, so a result of 0 must come
        // from the program ending the loop itself.
        QCOMPARE(result, 0);
        // The second box tells of the end of the run. value(1) gives an empty text if there was
        // none, so the check fails without reading past the list.
        QVERIFY(boxes.texts.value(1).startsWith(QStringLiteral("Ende der Messung|")));
    }
    // Every window of the program is gone; the values wait in the journal.
    QTRY_VERIFY_WITH_TIMEOUT(!display || !display->isVisible(), 2000);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
    QVERIFY(QFile::exists(journal));
    QVERIFY(readJournal(journal).valueCount() >= 2);
    emulator.stop();
}

// Makes two complete two-channel runs in one window, because the fields of channel 2 must appear
// again after the first run has put them away.
void TestMeasurementEnding::secondTwoChannelRunShowsChannel2()
{
    RunDriver::ConstantInstrument first(QStringLiteral("vcme42"), QStringLiteral("7.25"));
    RunDriver::ConstantInstrument second(QStringLiteral("vcm3850d"), QStringLiteral("350"));
    QVERIFY2(first.isServing() && second.isServing(), "the emulator serves no device");
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            // The curves of the first run go before the second.
            mw.plotController->clearStore();
            // An end left over from the first run would refer to values that are no longer there.
            mw.store.curveEnds.clear();
        }
        DialogHelper::answerNextModal(QStringLiteral("weiter"));
        mw.measurementController->messen();
        const QString failure = RunDriver::setUpTwoChannels(mw, {QStringLiteral("vcme42"), first.device(), QStringLiteral("pH")},
                                                            {QStringLiteral("vcm3850d"), second.device(), QStringLiteral("mV")});
        // The round is part of the message, as the same lines run twice and a failure could belong
        // to either.
        QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("round %1: ").arg(round) + failure));
        QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
        // During the run the values of channel 2 are read from a list of their own; two of them
        // show that its fields have had something to display.
        QTRY_VERIFY_WITH_TIMEOUT(mw.measurementController->run.channels.x2.size() >= 2, 12000);
        QVERIFY2(mw.measurementController->channel2X && mw.measurementController->channel2X->isVisible(), qPrintable(QStringLiteral("round %1").arg(round)));
        QVERIFY(mw.measurementController->channel2Y && mw.measurementController->channel2Y->isVisible());
        QVERIFY(mw.measurementController->channel2XLabel && mw.measurementController->channel2XLabel->isVisible());
        QCOMPARE(mw.measurementController->channel2Y->text(), QStringLiteral("350"));
        QCOMPARE(RunDriver::endTwoChannelRunWithEscape(&mw),
                 QStringLiteral("<b>Ende der 2-Kanalmessung und Anzeige der Messdaten!</b>"));
        QCOMPARE(mw.store.curveCount, 2);
        // The question about saving is closed if it is there, so that it does not stand in the way
        // of the next round.
        if (QWidget *question = WindowDriver::topLevel(QStringLiteral("Speicherung der Messreihe")))
            question->close();
        // Both rounds must start from the same directory, whatever the first one has done to it.
        QDir::setCurrent(workDir->path());
    }
    first.stop();
    second.stop();
}

// Written out instead of QTEST_MAIN, because the setting below has to come after the application
// is created and before the first test runs.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Closing the last window must not end the tests' own event loop.
    app.setQuitOnLastWindowClosed(false);
    TestMeasurementEnding test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_measurement_ending.moc"
