// A damaged or badly timed byte stream over real pseudo-terminals: a frame
// split around a busy event loop, a stream that starts out of step, a flood
// of zero bytes, and overloads.
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/mymess.h"
#include "plot/core/numberformat.h"
#include "support/instrumentsetup.h"
#include "support/pseudoterminal.h"
#include "support/workingdir.h"
#include "tools/encoder/frameencoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <memory>

#include <ctime>

Q_DECLARE_METATYPE(DecoderKind)

namespace {

// CPU time of the calling thread in milliseconds: what the program itself
// spent, whatever else the machine is doing.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

QStringList shownLines(const QTextEdit *edit)
{
    return edit->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestReadingFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frameSplitAroundABusyEventLoop_data();
    void frameSplitAroundABusyEventLoop();
    void streamStartedOutOfStep_data();
    void streamStartedOutOfStep();
    void floodOfZeroBytes();
    void overloadIsShownNotLogged_data();
    void overloadIsShownNotLogged();
    void silentMeterDrawsNoFlatLine();

private:
    // A main window with the instrument's port open on a new pseudo-terminal.
    bool setUp(const QString &key);

    std::unique_ptr<ShippedWorkingDir> workDir;
    std::unique_ptr<PseudoTerminal> pty;
    std::unique_ptr<MyWidget> mw;
};

void TestReadingFaults::init()
{
    workDir = std::make_unique<ShippedWorkingDir>();
    QVERIFY(workDir->isValid());
}

void TestReadingFaults::cleanup()
{
    mw.reset();
    pty.reset();
    workDir.reset();
}

bool TestReadingFaults::setUp(const QString &key)
{
    pty = std::make_unique<PseudoTerminal>();
    mw = std::make_unique<MyWidget>(1280, 800);
    mw->show();
    return pty->isOpen() && QTest::qWaitForWindowExposed(mw.get())
        && InstrumentSetup::chooseInstrument(*mw, key)
        && InstrumentSetup::openPort(*mw, pty->slavePath());
}

void TestReadingFaults::frameSplitAroundABusyEventLoop_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<DecoderKind>("kind");
    QTest::newRow("VC-820") << "vc820" << DecoderKind::Vc820;
    QTest::newRow("UT70B") << "ut70b" << DecoderKind::Ut70b;
    QTest::newRow("MS8250D") << "ms8250d" << DecoderKind::Ms8250d;
}

// Half a frame is read, then the event loop is busy (a redraw, say) for
// 120 ms while the rest arrives: the frame's bound has passed when the
// program looks again, but the bytes that waited belong to the frame.
void TestReadingFaults::frameSplitAroundABusyEventLoop()
{
    QFETCH(QString, key);
    QFETCH(DecoderKind, kind);
    QVERIFY(setUp(key));
    QSignalSpy readings(mw->measurementController->mess.data(), &MyMess::readingTaken);

    const QByteArray frame = FrameEncoder::frameFor(kind, 1.234);
    const int half = frame.size() / 2;
    QVERIFY(pty->write(frame.left(half)));
    QTest::qWait(30);   // the first half is read and the frame's timer runs
    QVERIFY(pty->write(frame.mid(half)));
    QThread::msleep(120);   // the event loop is busy
    QTRY_COMPARE_WITH_TIMEOUT(readings.count(), 1, 1000);
    QTest::qWait(200);
    QCOMPARE(readings.count(), 1);
    QCOMPARE(readings.at(0).at(0).toDouble(), 1.234);
    QCOMPARE(shownLines(mw->ui.tE_ADWwerte), QStringList{QStringLiteral("1.234")});
}

void TestReadingFaults::streamStartedOutOfStep_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<DecoderKind>("kind");
    QTest::newRow("VC-820") << "vc820" << DecoderKind::Vc820;
    QTest::newRow("UT70B") << "ut70b" << DecoderKind::Ut70b;
    QTest::newRow("ME-42 text frames") << "vcme42" << DecoderKind::TextFrame;
}

// The program opens the port in the middle of a frame: three bytes of its
// end come first, then whole frames every 30 ms. Every reading from the
// first whole frame on is right.
void TestReadingFaults::streamStartedOutOfStep()
{
    QFETCH(QString, key);
    QFETCH(DecoderKind, kind);
    QVERIFY(setUp(key));
    QSignalSpy readings(mw->measurementController->mess.data(), &MyMess::readingTaken);

    const QByteArray frame = FrameEncoder::frameFor(kind, 1.234);
    const int frames = 20;
    QVERIFY(pty->write(frame.right(3)));
    for (int i = 0; i < frames; ++i) {
        QVERIFY(pty->write(frame));
        QTest::qWait(30);
    }
    QTRY_COMPARE_WITH_TIMEOUT(readings.count(), frames, 2000);
    for (const QList<QVariant> &r : readings)
        QCOMPARE(r.at(0).toDouble(), 1.234);
    QStringList expected;
    for (int i = 0; i < frames; ++i)
        expected << QStringLiteral("1.234");
    QCOMPARE(shownLines(mw->ui.tE_ADWwerte), expected);
}

// 40 kB of zero bytes from a request instrument: no reading, no frame that
// grows without end, and no turn of the event loop that takes more than
// 20 ms of the program's time. The next frame is read as usual.
void TestReadingFaults::floodOfZeroBytes()
{
    QVERIFY(setUp(QStringLiteral("vcme42")));
    QSignalSpy readings(mw->measurementController->mess.data(), &MyMess::readingTaken);

    const QByteArray zeros(1024, '\0');
    double longestTurnMs = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 40; ++i) {
        QVERIFY(pty->write(zeros));
        for (int k = 0; k < 3; ++k) {
            const double before = threadCpuMs();
            QCoreApplication::processEvents();
            longestTurnMs = qMax(longestTurnMs, threadCpuMs() - before);
        }
    }
    QTest::qWait(300);
    QVERIFY2(longestTurnMs < 20, qPrintable(QStringLiteral("%1 ms").arg(longestTurnMs)));
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(readings.count(), 0);
    QCOMPARE(mw->ui.tE_ADWwerte->toPlainText(), QString());

    QVERIFY(pty->write("DC  -1.234  mV\r"));
    QTRY_COMPARE_WITH_TIMEOUT(readings.count(), 1, 1000);
    QCOMPARE(mw->measurementController->mess->currentReading, -1.234);
}

void TestReadingFaults::overloadIsShownNotLogged_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<DecoderKind>("kind");
    QTest::newRow("VC-820") << "vc820" << DecoderKind::Vc820;
    QTest::newRow("UT70B") << "ut70b" << DecoderKind::Ut70b;
    QTest::newRow("MS8250D") << "ms8250d" << DecoderKind::Ms8250d;
    QTest::newRow("ME-42") << "vcme42" << DecoderKind::TextFrame;
}

// During a run: a reading, then the meter shows an overload. The display
// shows "OL" as the meter does; the ticks log nothing (neither X nor Y)
// until a number comes again.
void TestReadingFaults::overloadIsShownNotLogged()
{
    QFETCH(QString, key);
    QFETCH(DecoderKind, kind);
    QVERIFY(setUp(key));
    MyMess *mess = mw->measurementController->mess;
    mess->beginRun();
    QSignalSpy readings(mess, &MyMess::readingTaken);
    QSignalSpy overloads(mess, &MyMess::overloadTaken);

    QVERIFY(pty->write(FrameEncoder::frameFor(kind, 2.5)));
    QTRY_COMPARE_WITH_TIMEOUT(readings.count(), 1, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!mw->store.x.isEmpty(), 2500);   // a tick logged it

    QVERIFY(pty->write(FrameEncoder::overloadFrame(kind)));
    QTRY_COMPARE_WITH_TIMEOUT(overloads.count(), 1, 2000);
    QCOMPARE(readings.count(), 1);
    QCOMPARE(shownLines(mw->ui.tE_ADWwerte).last(), QStringLiteral("OL"));
    QCOMPARE(mess->currentReading, 2.5);   // the last number, not 0
    QVERIFY(!mess->readingAvailable);
    const int logged = mw->store.x.size();
    QTest::qWait(2200);   // two ticks
    QCOMPARE(mw->store.x.size(), logged);

    QVERIFY(pty->write(FrameEncoder::frameFor(kind, 3.5)));
    QTRY_COMPARE_WITH_TIMEOUT(readings.count(), 2, 2000);
    QVERIFY(mess->readingAvailable);
    QTRY_VERIFY_WITH_TIMEOUT(mw->store.x.size() > logged, 2500);
}

// During a run the meter falls silent (its optical link is covered): after
// five seconds without a number the ticks stop logging the old value and
// the status bar says so; the next number resumes the logging.
void TestReadingFaults::silentMeterDrawsNoFlatLine()
{
    QVERIFY(setUp(QStringLiteral("vc820")));
    MyMess *mess = mw->measurementController->mess;
    mess->beginRun();
    QSignalSpy readings(mess, &MyMess::readingTaken);
    QVERIFY(pty->write(FrameEncoder::vc820(1.5)));
    QTRY_COMPARE_WITH_TIMEOUT(readings.count(), 1, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!mw->store.x.isEmpty(), 2500);

    QTRY_VERIFY_WITH_TIMEOUT(mess->silenceShown, 8000);
    QVERIFY(mw->statusBar()->currentMessage().contains(pty->slavePath()));
    const int logged = mw->store.x.size();
    QVERIFY2(logged <= 6, qPrintable(QString::number(logged)));   // five seconds at most
    QTest::qWait(2200);
    QCOMPARE(mw->store.x.size(), logged);

    QVERIFY(pty->write(FrameEncoder::vc820(2.5)));
    QTRY_VERIFY_WITH_TIMEOUT(mw->store.x.size() > logged, 2500);
    QVERIFY(!mess->silenceShown);
    QCOMPARE(mw->statusBar()->currentMessage(), QStringLiteral("Aufnahme von Messwerten"));
}

QTEST_MAIN(TestReadingFaults)
#include "test_reading_faults.moc"
