// Readings through real pseudo-terminals: bytes written to the master side
// reach the program's serial port on the slave side through readyRead, are
// decoded and shown as the current reading and in tE_ADWwerte. Request
// instruments receive their send character; continuous ones get nothing.
#include "../core/framefixture.h"
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/instrumentchoicedialog.h"
#include "measurement/gui/mymess.h"
#include "plot/core/numberformat.h"
#include "support/dialoghelper.h"
#include "support/instrumentsetup.h"
#include "support/pseudoterminal.h"
#include "support/workingdir.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

FrameCase fixtureCase(const QString &name)
{
    const auto cases = readFrameCases(QStringLiteral(TEST_DATA_DIR "/measurement/decoder_frames.txt"));
    for (const FrameCase &c : cases)
        if (c.name == name)
            return c;
    return FrameCase();
}

QString lastLine(const QTextEdit *edit)
{
    const QStringList lines = edit->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

} // namespace

class TestSerialPty : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readingsArrive_data();
    void readingsArrive();
    void cutShortFrameIsClosedByItsBound();
    void requestsRepeatWithTheFieldText();
    void emulatorDrivesTheProgram_data();
    void emulatorDrivesTheProgram();
    void emulatorStopsWhileItsReaderStalls();
    void emulatorMisbehaves_data();
    void emulatorMisbehaves();

private:
    // Chooses the instrument in the choice dialog, lists the ports, types
    // the device path and opens the port, as a user would.
    void chooseAndOpen(MyWidget &mw, const QString &key, const QString &device);

    std::unique_ptr<ShippedWorkingDir> workDir;
};

void TestSerialPty::init()
{
    workDir = std::make_unique<ShippedWorkingDir>();
    QVERIFY(workDir->isValid());
}

void TestSerialPty::cleanup()
{
    workDir.reset();
}

void TestSerialPty::chooseAndOpen(MyWidget &mw, const QString &key, const QString &device)
{
    QVERIFY(InstrumentSetup::chooseInstrument(mw, key));
    QVERIFY2(InstrumentSetup::openPort(mw, device), qPrintable(device));
    QVERIFY(mw.ui.cB_portBox->isEditable());
    QVERIFY(mw.ui.pB_messstart->isVisible());
}

void TestSerialPty::readingsArrive_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("frameCase");
    QTest::addColumn<QByteArray>("request");   // empty: continuous, nothing is written
    QTest::newRow("ADW-16 line") << "adw16" << "adw16 line 12.5" << QByteArray("D");
    QTest::newRow("text frame (ME-42)") << "vcme42" << "text DC -1.234 mV" << QByteArray("D");
    QTest::newRow("VC-820") << "vc820" << "vc820 -0.780 (no prefix)" << QByteArray();
    QTest::newRow("UT70B") << "ut70b" << "ut70b mV range 0.1234" << QByteArray();
    QTest::newRow("MS8250D") << "ms8250d" << "ms8250d 0.123" << QByteArray();
}

void TestSerialPty::readingsArrive()
{
    QFETCH(QString, key);
    QFETCH(QString, frameCase);
    QFETCH(QByteArray, request);
    const FrameCase c = fixtureCase(frameCase);
    QVERIFY(!c.frame.isEmpty());

    PseudoTerminal pty;
    QVERIFY(pty.isOpen());
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    chooseAndOpen(mw, key, pty.slavePath());
    if (QTest::currentTestFailed())
        return;

    // The port is a pseudo-terminal: it refused DTR and RTS, yet it is open.
    QCOMPARE(pty.read(request.isEmpty() ? 150 : 2000), request);

    QSignalSpy spy(mw.measurementController->mess.data(), &MyMess::readingTaken);
    // The frame arrives in two pieces, so it is collected over two readyRead calls.
    const int half = c.frame.size() / 2;
    QVERIFY(pty.write(c.frame.left(half)));
    QTest::qWait(20);
    QCOMPARE(spy.count(), 0);
    QVERIFY(pty.write(c.frame.mid(half)));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 2000);

    QVERIFY(qAbs(mw.measurementController->mess->currentReading - c.expected) < 1e-9);
    QCOMPARE(lastLine(mw.ui.tE_ADWwerte), formatGeneral(c.expected));
    QCOMPARE(mw.ui.tE_ADWwerte->textCursor().position(),
             mw.ui.tE_ADWwerte->toPlainText().size());   // the newest line is in view
}

// A meter that stops after five bytes of a frame: the frame's bound (80 ms)
// drops it, for its missing digits would make a wrong reading (the five
// bytes alone read -0.7 for -0.78); the next whole frame is read in full.
void TestSerialPty::cutShortFrameIsClosedByItsBound()
{
    PseudoTerminal pty;
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    chooseAndOpen(mw, QStringLiteral("vc820"), pty.slavePath());
    if (QTest::currentTestFailed())
        return;
    QSignalSpy spy(mw.measurementController->mess.data(), &MyMess::readingTaken);

    const FrameCase full = fixtureCase(QStringLiteral("vc820 -0.780 (no prefix)"));
    QVERIFY(pty.write(full.frame.left(5)));   // the meter stops after five bytes
    QTest::qWait(200);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(mw.ui.tE_ADWwerte->toPlainText(), QString());

    QVERIFY(pty.write(full.frame));            // the next frame is read in full
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 1000);
    QVERIFY(qAbs(mw.measurementController->mess->currentReading - (-0.78)) < 1e-9);
    QCOMPARE(mw.ui.tE_ADWwerte->toPlainText(), QStringLiteral("-0.78\n"));
}

void TestSerialPty::requestsRepeatWithTheFieldText()
{
    PseudoTerminal pty;
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    chooseAndOpen(mw, QStringLiteral("vcme42"), pty.slavePath());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(pty.read(2000), QByteArray("D"));
    // Before the start a request goes out every interval (1 s) with what
    // the send character field holds at that moment.
    mw.ui.lE_sendEdit_usb->setText(QStringLiteral("M"));
    QElapsedTimer t;
    t.start();
    QCOMPARE(pty.read(3000), QByteArray("M"));
    QVERIFY2(t.elapsed() > 500, qPrintable(QString::number(t.elapsed())));
}

void TestSerialPty::emulatorDrivesTheProgram_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::newRow("request instrument M3850D") << "vcm3850d" << 2.5;
    QTest::newRow("continuous instrument MS8250D") << "ms8250d" << 0.5;
}

void TestSerialPty::emulatorDrivesTheProgram()
{
    QFETCH(QString, key);
    QFETCH(double, value);
    const QString emulator = QStringLiteral(EMULATOR_PATH);
    QVERIFY2(QFile::exists(emulator), EMULATOR_PATH);

    QProcess process;
    process.start(emulator, {"--instrument", key, "--curve", "constant", "--value",
                             QString::number(value), "--period", "100"});
    QVERIFY(process.waitForStarted());
    QVERIFY(process.waitForReadyRead(5000));
    const QString device = QString::fromLocal8Bit(process.readLine()).trimmed();
    QVERIFY2(device.startsWith(QLatin1String("/dev/")), qPrintable(device));

    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    chooseAndOpen(mw, key, device);
    if (!QTest::currentTestFailed()) {
        QSignalSpy spy(mw.measurementController->mess.data(), &MyMess::readingTaken);
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 2, 5000);
        QVERIFY(qAbs(mw.measurementController->mess->currentReading - value) < 1e-9);
        QCOMPARE(lastLine(mw.ui.tE_ADWwerte), formatGeneral(value));
    }
    process.terminate();
    QVERIFY(process.waitForFinished(3000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

// A reader that holds the device open but no longer reads fills the
// pseudo-terminal until the emulator's writes block; Ctrl+C (SIGINT) or
// SIGTERM must still end it at once.
void TestSerialPty::emulatorStopsWhileItsReaderStalls()
{
    const QString emulator = QStringLiteral(EMULATOR_PATH);
    QVERIFY2(QFile::exists(emulator), EMULATOR_PATH);

    QProcess process;
    process.start(emulator, {"--instrument", "vcme42", "--curve", "constant"});
    QVERIFY(process.waitForStarted());
    QVERIFY(process.waitForReadyRead(5000));
    const QString device = QString::fromLocal8Bit(process.readLine()).trimmed();
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY2(fd >= 0, qPrintable(device));
    // Many requests, never a read: the answers fill the terminal's buffer
    // until the emulator's write blocks and it takes no more requests.
    const QByteArray requests(1024, 'D');
    qint64 written = 0;
    for (int i = 0; i < 200; ++i) {
        const ssize_t n = ::write(fd, requests.constData(), size_t(requests.size()));
        if (n > 0)
            written += n;
        QTest::qWait(5);
    }
    QVERIFY(written >= 10000);   // at 15 bytes per answer far more than the buffer holds

    QElapsedTimer t;
    t.start();
    process.terminate();
    const bool finished = process.waitForFinished(3000);
    ::close(fd);
    if (!finished) {
        process.kill();
        process.waitForFinished(3000);
    }
    QVERIFY2(finished, "the emulator hung in a blocked write");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY(t.elapsed() < 1000);
}

// The emulator's faults on request, as an imperfect cable or meter makes
// them: stray bytes and damaged frames give no reading and never a wrong
// one; overloads show "OL"; a device pulled in the middle of a frame stops
// the controller.
void TestSerialPty::emulatorMisbehaves_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("overloads");
    QTest::addColumn<bool>("unplugged");
    QTest::newRow("VC-820 glitches") << "vc820" << QStringList{"--glitch"} << false << false;
    QTest::newRow("UT70B glitches") << "ut70b" << QStringList{"--glitch"} << false << false;
    QTest::newRow("VC-820 every second frame an overload")
        << "vc820" << QStringList{"--overload", "2"} << true << false;
    QTest::newRow("MS8250D every second frame an overload")
        << "ms8250d" << QStringList{"--overload", "2"} << true << false;
    QTest::newRow("UT70B pulled after 4 frames, in the middle of the 5th")
        << "ut70b" << QStringList{"--stop-mid-frame", "4"} << false << true;
}

void TestSerialPty::emulatorMisbehaves()
{
    QFETCH(QString, key);
    QFETCH(QStringList, options);
    QFETCH(bool, overloads);
    QFETCH(bool, unplugged);
    const QString emulator = QStringLiteral(EMULATOR_PATH);
    QVERIFY2(QFile::exists(emulator), EMULATOR_PATH);

    QProcess process;
    process.start(emulator, QStringList{"--instrument", key, "--curve", "constant", "--value", "0.75",
                                        "--period", "40"} + options);
    QVERIFY(process.waitForStarted());
    QVERIFY(process.waitForReadyRead(5000));
    const QString device = QString::fromLocal8Bit(process.readLine()).trimmed();

    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    chooseAndOpen(mw, key, device);
    if (!QTest::currentTestFailed()) {
        QSignalSpy readings(mw.measurementController->mess.data(), &MyMess::readingTaken);
        QSignalSpy failures(mw.measurementController->mess.data(), &MyMess::portFailed);
        if (unplugged) {
            DialogHelper::answerNextModal(QStringLiteral("OK"));
            QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, 5000);
            QCOMPARE(mw.measurementController->mess->state, ControllerState::Failed);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(readings.count() >= 12, 5000);
        }
        for (const QList<QVariant> &r : qAsConst(readings))
            QCOMPARE(r.at(0).toDouble(), 0.75);
        // Every line of the running display is the value or an overload.
        const QStringList lines =
            mw.ui.tE_ADWwerte->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const int values = lines.count(QStringLiteral("0.75"));
        QCOMPARE(values + lines.count(QStringLiteral("OL")), lines.size());
        QCOMPARE(lines.contains(QStringLiteral("OL")), overloads);
        if (unplugged)   // four whole frames; the half of the fifth is no reading
            QCOMPARE(values, 4);
    }
    if (process.state() != QProcess::NotRunning) {   // a pulled device has ended it already
        process.terminate();
        QVERIFY(process.waitForFinished(3000));
    }
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

QTEST_MAIN(TestSerialPty)
#include "test_serial_pty.moc"
