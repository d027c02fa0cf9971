// The decisions of key-press and burette runs: what a key does, the X of
// the next key-press value, the X unit and the 100 ml time as typed.
#include "measurement/core/runmode.h"
#include "measurement/core/tickx.h"

#include <QTest>

// Checks the decisions as plain functions: a slot ending in _data fills a table, and Qt Test calls
// the slot of the same name once for each row, which passes the columns on and compares the
// answer. The rows share no state, so their order does not matter. The declaration here lets
// RunKeyAction be stored as a QVariant in the column "expected"; without it addColumn and QFETCH
// would not compile for the enum.
Q_DECLARE_METATYPE(RunKeyAction)

class TestRunMode : public QObject
{
    Q_OBJECT

private slots:
    void keyAction_data();
    void keyAction();
    void keyPressAllowed_data();
    void keyPressAllowed();
    void keyPressX_data();
    void keyPressX();
    void buretteX_data();
    void buretteX();
    void xUnit_data();
    void xUnit();
    void hundredMlTime_data();
    void hundredMlTime();
};

void TestRunMode::keyAction_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("keyPress");
    QTest::addColumn<bool>("twoChannelKeyPress");
    QTest::addColumn<bool>("twoChannelActive");
    QTest::addColumn<RunKeyAction>("expected");
    // Held as int because a row value must have exactly the type of its column; a bare Qt::Key
    // would not match the int column "key".
    const int ret = Qt::Key_Return, esc = Qt::Key_Escape, enter = Qt::Key_Enter;
    QTest::newRow("Return in key-press mode") << ret << false << true << true << false << false
                                              << RunKeyAction::LogOneChannel;
    QTest::newRow("Return before the start") << ret << false << false << true << false << false
                                             << RunKeyAction::None;
    // This row and the next two show that the key code Enter and the keypad modifier each suffice,
    // even alone, to keep a press from logging a value.
    QTest::newRow("keypad Enter") << enter << true << true << true << false << false << RunKeyAction::None;
    QTest::newRow("Return with the keypad modifier") << ret << true << true << true << false << false
                                                     << RunKeyAction::None;
    QTest::newRow("Enter without the keypad modifier") << enter << false << true << true << false << false
                                                       << RunKeyAction::None;
    QTest::newRow("Return in a timed run") << ret << false << true << false << false << false
                                           << RunKeyAction::None;
    // Two channels are logged in two cases: here keyPress is false and twoChannelKeyPress decides,
    // in the next row keyPress is true and twoChannelActive turns one channel into two.
    QTest::newRow("Return, two channels by key press") << ret << false << true << false << true << true
                                                       << RunKeyAction::LogTwoChannels;
    QTest::newRow("Return, key press while both are chosen") << ret << false << true << true << false << true
                                                             << RunKeyAction::LogTwoChannels;
    // Escape does not depend on the key-press mode, only on a run being active: the same key
    // without a run gives None below.
    QTest::newRow("Escape in a timed run") << esc << false << true << false << false << false
                                           << RunKeyAction::EndRun;
    QTest::newRow("Escape in key-press mode") << esc << false << true << true << false << false
                                              << RunKeyAction::EndRun;
    QTest::newRow("Escape without a run") << esc << false << false << false << false << false
                                          << RunKeyAction::None;
    QTest::newRow("another key") << int(Qt::Key_Space) << false << true << true << false << false
                                 << RunKeyAction::None;
}

void TestRunMode::keyAction()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(bool, running);
    QFETCH(bool, keyPress);
    QFETCH(bool, twoChannelKeyPress);
    QFETCH(bool, twoChannelActive);
    QFETCH(RunKeyAction, expected);
    RunKeyInput in;
    in.key = key;
    in.keypad = keypad;
    in.running = running;
    in.keyPress = keyPress;
    in.twoChannelKeyPress = twoChannelKeyPress;
    in.twoChannelActive = twoChannelActive;
    QCOMPARE(runKeyAction(in), expected);
}

void TestRunMode::keyPressAllowed_data()
{
    QTest::addColumn<int>("xCount");
    QTest::addColumn<int>("yCount");
    QTest::addColumn<bool>("twoChannels");
    QTest::addColumn<bool>("allowed");
    // With one channel a start pair must exist before a press counts, so 0 and 0 is refused; with
    // two channels the same counts are allowed, since the first press makes the first pair.
    QTest::newRow("one channel, no start pair") << 0 << 0 << false << false;
    QTest::newRow("one channel, start pair") << 1 << 1 << false << true;
    QTest::newRow("one channel, several pairs") << 5 << 5 << false << true;
    // Unequal counts mean that a pair is half written. A press in that moment would put its X and
    // Y at different positions of the lists, so it is refused whichever list is ahead.
    QTest::newRow("one channel, X of a tick waiting") << 3 << 2 << false << false;
    QTest::newRow("one channel, Y ahead") << 2 << 3 << false << false;
    QTest::newRow("two channels, first press") << 0 << 0 << true << true;
    QTest::newRow("two channels, both logged") << 4 << 4 << true << true;
    QTest::newRow("two channels, half a pair") << 3 << 2 << true << false;
}

void TestRunMode::keyPressAllowed()
{
    QFETCH(int, xCount);
    QFETCH(int, yCount);
    QFETCH(bool, twoChannels);
    QFETCH(bool, allowed);
    QCOMPARE(keyPressLogAllowed(xCount, yCount, twoChannels), allowed);
}

void TestRunMode::keyPressX_data()
{
    QTest::addColumn<QVector<double>>("xValues");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("expected");
    // The expected X is the last one plus the step: 0 + 0.5 here, 1.0 + 0.5 in the third press.
    QTest::newRow("after the start pair") << QVector<double>{0} << 0.5 << 0.5;
    QTest::newRow("second press") << QVector<double>{0, 0.5} << 0.5 << 1.0;
    QTest::newRow("third press") << QVector<double>{0, 0.5, 1.0} << 0.5 << 1.5;
    QTest::newRow("step of 4 ml") << QVector<double>{0, 4} << 4.0 << 8.0;
    // Without a start pair there is no last X, and the first value lies one step from zero.
    // Multiplying the number of values by the step would give 0 here instead of 1.5, though it
    // fits the other rows.
    QTest::newRow("two channels, first press") << QVector<double>{} << 1.5 << 1.5;
}

void TestRunMode::keyPressX()
{
    QFETCH(QVector<double>, xValues);
    QFETCH(double, step);
    QFETCH(double, expected);
    QCOMPARE(nextKeyPressX(xValues, step), expected);
}

void TestRunMode::buretteX_data()
{
    QTest::addColumn<double>("secondsAfterFirstTick");
    QTest::addColumn<int>("interval");
    QTest::addColumn<double>("seconds100ml");
    QTest::addColumn<double>("expectedMl");
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero, so the first
    // tick must give exactly 0 ml.
    QTest::newRow("first tick") << 0.0 << 1 << 200.0 << 0.0;
    // 50 s are a quarter of the 200 s for 100 ml, hence 25 ml. The test passes 51 s since the
    // start, and the interval of 1 s has to be taken off again.
    QTest::newRow("50 s after the first, 100 ml in 200 s") << 50.0 << 1 << 200.0 << 25.0;
    // Here 55 s go in with an interval of 5 s and the result is still 25 ml: the volume counts
    // from the first tick, not from the start.
    QTest::newRow("50 s after the first, interval 5") << 50.0 << 5 << 200.0 << 25.0;
    QTest::newRow("100 ml in 100 s") << 30.0 << 2 << 100.0 << 30.0;
    QTest::newRow("100 ml in 40 s") << 10.0 << 1 << 40.0 << 25.0;
}

void TestRunMode::buretteX()
{
    QFETCH(double, secondsAfterFirstTick);
    QFETCH(int, interval);
    QFETCH(double, seconds100ml);
    QFETCH(double, expectedMl);
    // The first tick comes one interval after the start.
    QCOMPARE(tickX(interval + secondsAfterFirstTick, interval, true, seconds100ml), expectedMl);
}

void TestRunMode::xUnit_data()
{
    QTest::addColumn<bool>("keyPress");
    QTest::addColumn<bool>("burette");
    QTest::addColumn<bool>("twoChannelKeyPress");
    QTest::addColumn<QString>("expected");
    // Seconds remain only when none of the three flags is set; a single one of them is enough for
    // ml.
    QTest::newRow("timed") << false << false << false << QStringLiteral("sec");
    QTest::newRow("key press") << true << false << false << QStringLiteral("ml");
    QTest::newRow("burette") << false << true << false << QStringLiteral("ml");
    QTest::newRow("two channels by key press") << false << false << true << QStringLiteral("ml");
}

void TestRunMode::xUnit()
{
    QFETCH(bool, keyPress);
    QFETCH(bool, burette);
    QFETCH(bool, twoChannelKeyPress);
    QFETCH(QString, expected);
    // Only two of the flags belong to the mode; the two-channel key press goes to runXUnit as an
    // argument of its own.
    RunMode mode;
    mode.keyPress = keyPress;
    mode.constantFlowBurette = burette;
    QCOMPARE(runXUnit(mode, twoChannelKeyPress), expected);
}

void TestRunMode::hundredMlTime_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shortened");
    QTest::addColumn<int>("seconds");
    QTest::newRow("whole seconds") << QStringLiteral("200") << QStringLiteral("200") << 200;
    // The text is cut off at the separator, not rounded: 12,9 becomes 12 and not 13.
    QTest::newRow("comma") << QStringLiteral("12,9") << QStringLiteral("12") << 12;
    QTest::newRow("point") << QStringLiteral("12.9") << QStringLiteral("12") << 12;
    // Only one cut is made, and the comma goes before the point: 1.5 is left, which is no whole
    // number and so gives 0 seconds.
    QTest::newRow("comma before the point") << QStringLiteral("1.5,3") << QStringLiteral("1.5") << 0;
    // Nothing stands before the separator, so the shortened text is empty and the result is the
    // same as for empty input.
    QTest::newRow(",5") << QStringLiteral(",5") << QString() << 0;
    QTest::newRow(".5") << QStringLiteral(".5") << QString() << 0;
    // Without a separator the text stays as typed, even when it yields no time. Words, zero and
    // negative numbers all give 0 seconds, so a caller cannot tell them apart by that number.
    QTest::newRow("preset text") << QStringLiteral("Zeit in sec") << QStringLiteral("Zeit in sec") << 0;
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0") << 0;
    QTest::newRow("negative") << QStringLiteral("-20") << QStringLiteral("-20") << 0;
    QTest::newRow("empty") << QString() << QString() << 0;
}

void TestRunMode::hundredMlTime()
{
    QFETCH(QString, typed);
    QFETCH(QString, shortened);
    QFETCH(int, seconds);
    const HundredMlTime t = readHundredMlTime(typed);
    QCOMPARE(t.shortened, shortened);
    QCOMPARE(t.seconds, seconds);
}

QTEST_GUILESS_MAIN(TestRunMode)
#include "test_runmode.moc"
