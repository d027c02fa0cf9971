// What enters the curve store while a run records, and what stays of it
// when the run ends.
#include "measurement/core/livecurve.h"
#include "plot/core/curvestore.h"

#include <QTest>

// Exercises the functions that fill a CurveStore during a run and close it afterwards. A tick may
// bring its X first and its reading later, so the X list can be one longer than the Y list until
// completeTick adds the missing value. Bounds and the shown range follow the count of logged
// values, and finishRunCurve turns the collected pairs into one raw curve with its text. Every
// test builds its own store, so none depends on what another left behind.
class TestLiveCurve : public QObject
{
    Q_OBJECT

private slots:
    void tickPairsNeverPart_data();
    void tickPairsNeverPart();
    void shownCurveEndsAtTheLastWholeValue_data();
    void shownCurveEndsAtTheLastWholeValue();
    void boundsFollowTheLoggedValues();
    void endedRunBecomesOneRawCurve();
};

void TestLiveCurve::tickPairsNeverPart_data()
{
    QTest::addColumn<int>("xCount");
    QTest::addColumn<int>("yCount");
    QTest::addColumn<bool>("stored");
    // A reading is accepted only when X is exactly one ahead of Y: 3 and 2 or 1 and 0, but not 3
    // and 3 or 4 and 2.
    QTest::newRow("X of the tick waits") << 3 << 2 << true;
    QTest::newRow("first tick") << 1 << 0 << true;
    QTest::newRow("no X yet") << 0 << 0 << false;
    QTest::newRow("tick already complete") << 3 << 3 << false;
    QTest::newRow("two X without Y") << 4 << 2 << false;
}

void TestLiveCurve::tickPairsNeverPart()
{
    QFETCH(int, xCount);
    QFETCH(int, yCount);
    QFETCH(bool, stored);
    CurveStore store;
    for (int i = 0; i < xCount; ++i)
        live::appendTickX(store, i);
    // The Y values start at 10 and stay far from 99.5, so the check of the last value can only be
    // met by the new reading.
    for (int i = 0; i < yCount; ++i)
        store.y.append(10 + i);
    QCOMPARE(live::tickAwaitsReading(store), stored);
    QCOMPARE(live::completeTick(store, 99.5), stored);
    // A refused reading must leave Y as it was: with 4 X and 2 Y the size stays 2.
    QCOMPARE(store.y.size(), yCount + (stored ? 1 : 0));
    if (stored)
        QCOMPARE(store.y.last(), 99.5);
    QCOMPARE(store.x.size(), xCount);
}

void TestLiveCurve::shownCurveEndsAtTheLastWholeValue_data()
{
    QTest::addColumn<int>("xCount");
    QTest::addColumn<int>("yCount");
    QTest::addColumn<int>("logged");
    QTest::addColumn<int>("end");
    QTest::newRow("every value whole") << 5 << 5 << 5 << 5;
    // The sixth X has no Y yet, so the curve must end at 5.
    QTest::newRow("next tick's X waits") << 6 << 5 << 5 << 5;
    QTest::newRow("first value") << 1 << 1 << 1 << 1;
}

void TestLiveCurve::shownCurveEndsAtTheLastWholeValue()
{
    QFETCH(int, xCount);
    QFETCH(int, yCount);
    QFETCH(int, logged);
    QFETCH(int, end);
    CurveStore store;
    store.curveCount = 3;   // left from before the run
    store.pixelX = {1, 2};
    for (int i = 0; i < xCount; ++i)
        store.x.append(i);
    for (int i = 0; i < yCount; ++i)
        store.y.append(i);
    live::showAsOneCurve(store, logged);
    QCOMPARE(store.n, logged);
    QCOMPARE(store.curveCount, 1);
    QVERIFY(store.rangesValid);
    // A range is a start index and the index after its last value: five values give 0 and 5.
    QCOMPARE(store.curveRanges, (QVector<int>{0, end}));
    QVERIFY(store.pixelX.isEmpty());
}

void TestLiveCurve::boundsFollowTheLoggedValues()
{
    CurveStore store;
    store.bounds.xMin = -50;   // bounds of an earlier curve must not stay
    store.bounds.yMax = 80;
    // The last argument is the count of logged values. At 1 the bounds are set anew from this
    // pair; merely widening them would keep -50 and 80.
    live::extendBounds(store, 2, 7.5, 1);
    QCOMPARE(store.bounds.xMin, 2.0);
    QCOMPARE(store.bounds.xMax, 2.0);
    QCOMPARE(store.bounds.yMin, 7.5);
    QCOMPARE(store.bounds.yMax, 7.5);
    live::extendBounds(store, 4, 3.0, 2);
    // X = 3 lies between 2 and 4 and changes nothing, while Y = 9 raises the upper bound from 7.5.
    live::extendBounds(store, 3, 9.0, 3);
    QCOMPARE(store.bounds.xMin, 2.0);
    QCOMPARE(store.bounds.xMax, 4.0);
    QCOMPARE(store.bounds.yMin, 3.0);
    QCOMPARE(store.bounds.yMax, 9.0);
}

void TestLiveCurve::endedRunBecomesOneRawCurve()
{
    CurveStore store;
    live::appendPair(store, 0, 3.1);
    live::appendPair(store, 0.5, 3.4);
    // The third pair arrives in two steps and must end up in the raw curve just like the two
    // appended whole.
    live::appendTickX(store, 1.0);
    QVERIFY(live::completeTick(store, 3.9));
    live::finishRunCurve(store, QStringLiteral("Titration von Essigsäure"));
    QCOMPARE(store.curveEnds, (QVector<int>{3}));
    QCOMPARE(store.rawX, (QVector<double>{0, 0.5, 1.0}));
    QCOMPARE(store.rawY, (QVector<double>{3.1, 3.4, 3.9}));
    QCOMPARE(store.infoTexts, QStringList{QStringLiteral("Titration von Essigsäure")});
    QCOMPARE(store.currentInfo, QStringLiteral("Titration von Essigsäure"));
}

QTEST_GUILESS_MAIN(TestLiveCurve)
#include "test_livecurve.moc"
