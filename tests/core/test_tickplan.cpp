// The decision of one controller tick: request, repeated request and the
// value pair, for every controller state; X and Y are logged together or
// not at all.
#include "measurement/core/tickplan.h"

#include <QTest>

// Feeds planTick and keyPressReadingFresh with hand-built inputs and checks the decision each
// returns. Every test is a pair: Qt Test runs the _data slot first to build a table, then the slot
// of the same name once per row, and QFETCH picks the columns by name and type. No row depends on
// another, because each run fills its own TickInput. The metatype declaration lets ControllerState
// travel through that table, which stores its cells as variants.
Q_DECLARE_METATYPE(ControllerState)

class TestTickPlan : public QObject
{
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
    void xFollowsTheStopwatch_data();
    void xFollowsTheStopwatch();
    void silentInstrumentLogsNothing_data();
    void silentInstrumentLogsNothing();
    void keyPressTakesOnlyAFreshReading_data();
    void keyPressTakesOnlyAFreshReading();
};

// The first four columns are input, the last four the expected plan. Column names are the strings
// that plan() fetches, so both sides must be renamed together, and the << values must follow the
// column order and types.
void TestTickPlan::plan_data()
{
    QTest::addColumn<ControllerState>("state");
    QTest::addColumn<bool>("continuous");
    QTest::addColumn<bool>("reading");
    QTest::addColumn<bool>("keyPress");
    QTest::addColumn<bool>("sendRequest");
    QTest::addColumn<bool>("repeatRequest");
    QTest::addColumn<bool>("takeX");
    QTest::addColumn<bool>("logPair");

    using S = ControllerState;
    QTest::newRow("created: nothing, no port") << S::Created << false << true << false
                                               << false << false << false << false;
    QTest::newRow("port open, request instrument: request and repeat")
        << S::PortOpen << false << true << false << true << true << false << false;
    QTest::newRow("port open, continuous: silence")
        << S::PortOpen << true << true << false << false << false << false << false;
    // Request and logging are independent: a request instrument logs the reading it already has
    // and asks for the next one in the same tick.
    QTest::newRow("running with a reading: request and pair")
        << S::Running << false << true << false << true << false << true << true;
    QTest::newRow("running, continuous, with a reading: pair only")
        << S::Running << true << true << false << false << false << true << true;
    // Without a reading the X value is withheld too, so no X can stand without its Y. The request
    // still goes out, since otherwise a request instrument would never deliver a first reading.
    QTest::newRow("running, no reading since the start: no X, no Y")
        << S::Running << false << false << false << true << false << false << false;
    // In key-press mode the tick still works out X, although a reading is there and nothing is
    // logged.
    QTest::newRow("running, key-press mode: X known, no pair")
        << S::Running << true << true << true << false << false << true << false;
    // The reading is available in this row and in the next two, so it is the state alone that
    // suppresses everything.
    QTest::newRow("failed: port lost, nothing at all")
        << S::Failed << false << true << false << false << false << false << false;
    QTest::newRow("failed, continuous: nothing at all")
        << S::Failed << true << true << false << false << false << false << false;
    QTest::newRow("ended: nothing at all")
        << S::Ended << false << true << false << false << false << false << false;
}

void TestTickPlan::plan()
{
    QFETCH(ControllerState, state);
    QFETCH(bool, continuous);
    QFETCH(bool, reading);
    QFETCH(bool, keyPress);
    // Fields not set here keep the defaults of TickInput. The reading age is one of them, and the
    // rows that expect a pair need that default to count as fresh.
    TickInput in;
    in.state = state;
    in.continuous = continuous;
    in.readingAvailable = reading;
    in.keyPressMode = keyPress;
    in.elapsedSeconds = 5;
    in.intervalSeconds = 1;
    const TickPlan plan = planTick(in);
    // QTEST compares with the named column of the current row, so the expected values need no
    // QFETCH.
    QTEST(plan.sendRequest, "sendRequest");
    QTEST(plan.repeatRequest, "repeatRequest");
    QTEST(plan.takeX, "takeX");
    QTEST(plan.logPair, "logPair");
    // X is checked only when it was taken. With 5 s elapsed and an interval of 1 s it is 5 - 1 =
    // 4.
    if (plan.takeX)
        QCOMPARE(plan.x, 4.0);
}

void TestTickPlan::xFollowsTheStopwatch_data()
{
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("burette");
    QTest::addColumn<double>("time100ml");
    QTest::addColumn<double>("x");
    QTest::newRow("first tick of interval 2") << 2.0 << 2 << false << 0.0 << 0.0;
    // X comes from the measured time and not from a tick count: 6.003 - 2 gives 4.003, where
    // counting ticks would give 4.
    QTest::newRow("timer jitter shows") << 6.003 << 2 << false << 0.0 << 4.003;
    // The first interval is taken off before the conversion: (52 - 2) * 100 / 200 = 25 ml.
    QTest::newRow("burette 200 s per 100 ml") << 52.0 << 2 << true << 200.0 << 25.0;
}

void TestTickPlan::xFollowsTheStopwatch()
{
    QFETCH(double, elapsed);
    QFETCH(int, interval);
    QFETCH(bool, burette);
    QFETCH(double, time100ml);
    QFETCH(double, x);
    TickInput in;
    in.state = ControllerState::Running;
    in.readingAvailable = true;
    in.elapsedSeconds = elapsed;
    in.intervalSeconds = interval;
    in.constantFlowBurette = burette;
    in.seconds100ml = time100ml;
    const TickPlan plan = planTick(in);
    QVERIFY(plan.logPair);
    // 6.003 - 2 is not exactly 4.003 in binary, hence a tolerance. It is an absolute one, which
    // also works for the expected 0.
    QVERIFY(qAbs(plan.x - x) < 1e-9);
}

// The rows fit a limit of three intervals, but at least 5 s. Interval 1 would give 3 s, so the 5 s
// apply and 4.9 passes while 5.1 is stale; interval 10 gives 30 s, so 29 passes and 31 is stale.
void TestTickPlan::silentInstrumentLogsNothing_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<double>("age");
    QTest::addColumn<bool>("keyPress");
    QTest::addColumn<bool>("stale");
    QTest::addColumn<bool>("logPair");
    QTest::newRow("interval 1, last number 4.9 s ago") << 1 << 4.9 << false << false << true;
    QTest::newRow("interval 1, last number 5.1 s ago") << 1 << 5.1 << false << true << false;
    QTest::newRow("interval 10, three intervals") << 10 << 29.0 << false << false << true;
    QTest::newRow("interval 10, more than three intervals") << 10 << 31.0 << false << true << false;
    // Three intervals of 0 s would make every reading stale at once; the lower limit of 5 s still
    // applies here.
    QTest::newRow("interval 0, five seconds") << 0 << 5.5 << false << true << false;
    QTest::newRow("key-press mode, silent") << 1 << 9.0 << true << true << false;
}

void TestTickPlan::silentInstrumentLogsNothing()
{
    QFETCH(int, interval);
    QFETCH(double, age);
    QFETCH(bool, keyPress);
    TickInput in;
    in.state = ControllerState::Running;
    in.readingAvailable = true;
    in.readingAgeSeconds = age;
    in.keyPressMode = keyPress;
    in.intervalSeconds = interval;
    in.elapsedSeconds = 40;
    const TickPlan plan = planTick(in);
    QTEST(plan.readingStale, "stale");
    QTEST(plan.logPair, "logPair");
    // A stale reading stops the pair but not X, in contrast to a reading that never came.
    QVERIFY(plan.takeX);
}

// The limit matches the one for silent instruments: 5 s for interval 1, 15 s for interval 5. An
// age of exactly 5.0 s still counts as fresh.
void TestTickPlan::keyPressTakesOnlyAFreshReading_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<double>("age");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("fresh");
    QTest::newRow("no number since the start") << false << 0.0 << 1 << false;
    // The age of 0.5 s would pass, so the missing availability alone must refuse the reading.
    QTest::newRow("overload since the number") << false << 0.5 << 1 << false;
    QTest::newRow("just arrived") << true << 0.2 << 1 << true;
    QTest::newRow("5 s old, short interval") << true << 5.0 << 1 << true;
    QTest::newRow("silent for 6 s, short interval") << true << 6.0 << 1 << false;
    QTest::newRow("14 s old, 5 s interval") << true << 14.0 << 5 << true;
    QTest::newRow("silent for 16 s, 5 s interval") << true << 16.0 << 5 << false;
}

void TestTickPlan::keyPressTakesOnlyAFreshReading()
{
    QFETCH(bool, available);
    QFETCH(double, age);
    QFETCH(int, interval);
    QFETCH(bool, fresh);
    QCOMPARE(keyPressReadingFresh(available, age, interval), fresh);
}

QTEST_GUILESS_MAIN(TestTickPlan)
#include "test_tickplan.moc"
