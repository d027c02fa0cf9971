// The X value of a measurement tick: seconds after the first interval, or
// millilitres of a constant-flow burette.
#include "measurement/core/tickx.h"

#include <QTest>

// Checks the free function tickX against a table of stopwatch times, each row being one
// independent call. The interval is subtracted first, the result is held at 0 or above, and a
// burette time then scales it to millilitres.
class TestTickX : public QObject
{
    Q_OBJECT

private slots:
    void tickX_data();
    void tickX();
};

void TestTickX::tickX_data()
{
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("burette");
    QTest::addColumn<double>("time100ml");
    QTest::addColumn<double>("expected");
    QTest::newRow("first tick logs 0") << 2.0 << 2 << false << 100.0 << 0.0;
    // 0.5 - 2 would be -1.5; X stays at 0.
    QTest::newRow("before the first interval") << 0.5 << 2 << false << 100.0 << 0.0;
    QTest::newRow("seconds") << 12.5 << 2 << false << 100.0 << 10.5;
    // (42 - 2) * 100 / 200 = 20 ml.
    QTest::newRow("burette: 100 ml in 200 s") << 42.0 << 2 << true << 200.0 << 20.0;
    // A time of 0 cannot be a divisor, so the value stays in seconds: 42 - 2 = 40.
    QTest::newRow("burette without a 100 ml time") << 42.0 << 2 << true << 0.0 << 40.0;
}

void TestTickX::tickX()
{
    QFETCH(double, elapsed);
    QFETCH(int, interval);
    QFETCH(bool, burette);
    QFETCH(double, time100ml);
    QFETCH(double, expected);
    // The leading :: is needed because the test slot of the same name hides the free function.
    QCOMPARE(::tickX(elapsed, interval, burette, time100ml), expected);
}

QTEST_GUILESS_MAIN(TestTickX)
#include "test_tickx.moc"
