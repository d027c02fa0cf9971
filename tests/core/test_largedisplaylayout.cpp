// The large display's digits sized to their window: every value with its
// unit whole, as large as the window allows, nothing overlapping.
#include "measurement/core/largedisplaylayout.h"

#include <QtTest>

// Checks that a measurement display is laid out whole and as large as possible. The _data slots
// fill tables whose rows the slots of the same name fetch, so a new case is a new row. For a
// window and a list of lines, fitLargeDisplay returns a segment size and rectangles, which are
// tested for size, position and overlap; largeDisplayFits then has to refuse the next larger
// segment. Text widths come from a made-up font function, which keeps the results independent of
// installed fonts. Declaring the metatype lets a vector of lines be a table column.
Q_DECLARE_METATYPE(QVector<DisplayLine>)

namespace {

// A unit font in which every character is 0.6 of the pixel size wide.
int fakeWidth(const QString &text, int pixelSize)
{
    // Adding 0.5 before the cut to int rounds to the nearest pixel: "pH" at 8 pixels is 9.6 wide
    // and gives 10.
    return int(text.size() * pixelSize * 0.6 + 0.5);
}

QVector<DisplayLine> oneChannel(const QString &y, const QString &yUnit, const QString &x,
                                const QString &xUnit)
{
    // The Y value gets at least 5 cells at full segment size, the X value below it at least 4
    // cells at 0.55 of that size.
    return {{y, yUnit, 5, 1.0}, {x, xUnit, 4, 0.55}};
}

} // namespace

class TestLargeDisplayLayout : public QObject
{
    Q_OBJECT
private slots:
    void cellCount_data();
    void cellCount();
    void fitsWholeAndLargest_data();
    void fitsWholeAndLargest();
};

void TestLargeDisplayLayout::cellCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cells");
    // The decimal point takes no cell of its own, so the five characters of "11.79" need 4; a
    // minus sign does take one.
    QTest::newRow("pH") << QStringLiteral("11.79") << 4;
    QTest::newRow("volume") << QStringLiteral("22.042") << 5;
    QTest::newRow("negative") << QStringLiteral("-0.5") << 3;
    QTest::newRow("integer") << QStringLiteral("120") << 3;
    QTest::newRow("exponent") << QStringLiteral("1e-05") << 5;
    QTest::newRow("empty") << QString() << 0;
}

void TestLargeDisplayLayout::cellCount()
{
    QFETCH(QString, text);
    QFETCH(int, cells);
    QCOMPARE(lcdCellCount(text), cells);
}

void TestLargeDisplayLayout::fitsWholeAndLargest_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QVector<DisplayLine>>("lines");
    // The display windows of the three screens: plot width + 100 by plot
    // height + 44.
    const auto ph = oneChannel(QStringLiteral("11.79"), QStringLiteral("pH"), QStringLiteral("22.042"),
                               QStringLiteral("ml"));
    QTest::newRow("1024x768") << QSize(564, 406) << ph;
    QTest::newRow("1280x800") << QSize(681, 406) << ph;
    QTest::newRow("1920x1080") << QSize(971, 532) << ph;
    // "-1234.56" needs 7 cells and "12345.6" needs 6, so here the texts and not the minimums of 5
    // and 4 decide the width.
    QTest::newRow("long values") << QSize(564, 406)
                                 << oneChannel(QStringLiteral("-1234.56"), QStringLiteral("Leit. mS"),
                                               QStringLiteral("12345.6"), QStringLiteral("sec"));
    // One digit per value: the minimum cell counts decide, and the unit checks are skipped.
    QTest::newRow("no units") << QSize(681, 406)
                              << oneChannel(QStringLiteral("7"), QString(), QStringLiteral("0"), QString());
    QVector<DisplayLine> two = oneChannel(QStringLiteral("11.79"), QStringLiteral("pH"),
                                          QStringLiteral("22.042"), QStringLiteral("ml"));
    two += oneChannel(QStringLiteral("25.3"), QStringLiteral("°C"), QStringLiteral("22.042"),
                      QStringLiteral("ml"));
    QTest::newRow("two channels") << QSize(564, 406) << two;
    QTest::newRow("key-press window") << QSize(624, 432) << two;
}

void TestLargeDisplayLayout::fitsWholeAndLargest()
{
    QFETCH(QSize, window);
    QFETCH(QVector<DisplayLine>, lines);
    const LargeDisplayGeometry g = fitLargeDisplay(window, lines, fakeWidth);
    QCOMPARE(g.lines.size(), lines.size());
    QVERIFY(g.segment > 0);
    const QRect area(QPoint(0, 0), window);
    QVector<QRect> placed;
    for (int i = 0; i < lines.size(); ++i) {
        const PlacedLine &p = g.lines.at(i);
        const DisplayLine &l = lines.at(i);
        // Every digit of the value has its cell, and the cells get their size.
        QVERIFY(p.digitCells >= lcdCellCount(l.value));
        QVERIFY(p.digitCells >= l.minCells);
        // The line's own segment is cut to whole pixels: 0.55 of 10 gives 5. For a segment of 1
        // the cut would give 0, which qMax raises to 1.
        const int segment = qMax(1, int(g.segment * l.relativeSize));
        QVERIFY(p.digits.width() >= lcdSize(p.digitCells, segment).width());
        QVERIFY(p.digits.height() >= lcdSize(p.digitCells, segment).height());
        QVERIFY2(area.contains(p.digits), qPrintable(QStringLiteral("line %1").arg(i)));
        placed.append(p.digits);
        if (!l.unit.isEmpty()) {
            QVERIFY(p.unit.width() >= fakeWidth(l.unit, p.unitPixelSize));
            QVERIFY(p.unit.height() >= p.unitPixelSize);
            QVERIFY(area.contains(p.unit));
            // The unit stands right of its digits.
            QVERIFY(p.unit.left() > p.digits.right());
            placed.append(p.unit);
        }
    }
    // Starting b after a tests each pair once and no rectangle against itself. The indexes count
    // rectangles, not lines: with units, index 2 is the digits of the second line.
    for (int a = 0; a < placed.size(); ++a)
        for (int b = a + 1; b < placed.size(); ++b)
            QVERIFY2(!placed.at(a).intersects(placed.at(b)), qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));

    // The largest: one pixel more of segment no longer fits.
    QVERIFY(largeDisplayFits(window, lines, g.segment, fakeWidth));
    QVERIFY(!largeDisplayFits(window, lines, g.segment + 1, fakeWidth));
}

QTEST_GUILESS_MAIN(TestLargeDisplayLayout)
#include "test_largedisplaylayout.moc"
