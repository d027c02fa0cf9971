// Least-squares lines, intersections, equation texts, the count typed into
// the evaluation dialog, the bound log texts and the whole three-line
// evaluation on curves made of known straight stretches.
#include "evaluation/core/boundselection.h"
#include "evaluation/core/linefit.h"
#include "evaluation/core/selectionprogress.h"
#include "evaluation/core/threelines.h"
#include "plot/core/curvestore.h"
#include "plot/core/plotmapping.h"

#include <QTest>
#include <cmath>

// Checks the arithmetic and the texts of an evaluation that lays up to three fitted lines through
// a curve. Most inputs are known straight stretches, so slopes, intersections and midpoints can be
// worked out by hand. The path is a store, bound indexes in pairs, fitted lines, intersections of
// neighbouring lines and, from two intersections, the equivalence point; storeOf and inputFor
// prepare it for evaluateThreeLines. Other tests call the single steps directly. The list types
// and the enum are registered as meta types because data columns hold them.
Q_DECLARE_METATYPE(QVector<double>)
Q_DECLARE_METATYPE(QVector<int>)
Q_DECLARE_METATYPE(BoundKind)

class TestEvaluationLines : public QObject
{
    Q_OBJECT

private slots:
    void fitExactLine_data();
    void fitExactLine();
    void fitNoisyDataMatchesReference();
    void fitWithoutLine_data();
    void fitWithoutLine();
    void intersection_data();
    void intersection();
    void equationText_data();
    void equationText();
    void intersectionDecimals_data();
    void intersectionDecimals();
    void countInput_data();
    void countInput();
    void boundLog_data();
    void boundLog();
    void threeLinesGiveEquivalencePointAsMidpoint();
    void fewerLinesGiveFewerResults_data();
    void fewerLinesGiveFewerResults();
    void reversedBoundsGiveSameLine();
    void degenerateLinesAreReportedNotPlaced();
    void lineEndsMoveToTheEdgeTheyCross();
    void equationsOnlyWhenAsked();
    void equivalencePointBoundsFollowLine3_data();
    void equivalencePointBoundsFollowLine3();
    void markersOfCurve2InRightAxisMode_data();
    void markersOfCurve2InRightAxisMode();
    void selectionProgress_data();
    void selectionProgress();
};

// A store holding the given values as one curve, with its pixel positions
// in the standard plot area.
static CurveStore storeOf(const QVector<double> &x, const QVector<double> &y)
{
    CurveStore s;
    // The loop runs over x and reads y at the same index, so y must be at least as long as x.
    for (int i = 0; i < x.size(); ++i)
        s.appendValue(x.at(i), y.at(i));
    s.finishCurve();
    // The order matters: finishCurve records the end count, rebuildRanges makes the curve ranges
    // from it, and computePixels comes last, when values and ranges are complete.
    s.rebuildRanges();
    computePixels(s, PlotArea());
    return s;
}

void TestEvaluationLines::fitExactLine_data()
{
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("intercept");
    QTest::addColumn<QVector<double>>("x");
    QTest::newRow("rising") << 0.5 << 1.5 << QVector<double>{0, 1, 2, 3, 4};
    QTest::newRow("falling, negative intercept") << -3.25 << -2.0 << QVector<double>{1, 2.5, 4, 7};
    QTest::newRow("flat") << 0.0 << 7.0 << QVector<double>{-1, 0, 1};
    QTest::newRow("two points") << 2.0 << 0.0 << QVector<double>{3, 5};
    // A hard case for rounding: with plain sums the denominator is 5 * 6487203000 - 180100 *
    // 180100 = 5000, a small difference of two numbers near 3.2e10.
    QTest::newRow("large seconds") << 0.001 << 4.0 << QVector<double>{36000, 36010, 36020, 36030, 36040};
    QTest::newRow("uneven spacing") << 12.0 << -100.0 << QVector<double>{0.1, 0.15, 0.9, 1.7, 1.71};
}

void TestEvaluationLines::fitExactLine()
{
    QFETCH(double, slope);
    QFETCH(double, intercept);
    QFETCH(QVector<double>, x);
    QVector<double> y;
    for (double v : x)
        y << slope * v + intercept;
    // Both indexes are inclusive, so the last one is size - 1.
    const LineFit f = fitLine(x, y, 0, x.size() - 1);
    QVERIFY(f.valid);
    QVERIFY(std::fabs(f.slope - slope) < 1e-9);
    // The limit is wider than for the slope because a least-squares line passes through the mean
    // point: an error in the slope enters the intercept multiplied by the mean X, which is 36020
    // in the seconds row.
    QVERIFY(std::fabs(f.intercept - intercept) < 1e-6);
}

// Anscombe's first data set: the published fit is y = 3.0001 + 0.5001·x.
// The residuals of a least-squares line sum to zero and are uncorrelated with x.
void TestEvaluationLines::fitNoisyDataMatchesReference()
{
    const QVector<double> x{10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5};
    const QVector<double> y{8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68};
    const LineFit f = fitLine(x, y, 0, x.size() - 1);
    QVERIFY(f.valid);
    QVERIFY(std::fabs(f.slope - 0.5001) < 1e-4);
    QVERIFY(std::fabs(f.intercept - 3.0001) < 1e-4);
    double sum = 0, sumX = 0;
    for (int i = 0; i < x.size(); ++i) {
        // The residual is the measured Y minus the Y of the line. Both sums being zero is what
        // defines the least-squares line, so this holds without reference to the published
        // figures.
        const double r = y.at(i) - (f.slope * x.at(i) + f.intercept);
        sum += r;
        sumX += r * x.at(i);
    }
    QVERIFY(std::fabs(sum) < 1e-9);
    QVERIFY(std::fabs(sumX) < 1e-9);
    // A stretch in the middle of the lists is fitted on its own values only.
    QVector<double> wider = QVector<double>{100, -50} + x + QVector<double>{7};
    QVector<double> widerY = QVector<double>{3, 99} + y + QVector<double>{-40};
    // Two foreign values stand in front and one behind. The eleven real ones take indexes 2 to 2 +
    // 11 - 1 = 12, and reading one step too far on either side would pull in 99 or -40.
    const LineFit g = fitLine(wider, widerY, 2, 2 + x.size() - 1);
    QVERIFY(std::fabs(g.slope - f.slope) < 1e-12);
    QVERIFY(std::fabs(g.intercept - f.intercept) < 1e-12);
}

void TestEvaluationLines::fitWithoutLine_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // With equal X values the denominator of the slope is 0. One point has the same effect, as
    // there is no spread in X.
    QTest::newRow("equal X") << QVector<double>{2, 2, 2} << 0 << 2;
    QTest::newRow("one point") << QVector<double>{1, 2, 3} << 1 << 1;
    // The list has indexes 0 to 2, so a last index of 3 must be refused before a value is read;
    // the next row does the same for -1.
    QTest::newRow("past the list") << QVector<double>{1, 2, 3} << 1 << 3;
    QTest::newRow("negative index") << QVector<double>{1, 2, 3} << -1 << 2;
}

void TestEvaluationLines::fitWithoutLine()
{
    QFETCH(QVector<double>, x);
    QFETCH(int, first);
    QFETCH(int, last);
    // Y is as long as X and constant, so the lack of a line comes from X and the indexes, not from
    // Y.
    const QVector<double> y(x.size(), 1.0);
    QVERIFY(!fitLine(x, y, first, last).valid);
}

void TestEvaluationLines::intersection_data()
{
    QTest::addColumn<double>("s1");
    QTest::addColumn<double>("t1");
    QTest::addColumn<double>("s2");
    QTest::addColumn<double>("t2");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("crossing") << 1.0 << 0.0 << -1.0 << 4.0 << true << 2.0 << 2.0;
    // Setting the lines equal gives x = (t2 - t1) / (s1 - s2) = (-97 - 3) / (0 - 10) = 10, and the
    // flat line gives y = 3.
    QTest::newRow("flat and steep") << 0.0 << 3.0 << 10.0 << -97.0 << true << 10.0 << 3.0;
    QTest::newRow("parallel") << 0.5 << 1.0 << 0.5 << 2.0 << false << 0.0 << 0.0;
    // Equal slopes make the divisor 0. Identical lines meet everywhere, which is no single point
    // either, so they are treated like parallel ones.
    QTest::newRow("same line") << 0.5 << 1.0 << 0.5 << 1.0 << false << 0.0 << 0.0;
}

void TestEvaluationLines::intersection()
{
    QFETCH(double, s1);
    QFETCH(double, t1);
    QFETCH(double, s2);
    QFETCH(double, t2);
    QFETCH(bool, valid);
    QFETCH(double, x);
    QFETCH(double, y);
    LineFit a, b;
    // valid has to be set by hand, since these lines do not come from fitLine.
    a.slope = s1, a.intercept = t1, a.valid = true;
    b.slope = s2, b.intercept = t2, b.valid = true;
    const Intersection p = intersect(a, b);
    QCOMPARE(p.valid, valid);
    if (valid) {
        QVERIFY(std::fabs(p.x - x) < 1e-12);
        QVERIFY(std::fabs(p.y - y) < 1e-12);
    }
    // Slope and intercept of b keep usable numbers, so this shows that intersect obeys the flag
    // and does not go by the numbers.
    b.valid = false;
    QVERIFY(!intersect(a, b).valid);
}

void TestEvaluationLines::equationText_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("intercept");
    QTest::addColumn<QString>("text");
    // 0x00B7 is the middle dot that stands between slope and X.
    const QString dot = QString(QChar(0x00B7));
    QTest::newRow("positive") << 1 << 0.5 << 1.5 << QStringLiteral("    Y1 = 0.5") + dot + QStringLiteral("X + 1.50");
    QTest::newRow("negative intercept") << 2 << 0.5 << -2.0 << QStringLiteral("    Y2 = 0.5") + dot + QStringLiteral("X -2.00");
    // The slope is rounded to four significant digits, 1.23456 to 1.235. The intercept has two or
    // three decimals: 12.3456 gives 12.346, while 1.5 above gives 1.50.
    QTest::newRow("four digits") << 3 << 1.23456 << 12.3456 << QStringLiteral("    Y3 = 1.235") + dot + QStringLiteral("X + 12.346");
    QTest::newRow("falling") << 1 << -0.0125 << 300.0 << QStringLiteral("    Y1 = -0.0125") + dot + QStringLiteral("X + 300.00");
}

void TestEvaluationLines::equationText()
{
    QFETCH(int, k);
    QFETCH(double, slope);
    QFETCH(double, intercept);
    QFETCH(QString, text);
    LineFit f;
    f.slope = slope;
    f.intercept = intercept;
    f.valid = true;
    // The leading colons are needed: inside the class the test method of the same name hides the
    // free function.
    QCOMPARE(::equationText(k, f), text);
}

void TestEvaluationLines::intersectionDecimals_data()
{
    QTest::addColumn<double>("xRange");
    QTest::addColumn<double>("yRange");
    QTest::addColumn<int>("decimals");
    QTest::newRow("wide") << 30.0 << 10.0 << 2;
    // One narrow axis is enough for a third decimal, which then applies to both coordinates, as
    // the function returns a single number.
    QTest::newRow("narrow Y") << 30.0 << 1.5 << 3;
    QTest::newRow("narrow X") << 1.0 << 400.0 << 3;
}

void TestEvaluationLines::intersectionDecimals()
{
    QFETCH(double, xRange);
    QFETCH(double, yRange);
    QFETCH(int, decimals);
    QCOMPARE(::intersectionDecimals(xRange, yRange), decimals);
}

void TestEvaluationLines::countInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<BoundKind>("kind");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("count");
    QTest::newRow("three") << QStringLiteral("3") << BoundKind::Lines << true << 3;
    // The sign is dropped, so -2 counts as 2. Too large a number is cut to the limit of the kind:
    // 7 becomes 3 lines, or 5 areas further down.
    QTest::newRow("minus two") << QStringLiteral("-2") << BoundKind::Lines << true << 2;
    QTest::newRow("seven lines") << QStringLiteral("7") << BoundKind::Lines << true << 3;
    // Zero is valid input with a count of 0, unlike empty text or letters, which are not valid at
    // all. The caller has to handle the two cases separately.
    QTest::newRow("zero") << QStringLiteral("0") << BoundKind::Lines << true << 0;
    QTest::newRow("two and a half") << QStringLiteral("2.5") << BoundKind::Lines << false << 0;
    QTest::newRow("empty") << QString() << BoundKind::Lines << false << 0;
    QTest::newRow("letters") << QStringLiteral("drei") << BoundKind::Lines << false << 0;
    QTest::newRow("seven areas") << QStringLiteral("7") << BoundKind::Areas << true << 5;
    QTest::newRow("four areas") << QStringLiteral("4") << BoundKind::Areas << true << 4;
}

void TestEvaluationLines::countInput()
{
    QFETCH(QString, text);
    QFETCH(BoundKind, kind);
    QFETCH(bool, valid);
    QFETCH(int, count);
    const CountInput in = parseEvaluationCount(text, kind);
    QCOMPARE(in.valid, valid);
    // The count is compared for valid input alone; the 0 in the other rows is a filler.
    if (valid)
        QCOMPARE(in.count, count);
}

void TestEvaluationLines::boundLog_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<BoundKind>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("first of line 1") << 1 << BoundKind::Lines
        << QStringList{QStringLiteral("1. Ausgleichsgerade:"), QStringLiteral("\t1. Grenze: Messwert 12")};
    QTest::newRow("second of line 1") << 2 << BoundKind::Lines << QStringList{QStringLiteral("\t2. Grenze: Messwert 12")};
    QTest::newRow("first of line 3") << 5 << BoundKind::Lines
        << QStringList{QStringLiteral("3. Ausgleichsgerade:"), QStringLiteral("\t1. Grenze: Messwert 12")};
    QTest::newRow("first of area 2") << 3 << BoundKind::Areas
        << QStringList{QStringLiteral("2. GC-Fläche"), QStringLiteral("\t1. Grenze: Messwert 12")};
    QTest::newRow("first of area 5") << 9 << BoundKind::Areas
        << QStringList{QStringLiteral("5. GC-Fläche:"), QStringLiteral("\t1. Grenze: Messwert 12")};
}

void TestEvaluationLines::boundLog()
{
    QFETCH(int, m);
    QFETCH(BoundKind, kind);
    QFETCH(QStringList, lines);
    QCOMPARE(boundLogLines(m, 12, kind), lines);
    // These checks use fixed arguments and do not depend on the row. The number of bounds is twice
    // the number of lines or areas, and a count of 1 takes the singular.
    QCOMPARE(boundLogTitle(3, BoundKind::Lines), QStringLiteral("6 Grenzen, 3 Geraden"));
    QCOMPARE(boundLogTitle(1, BoundKind::Lines), QStringLiteral("2 Grenzen, 1 Gerade"));
    QCOMPARE(boundLogTitle(1, BoundKind::Areas), QStringLiteral("2 Grenzen, 1 GC-Fläche"));
    QCOMPARE(boundLogTitle(4, BoundKind::Areas), QStringLiteral("8 Grenzen, 4 GC-Flächen"));
    QCOMPARE(boundHintText(3), QStringLiteral("6 Grenzen durch LMT-Klick auf\ndie Messwerte auswählen!"));
}

// Three straight stretches: y = 0.1x + 2 for x 0..8, y = 3x - 22 for x
// 9..11, y = 0.2x + 9 for x 12..20 (values at every whole x).
static CurveStore titrationLikeStore()
{
    QVector<double> x, y;
    for (int i = 0; i <= 20; ++i) {
        x << i;
        // The stretches do not join: Y is 2.8 at x = 8, 5 at 9, 11 at 11 and 11.4 at 12. Over the
        // curve Y runs from 2 to 13.
        y << (i <= 8 ? 0.1 * i + 2 : i <= 11 ? 3.0 * i - 22 : 0.2 * i + 9);
    }
    return storeOf(x, y);
}

// The input keeps a pointer to the store, so the store must outlive it. Pass a named store: a
// temporary would be gone before the input is evaluated.
static ThreeLineInput inputFor(const CurveStore &s, const QVector<int> &bounds, int count)
{
    ThreeLineInput in;
    in.store = &s;
    in.bounds = bounds;
    in.count = count;
    in.showEquivalencePoint = true;
    return in;
}

void TestEvaluationLines::threeLinesGiveEquivalencePointAsMidpoint()
{
    const CurveStore s = titrationLikeStore();
    // The bounds are value indexes in pairs, one pair for each line: 0 to 8, 9 to 11 and 12 to 20.
    // They match the stretches exactly, so the fitted lines are the known ones.
    const ThreeLineResult r = evaluateThreeLines(inputFor(s, {0, 8, 9, 11, 12, 20}, 3));
    QCOMPARE(r.lines.size(), 3);
    QCOMPARE(r.intersections.size(), 2);
    // 0.1x + 2 = 3x - 22 at x = 24/2.9; 3x - 22 = 0.2x + 9 at x = 31/2.8.
    const double x1 = 24 / 2.9, y1 = 0.1 * x1 + 2, x2 = 31 / 2.8, y2 = 0.2 * x2 + 9;
    QVERIFY(std::fabs(r.intersections.at(0).value.x() - x1) < 1e-9);
    QVERIFY(std::fabs(r.intersections.at(1).value.y() - y2) < 1e-9);
    QVERIFY(r.hasEquivalencePoint);
    // The equivalence point is the middle between the two intersections: (8.276 + 11.071) / 2 =
    // 9.67 in X and (2.828 + 11.214) / 2 = 7.02 in Y.
    QVERIFY(std::fabs(r.equivalencePoint.value.x() - (x1 + x2) / 2) < 1e-9);
    QVERIFY(std::fabs(r.equivalencePoint.value.y() - (y1 + y2) / 2) < 1e-9);
    const QString sep = QStringLiteral("----------------------");
    // Each point adds four entries: separator, heading, X and Y. The order is first intersection,
    // second intersection, equivalence point, which makes twelve entries.
    const QStringList expected{sep, QStringLiteral("Schnittpunkt:"), QStringLiteral(" X:  8.28"), QStringLiteral(" Y:  2.83"),
                               sep, QStringLiteral("Schnittpunkt:"), QStringLiteral(" X:  11.07"), QStringLiteral(" Y:  11.21"),
                               sep, QStringLiteral("Äquivalenzpunkt:"), QStringLiteral(" X:  9.67"), QStringLiteral(" Y:  7.02")};
    QCOMPARE(r.valueListEntries, expected);
    QCOMPARE(r.equivalencePoint.toolTip, QStringLiteral("Äquivalenzpunkt:\nX = 9.67\nY = 7.02"));
    // The bound log window shows the point as well.
    QCOMPARE(r.logLines, (QStringList{QStringLiteral("Äquivalenzpunkt:"), QStringLiteral("\tX = 9.67"),
                                      QStringLiteral("\tY = 7.02")}));
    QCOMPARE(r.intersections.at(0).toolTip, QStringLiteral("Schnittpunkt:\nX = 8.28\nY = 2.83"));
    // The equivalence marker sits on the midpoint in the plot.
    const PlotMapping map(s.bounds, PlotArea());
    // The expected corner is computed from the unrounded midpoint; the 9.67 and 7.02 of the texts
    // are rounded for display and would be less exact.
    const QPoint corner = pointCorner(map.px((x1 + x2) / 2), map.py((y1 + y2) / 2), PlotArea(), 6);
    QCOMPARE(r.equivalencePoint.corner, corner);
    // The drawn line follows the points: it passes through the pixels of values 0 and 8.
    const QLineF seg = r.lines.at(0).segment;
    for (int i : {0, 8}) {
        // pixelX and pixelY count from the corner of the plot area, while the segment is in
        // drawing coordinates, so the origin x0, y0 is added before comparing.
        const double px = PlotArea().x0 + s.pixelX.at(i), py = PlotArea().y0 + s.pixelY.at(i);
        // Y of the drawn segment at the pixel column px, by linear interpolation between its ends.
        // The segment has to have some width, or this would divide by 0.
        const double onLine = seg.y1() + (seg.y2() - seg.y1()) * (px - seg.x1()) / (seg.x2() - seg.x1());
        QVERIFY(std::fabs(onLine - py) < 1e-6);
    }
    QCOMPARE(r.boundDiscs, (QVector<int>{0, 8, 9, 11, 12, 20}));
    QVERIFY(r.problems.isEmpty());
}

void TestEvaluationLines::fewerLinesGiveFewerResults_data()
{
    QTest::addColumn<QVector<int>>("bounds");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("askEquivalence");
    QTest::addColumn<int>("intersections");
    QTest::addColumn<int>("entries");
    QTest::newRow("one line") << QVector<int>{0, 8} << 1 << true << 0 << 0;
    // Two lines have one intersection, hence four list entries. The equivalence point is asked for
    // but needs two intersections, so it is left out.
    QTest::newRow("two lines ask for the point") << QVector<int>{0, 8, 9, 11} << 2 << true << 1 << 4;
    QTest::newRow("three lines, point not asked") << QVector<int>{0, 8, 9, 11, 12, 20} << 3 << false << 2 << 8;
    // Two lines need four bounds and just three are given. Nothing is evaluated then, not even the
    // first line's share of the results.
    QTest::newRow("selection not complete") << QVector<int>{0, 8, 9} << 2 << true << 0 << 0;
}

void TestEvaluationLines::fewerLinesGiveFewerResults()
{
    QFETCH(QVector<int>, bounds);
    QFETCH(int, count);
    QFETCH(bool, askEquivalence);
    QFETCH(int, intersections);
    QFETCH(int, entries);
    const CurveStore s = titrationLikeStore();
    ThreeLineInput in = inputFor(s, bounds, count);
    in.showEquivalencePoint = askEquivalence;
    const ThreeLineResult r = evaluateThreeLines(in);
    QCOMPARE(r.intersections.size(), intersections);
    QCOMPARE(r.valueListEntries.size(), entries);
    // Holds for each row: either there are too few intersections or the point was not asked for.
    // Without the point and without equations there is nothing to log.
    QVERIFY(!r.hasEquivalencePoint);
    QVERIFY(r.logLines.isEmpty());
}

void TestEvaluationLines::reversedBoundsGiveSameLine()
{
    const CurveStore s = titrationLikeStore();
    const ThreeLineResult a = evaluateThreeLines(inputFor(s, {0, 8, 9, 11, 12, 20}, 3));
    // The same pairs with their two bounds swapped, as when the right end is clicked first. The
    // pairs keep their order, since that decides which lines are intersected.
    const ThreeLineResult b = evaluateThreeLines(inputFor(s, {8, 0, 11, 9, 20, 12}, 3));
    for (int k = 0; k < 3; ++k) {
        // first has to be the lower index of the pair in both results, whatever the order of the
        // clicks.
        QCOMPARE(b.lines.at(k).first, a.lines.at(k).first);
        QCOMPARE(b.lines.at(k).value.slope, a.lines.at(k).value.slope);
        QCOMPARE(b.lines.at(k).segment, a.lines.at(k).segment);
    }
    QCOMPARE(b.valueListEntries, a.valueListEntries);
}

void TestEvaluationLines::degenerateLinesAreReportedNotPlaced()
{
    // Line 2 on a single point, lines 1 and 3 parallel to each other.
    QVector<double> x, y;
    // Like the titration curve, except that the third stretch has slope 0.1 instead of 0.2 and so
    // runs parallel to the first.
    for (int i = 0; i <= 20; ++i) {
        x << i;
        y << (i <= 8 ? 0.1 * i + 2 : i <= 11 ? 3.0 * i - 22 : 0.1 * i + 9);
    }
    const CurveStore s = storeOf(x, y);
    const ThreeLineResult r = evaluateThreeLines(inputFor(s, {0, 8, 10, 10, 12, 20}, 3));
    QVERIFY(!r.lines.at(1).value.valid);
    QVERIFY(!r.lines.at(1).drawn);
    QVERIFY(r.lines.at(1).endCorners.isEmpty());
    QVERIFY(r.intersections.isEmpty());
    QVERIFY(!r.hasEquivalencePoint);
    QVERIFY(r.valueListEntries.isEmpty());
    // One message for the failed line, and none in addition for the two intersections that are
    // missing because of it. The size is checked before at(0) is read.
    QCOMPARE(r.problems.size(), 1);
    QVERIFY(r.problems.at(0).contains(QStringLiteral("Gerade 2")));

    // With a count of 2 the parallel stretches become neighbours. Both lines can be fitted here,
    // so the problem reported is that of their intersection.
    const ThreeLineResult parallel = evaluateThreeLines(inputFor(s, {0, 8, 12, 20}, 2));
    QVERIFY(parallel.intersections.isEmpty());
    QCOMPARE(parallel.problems.size(), 1);
    QVERIFY(parallel.problems.at(0).contains(QStringLiteral("parallel")));
}

void TestEvaluationLines::lineEndsMoveToTheEdgeTheyCross()
{
    PlotBounds b;
    b.xMin = 0, b.xMax = 10, b.yMin = 0, b.yMax = 10;
    LineFit steep;
    steep.slope = 4, steep.intercept = -10, steep.valid = true;   // leaves at y=0 (x=2.5) and y=10 (x=5)
    const QVector<QPointF> ends = lineEnds(steep, b, PlotArea(), 6);
    QCOMPARE(ends.size(), 2);
    // At x = 0 the line would be at y = -10, below the plot, so the end moves along the line to y
    // = 0: x = 10 / 4 = 2.5. On the right it would reach y = 30 and stops at y = 10, x = 20 / 4 =
    // 5.
    QCOMPARE(ends.at(0), QPointF(2.5, 0));
    QCOMPARE(ends.at(1), QPointF(5, 10));

    LineFit falling;
    falling.slope = -2, falling.intercept = 14, falling.valid = true;  // enters at y=10 (x=2), leaves at y=0 (x=7)
    const QVector<QPointF> f = lineEnds(falling, b, PlotArea(), 6);
    // The left end comes first for a falling line too: y = 14 at x = 0 is cut at the upper edge, y
    // = -6 at x = 10 at the lower one.
    QCOMPARE(f.at(0), QPointF(2, 10));
    QCOMPARE(f.at(1), QPointF(7, 0));

    LineFit inside;
    inside.slope = 0.5, inside.intercept = 2, inside.valid = true;
    const QVector<QPointF> i = lineEnds(inside, b, PlotArea(), 6);
    // y stays between 0 and 10 over the whole width, so both ends remain on the left and right
    // edges.
    QCOMPARE(i.at(0), QPointF(0, 2));
    QCOMPARE(i.at(1), QPointF(10, 7));

    // A flat line above the plot crosses no edge: no marker at an infinite place.
    LineFit above;
    above.slope = 0, above.intercept = 20, above.valid = true;
    QVERIFY(lineEnds(above, b, PlotArea(), 6).isEmpty());
}

void TestEvaluationLines::equationsOnlyWhenAsked()
{
    const CurveStore s = titrationLikeStore();
    // inputFor does not set showEquations, so the first evaluation shows that it is off by
    // default.
    ThreeLineInput in = inputFor(s, {0, 8, 9, 11}, 2);
    QVERIFY(evaluateThreeLines(in).equations.isEmpty());
    in.showEquations = true;
    const ThreeLineResult r = evaluateThreeLines(in);
    const QString dot = QString(QChar(0x00B7));
    QCOMPARE(r.equations, QStringLiteral("    Y1 = 0.1") + dot + QStringLiteral("X +  2.00\n    Y2 = 3") + dot
                              + QStringLiteral("X -22.00"));
    QCOMPARE(r.logLines.first(), QStringLiteral("Geradengleichungen:"));
    // The heading and two equations. inputFor also asks for the equivalence point, but two lines
    // have none, so it adds no lines to the log.
    QCOMPARE(r.logLines.size(), 3);
}

void TestEvaluationLines::equivalencePointBoundsFollowLine3_data()
{
    QTest::addColumn<bool>("rightAxis");
    QTest::addColumn<QVector<int>>("bounds");
    QTest::addColumn<double>("yMax");
    // Curve 1 is values 0..9, curve 2 values 10..20.
    QTest::newRow("one axis") << false << QVector<int>{10, 12, 13, 15, 16, 18} << 10.0;
    QTest::newRow("right axis, line 3 on curve 1") << true << QVector<int>{0, 2, 3, 5, 6, 8} << 14.0;
    QTest::newRow("right axis, line 3 on curve 2") << true << QVector<int>{0, 2, 3, 5, 16, 18} << 200.0;
}

void TestEvaluationLines::equivalencePointBoundsFollowLine3()
{
    QFETCH(bool, rightAxis);
    QFETCH(QVector<int>, bounds);
    QFETCH(double, yMax);
    CurveStore s;
    s.rightAxis = rightAxis;
    // Three different upper limits, 10, 14 and 200, so that the returned yMax tells which of the
    // three bounds was chosen.
    s.bounds.yMax = 10;
    s.curve1Bounds.yMax = 14;
    s.rightBounds.yMax = 200;
    // The ranges are written by hand, so no values are needed. The last entry is the total, 21, as
    // rebuildRanges would give for values 0 to 20.
    s.curveRanges = {0, 9, 10, 21};
    QCOMPARE(equivalencePointBounds(s, bounds).yMax, yMax);
}

void TestEvaluationLines::markersOfCurve2InRightAxisMode_data()
{
    QTest::addColumn<bool>("rightAxis");
    QTest::newRow("right axis") << true;
    QTest::newRow("one axis") << false;
}

// Curve 1 runs from 0 to 1, curve 2 (the titration-like stretches) from 2
// to 13: in right-axis mode the markers of lines on curve 2 lie in the plot,
// placed with curve 2's bounds; with one axis the same holds with the
// common bounds.
void TestEvaluationLines::markersOfCurve2InRightAxisMode()
{
    QFETCH(bool, rightAxis);
    CurveStore s;
    for (int i = 0; i <= 20; ++i)
        s.appendValue(i, 0.05 * i);
    s.finishCurve();
    // X starts at 100, so the curves share no X range: markers of curve 2 that are placed with the
    // bounds of curve 1 would land far outside the plot.
    for (int i = 0; i <= 20; ++i)
        s.appendValue(100 + i, i <= 8 ? 0.1 * i + 2 : i <= 11 ? 3.0 * i - 22 : 0.2 * i + 9);
    s.finishCurve();
    s.rebuildRanges();
    if (rightAxis) {
        // The mode is set and the curves are split after the ranges exist and before the pixels
        // are computed, because the pixel positions depend on the bounds in use.
        s.rightAxis = true;
        splitRightAxisCurves(s);
    }
    computePixels(s, PlotArea());
    // The pairs of the single-curve tests shifted by the 21 values of curve 1: 0 to 8 becomes 21
    // to 29. Indexes count through the whole store in both modes, also after the split.
    const ThreeLineResult r = evaluateThreeLines(inputFor(s, {21, 29, 30, 32, 33, 41}, 3));
    QCOMPARE(r.intersections.size(), 2);
    const PlotArea a;
    // The rectangle starts 3 pixels left of and above the plot area. Its size grows by the same 3,
    // so it still ends at the right and lower edges of the area.
    const QRectF plot(a.x0 - 3, a.y0 - 3, a.width + 3, a.height + 3);
    for (const EvaluationMarker &m : r.intersections) {
        QVERIFY2(plot.contains(QPointF(m.corner)), qPrintable(QStringLiteral("%1, %2").arg(m.corner.x()).arg(m.corner.y())));
        QVERIFY(m.toolTip.startsWith(QStringLiteral("Schnittpunkt:")));
    }
    for (const EvaluatedLine &line : r.lines) {
        QCOMPARE(line.endCorners.size(), 2);
        for (const QPoint &corner : line.endCorners)
            QVERIFY(plot.contains(QPointF(corner)));
    }
}

void TestEvaluationLines::selectionProgress_data()
{
    QTest::addColumn<bool>("areas");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("bounds");
    QTest::addColumn<bool>("choosing");
    QTest::addColumn<bool>("takesAnother");
    // A count of 0 stands for the time before the number is confirmed. Up to the largest number
    // can be chosen then: 3 lines with 6 bounds, or 5 areas with 10.
    QTest::newRow("lines, before weiter") << false << 0 << 5 << true << true;
    // Six bounds are the maximum, so no further click is taken, but the choice is still open until
    // the count is set. The two answers differ here on purpose of the state, not of the number
    // alone.
    QTest::newRow("lines, six before weiter") << false << 0 << 6 << true << false;
    QTest::newRow("areas, nine before weiter") << true << 0 << 9 << true << true;
    // Once the count is set it fixes the need: two lines take four bounds, so a fourth is accepted
    // after three, and with four the choice ends.
    QTest::newRow("two lines, three bounds") << false << 2 << 3 << true << true;
    QTest::newRow("two lines complete") << false << 2 << 4 << false << false;
}

void TestEvaluationLines::selectionProgress()
{
    QFETCH(bool, areas);
    QFETCH(int, count);
    QFETCH(int, bounds);
    QFETCH(bool, choosing);
    QFETCH(bool, takesAnother);
    // Just one of the two mode flags is set in the next statement, where the conditional picks the
    // field to assign to.
    EvaluationState s;
    (areas ? s.areaMode : s.threeLineMode) = true;
    s.count = count;
    // Resizes the list to the wanted number of bounds. They are equal indexes, which is enough
    // because the expected answers depend on how many there are.
    s.bounds.fill(1, bounds);
    QCOMPARE(choosingBounds(s), choosing);
    QCOMPARE(takesAnotherBound(s), takesAnother);
    // Cancelled: the mode is cleared, no click is taken.
    s.areaMode = s.threeLineMode = false;
    // Count and bounds are left as they were, so the cleared mode flags alone have to stop the
    // selection.
    QVERIFY(!choosingBounds(s) && !takesAnotherBound(s));
}

QTEST_GUILESS_MAIN(TestEvaluationLines)
#include "test_evaluation_lines.moc"
