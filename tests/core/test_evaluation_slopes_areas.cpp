// Slope method and peak areas: slopes of known curves, the steepest step,
// the slope curve's scale, Simpson's rule on polynomials and on a Gaussian
// peak with even and uneven steps, percentages and hatching.
#include "evaluation/core/peakareas.h"
#include "evaluation/core/slopes.h"
#include "plot/core/plotmapping.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(QVector<double>)
Q_DECLARE_METATYPE(QVector<int>)

class TestEvaluationSlopesAreas : public QObject
{
    Q_OBJECT

private slots:
    void slopes_data();
    void slopes();
    void slopesOfSecondCurveKeepValueIndexes();
    void slopeCurveScale_data();
    void slopeCurveScale();
    void slopeCurveSkipsFallingX();
    void simpsonOnPolynomials_data();
    void simpsonOnPolynomials();
    void simpsonKeepsEvenStepResults();
    void simpsonOnGaussianPeak_data();
    void simpsonOnGaussianPeak();
    void simpsonOnRepeatedOrFallingX();
    void simpsonReversedAndDegenerate();
    void areaBaseFollowsTheCurvesAxis_data();
    void areaBaseFollowsTheCurvesAxis();
    void percentages_data();
    void percentages();
    void hatchingReachesEachValue();
};

void TestEvaluationSlopesAreas::slopes_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("result");
    QTest::addColumn<QVector<double>>("slopes");
    QTest::addColumn<double>("pointX");
    QTest::addColumn<double>("pointY");
    // Every step equally steep: the first qualifying step (i = 4) wins; its
    // midpoint lies half way between values 4 and 5, the end (5) is reported.
    QTest::newRow("straight line") << QVector<double>{0, 1, 2, 3, 4, 5, 6, 7} << QVector<double>{0, 2, 4, 6, 8, 10, 12, 14}
                                   << true << 5 << QVector<double>{0, -2, -2, -2, -2, -2, -2, -2} << 4.5 << 9.0;
    // The steep second step is among the first four and does not count. The
    // parabola through the slopes 0, 3, 1 at 4.5, 5.5, 6.5 peaks at 5.6.
    QTest::newRow("early jump ignored") << QVector<double>{0, 1, 2, 3, 4, 5, 6, 7} << QVector<double>{0, 0, 9, 9, 9, 9, 12, 13}
                                        << true << 6 << QVector<double>{0, 0, -9, 0, 0, 0, -3, -1} << 5.6 << 10.8;
    // Falling Y counts by its absolute slope; X steps of 0.5. The slopes
    // 2, 8, 1 at 2.25, 2.75, 3.25 peak at 2.5 + 3/13, nearer to 2.5 than to 3.
    QTest::newRow("falling") << QVector<double>{0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5} << QVector<double>{10, 10, 10, 10, 10, 9, 5, 4.5}
                             << true << 5 << QVector<double>{0, 0, 0, 0, 0, -2, -8, -1} << 2.5 + 3.0 / 13
                             << 9 - 8 * 3.0 / 13;
    // A step without X difference repeats the slope before it; a first one
    // is 0. Such a step is no neighbour to interpolate with.
    QTest::newRow("equal X") << QVector<double>{0, 0, 1, 2, 3, 4, 4, 5} << QVector<double>{1, 3, 4, 5, 6, 8, 9, 9}
                             << true << 5 << QVector<double>{0, 0, -1, -1, -1, -2, -2, 0} << 3.5 << 7.0;
    QTest::newRow("too short") << QVector<double>{0, 1, 2, 3, 4} << QVector<double>{0, 1, 5, 6, 7}
                               << false << -1 << QVector<double>{0, -1, -4, -1, -1} << 0.0 << 0.0;
    QTest::newRow("flat") << QVector<double>{0, 1, 2, 3, 4, 5, 6} << QVector<double>(7, 3.0)
                          << false << -1 << QVector<double>(7, 0.0) << 0.0 << 0.0;
}

void TestEvaluationSlopesAreas::slopes()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(bool, found);
    QFETCH(int, result);
    QFETCH(QVector<double>, slopes);
    QFETCH(double, pointX);
    QFETCH(double, pointY);
    const SlopeResult r = computeSlopes(x, y, 0, x.size() - 1, 4);
    QCOMPARE(r.found, found);
    QCOMPARE(r.resultIndex, result);
    QCOMPARE(r.slopes, slopes);
    QVERIFY(std::fabs(r.pointX - pointX) < 1e-12);
    QVERIFY(std::fabs(r.pointY - pointY) < 1e-12);
}

void TestEvaluationSlopesAreas::slopesOfSecondCurveKeepValueIndexes()
{
    // Curve 1 is values 0..3, curve 2 values 4..9 with its steepest step 7 -> 8.
    const QVector<double> x{0, 1, 2, 3, 0, 1, 2, 3, 4, 5};
    const QVector<double> y{0, 50, 0, 50, 1, 1, 2, 3, 13, 14};
    const SlopeResult r = computeSlopes(x, y, 4, 9, 4);
    QVERIFY(r.found);
    QCOMPARE(r.resultIndex, 8);
    QCOMPARE(r.pointX, 3.5);
    QCOMPARE(r.slopes.at(8), -10.0);
    QCOMPARE(r.slopes.at(3), 0.0);   // curve 1 is left alone
    QCOMPARE(r.slopes.at(4), 0.0);   // the jump between the curves is no step
}

void TestEvaluationSlopesAreas::slopeCurveScale_data()
{
    QTest::addColumn<double>("steepest");
    QTest::addColumn<double>("plotTop");
    QTest::addColumn<double>("plotHeight");
    QTest::addColumn<double>("scale");
    // 0.9 * 362 / 4.76 = 68.4: magnified by 60.
    QTest::newRow("titration") << -4.76 << 86.0 << 362.0 << 60.0;
    QTest::newRow("titration, 1024x768") << -4.76 << 78.0 << 362.0 << 60.0;
    // 0.9 * 488.7 / 4.76 = 92.4 on the taller plot of 1920 x 1080.
    QTest::newRow("titration, 1920x1080") << -4.76 << 116.1 << 488.7 << 90.0;
    QTest::newRow("gentle") << -0.5 << 86.0 << 362.0 << 650.0;
    // Less than 10: shrunk to rise exactly to nine tenths of the height.
    QTest::newRow("steep") << -40.0 << 86.0 << 362.0 << 0.9 * 362 / 40;
    QTest::newRow("very steep") << -704.0 << 86.0 << 362.0 << 0.9 * 362 / 704;
}

void TestEvaluationSlopesAreas::slopeCurveScale()
{
    QFETCH(double, steepest);
    QFETCH(double, plotTop);
    QFETCH(double, plotHeight);
    QFETCH(double, scale);
    QVector<double> x, y;
    for (int i = 0; i < 12; ++i) {
        x << i;
        y << (i == 8 ? -steepest : 0);   // one steep step 7 -> 8 and back
    }
    const SlopeResult r = computeSlopes(x, y, 0, 11, 4);
    const QVector<double> pixelX = x;
    PlotArea area;
    area.y0 = plotTop;
    area.height = plotHeight;
    const SlopeCurve c = slopeCurve(r, x, pixelX, area, false, 0);
    QCOMPARE(c.steepest, steepest);
    QVERIFY2(std::fabs(c.scale - scale) < 1e-9, qPrintable(QString::number(c.scale)));
    // The curve stays inside the plot: flat steps lie on its bottom edge,
    // the steepest step is the highest point, below the plot's top edge.
    const double bottom = area.y0 + area.height;
    double top = 1e9;
    for (const QLineF &l : c.segments) {
        top = qMin(top, qMin(l.y1(), l.y2()));
        QVERIFY(qMax(l.y1(), l.y2()) <= bottom + 1e-9);
    }
    QVERIFY(std::fabs(top - (bottom + steepest * scale)) < 1e-9);
    QVERIFY(top >= area.y0);
    QVERIFY(top <= bottom - 0.5 * area.height);
}

void TestEvaluationSlopesAreas::slopeCurveSkipsFallingX()
{
    const QVector<double> x{0, 1, 2, 3, 4, 3.5, 5, 6};
    const QVector<double> y{0, 1, 2, 3, 4, 5, 6, 7};
    const SlopeResult r = computeSlopes(x, y, 0, 7, 4);
    const SlopeCurve c = slopeCurve(r, x, x, PlotArea(), false, 0);
    // Segments end at values 3..7 except 5 (X falls from 4 to 3.5).
    QCOMPARE(c.segments.size(), 4);
    for (const QLineF &l : c.segments)
        QVERIFY(l.x1() != PlotArea().x0 + 3.5);
}

void TestEvaluationSlopesAreas::simpsonOnPolynomials_data()
{
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("uneven");
    for (int degree = 0; degree <= 3; ++degree) {
        for (int steps : {1, 2, 3, 5, 8, 9}) {
            if (steps == 1 && degree > 1)
                continue;   // a single step is a trapezoid: exact up to straight lines
            QTest::addRow("degree %d, %d even steps", degree, steps) << degree << steps << false;
            // Uneven steps are integrated along parabolas: exact up to degree 2.
            if (steps > 1 && degree <= 2)
                QTest::addRow("degree %d, %d uneven steps", degree, steps) << degree << steps << true;
        }
    }
}

void TestEvaluationSlopesAreas::simpsonOnPolynomials()
{
    QFETCH(int, degree);
    QFETCH(int, steps);
    QFETCH(bool, uneven);
    // p(x) = 1 + 2x + 3x^2 + 4x^3 up to `degree`, on [0.5, 2.5], base 0.25.
    const double c[] = {1, 2, 3, 4};
    auto p = [&](double v) {
        double s = 0;
        for (int d = 0; d <= degree; ++d)
            s += c[d] * std::pow(v, d);
        return s;
    };
    auto primitive = [&](double v) {
        double s = 0;
        for (int d = 0; d <= degree; ++d)
            s += c[d] * std::pow(v, d + 1) / (d + 1);
        return s;
    };
    const double a = 0.5, b = 2.5, base = 0.25;
    QVector<double> x, y;
    for (int k = 0; k <= steps; ++k) {
        // Uneven: inner values shifted by up to 0.3 of a step, as jittered timing does.
        const double shift = uneven && k > 0 && k < steps ? 0.3 * std::sin(3.0 * k) : 0.0;
        x << a + (b - a) * (k + shift) / steps;
        y << p(x.last());
    }
    const double exact = primitive(b) - primitive(a) - base * (b - a);
    QVERIFY2(std::fabs(simpsonArea(x, y, 0, steps, base) - exact) < 1e-9,
             qPrintable(QStringLiteral("%1 instead of %2").arg(simpsonArea(x, y, 0, steps, base), 0, 'g', 12)
                            .arg(exact, 0, 'g', 12)));
}

void TestEvaluationSlopesAreas::simpsonKeepsEvenStepResults()
{
    // x^4 on 0..1 in four steps written as sums of 0.25 and of 0.1-like
    // rounded steps: Simpson's own value h/3 * (f0 + 4 f1 + 2 f2 + 4 f3 + f4),
    // not the exact 0.2, so the equal-step rule is the one used.
    QVector<double> x, y;
    double v = 0;
    for (int k = 0; k <= 4; ++k) {
        x << v;
        y << std::pow(v, 4);
        v += 0.25;
    }
    const double h = 0.25;
    const double simpson = h / 3 * (y[0] + 4 * y[1] + 2 * y[2] + 4 * y[3] + y[4]);
    QCOMPARE(simpsonArea(x, y, 0, 4, 0), simpson);
    QVERIFY(std::fabs(simpson - 0.2) > 1e-4);

    QVector<double> xr, yr;
    double t = 0;
    for (int k = 0; k <= 10; ++k) {
        xr << t;
        yr << std::pow(t, 4);
        t += 0.1;   // rounding makes the steps differ in their last bits
    }
    double odd = 0, even = 0;
    for (int k = 1; k < 10; k += 2)
        odd += yr[k];
    for (int k = 2; k < 9; k += 2)
        even += yr[k];
    const double hr = (xr[10] - xr[0]) / 10;
    QVERIFY(std::fabs(simpsonArea(xr, yr, 0, 10, 0) - hr / 3 * (yr[0] + yr[10] + 4 * odd + 2 * even)) < 1e-15);
}

void TestEvaluationSlopesAreas::simpsonOnGaussianPeak_data()
{
    QTest::addColumn<QVector<int>>("deleted");
    QTest::addColumn<double>("jitter");
    QTest::newRow("every reading") << QVector<int>{} << 0.0;
    QTest::newRow("two readings deleted at the top") << QVector<int>{19, 20} << 0.0;
    QTest::newRow("readings deleted on the flank") << QVector<int>{12, 14} << 0.0;
    QTest::newRow("jittered timing") << QVector<int>{} << 0.3;
}

void TestEvaluationSlopesAreas::simpsonOnGaussianPeak()
{
    QFETCH(QVector<int>, deleted);
    QFETCH(double, jitter);
    // Height 5, sigma 0.2 min, centre 3 min, sampled every 0.05 min over +-5 sigma:
    // area = 5 * 0.2 * sqrt(2 pi).
    QVector<double> x, y;
    for (int k = 0; k <= 40; ++k) {
        if (deleted.contains(k))
            continue;
        const double shift = k > 0 && k < 40 ? jitter * std::sin(7.0 * k) : 0.0;
        x << 2.0 + 0.05 * (k + shift);
        y << 5 * std::exp(-0.5 * std::pow((x.last() - 3) / 0.2, 2));
    }
    const double known = 5 * 0.2 * std::sqrt(2 * M_PI);
    const double area = simpsonArea(x, y, 0, x.size() - 1, 0);
    QVERIFY2(std::fabs(area - known) < 2e-3 * known,
             qPrintable(QStringLiteral("%1 instead of %2").arg(area).arg(known)));
}

void TestEvaluationSlopesAreas::simpsonOnRepeatedOrFallingX()
{
    // A repeated X adds nothing for its zero-width step; a curve that runs
    // back (X falling) counts that stretch negative, as the trapezoid does.
    const QVector<double> x{0, 1, 1, 2, 3};
    const QVector<double> y{2, 2, 2, 2, 2};
    QVERIFY(std::fabs(simpsonArea(x, y, 0, 4, 0) - 6) < 1e-12);
    const QVector<double> back{0, 1, 2, 1, 2};
    QVERIFY(std::fabs(simpsonArea(back, y, 0, 4, 0) - 4) < 1e-12);
}

void TestEvaluationSlopesAreas::simpsonReversedAndDegenerate()
{
    const QVector<double> x{0, 1, 2, 3, 4};
    const QVector<double> y{1, 4, 9, 16, 25};
    QCOMPARE(simpsonArea(x, y, 4, 0, 0), simpsonArea(x, y, 0, 4, 0));
    QCOMPARE(simpsonArea(x, y, 2, 2, 0), 0.0);
    // Below the base the area counts negative.
    QVERIFY(simpsonArea(x, y, 0, 4, 30) < 0);
}

void TestEvaluationSlopesAreas::areaBaseFollowsTheCurvesAxis_data()
{
    QTest::addColumn<bool>("rightAxis");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<double>("area");
    // Curve 1: Y = 100 over X 0..4, left axis from 90; curve 2: Y = 10
    // over X 0..4, right axis from 5.
    QTest::newRow("curve 1, right axis") << true << 0 << 4 << 40.0;
    QTest::newRow("curve 2, right axis") << true << 5 << 9 << 20.0;
    QTest::newRow("curve 2 clicked backwards") << true << 9 << 5 << 20.0;
    QTest::newRow("curve 2, one axis") << false << 5 << 9 << -320.0;
}

void TestEvaluationSlopesAreas::areaBaseFollowsTheCurvesAxis()
{
    QFETCH(bool, rightAxis);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(double, area);
    CurveStore store;
    for (int k = 0; k < 5; ++k)
        store.appendValue(k, 100);
    store.finishCurve();
    for (int k = 0; k < 5; ++k)
        store.appendValue(k, 10);
    store.finishCurve();
    store.rebuildRanges();
    store.rightAxis = rightAxis;
    store.bounds.yMin = 90;
    store.rightBounds.yMin = 5;
    const PeakAreas p = computePeakAreas(store, {first, last}, 1);
    QCOMPARE(p.areas.size(), 1);
    QVERIFY2(std::fabs(p.areas.at(0) - area) < 1e-9, qPrintable(QString::number(p.areas.at(0))));
}

void TestEvaluationSlopesAreas::percentages_data()
{
    QTest::addColumn<QVector<double>>("heights");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("one area") << QVector<double>{3} << QStringList{QStringLiteral("12.00 FE  (100.00%)")};
    QTest::newRow("one to three") << QVector<double>{1, 3}
                                  << QStringList{QStringLiteral(" 4.00 FE  (25.00%)"), QStringLiteral("12.00 FE  (75.00%)")};
    QTest::newRow("sum zero") << QVector<double>{1, -1}
                              << QStringList{QStringLiteral(" 4.00 FE  (--%)"), QStringLiteral("-4.00 FE  (--%)")};
}

void TestEvaluationSlopesAreas::percentages()
{
    QFETCH(QVector<double>, heights);
    QFETCH(QStringList, texts);
    // One flat block per area, 4 wide: area = 4 * height.
    QVector<double> x, y;
    QVector<int> bounds;
    for (int k = 0; k < heights.size(); ++k) {
        bounds << x.size();
        for (int j = 0; j <= 4; ++j) {
            x << 10 * k + j;
            y << heights.at(k);
        }
        bounds << x.size() - 1;
    }
    const PeakAreas p = computePeakAreas(x, y, bounds, heights.size(), 0);
    QStringList shown;
    for (int k = 0; k < heights.size(); ++k)
        shown << peakAreaText(p, k);
    QCOMPARE(shown, texts);
}

void TestEvaluationSlopesAreas::hatchingReachesEachValue()
{
    const QVector<double> px{0, 10, 20, 30, 40};
    const QVector<double> py{100, 50, 20, 50, 100};
    const PlotArea a;
    const QVector<QVector<QLineF>> h = peakHatching({3, 1}, 1, px, py, a);
    QCOMPARE(h.size(), 1);
    QCOMPARE(h.at(0).size(), 3);
    QCOMPARE(h.at(0).at(1), QLineF(a.x0 + 20, a.y0 + a.height, a.x0 + 20, a.y0 + 20));
}

QTEST_GUILESS_MAIN(TestEvaluationSlopesAreas)
#include "test_evaluation_slopes_areas.moc"
