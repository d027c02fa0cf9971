// Failures of the serial port over real pseudo-terminals: a device that
// goes away while the program reads it, and a port that cannot be opened.
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/mymess.h"
#include "support/dialoghelper.h"
#include "support/instrumentsetup.h"
#include "support/pseudoterminal.h"
#include "support/workingdir.h"
#include "tools/encoder/frameencoder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include <ctime>

// The data tables keep their columns as QVariant values, so the enum must be known as a meta type
// before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(DecoderKind)

namespace {

// CPU time this process has used, in milliseconds.
double processCpuMs()
{
    // The clock adds up the CPU time of all threads and stands still while the process sleeps. 1 s
    // and 250000000 ns give 1250 ms.
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

} // namespace

// Each test plays the device at the far end of a pseudo-terminal while a real MyWidget opens the
// other end by its path. Every run gets its own working folder, and after a failure the tests go
// on to open a working port in the same window.
class TestPortFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lostDeviceStopsTheController_data();
    void lostDeviceStopsTheController();
    void wrongPortNameKeepsTheChoice_data();
    void wrongPortNameKeepsTheChoice();

private:
    // Held by pointer so that cleanup() can destroy one folder before init() makes the next.
    std::unique_ptr<ShippedWorkingDir> workDir;
};

// Runs before every data row. If the folder is not valid, Qt Test skips the test body for that
// row.
void TestPortFaults::init()
{
    workDir = std::make_unique<ShippedWorkingDir>();
    QVERIFY(workDir->isValid());
}

void TestPortFaults::cleanup()
{
    workDir.reset();
}

// `key` chooses the instrument in the program and `kind` the frame format sent to it, so the two
// must match. Each instrument loses its device once before and once during a run.
void TestPortFaults::lostDeviceStopsTheController_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<DecoderKind>("kind");
    QTest::addColumn<bool>("running");
    QTest::newRow("VC-820 before the start") << "vc820" << DecoderKind::Vc820 << false;
    QTest::newRow("VC-820 during the run") << "vc820" << DecoderKind::Vc820 << true;
    QTest::newRow("ME-42 before the start") << "vcme42" << DecoderKind::TextFrame << false;
    QTest::newRow("ME-42 during the run") << "vcme42" << DecoderKind::TextFrame << true;
}

void TestPortFaults::lostDeviceStopsTheController()
{
    QFETCH(QString, key);
    QFETCH(DecoderKind, kind);
    QFETCH(bool, running);

    // Declared before the window and therefore destroyed after it, so the terminal object outlives
    // the program's side of the connection.
    PseudoTerminal pty;
    QVERIFY(pty.isOpen());
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    QVERIFY(InstrumentSetup::chooseInstrument(mw, key));
    QVERIFY(InstrumentSetup::openPort(mw, pty.slavePath()));
    MyMess *mess = mw.measurementController->mess;
    QCOMPARE(mess->state, ControllerState::PortOpen);
    if (running) {
        mess->beginRun();
        QCOMPARE(mess->state, ControllerState::Running);
    }

    // Both spies are in place before the first frame is sent, so no signal is missed and the
    // counts start at zero.
    QSignalSpy readings(mess, &MyMess::readingTaken);
    QSignalSpy failures(mess, &MyMess::portFailed);
    QVERIFY(pty.write(FrameEncoder::frameFor(kind, 1.5)));
    QTRY_COMPARE_WITH_TIMEOUT(readings.count(), 1, 2000);
    // A reading that has arrived is not yet stored. During a run the test waits for the tick, so
    // that there is a logged value whose survival can be checked.
    if (running)   // the next tick logs the reading
        QTRY_VERIFY_WITH_TIMEOUT(!mw.store.x.isEmpty(), 2500);

    QString notice;
    // Arranged before the device disappears, because the failure can bring up its notice as soon
    // as events are processed.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        notice = DialogHelper::messageText(d);
    });
    QElapsedTimer clock;
    clock.start();
    pty.close();   // the device goes away in the middle of the stream
    QTRY_COMPARE_WITH_TIMEOUT(mess->state, ControllerState::Failed, 1000);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!mess->port->isOpen());
    // One loss must be reported once, even if the port raises several errors. The same count is
    // checked again after the quiet period.
    QCOMPARE(failures.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!notice.isEmpty(), 2000);
    QVERIFY2(notice.contains(pty.slavePath()), qPrintable(notice));
    QVERIFY(mw.statusBar()->currentMessage().contains(pty.slavePath()));

    // From now on the program is quiet: no busy loop, no ticks, no requests.
    const QString shown = mw.ui.tE_ADWwerte->toPlainText();
    const int logged = mw.store.x.size();
    const double cpuBefore = processCpuMs();
    QTest::qWait(1500);
    const double cpuUsed = processCpuMs() - cpuBefore;
    // A loop spinning on the dead port would use close to 1500 ms here. The limit of 150 ms is a
    // tenth of the waiting time.
    QVERIFY2(cpuUsed < 150, qPrintable(QStringLiteral("%1 ms of CPU in 1.5 s").arg(cpuUsed)));
    QCOMPARE(failures.count(), 1);
    QCOMPARE(mess->state, ControllerState::Failed);

    // What was read and logged stays.
    QCOMPARE(mess->currentReading, 1.5);
    QCOMPARE(mw.ui.tE_ADWwerte->toPlainText(), shown);
    QVERIFY(shown.contains(QLatin1String("1.5")));
    QCOMPARE(mw.store.x.size(), logged);
    if (!running) {
        // Before the start the user may plug the device in again and
        // choose a port once more.
        QVERIFY(mw.ui.pB_openttyusb->isVisible());
        QVERIFY(mw.ui.cB_portBox->isVisible());
        QVERIFY(!mw.ui.pB_messstart->isVisible());
        PseudoTerminal again;
        // The new terminal is opened through the same controller, so `mess` and the spies remain
        // valid and the next reading is number two.
        QVERIFY(InstrumentSetup::openPort(mw, again.slavePath()));
        QCOMPARE(mess->state, ControllerState::PortOpen);
        QVERIFY(again.write(FrameEncoder::frameFor(kind, 2.25)));
        QTRY_COMPARE_WITH_TIMEOUT(readings.count(), 2, 2000);
        QCOMPARE(mess->currentReading, 2.25);
    }
}

// `kind` says what the test creates under the name: a file, a folder, or nothing when it is empty.
// "none" means that no port name is handed over at all.
void TestPortFaults::wrongPortNameKeepsTheChoice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QStringLiteral("kein-geraet") << QString()
                             << QStringLiteral("Datei oder Gerät nicht vorhanden");
    QTest::newRow("plain file") << QStringLiteral("messung.txt") << QStringLiteral("file")
                                << QStringLiteral("keine serielle Schnittstelle");
    QTest::newRow("folder") << QStringLiteral("ordner") << QStringLiteral("folder")
                            << QStringLiteral("keine serielle Schnittstelle");
    QTest::newRow("none chosen") << QString() << QStringLiteral("none")
                                 << QStringLiteral("Es ist keine Schnittstelle ausgewählt.");
}

void TestPortFaults::wrongPortNameKeepsTheChoice()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    QVERIFY(InstrumentSetup::chooseInstrument(mw, QStringLiteral("vc820")));

    // The names are placed inside the working folder, so a missing name is really missing and
    // nothing is left behind elsewhere.
    const QString wrong = kind == QLatin1String("none") ? QString() : workDir->path() + QLatin1Char('/') + name;
    if (kind == QLatin1String("file")) {
        // The file object closes at the end of this block, so the file is complete before the
        // program tries to open it as a port.
        QFile f(wrong);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1.5\n");
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(wrong));
    }
    QString notice;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        notice = DialogHelper::messageText(d);
    });
    // The notice has been answered by the time openPort returns, so its text can be checked
    // directly.
    QVERIFY(!InstrumentSetup::openPort(mw, wrong));
    QVERIFY2(notice.contains(wrong), qPrintable(notice));
    // The system's reason, in German.
    QVERIFY2(notice.contains(reason), qPrintable(notice));
    QVERIFY2(!notice.contains(QLatin1String("Systemfehler")), qPrintable(notice));
    // A failed opening leaves the controller in its first state and not in Failed, which is what
    // allows another attempt.
    QCOMPARE(mw.measurementController->mess->state, ControllerState::Created);

    // The choice stays usable: the user types a port that exists.
    QVERIFY(mw.ui.cB_portBox->isVisible());
    QVERIFY(mw.ui.cB_portBox->isEditable());
    QVERIFY(mw.ui.pB_openttyusb->isVisible());
    QVERIFY(!mw.ui.pB_messstart->isVisible());
    // The second attempt uses the same window and instrument, which proves that nothing of the
    // failed one stands in its way.
    PseudoTerminal pty;
    QVERIFY(InstrumentSetup::openPort(mw, pty.slavePath()));
    QCOMPARE(mw.measurementController->mess->state, ControllerState::PortOpen);
    QVERIFY(mw.ui.pB_messstart->isVisible());
    QVERIFY(!mw.ui.pB_openttyusb->isVisible());
}

// Supplies main() with a QApplication, which the window and its dialogs need.
QTEST_MAIN(TestPortFaults)
#include "test_port_faults.moc"
