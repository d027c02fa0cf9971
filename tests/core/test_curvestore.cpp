// Curve store: ranges from end counts and from the explicit split, curve
// lookup, bounds, min/max, restore after conversion.
#include "plot/core/curveremoval.h"
#include "plot/core/curverequest.h"
#include "plot/core/curvestore.h"

#include <QTest>

// Checks how a store of plotted values splits them into curves, restores and clears itself, and
// how curves are hidden or removed. Most tests fill a store through storeWith, whose finishCurve
// calls record end counts; rebuildRanges then turns these into first/last pairs before lookups or
// removals are made. Hidden flags are set by slot after the ranges are built and are compared as
// text. Curves are numbered from 1, while values and flag slots count from 0. The _data functions
// supply the rows that their namesakes fetch.
class TestCurveStore : public QObject
{
    Q_OBJECT

private slots:
    void rangesFromEndCounts_data();
    void rangesFromEndCounts();
    void explicitSplitOverridesEndCounts();
    void curveOfIndex();
    void minMax_data();
    void minMax();
    void boundsOfEmptyStoreReadNothing();
    void restoreAfterConversion();
    void clearReturnsToEmpty();
    void removingACurveMovesHiddenFlags_data();
    void removingACurveMovesHiddenFlags();
    void curveRequestCheckedAgainstStore_data();
    void curveRequestCheckedAgainstStore();
};

// k runs on across the curves, so X equals the value's index in the whole store: sizes {4, 3} give
// X 0..6 and Y 0..3, with finishCurve called after indexes 3 and 6.
static CurveStore storeWith(const QVector<int> &curveSizes)
{
    CurveStore s;
    int k = 0;
    for (int size : curveSizes) {
        for (int i = 0; i < size; ++i, ++k)
            s.appendValue(k, k * 0.5);
        s.finishCurve();
    }
    return s;
}

void TestCurveStore::rangesFromEndCounts_data()
{
    QTest::addColumn<QVector<int>>("sizes");
    QTest::addColumn<QVector<int>>("ends");
    QTest::addColumn<QVector<int>>("ranges");
    QTest::addColumn<int>("count");
    // End counts add up: 10, then 10 + 5 = 15. An inner range ends at its end count minus one,
    // here 9, but the last range ends at the total itself, 15, one past the last value's index 14.
    QTest::newRow("10+5") << QVector<int>{10, 5} << QVector<int>{10, 15} << QVector<int>{0, 9, 10, 15} << 2;
    QTest::newRow("one curve") << QVector<int>{7} << QVector<int>{7} << QVector<int>{0, 7} << 1;
    QTest::newRow("four curves") << QVector<int>{3, 2, 4, 1} << QVector<int>{3, 5, 9, 10}
                                 << QVector<int>{0, 2, 3, 4, 5, 8, 9, 10} << 4;
    QTest::newRow("one value") << QVector<int>{1} << QVector<int>{1} << QVector<int>{0, 1} << 1;
}

void TestCurveStore::rangesFromEndCounts()
{
    QFETCH(QVector<int>, sizes);
    QFETCH(QVector<int>, ends);
    QFETCH(QVector<int>, ranges);
    QFETCH(int, count);
    CurveStore s = storeWith(sizes);
    // The end counts are complete before rebuildRanges has run; they are the input from which the
    // ranges are derived.
    QCOMPARE(s.curveEnds, ends);
    s.rebuildRanges();
    QCOMPARE(s.curveRanges, ranges);
    QCOMPARE(s.curveCount, count);
    // A second rebuild without changes gives the same result.
    s.rebuildRanges();
    QCOMPARE(s.curveRanges, ranges);
    QCOMPARE(s.curveCount, count);
}

void TestCurveStore::explicitSplitOverridesEndCounts()
{
    // One curve of nine values is split by hand: the first range ends at value 4, the second
    // starts at 6, and value 5 belongs to neither. The end entry is still the total, 9.
    CurveStore s = storeWith({9});
    s.splitEnd = 4;
    s.splitStart = 6;
    s.rebuildRanges();
    QCOMPARE(s.curveRanges, (QVector<int>{0, 4, 6, 9}));
    QCOMPARE(s.curveCount, 2);
}

void TestCurveStore::curveOfIndex()
{
    CurveStore s = storeWith({10, 5});
    s.rebuildRanges();
    // Index 9 is the last value of curve 1 and index 10 the first of curve 2, so a boundary that
    // is off by one shows here.
    QCOMPARE(s.curveOfIndex(0), 1);
    QCOMPARE(s.curveOfIndex(9), 1);
    QCOMPARE(s.curveOfIndex(10), 2);
    QCOMPARE(s.curveOfIndex(14), 2);
    QCOMPARE(s.curveLast(2), 14);   // the end entry N is never addressed
    QCOMPARE(s.curveStart(2), 10);
}

void TestCurveStore::minMax_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QString>("which");
    QTest::addColumn<double>("expected");
    QTest::newRow("min") << QVector<double>{3, -1, 7} << "min" << -1.0;
    QTest::newRow("max") << QVector<double>{3, -1, 7} << "max" << 7.0;
    // A word that is neither min nor max yields the first element, 3 here, instead of failing. An
    // empty list yields 0, which a caller cannot tell from a real 0.
    QTest::newRow("other word gives first") << QVector<double>{3, -1, 7} << "mid" << 3.0;
    QTest::newRow("single element min") << QVector<double>{4.5} << "min" << 4.5;
    QTest::newRow("single element max") << QVector<double>{4.5} << "max" << 4.5;
    QTest::newRow("empty list") << QVector<double>{} << "max" << 0.0;
}

void TestCurveStore::minMax()
{
    QFETCH(QVector<double>, values);
    QFETCH(QString, which);
    QFETCH(double, expected);
    QCOMPARE(listMinMax(values, which), expected);
}

void TestCurveStore::boundsOfEmptyStoreReadNothing()
{
    CurveStore s;
    // Finishing a curve without values must not read a first value for the bounds. It still
    // records an end count of 0, which rebuildRanges turns into the pair 0, 0.
    s.finishCurve();   // a header-only file
    QCOMPARE(s.n, 0);
    QCOMPARE(s.bounds.xMax, 0.0);
    QCOMPARE(s.curveEnds, QVector<int>{0});
    s.rebuildRanges();
    QCOMPARE(s.curveRanges, (QVector<int>{0, 0}));
}

void TestCurveStore::restoreAfterConversion()
{
    // The loop converts x alone, 0..4 becoming 1..41, while rawX and rawY keep the appended
    // values. The bounds do not follow a change of x by themselves, so computeBounds has to run
    // before they are checked.
    CurveStore s = storeWith({5});
    for (double &v : s.x)
        v = v * 10 + 1;
    s.computeBounds();
    QCOMPARE(s.bounds.xMax, 41.0);
    // State that belongs to the converted values: two pixel positions and a count cut to 3.
    // restoreFromRaw has to drop the pixels and cannot take the count from n, since it must come
    // back as 5.
    s.pixelX = {1, 2};
    s.n = 3;
    s.restoreFromRaw();
    QCOMPARE(s.n, 5);
    QVERIFY(s.pixelX.isEmpty());
    QCOMPARE(s.x, s.rawX);
    QCOMPARE(s.y, s.rawY);
    QCOMPARE(s.bounds.xMax, 4.0);
}

void TestCurveStore::clearReturnsToEmpty()
{
    // Everything a store can hold is set before it is cleared.
    CurveStore s = storeWith({3, 3, 2});
    // curveRanges and curveCount are filled by this call. Without it they would be empty before
    // clear as well, and the checks below would prove nothing about them.
    s.rebuildRanges();
    s.rangesValid = true;
    s.splitEnd = 2;
    s.splitStart = 4;
    s.hidden[1] = true;
    s.rightAxis = true;
    s.xUnits << "sec";
    s.yUnits << "pH";
    s.infoTexts << "Info";
    s.currentInfo = QStringLiteral("Info");
    s.rightBounds = PlotBounds{1, 2, 3, 4};
    s.curve1Bounds = PlotBounds{5, 6, 7, 8};
    s.curve1X = {1};
    s.curve1Y = {2};
    s.curve1PixelX = {3};
    s.curve1PixelY = {4};
    s.pixelX = {5};
    s.pixelY = {6};
    QCOMPARE(s.curveCount, 3);
    QVERIFY(s.bounds.xMax > 0);

    s.clear();
    QVERIFY(s.x.isEmpty() && s.y.isEmpty() && s.rawX.isEmpty() && s.rawY.isEmpty());
    QCOMPARE(s.n, 0);
    QVERIFY(s.curveEnds.isEmpty() && s.curveRanges.isEmpty());
    QVERIFY(!s.rangesValid);
    QCOMPARE(s.curveCount, 0);
    QCOMPARE(s.splitEnd, 0);
    QCOMPARE(s.splitStart, 0);
    for (bool h : s.hidden)
        QVERIFY(!h);
    QVERIFY(!s.rightAxis);
    QVERIFY(s.xUnits.isEmpty() && s.yUnits.isEmpty() && s.infoTexts.isEmpty() && s.currentInfo.isEmpty());
    for (const PlotBounds &b : {s.bounds, s.rightBounds, s.curve1Bounds}) {
        QCOMPARE(b.xMin, 0.0);
        QCOMPARE(b.xMax, 0.0);
        QCOMPARE(b.yMin, 0.0);
        QCOMPARE(b.yMax, 0.0);
    }
    QVERIFY(s.curve1X.isEmpty() && s.curve1Y.isEmpty() && s.curve1PixelX.isEmpty() && s.curve1PixelY.isEmpty());
    QVERIFY(s.pixelX.isEmpty() && s.pixelY.isEmpty());
}

// Hidden flags as text, one character per curve slot: 'h' hidden, '-' shown.
static QString flags(const CurveStore &s)
{
    QString f;
    for (bool h : s.hidden)
        f += h ? QLatin1Char('h') : QLatin1Char('-');
    return f;
}

void TestCurveStore::removingACurveMovesHiddenFlags_data()
{
    QTest::addColumn<QVector<int>>("sizes");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("removed");
    // Curve k uses slot k-1. Removing curve 1 moves the later flags down by one, so the flag of
    // the hidden curve 3 goes from slot 2 to slot 1. The returned count is the number of values
    // taken out, 4.
    QTest::newRow("curve 1 of 3, curve 3 hidden") << QVector<int>{4, 3, 5} << "--h-" << 1 << "-h--" << 4;
    QTest::newRow("curve 2 of 3, curve 1 hidden") << QVector<int>{4, 3, 5} << "h---" << 2 << "h---" << 3;
    QTest::newRow("the hidden curve itself") << QVector<int>{4, 3, 5} << "-h--" << 2 << "----" << 3;
    QTest::newRow("curve 4 of 4, curves 1 and 3 hidden") << QVector<int>{2, 2, 2, 2} << "h-h-" << 4 << "h-h-" << 2;
    // Only a hidden curve would be left: it is shown again.
    QTest::newRow("last visible curve of 2") << QVector<int>{4, 3} << "h---" << 2 << "----" << 3;
    // An unknown curve number removes nothing: the count is 0 and the flags stay as they are.
    QTest::newRow("curve 5 does not exist") << QVector<int>{4, 3} << "-h--" << 5 << "-h--" << 0;
}

void TestCurveStore::removingACurveMovesHiddenFlags()
{
    QFETCH(QVector<int>, sizes);
    QFETCH(QString, before);
    QFETCH(int, k);
    QFETCH(QString, after);
    QFETCH(int, removed);
    CurveStore s = storeWith(sizes);
    s.rebuildRanges();
    // The text must have a character for each slot, because at() does not accept an index past the
    // end. A larger MaxCurves would need longer before and after texts in the rows.
    for (int i = 0; i < CurveStore::MaxCurves; ++i)
        s.hidden[i] = before.at(i) == QLatin1Char('h');
    QCOMPARE(removeCurve(s, k), removed);
    QCOMPARE(flags(s), after);
}

void TestCurveStore::curveRequestCheckedAgainstStore_data()
{
    QTest::addColumn<QVector<int>>("sizes");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QVector<int>>("sizesWhenOpened");   // empty: as now
    QTest::addColumn<bool>("deleteRequest");
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("allowed");
    const QVector<int> same;
    QTest::newRow("hide curve 2 of 2") << QVector<int>{4, 3} << "----" << same << false << 2 << true;
    // Curve 1 is hidden already, so hiding curve 2 would leave nothing visible. Deleting curve 2
    // in the same state is allowed further down, because removeCurve shows the remaining curve
    // again.
    QTest::newRow("hide the last visible one") << QVector<int>{4, 3} << "h---" << same << false << 2 << false;
    QTest::newRow("hide a hidden curve") << QVector<int>{4, 3, 5} << "-h--" << same << false << 2 << false;
    QTest::newRow("hide curve 3 of 2") << QVector<int>{4, 3} << "----" << same << false << 3 << false;
    QTest::newRow("hide the only curve") << QVector<int>{9} << "----" << same << false << 1 << false;
    QTest::newRow("hide, store had 2 curves") << QVector<int>{9} << "----" << QVector<int>{4, 3} << false << 1 << false;
    // Here the stamp alone decides: curve 1 exists, is visible and has other visible curves beside
    // it, yet the store has gained a curve since the request was opened.
    QTest::newRow("hide, a curve was added") << QVector<int>{4, 3, 5} << "----" << QVector<int>{4, 3} << false << 1 << false;
    QTest::newRow("delete curve 2 of 2, 1 hidden") << QVector<int>{4, 3} << "h---" << same << true << 2 << true;
    QTest::newRow("delete a hidden curve") << QVector<int>{4, 3} << "h---" << same << true << 1 << false;
    QTest::newRow("delete the only curve") << QVector<int>{9} << "----" << same << true << 1 << false;
    // Both stores hold nine values, 4 + 5 and 9, so the total number of values does not show the
    // change.
    QTest::newRow("delete, store had 2 curves") << QVector<int>{9} << "----" << QVector<int>{4, 5} << true << 1 << false;
    QTest::newRow("delete curve 0") << QVector<int>{4, 3} << "----" << same << true << 0 << false;
}

void TestCurveStore::curveRequestCheckedAgainstStore()
{
    QFETCH(QVector<int>, sizes);
    QFETCH(QString, hidden);
    QFETCH(QVector<int>, sizesWhenOpened);
    QFETCH(bool, deleteRequest);
    QFETCH(int, k);
    QFETCH(bool, allowed);
    CurveStore s = storeWith(sizesWhenOpened.isEmpty() ? sizes : sizesWhenOpened);
    // The stamp is taken before rebuildRanges has run on the store and is compared after it.
    // Rebuilding must therefore not affect the match, or the allowed rows would fail.
    const CurveLayoutStamp opened = curveLayoutStamp(s);
    s = storeWith(sizes);
    s.rebuildRanges();
    for (int i = 0; i < CurveStore::MaxCurves; ++i)
        s.hidden[i] = hidden.at(i) == QLatin1Char('h');
    const auto kind = deleteRequest ? CurveRequestKind::Delete : CurveRequestKind::Hide;
    QCOMPARE(curveRequestAllowed(s, opened, kind, k), allowed);
}

// Makes a main with a QCoreApplication, so no display is needed. The class has Q_OBJECT inside a
// .cpp file, which is why the moc output is included after it.
QTEST_GUILESS_MAIN(TestCurveStore)
#include "test_curvestore.moc"
