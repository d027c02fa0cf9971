// Deleting values from the curve store: one value of one curve or of a
// two-channel series (split and information texts), and value ranges.
#include "plot/core/curvestore.h"
#include "transform/core/valuedeletion.h"

#include <QTest>

using namespace transform;

// Builds small curve stores whose values reveal their own position, deletes from them and checks
// which values, curve ends, split and information texts remain. Deletion works on the current and
// the raw lists together and marks the ranges as outdated, so rebuildRanges has to run before the
// ranges are read again. For value ranges the steps are tested one by one: reading a typed bound,
// checking the pair, then deleting. Numbers shown to the user count from 1, while indexes into the
// lists count from 0.
class TestTransformDeletion : public QObject
{
    Q_OBJECT

private slots:
    void singleOfOneCurve();
    void onlyValueLeavesNoCurve();
    void convertedSeriesStaysConverted();
    void singleOfTwoChannels_data();
    void singleOfTwoChannels();
    void indexOutsideTheListsChangesNothing();
    void infoCount_data();
    void infoCount();
    void rangeCheck_data();
    void rangeCheck();
    void rangeDeletion_data();
    void rangeDeletion();
    void bounds_data();
    void bounds();
};

namespace {

// Curves of the given sizes with X = index and Y = 100 + index.
CurveStore storeOf(const QVector<int> &counts)
{
    CurveStore s;
    // The index runs on across the curves, so each X occurs once in the whole store and a missing
    // X proves which value went.
    int index = 0;
    for (int count : counts) {
        for (int i = 0; i < count; ++i, ++index)
            s.appendValue(index, 100 + index);
        // Closes the curve after its last value; without it the store could not tell where the
        // next one begins.
        s.finishCurve();
    }
    s.rebuildRanges();
    return s;
}

// The date contains digits too, but stands before the first comma; only the count after that comma
// may be replaced.
QString twoChannelInfo(int count, int series)
{
    return QStringLiteral("2-Kanalmessung vom 03.02.2026 10:15, %1 Messwerte: %2. Messreihe").arg(count).arg(series);
}

// Both ends are included. An offset of 100 gives the Y values that belong to the same indexes.
QVector<double> indexes(int from, int to, double offset = 0)
{
    QVector<double> v;
    for (int i = from; i <= to; ++i)
        v << i + offset;
    return v;
}

} // namespace

void TestTransformDeletion::singleOfOneCurve()
{
    CurveStore s = storeOf({10});
    const SingleDeletion d = deleteSingleValue(s, 3);
    QVERIFY(d.removed);
    // With a single curve no information text is adjusted, which -1 reports.
    QCOMPARE(d.infoEntry, -1);
    QCOMPARE(s.n, 9);
    QCOMPARE(s.x, indexes(0, 2) + indexes(4, 9));
    QCOMPARE(s.y, indexes(0, 2, 100) + indexes(4, 9, 100));
    // The raw lists must lose the same value, otherwise a restore would bring it back.
    QCOMPARE(s.rawX, s.x);
    QCOMPARE(s.rawY, s.y);
    QCOMPARE(s.curveEnds, QVector<int>{9});
    // The old ranges still describe ten values, so they must not count as valid until they are
    // rebuilt.
    QVERIFY(!s.rangesValid);
    s.rebuildRanges();
    QCOMPARE(s.curveRanges, (QVector<int>{0, 9}));
    // A restore brings back the nine values, not the deleted one.
    s.x[0] = 42;
    s.restoreFromRaw();
    QCOMPARE(s.x, indexes(0, 2) + indexes(4, 9));
}

// Deleting the last value must also clear the curve ends, units and information texts. Leftovers
// would be counted as a curve and shift the next one loaded to second place.
void TestTransformDeletion::onlyValueLeavesNoCurve()
{
    CurveStore s = storeOf({1});
    s.xUnits << QStringLiteral("sec");
    s.infoTexts << QStringLiteral("ein Wert");
    QVERIFY(deleteSingleValue(s, 0).removed);
    QVERIFY(s.isEmpty());
    QVERIFY(s.curveEnds.isEmpty());
    QVERIFY(s.xUnits.isEmpty() && s.infoTexts.isEmpty());
    // The next curve loaded is the first one.
    for (int i = 0; i < 3; ++i)
        s.appendValue(i, i);
    s.finishCurve();
    s.rebuildRanges();
    QCOMPARE(s.curveCount, 1);
    QCOMPARE(s.curveRanges, (QVector<int>{0, 3}));
}

// Doubling X changes only the current list. The deletion then takes the current values over as raw
// ones, so the restore yields 2, 4, 6, 8 and not 1, 2, 3, 4.
void TestTransformDeletion::convertedSeriesStaysConverted()
{
    CurveStore s = storeOf({5});
    for (double &v : s.x)
        v *= 2;
    deleteSingleValue(s, 0);
    s.restoreFromRaw();
    QCOMPARE(s.x, (QVector<double>{2, 4, 6, 8}));
}

// Two curves of ten values have their split at 9 and 10. A deletion in curve 1 moves it to 8 and
// 9, one in curve 2 leaves it alone. In the ranges the last number is the value count, 19, while 8
// or 9 is the last index of curve 1.
void TestTransformDeletion::singleOfTwoChannels_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("splitEnd");
    QTest::addColumn<int>("splitStart");
    QTest::addColumn<int>("infoEntry");
    QTest::addColumn<QVector<int>>("ranges");
    QTest::addColumn<QStringList>("infos");

    QTest::newRow("value 5 of curve 1") << 5 << 8 << 9 << 0 << QVector<int>{0, 8, 9, 19}
                                        << QStringList{twoChannelInfo(9, 1), twoChannelInfo(10, 2)};
    QTest::newRow("value 16 of curve 2") << 16 << 9 << 10 << 1 << QVector<int>{0, 9, 10, 19}
                                         << QStringList{twoChannelInfo(10, 1), twoChannelInfo(9, 2)};
    // Numbers 10 and 11 lie on either side of the split, where an index off by one would charge
    // the wrong curve.
    QTest::newRow("last of curve 1") << 10 << 8 << 9 << 0 << QVector<int>{0, 8, 9, 19}
                                     << QStringList{twoChannelInfo(9, 1), twoChannelInfo(10, 2)};
    QTest::newRow("first of curve 2") << 11 << 9 << 10 << 1 << QVector<int>{0, 9, 10, 19}
                                      << QStringList{twoChannelInfo(10, 1), twoChannelInfo(9, 2)};
}

void TestTransformDeletion::singleOfTwoChannels()
{
    QFETCH(int, number);
    QFETCH(int, splitEnd);
    QFETCH(int, splitStart);
    QFETCH(int, infoEntry);
    QFETCH(QVector<int>, ranges);
    QFETCH(QStringList, infos);

    CurveStore s = storeOf({10, 10});
    s.infoTexts = QStringList{twoChannelInfo(10, 1), twoChannelInfo(10, 2)};
    // The table gives the number as the user sees it; the function wants the index, one less.
    const SingleDeletion d = deleteSingleValue(s, number - 1);
    QVERIFY(d.removed);
    QCOMPARE(s.n, 19);
    QCOMPARE(s.splitEnd, splitEnd);
    QCOMPARE(s.splitStart, splitStart);
    QCOMPARE(d.infoEntry, infoEntry);
    // The same in each row, as both curves start with ten values and lose one.
    QCOMPARE(d.newCurveCount, 9);
    QCOMPARE(s.infoTexts, infos);
    // The redraw takes the curves from the split.
    s.rebuildRanges();
    QCOMPARE(s.curveRanges, ranges);
    QCOMPARE(s.curveCount, 2);
    QVERIFY(!s.x.contains(number - 1));
}

void TestTransformDeletion::indexOutsideTheListsChangesNothing()
{
    CurveStore s = storeOf({4});
    const CurveStore before = s;
    // Index 4 is one past the last of the four values, the nearest one that has to be refused.
    QVERIFY(!deleteSingleValue(s, 4).removed);
    QVERIFY(!deleteSingleValue(s, -1).removed);
    QCOMPARE(s.x, before.x);
    QCOMPARE(s.curveEnds, before.curveEnds);
}

// The number directly after the first comma is replaced, whatever its length. Texts without such a
// number come back unchanged.
void TestTransformDeletion::infoCount_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two-channel, 10 to 9") << twoChannelInfo(10, 1) << 9 << twoChannelInfo(9, 1);
    QTest::newRow("100 to 99") << "Messung, 100 Werte" << 99 << "Messung, 99 Werte";
    QTest::newRow("9 to 10") << "a, 9" << 10 << "a, 10";
    // After the first comma comes a letter, so the 12 behind the second one is not touched.
    QTest::newRow("only the first comma") << "a, b, 12 Werte" << 11 << "a, b, 12 Werte";
    QTest::newRow("no comma") << "Titration" << 3 << "Titration";
    QTest::newRow("comma at the end") << "Titration," << 3 << "Titration,";
}

void TestTransformDeletion::infoCount()
{
    QFETCH(QString, info);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(replaceCountInInfo(info, count), expected);
}

// Of ten values at most eight may go, so that two always remain: 2-9 deletes eight and passes, 1-9
// deletes nine and is refused. Bounds in the wrong order are swapped, and a refused pair is still
// handed back with its message.
void TestTransformDeletion::rangeCheck_data()
{
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("checkedLower");
    QTest::addColumn<int>("checkedUpper");
    QTest::addColumn<QString>("text");

    const QString tooMany = QStringLiteral("Es dürfen maximal 8 Messwerte gelöscht werden!\n\nBitte neue Grenzen eingeben.");
    const QString outside = QStringLiteral("Die Grenzen müssen zwischen 1 und 10 liegen!\n\nBitte neue Grenzen eingeben.");
    QTest::newRow("3-5") << 3 << 5 << true << 3 << 5 << "";
    QTest::newRow("5-3") << 5 << 3 << true << 3 << 5 << "";
    QTest::newRow("1-9") << 1 << 9 << false << 1 << 9 << tooMany;
    QTest::newRow("2-9") << 2 << 9 << true << 2 << 9 << "";
    QTest::newRow("10-10") << 10 << 10 << true << 10 << 10 << "";
    QTest::newRow("1-10") << 1 << 10 << false << 1 << 10 << tooMany;
    // Untouched presets arrive here as 0, which lies outside 1 to 10 and so leads to a message,
    // not to a deletion.
    QTest::newRow("presets read as 0") << 0 << 0 << false << 0 << 0 << outside;
    QTest::newRow("0-3") << 0 << 3 << false << 0 << 3 << outside;
    QTest::newRow("5-11") << 5 << 11 << false << 5 << 11 << outside;
}

void TestTransformDeletion::rangeCheck()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(bool, ok);
    QFETCH(int, checkedLower);
    QFETCH(int, checkedUpper);
    QFETCH(QString, text);

    const RangeCheck c = checkDeletionRange(10, lower, upper);
    QCOMPARE(c.ok, ok);
    QCOMPARE(c.lower, checkedLower);
    QCOMPARE(c.upper, checkedUpper);
    QCOMPARE(c.text, text);
}

// Bounds count from 1 and are both included: 3-5 removes the indexes 2, 3 and 4 and leaves 0, 1
// and 5 to 9.
void TestTransformDeletion::rangeDeletion_data()
{
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QVector<double>>("x");

    QTest::newRow("3-5") << 3 << 5 << indexes(0, 1) + indexes(5, 9);
    QTest::newRow("2-9") << 2 << 9 << QVector<double>{0, 9};
    QTest::newRow("10-10") << 10 << 10 << indexes(0, 8);
    QTest::newRow("1-1") << 1 << 1 << indexes(1, 9);
}

void TestTransformDeletion::rangeDeletion()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QVector<double>, x);

    CurveStore s = storeOf({10});
    deleteRange(s, lower, upper);
    QCOMPARE(s.x, x);
    QCOMPARE(s.rawX, x);
    // In storeOf each Y is its X plus 100, so the expected Y follows from X and shows that pairs
    // stay together.
    QVector<double> y = x;
    for (double &v : y)
        v += 100;
    QCOMPARE(s.y, y);
    QCOMPARE(s.rawY, y);
    QCOMPARE(s.n, x.size());
    QCOMPARE(s.curveEnds, QVector<int>{int(x.size())});
    // X rises through the list, so first and last are its limits. Deleting 10-10 must lower the
    // maximum from 9 to 8, which stale bounds would miss.
    QCOMPARE(s.bounds.xMin, x.first());
    QCOMPARE(s.bounds.xMax, x.last());
    QVERIFY(!s.rangesValid);
}

// Only a plain whole number is taken. Presets such as <25 and decimals give 0, and 3.5 is not cut
// to 3; the range check then refuses that 0.
void TestTransformDeletion::bounds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("bound");

    QTest::newRow("number") << "7" << 7;
    QTest::newRow("preset <25") << "<25" << 0;
    QTest::newRow("preset <=25") << "<=25" << 0;
    QTest::newRow("decimal") << "3.5" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestTransformDeletion::bounds()
{
    QFETCH(QString, typed);
    QFETCH(int, bound);
    QCOMPARE(readBound(typed), bound);
}

QTEST_GUILESS_MAIN(TestTransformDeletion)
#include "test_transform_deletion.moc"
