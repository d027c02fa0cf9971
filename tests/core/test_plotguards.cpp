// The guards of the plot commands: hiding and showing curves, the right Y
// axis and the sliders, for stores of none to four curves, some hidden.
#include "plot/core/curvestore.h"
#include "plot/core/plotguards.h"

#include <QTest>

// Runs the five guard functions against a table of store states. The test sets the store's fields
// directly instead of finishing curves, so that it can also build states in which the fields do
// not agree, such as two curves without range entries. Each row then gives the expected answer of
// every guard for the same store.
class TestPlotGuards : public QObject
{
    Q_OBJECT

private slots:
    void guards_data();
    void guards();
};

void TestPlotGuards::guards_data()
{
    QTest::addColumn<int>("curves");
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("hiddenMask");    // bit k-1: curve k hidden
    QTest::addColumn<int>("rangeEntries");  // start and end per curve
    QTest::addColumn<bool>("rightAxis");
    QTest::addColumn<bool>("hideOffered");
    QTest::addColumn<bool>("showAllRedraws");
    QTest::addColumn<bool>("rightAxisAvailable");
    QTest::addColumn<bool>("rightAxisLeavable");
    QTest::addColumn<bool>("slidersScale");

    //                                    curves values hidden ranges right | hide  show  rAvail rLeave sliders
    QTest::newRow("empty store")          << 0 << 0  << 0 << 0 << false << true  << false << false << false << false;
    QTest::newRow("one curve")            << 1 << 10 << 0 << 2 << false << false << false << false << false << true;
    QTest::newRow("one curve, hidden")    << 1 << 10 << 1 << 2 << false << false << true  << false << false << true;
    QTest::newRow("two curves")           << 2 << 20 << 0 << 4 << false << true  << true  << true  << false << false;
    // Same as the row above but for the missing range entries: without them the right axis cannot
    // tell the two curves apart.
    QTest::newRow("two, ranges stale")    << 2 << 20 << 0 << 0 << false << true  << true  << false << false << false;
    // Mask 2 hides curve 2. The only visible curve cannot be hidden, yet the right axis stays
    // available, since it depends on the existing curves.
    QTest::newRow("two, one hidden")      << 2 << 20 << 2 << 4 << false << false << true  << true  << false << false;
    QTest::newRow("two, right axis")      << 2 << 20 << 0 << 4 << true  << true  << true  << true  << true  << false;
    // Mask 4 hides curve 3. Two visible curves are not enough for the right axis when the store
    // holds three.
    QTest::newRow("three, one hidden")    << 3 << 30 << 4 << 6 << false << true  << true  << false << false << false;
    QTest::newRow("three, two hidden")    << 3 << 30 << 3 << 6 << false << false << true  << false << false << false;
    QTest::newRow("four curves")          << 4 << 40 << 0 << 8 << false << true  << true  << false << false << false;
    // The flag is still set, but with one curve there is nothing to leave and the sliders scale
    // again.
    QTest::newRow("right axis, one left") << 1 << 10 << 0 << 2 << true  << false << false << false << false << true;
}

void TestPlotGuards::guards()
{
    QFETCH(int, curves);
    QFETCH(int, values);
    QFETCH(int, hiddenMask);
    QFETCH(int, rangeEntries);
    QFETCH(bool, rightAxis);
    CurveStore store;
    for (int i = 0; i < values; ++i)
        store.appendValue(i, 2 * i);
    store.curveCount = curves;
    for (int k = 0; k < CurveStore::MaxCurves; ++k)
        store.hidden[k] = hiddenMask & (1 << k);
    // Resizes the list to this many zeros; the rows vary only the number of entries, not their
    // values.
    store.curveRanges.fill(0, rangeEntries);
    store.rightAxis = rightAxis;

    // QTEST compares with the named column of the current row, so the expected answers need no
    // QFETCH.
    QTEST(hideChoiceOffered(store), "hideOffered");
    QTEST(showAllRedraws(store), "showAllRedraws");
    QTEST(rightAxisAvailable(store), "rightAxisAvailable");
    QTEST(rightAxisLeavable(store), "rightAxisLeavable");
    QTEST(slidersScale(store), "slidersScale");
}

QTEST_GUILESS_MAIN(TestPlotGuards)
#include "test_plotguards.moc"
