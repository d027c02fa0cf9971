// When the value transformations refuse to act, from the curves there are:
// one row per case, each naming the command it asks.
#include "transform/core/transformguards.h"

#include <QTest>

using transform::Refusal;

// Asks the guards of the value transformations whether a command may run, given only counts and
// flags, so no curve data is needed. A row names a command and the situation it meets; refusal()
// picks the guard for that name, hands it the columns it takes and compares the answer. None lets
// the command go ahead, while SeveralCurves and Ignored turn it down. The declaration here makes
// Refusal known to Qt's meta-type system, through which the test table holds it as a column.
Q_DECLARE_METATYPE(transform::Refusal)

class TestTransformGuards : public QObject
{
    Q_OBJECT

private slots:
    void refusal_data();
    void refusal();
};

void TestTransformGuards::refusal_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("curveCount");
    QTest::addColumn<bool>("twoChannel");
    QTest::addColumn<int>("valueCount");
    QTest::addColumn<int>("row");        // double-clicked row, of 10 value rows
    QTest::addColumn<bool>("flag");      // range deletion: store empty; else right axis
    QTest::addColumn<Refusal>("expected");

    QTest::newRow("convert one curve") << "convert" << 1 << false << 10 << 0 << false << Refusal::None;
    QTest::newRow("convert two curves") << "convert" << 2 << false << 10 << 0 << false << Refusal::SeveralCurves;
    // The second channel makes no difference here, because conversionRefusal gets the curve count
    // alone. For ml, restore and delete the same two curves are let through.
    QTest::newRow("convert two channels") << "convert" << 2 << true << 10 << 0 << false << Refusal::SeveralCurves;

    QTest::newRow("ml one curve") << "ml" << 1 << false << 10 << 0 << false << Refusal::None;
    QTest::newRow("ml two curves") << "ml" << 2 << false << 10 << 0 << false << Refusal::SeveralCurves;
    QTest::newRow("ml two channels") << "ml" << 2 << true << 10 << 0 << false << Refusal::None;

    QTest::newRow("restore one curve") << "restore" << 1 << false << 10 << 0 << false << Refusal::None;
    QTest::newRow("restore three curves") << "restore" << 3 << false << 10 << 0 << false << Refusal::Ignored;
    QTest::newRow("restore two channels") << "restore" << 2 << true << 10 << 0 << false << Refusal::None;

    QTest::newRow("delete one curve") << "delete" << 1 << false << 10 << 0 << false << Refusal::None;
    QTest::newRow("delete last two values") << "delete" << 1 << false << 2 << 0 << false << Refusal::Ignored;
    QTest::newRow("delete two curves") << "delete" << 2 << false << 10 << 0 << false << Refusal::SeveralCurves;
    QTest::newRow("delete two channels") << "delete" << 2 << true << 10 << 0 << false << Refusal::None;
    // Two reasons to refuse meet here, and the one about the values wins: Ignored, not
    // SeveralCurves.
    QTest::newRow("delete two values of two curves") << "delete" << 2 << false << 2 << 0 << false << Refusal::Ignored;

    QTest::newRow("row of one curve") << "row" << 1 << false << 10 << 3 << false << Refusal::None;
    QTest::newRow("last row") << "row" << 1 << false << 10 << 9 << false << Refusal::None;
    // Rows count from 0, so with 10 values row 9 is the last one that can be deleted and row 10 is
    // past the end.
    QTest::newRow("row past the values") << "row" << 1 << false << 10 << 10 << false << Refusal::Ignored;
    QTest::newRow("no row") << "row" << 1 << false << 10 << -1 << false << Refusal::Ignored;
    QTest::newRow("row of the last two values") << "row" << 1 << false << 2 << 0 << false << Refusal::Ignored;
    QTest::newRow("row of two channels") << "row" << 2 << true << 10 << 3 << false << Refusal::SeveralCurves;

    QTest::newRow("range dialog one curve") << "range dialog" << 1 << false << 10 << 0 << false << Refusal::None;
    QTest::newRow("range dialog two curves") << "range dialog" << 2 << true << 10 << 0 << false << Refusal::SeveralCurves;

    QTest::newRow("range one curve") << "range" << 1 << false << 10 << 0 << false << Refusal::None;
    QTest::newRow("range of emptied store") << "range" << 0 << false << 0 << 0 << true << Refusal::Ignored;
    QTest::newRow("range two curves") << "range" << 2 << false << 10 << 0 << false << Refusal::SeveralCurves;
    // There is one curve, yet the answer is SeveralCurves: the right axis is enough to cause it.
    QTest::newRow("range right axis") << "range" << 1 << false << 10 << 0 << true << Refusal::SeveralCurves;
}

void TestTransformGuards::refusal()
{
    QFETCH(QString, command);
    QFETCH(int, curveCount);
    QFETCH(bool, twoChannel);
    QFETCH(int, valueCount);
    QFETCH(int, row);
    // For the range command the value count decides what the flag means: with 0 values it reports
    // an empty store, with more it reports the right axis. The other commands do not read it.
    QFETCH(bool, flag);
    QFETCH(Refusal, expected);

    // None is also a valid answer, so a mistyped command would pass in a row that expects None.
    // The last branch fails the test instead.
    Refusal actual = Refusal::None;
    if (command == QLatin1String("convert"))
        actual = transform::conversionRefusal(curveCount);
    else if (command == QLatin1String("ml"))
        actual = transform::timeToVolumeRefusal(curveCount, twoChannel);
    else if (command == QLatin1String("restore"))
        actual = transform::restoreRefusal(curveCount, twoChannel);
    else if (command == QLatin1String("delete"))
        actual = transform::deleteValueRefusal(valueCount, curveCount, twoChannel);
    else if (command == QLatin1String("row"))
        actual = transform::listDeleteRefusal(row, valueCount, valueCount, curveCount);
    else if (command == QLatin1String("range dialog"))
        actual = transform::rangeDialogRefusal(curveCount);
    else if (command == QLatin1String("range"))
        actual = transform::rangeDeletionRefusal(flag && valueCount == 0, curveCount, flag && valueCount > 0);
    else
        QFAIL(qPrintable(command));
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(TestTransformGuards)
#include "test_transform_guards.moc"
