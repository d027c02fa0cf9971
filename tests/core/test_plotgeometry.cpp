// Value-to-pixel mapping, bounds (also of curve 2 in right-axis mode),
// which points are drawn, axis geometry, slider steps and line segments.
#include "plot/core/axislayout.h"
#include "plot/core/linesegments.h"
#include "app/core/screenlayout.h"
#include "plot/core/plotmapping.h"
#include "plot/core/pointplacement.h"
#include "plot/core/sliderstep.h"

#include <QTest>
#include <cmath>

// Follows values on their way to the screen: storeOf fills a CurveStore, computePixels turns its
// values into pixelX and pixelY by the bounds held in the store, and the placement and visibility
// checks work on those pixels. Bounds, and the right-axis flag with its two sets of bounds,
// therefore have to be set before computePixels runs. Axis geometry and slider steps are tested on
// plain ranges without a store, and line segments on a store without pixels. The metatype
// declarations let these vector types serve as columns of the data tables.
Q_DECLARE_METATYPE(QVector<double>)
Q_DECLARE_METATYPE(QVector<int>)

class TestPlotGeometry : public QObject
{
    Q_OBJECT

private slots:
    void mapping_data();
    void mapping();
    void zeroWidthRangeIsWidened_data();
    void zeroWidthRangeIsWidened();
    void rightAxisGivesEachCurveTheFullPlot();
    void rightAxisSplitTakesCurve1Apart();
    void pointInsidePlot_data();
    void pointInsidePlot();
    void placePoints_data();
    void placePoints();
    void axisGeometry();
    void axisGeometryRightAxis();
    void sliderStep_data();
    void sliderStep();
    void ySliderStepSize_data();
    void ySliderStepSize();
    void lineSegments_data();
    void lineSegments();
    void twoChannelPairs();
};

// Left edge, top edge, width and height of the plot. Mapped pixels count from its upper left
// corner with Y growing downwards, so 310 and 86 appear only where screen positions are compared,
// as in the axis geometry.
static const PlotArea area{310, 86, 581, 362};

// Builds a store the way the tests need it: all values of a curve first, then finishCurve to close
// it, and rebuildRanges once at the end. Values of all curves lie in one running list, so with two
// curves of three values the second one starts at index 3.
static CurveStore storeOf(const QVector<QVector<QPointF>> &curves)
{
    CurveStore s;
    for (const QVector<QPointF> &c : curves) {
        for (const QPointF &p : c)
            s.appendValue(p.x(), p.y());
        s.finishCurve();
    }
    s.rebuildRanges();
    return s;
}

void TestPlotGeometry::mapping_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("py");
    // Bounds X 0..8, Y 5..13.
    QTest::newRow("lower left") << 0.0 << 5.0 << 0.0 << 362.0;
    QTest::newRow("upper right") << 8.0 << 13.0 << 581.0 << 0.0;
    // X: 2 / 8 * 581 = 145.25. Y is measured from the top: (13 - 7.5) / 8 * 362 = 248.875.
    QTest::newRow("inside") << 2.0 << 7.5 << 145.25 << 248.875;
    // Values outside the bounds are mapped on, not clamped to the edge: X -8 lies one full range
    // left of 0 and gives -581.
    QTest::newRow("left of the plot") << -8.0 << 21.0 << -581.0 << -362.0;
}

void TestPlotGeometry::mapping()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, px);
    QFETCH(double, py);
    const PlotMapping m(PlotBounds{0, 8, 5, 13}, area);
    QCOMPARE(m.px(x), px);
    QCOMPARE(m.py(y), py);
}

void TestPlotGeometry::zeroWidthRangeIsWidened_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    // The range is widened by a tenth of the value on both sides: 7 - 0.7 and 7 + 0.7.
    QTest::newRow("all equal 7") << 7.0 << 6.3 << 7.7;
    // A tenth of zero would leave the range empty, so zero gets a fixed 1 on each side.
    QTest::newRow("all zero") << 0.0 << -1.0 << 1.0;
    // The tenth is taken from the magnitude; with the sign kept, lo would end up above hi.
    QTest::newRow("all equal -20") << -20.0 << -22.0 << -18.0;
}

void TestPlotGeometry::zeroWidthRangeIsWidened()
{
    QFETCH(double, value);
    QFETCH(double, lo);
    QFETCH(double, hi);
    // X and Y get the same value, so one pair of lo and hi serves both axes.
    CurveStore s = storeOf({{{value, value}, {value, value}, {value, value}}});
    computePixels(s, area);
    // The value sits in the middle of both axes, at a real position.
    QVERIFY(qAbs(s.bounds.xMin - lo) < 1e-9);
    QVERIFY(qAbs(s.bounds.xMax - hi) < 1e-9);
    QVERIFY(qAbs(s.bounds.yMin - lo) < 1e-9);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(qAbs(s.pixelX.at(i) - area.width / 2) < 1e-9);
        QVERIFY(qAbs(s.pixelY.at(i) - area.height / 2) < 1e-9);
        // With a range of zero width the mapping would divide by zero, and the result would not
        // count as inside the plot.
        QVERIFY(::pointInsidePlot(s.pixelX.at(i), s.pixelY.at(i), area, 6));
    }
}

void TestPlotGeometry::rightAxisGivesEachCurveTheFullPlot()
{
    // Curve 1: 0..100 s, pH 2..12; curve 2: 0..50 ml, 100..400 mV.
    CurveStore s = storeOf({{{0, 2}, {50, 7}, {100, 12}}, {{0, 100}, {25, 200}, {50, 400}}});
    s.rightAxis = true;
    // The last two arguments are the first and last index, both included: 0 to 2 is curve 1 and 3
    // to 5 is curve 2.
    s.curve1Bounds = boundsOfRange(s.x, s.y, 0, 2);
    s.rightBounds = boundsOfRange(s.x, s.y, 3, 5);
    QCOMPARE(s.rightBounds.xMax, 50.0);
    QCOMPARE(s.rightBounds.yMin, 100.0);
    computePixels(s, area);
    // The plot bounds become curve 1's, for the left and bottom labels.
    QCOMPARE(s.bounds.xMax, 100.0);
    QCOMPARE(s.bounds.yMax, 12.0);
    // Indexes 0 and 3 are the first values of the two curves. Each must land in the lower left
    // corner and the value two further on in the upper right, although the curves have different
    // units and ranges.
    for (int first : {0, 3}) {
        QCOMPARE(s.pixelX.at(first), 0.0);
        QCOMPARE(s.pixelY.at(first), area.height);
        QCOMPARE(s.pixelX.at(first + 2), area.width);
        QCOMPARE(s.pixelY.at(first + 2), 0.0);
    }
    // Index 4 is curve 2's middle value, 200 mV. By its own range 100 to 400 it lies two thirds
    // down from the top, at about 241.3 pixels; by curve 1's range 2 to 12 it would be far above
    // the plot.
    QCOMPARE(s.pixelY.at(4), area.height * (400 - 200) / 300);
}

void TestPlotGeometry::rightAxisSplitTakesCurve1Apart()
{
    CurveStore s = storeOf({{{0, 2}, {50, 7}, {100, 12}}, {{0, 100}, {25, 200}, {50, 400}}});
    // Copies curve 1's values into lists of their own and sets the bounds of both curves, reading
    // from curveRanges where each curve starts and ends.
    splitRightAxisCurves(s);
    QCOMPARE(s.curve1X, (QVector<double>{0, 50, 100}));
    QCOMPARE(s.curve1Y, (QVector<double>{2, 7, 12}));
    QCOMPARE(s.curve1Bounds.xMax, 100.0);
    QCOMPARE(s.curve1Bounds.yMin, 2.0);
    QCOMPARE(s.rightBounds.xMax, 50.0);
    QCOMPARE(s.rightBounds.yMin, 100.0);
    QCOMPARE(s.rightBounds.yMax, 400.0);

    // A range entry past the lists (values removed since the ranges were
    // built) takes only the values that are there.
    s.curveRanges[1] = 10;
    s.curveRanges[3] = 10;
    splitRightAxisCurves(s);
    // Curve 1 starts at 0 and its end of 10 is cut to the last index 5, so it takes all six
    // values.
    QCOMPARE(s.curve1X.size(), 6);
    QCOMPARE(s.rightBounds.yMax, 400.0);
}

void TestPlotGeometry::pointInsidePlot_data()
{
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("py");
    QTest::addColumn<bool>("inside");
    QTest::newRow("origin corner") << 0.0 << 0.0 << true;
    // Both far edges belong to the plot; otherwise the values at Xmax and Ymin would vanish from
    // an automatically scaled plot.
    QTest::newRow("far corner") << 581.0 << 362.0 << true;
    QTest::newRow("right of the plot") << 586.0 << 100.0 << false;
    QTest::newRow("left of the plot") << -4.0 << 100.0 << false;
    QTest::newRow("below the plot") << 100.0 << 366.0 << false;
    QTest::newRow("corner on the left edge") << 0.0 << 100.0 << true;
    // The size of 6 passed by the test gives no margin here: the position itself must not be left
    // of 0, even if part of the square would still reach into the plot.
    QTest::newRow("a hair left of it") << -0.01 << 100.0 << false;
    // Comparisons with NaN are false, so a check that only asks whether the position is outside
    // would let it through.
    QTest::newRow("not a number") << std::nan("") << 10.0 << false;
    QTest::newRow("infinite") << 10.0 << HUGE_VAL << false;
}

void TestPlotGeometry::pointInsidePlot()
{
    QFETCH(double, px);
    QFETCH(double, py);
    QFETCH(bool, inside);
    QCOMPARE(::pointInsidePlot(px, py, area, 6), inside);
}

// Both ends are included: range(0, 11) gives twelve indexes.
static QVector<int> range(int first, int last)
{
    QVector<int> r;
    for (int i = first; i <= last; ++i)
        r.append(i);
    return r;
}

void TestPlotGeometry::placePoints_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<int>("hiddenCurve");   // 0: none
    QTest::addColumn<double>("zoomXMin");   // with zoomXMax: bounds set by hand; NaN: automatic
    QTest::addColumn<double>("zoomXMax");
    QTest::addColumn<QVector<int>>("indexes");
    // NaN cannot be mistaken for a bound set by hand. It has to be tested with std::isnan, because
    // NaN is not equal even to itself.
    const double automatic = std::nan("");
    // Curve 1: 9 values X 0..8, Y 5..13; curve 2: 3 values inside its range.
    // The first value lies on Xmin and Ymin, the ninth on Xmax and Ymax.
    QTest::newRow("1280x800 size 6") << QSize(1280, 800) << 6.0 << 0 << automatic << automatic << range(0, 11);
    QTest::newRow("1280x800 size 5") << QSize(1280, 800) << 5.0 << 0 << automatic << automatic << range(0, 11);
    QTest::newRow("1440x900 size 6") << QSize(1440, 900) << 6.0 << 0 << automatic << automatic << range(0, 11);
    QTest::newRow("1440x900 size 5") << QSize(1440, 900) << 5.0 << 0 << automatic << automatic << range(0, 11);
    QTest::newRow("1366x768 size 6") << QSize(1366, 768) << 6.0 << 0 << automatic << automatic << range(0, 11);
    QTest::newRow("1920x1080 size 6") << QSize(1920, 1080) << 6.0 << 0 << automatic << automatic << range(0, 11);
    QTest::newRow("1024x768 size 5") << QSize(1024, 768) << 5.0 << 0 << automatic << automatic << range(0, 11);
    QTest::newRow("1680x1050 size 10") << QSize(1680, 1050) << 10.0 << 0 << automatic << automatic << range(0, 11);
    QTest::newRow("curve 2 hidden") << QSize(1440, 900) << 5.0 << 2 << automatic << automatic << range(0, 8);
    // Indexes count through the values of all curves, so curve 2 keeps 9 to 11 while curve 1 is
    // hidden.
    QTest::newRow("curve 1 hidden") << QSize(1366, 768) << 5.0 << 1 << automatic << automatic << range(9, 11);
    // X bounds 1..7 by hand: X 0 and X 8 fall outside; X 0.5 and X 7.5 of curve 2 too.
    QTest::newRow("zoomed in") << QSize(1440, 900) << 5.0 << 0 << 1.0 << 7.0
                               << (QVector<int>{1, 2, 3, 4, 5, 6, 7, 10});
}

void TestPlotGeometry::placePoints()
{
    QFETCH(QSize, screen);
    QFETCH(double, diameter);
    QFETCH(int, hiddenCurve);
    QFETCH(double, zoomXMin);
    QFETCH(double, zoomXMax);
    QFETCH(QVector<int>, indexes);
    // The plot area comes from the real screen layout, so the cut to whole pixels is tried with
    // the offsets and sizes of several screens.
    const ScreenLayout layout = computeScreenLayout(screen.width(), screen.height());
    const PlotArea plot{layout.plotX0, layout.plotY0, layout.plotWidth, layout.plotHeight};
    CurveStore s = storeOf({{{0, 5}, {1, 6}, {2, 7.5}, {3, 9}, {4, 10}, {5, 11}, {6, 12}, {7, 12.5}, {8, 13}},
                            {{0.5, 6}, {3.5, 8}, {7.5, 12}}});
    // Curve numbers start at 1, the hidden flags at 0.
    if (hiddenCurve > 0)
        s.hidden[hiddenCurve - 1] = true;
    // The bounds must change before computePixels, which maps by them. Only X is replaced; Y keeps
    // the automatic bounds.
    if (!std::isnan(zoomXMin)) {
        s.bounds.xMin = zoomXMin;
        s.bounds.xMax = zoomXMax;
    }
    computePixels(s, plot);

    const QVector<PointPlacement> points = ::placePoints(s, plot, diameter);
    QVector<int> got;
    for (const PointPlacement &p : points) {
        got.append(p.index);
        // Curve 1 has nine values, so indexes 0 to 8 belong to it and the rest to curve 2.
        QCOMPARE(p.curve, p.index < 9 ? 1 : 2);
        // The square is centred on the value, cut to whole pixels.
        QCOMPARE(p.corner, QPoint(int(plot.x0 + s.pixelX.at(p.index) - diameter / 2),
                                  int(plot.y0 + s.pixelY.at(p.index) - diameter / 2)));
    }
    QCOMPARE(got, indexes);
    // Only rows that draw value 0 have a square in the lower left corner; with curve 1 hidden or
    // the plot zoomed in, the list starts at a later index.
    if (indexes.first() == 0) {
        // The lower left value's square reaches half its size past the plot's corner.
        QCOMPARE(points.first().corner, QPoint(int(plot.x0 - diameter / 2),
                                               int(plot.y0 + plot.height - diameter / 2)));
    }
}

void TestPlotGeometry::axisGeometry()
{
    // A null pointer for curve 2's bounds means that there is no right axis.
    const AxisGeometry g = ::axisGeometry(area, PlotBounds{0, 8, 0, 1}, nullptr, 1.0f);
    QCOMPARE(g.frame, QRectF(310, 86, 581, 362));
    // Each axis is divided into eighths, which makes nine ticks; the seven inner positions give
    // the grid lines. Two axes make 18 and 14.
    QCOMPARE(g.ticks.size(), 18);
    QCOMPARE(g.grid.size(), 14);
    QVERIFY(g.rightTicks.isEmpty());
    // Five labels per axis, the X labels first at 0 to 4, then the Y labels at 5 to 9. The indexes
    // below rely on this order.
    QCOMPARE(g.labels.size(), 10);
    // X labels on the baseline 25 pixels below the plot, left of their tick.
    QCOMPARE(g.labels.at(0).text, QStringLiteral(" 0.00"));
    QCOMPARE(g.labels.at(0).baseline, QPointF(310 - 16, 86 + 362 + 25));
    QCOMPARE(g.labels.at(4).text, QStringLiteral(" 8.00"));
    QCOMPARE(g.labels.at(4).baseline, QPointF(310 + 581 - 21, 473));
    // Y labels right-aligned in boxes left of the plot; Y range 1 gives 3 decimals.
    QCOMPARE(g.labels.at(6).text, QStringLiteral("0.25"));
    // 90.5 is a quarter of the height 362, the distance of 0.25 from the bottom. The box starts 92
    // pixels left of the plot and is 80 wide, so the texts end 12 pixels before the frame.
    QCOMPARE(g.labels.at(6).box, QRectF(310 - 92, 86 + 362 - 90.5 - 11, 80, 16));
    QCOMPARE(g.labels.at(6).align, int(Qt::AlignRight));
    QCOMPARE(g.labels.at(0).ink, AxisInk::Black);
}

void TestPlotGeometry::axisGeometryRightAxis()
{
    const PlotBounds curve2{0, 50, 100, 400};
    const AxisGeometry g = ::axisGeometry(area, PlotBounds{0, 100, 2, 12}, &curve2, 1.0f);
    QCOMPARE(g.rightTicks.size(), 9);
    // The left and bottom labels keep places 0 to 9; curve 2 adds its Y labels at 10 to 14 and its
    // X labels at 15 to 19.
    QCOMPARE(g.labels.size(), 20);
    QCOMPARE(g.labels.at(4).text, QStringLiteral("100.00"));
    // With two axes the labels take the colour of their curve instead of black, so that a reader
    // can tell the scales apart.
    QCOMPARE(g.labels.at(4).ink, AxisInk::Curve1);
    // Right axis: curve 2's Y labels left-aligned beside the plot.
    QCOMPARE(g.labels.at(14).text, QStringLiteral("400.00"));
    QCOMPARE(g.labels.at(14).box.left(), 310 + 581 + 11.0);
    QCOMPARE(g.labels.at(14).ink, AxisInk::Curve2);
    // Second X row 24 pixels below the first, 17 on a short screen.
    QCOMPARE(g.labels.at(19).text, QStringLiteral("50.00"));
    QCOMPARE(g.labels.at(19).baseline.y(), 473 + 24.0);
    // The factor 0.96 switches to a fixed distance of 17; merely scaling the 24 pixels would give
    // about 23.
    const AxisGeometry shortScreen = ::axisGeometry(area, PlotBounds{0, 100, 2, 12}, &curve2, 0.96f);
    QCOMPARE(shortScreen.labels.at(19).baseline.y(), 473 + 17.0);
}

void TestPlotGeometry::sliderStep_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("wert");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    // Range 0..8, step 1.
    QTest::newRow("5 to 3 widens") << 5 << 3 << -1.0 << 9.0;
    // Only the direction counts, not the distance: two positions up still move each end by a
    // single step.
    QTest::newRow("3 to 5 narrows") << 3 << 5 << 1.0 << 7.0;
    // Position 0 is an exception: going down from 5 would otherwise widen the range.
    QTest::newRow("to 0 changes nothing") << 5 << 0 << 0.0 << 8.0;
    QTest::newRow("unchanged position") << 4 << 4 << 0.0 << 8.0;
}

void TestPlotGeometry::sliderStep()
{
    QFETCH(int, stored);
    QFETCH(int, wert);
    QFETCH(double, lo);
    QFETCH(double, hi);
    const AxisRange r = ::sliderStep(AxisRange{0, 8}, stored, wert, 1.0);
    QCOMPARE(r.lo, lo);
    QCOMPARE(r.hi, hi);
}

void TestPlotGeometry::ySliderStepSize_data()
{
    QTest::addColumn<double>("savedYmax");
    QTest::addColumn<double>("step");
    QTest::newRow("tenth of Ymax") << 14.0 << 1.4;
    // The step is a tenth of the magnitude; a negative step would swap widening and narrowing.
    QTest::newRow("negative Ymax keeps the direction") << -20.0 << 2.0;
    // A step of 0 would leave the slider without effect, so the range -5 to 0 steps in: 5 / 10 =
    // 0.5.
    QTest::newRow("Ymax 0: tenth of the range") << 0.0 << 0.5;
}

void TestPlotGeometry::ySliderStepSize()
{
    QFETCH(double, savedYmax);
    QFETCH(double, step);
    QVERIFY(qAbs(::ySliderStepSize(savedYmax, -5, 0) - step) < 1e-12);
}

Q_DECLARE_METATYPE(QVector<LineSegment>)

void TestPlotGeometry::lineSegments_data()
{
    QTest::addColumn<QVector<QVector<QPointF>>>("curves");
    QTest::addColumn<QVector<int>>("hiddenCurves");
    QTest::addColumn<QVector<LineSegment>>("segments");
    // X rises from 0 to 2. An expected segment lists the from index, the to index and the curve
    // number, so this curve alone gives 0-1 and 1-2.
    const QVector<QPointF> c1{{0, 1}, {1, 2}, {2, 3}};
    QTest::newRow("one curve") << QVector<QVector<QPointF>>{c1} << QVector<int>{}
                               << QVector<LineSegment>{{0, 1, 1}, {1, 2, 1}};
    QTest::newRow("second curve rises: not joined")
        << QVector<QVector<QPointF>>{c1, {{0.5, 5}, {1.5, 6}}} << QVector<int>{}
        << QVector<LineSegment>{{0, 1, 1}, {1, 2, 1}, {3, 4, 2}};
    // X falls from 3 to 2.5 within curve 2, so curve 1's last value, index 2, is joined to its
    // first, index 3. The joint counts as part of curve 2.
    QTest::newRow("second curve falls: joined in green")
        << QVector<QVector<QPointF>>{c1, {{3, 5}, {2.5, 6}}} << QVector<int>{}
        << QVector<LineSegment>{{0, 1, 1}, {1, 2, 1}, {2, 3, 2}, {3, 4, 2}};
    // Curve 3 falls as well and would be joined to index 4, but that value belongs to the hidden
    // curve.
    QTest::newRow("hidden curve has no segment, nor its joint")
        << QVector<QVector<QPointF>>{c1, {{3, 5}, {2.5, 6}}, {{9, 1}, {8, 1}}} << QVector<int>{2}
        << QVector<LineSegment>{{0, 1, 1}, {1, 2, 1}, {5, 6, 3}};
    QTest::newRow("joint to a hidden curve is not drawn")
        << QVector<QVector<QPointF>>{c1, {{3, 5}, {2.5, 6}}} << QVector<int>{1}
        << QVector<LineSegment>{{3, 4, 2}};
    // Rising or falling is decided by a curve's second value. Here that would be index 4, while
    // the lists end at 3.
    QTest::newRow("single-value last curve reads nothing past the lists")
        << QVector<QVector<QPointF>>{c1, {{7, 7}}} << QVector<int>{}
        << QVector<LineSegment>{{0, 1, 1}, {1, 2, 1}};
    // The value after index 3 already belongs to curve 3. Comparing 7 with its 6 would look like a
    // falling curve and draw a false joint from 2 to 3.
    QTest::newRow("single-value middle curve is not joined")
        << QVector<QVector<QPointF>>{c1, {{7, 7}}, {{6, 1}, {5, 1}}} << QVector<int>{}
        << QVector<LineSegment>{{0, 1, 1}, {1, 2, 1}, {3, 4, 3}, {4, 5, 3}};
}

void TestPlotGeometry::lineSegments()
{
    QFETCH(QVector<QVector<QPointF>>, curves);
    QFETCH(QVector<int>, hiddenCurves);
    QFETCH(QVector<LineSegment>, segments);
    CurveStore s = storeOf(curves);
    for (int k : hiddenCurves)
        s.hidden[k - 1] = true;
    const QVector<LineSegment> got = ::lineSegments(s, false);
    // The sizes are compared first: QCOMPARE leaves the function on a mismatch, so the loop does
    // not read past the shorter list.
    QCOMPARE(got.size(), segments.size());
    for (int i = 0; i < got.size(); ++i) {
        QCOMPARE(got.at(i).from, segments.at(i).from);
        QCOMPARE(got.at(i).to, segments.at(i).to);
        QCOMPARE(got.at(i).curve, segments.at(i).curve);
    }
}

void TestPlotGeometry::twoChannelPairs()
{
    // The channels alternate in the list: 1, 2, 3 at the even indexes and 5, 6, 7 at the odd ones,
    // each pair sharing one X.
    CurveStore s = storeOf({{{0, 1}, {0, 5}, {1, 2}, {1, 6}, {2, 3}, {2, 7}}});
    // With true, a value is joined to the one two places on, not to its neighbour, which belongs
    // to the other channel.
    const QVector<LineSegment> got = ::lineSegments(s, true);
    // Each channel's values are joined; 0 to 2 is not drawn.
    QVector<QPair<int, int>> pairs;
    for (const LineSegment &l : got)
        pairs.append({l.from, l.to});
    QCOMPARE(pairs, (QVector<QPair<int, int>>{{1, 3}, {2, 4}, {3, 5}}));
}

QTEST_GUILESS_MAIN(TestPlotGeometry)
#include "test_plotgeometry.moc"
