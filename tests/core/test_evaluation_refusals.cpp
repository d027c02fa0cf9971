// Why the slope method refuses the curves at hand: quietly without values,
// with more than two curves or with its curve still drawn; with the notice
// for two curves that are not one two-channel series.
#include "evaluation/core/commandrefusals.h"

#include <QTest>

Q_DECLARE_METATYPE(SlopeRefusal)

class TestEvaluationRefusals : public QObject
{
    Q_OBJECT

private slots:
    void slope_data();
    void slope();
};

void TestEvaluationRefusals::slope_data()
{
    QTest::addColumn<int>("curveCount");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("slopeShown");
    QTest::addColumn<bool>("twoChannel");
    QTest::addColumn<SlopeRefusal>("reason");
    QTest::addColumn<bool>("quiet");

    using R = SlopeRefusal;
    QTest::newRow("one curve") << 1 << false << false << false << R::None << false;
    QTest::newRow("two-channel series") << 2 << false << false << true << R::None << false;
    QTest::newRow("two separate curves") << 2 << false << false << false << R::NotTwoChannel << false;
    QTest::newRow("no values") << 0 << true << false << false << R::NoValues << true;
    QTest::newRow("three curves") << 3 << false << false << false << R::TooManyCurves << true;
    QTest::newRow("three curves, first a two-channel run") << 3 << false << false << true << R::TooManyCurves << true;
    QTest::newRow("slope curve still drawn") << 1 << false << true << false << R::AlreadyShown << true;
    // The quiet refusal wins over the notice.
    QTest::newRow("two separate curves, slope drawn") << 2 << false << true << false << R::AlreadyShown << true;
}

void TestEvaluationRefusals::slope()
{
    QFETCH(int, curveCount);
    QFETCH(bool, empty);
    QFETCH(bool, slopeShown);
    QFETCH(bool, twoChannel);
    QFETCH(SlopeRefusal, reason);
    QFETCH(bool, quiet);

    SlopeCurves c;
    c.curveCount = curveCount;
    c.empty = empty;
    c.slopeShown = slopeShown;
    c.twoChannelSeries = twoChannel;
    const SlopeRefusal r = slopeRefusal(c);
    QCOMPARE(r, reason);
    QCOMPARE(refusesQuietly(r), quiet);
}

QTEST_GUILESS_MAIN(TestEvaluationRefusals)
#include "test_evaluation_refusals.moc"
