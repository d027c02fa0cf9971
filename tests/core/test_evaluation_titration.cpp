// Evaluation of titration curves beyond the slope: Savitzky–Golay
// derivatives on uneven steps, their equivalence points, the Gran line,
// the fit of the simulation's exact model and the best table match, on
// curves computed by the simulation itself.
#include "chemistry/core/substancetable.h"
#include "chemistry/core/titration.h"
#include "evaluation/core/derivatives.h"
#include "evaluation/core/granplot.h"
#include "evaluation/core/gsl/titrationevaluation.h"
#include "evaluation/core/gsl/titrationfit.h"
#include "evaluation/core/gsl/titrationreport.h"
#include "evaluation/core/slopes.h"
#include "evaluation/core/tablematch.h"

#include <QFile>
#include <QJsonArray>
#include <QtTest>

#include <cmath>
#include <random>

namespace {

// One titration curve, volumes in ml and pH values paired by index. The tests read both vectors
// with the same index, so a row that shortens a curve has to resize both.
struct Curve {
    QVector<double> v, ph;
};

// Multiplying the index by the step, instead of adding the step up, keeps rounding errors from
// growing along the curve. The 1e-9 lets the last value in when the product lands a hair above it:
// grid(0.5, 20) gives 41 values, from 0 to 20 inclusive.
QVector<double> grid(double step, double last)
{
    QVector<double> v;
    for (int i = 0; i * step <= last + 1e-9; ++i)
        v << i * step;
    return v;
}

// Small steps near `around`, as a teacher titrates by hand: 1 ml, then
// 0.2 ml within 2 ml of it, 0.1 ml within 0.6 ml.
QVector<double> handSteps(double around, double last)
{
    QVector<double> v;
    double x = 0;
    // The step is chosen from the distance at its start, with strict limits. handSteps(10, 20)
    // therefore goes in whole ml up to 8, takes one more whole step there because a distance of
    // 2.0 is not below 2.0, and begins its fine steps at 9. The values are summed up, so they
    // carry small rounding errors and must not be compared for equality.
    while (x <= last + 1e-9) {
        v << x;
        const double d = std::fabs(x - around);
        x += d < 0.6 ? 0.1 : d < 2.0 ? 0.2 : 1.0;
    }
    return v;
}

// Computes the pH for the given volumes with the simulation, then adds a constant offset, like
// that of a badly calibrated electrode, and normally distributed noise. The 10 ml sample and the
// 0.1 mol/l titrator are fixed, so the first equivalence point lies at c * 10 / 0.1 = 100 * c ml:
// 0.1025 mol/l gives 10.25 ml. The expected volumes in the tests rest on this.
Curve simulated(chem::TitrandKind kind, double pK1, double pK2, double pK3, double c, const QVector<double> &v,
                double offset = 0, double sigma = 0, unsigned seed = 1)
{
    chem::TitrationSetup s;
    s.kind = kind;
    s.pK1 = pK1;
    s.pK2 = pK2;
    s.pK3 = pK3;
    s.cTitrand = c;
    s.cTitrator = 0.1;
    s.titrandMl = 10;
    // A fixed seed repeats the same noise on every run. The standard leaves the algorithm of
    // normal_distribution to the library, though, so another standard library may draw other
    // values from the same seed; tolerances should not be cut to fit one sequence.
    std::mt19937 random(seed);
    // The distribution requires a positive standard deviation. Without noise it gets 1.0 as a
    // filler and nothing is drawn from it.
    std::normal_distribution<double> noise(0.0, sigma > 0 ? sigma : 1.0);
    Curve curve;
    curve.v = v;
    for (double ml : v)
        curve.ph << chem::titrationPh(s, ml) + offset + (sigma > 0 ? noise(random) : 0.0);
    return curve;
}

Curve acid(double pK1, double pK2, double pK3, double c, const QVector<double> &v, double offset = 0,
           double sigma = 0, unsigned seed = 1)
{
    return simulated(chem::TitrandKind::Acid, pK1, pK2, pK3, c, v, offset, sigma, seed);
}

// Reads a table of substances from the program's own data files, so the expected matches depend on
// their contents. A file that can't be opened gives an empty list instead of an error, and the
// caller has to notice that.
QVector<QStringList> table(const char *name)
{
    QFile f(QStringLiteral(APP_DATA_DIR "/datfiles/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return chem::readTableRows(f, 100, 4);
}

} // namespace

// Needed to store a Curve in a column of test data. The macro specializes a Qt template and has to
// stand at global scope, outside the unnamed namespace that holds the type.
Q_DECLARE_METATYPE(Curve)

class TestEvaluationTitration : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data before the test of the same name and then runs that
    // test once per row. The two are tied together by name alone, so they must be renamed
    // together.
    void derivativesOfParabolas_data();
    void derivativesOfParabolas();
    void defaultWindow_data();
    void defaultWindow();
    void noiseLevelOfScatter();
    void equivalencePoints_data();
    void equivalencePoints();
    void steepestSlopePoint_data();
    void steepestSlopePoint();
    void granLine_data();
    void granLine();
    void fit_data();
    void fit();
    void strongAcidOrBase_data();
    void strongAcidOrBase();
    void fitRefusals_data();
    void fitRefusals();
    void tableMatch_data();
    void tableMatch();
    void evaluationRefusals_data();
    void evaluationRefusals();
    void jsonObject();
};

// A parabola is reproduced exactly by every window, whatever the steps.
void TestEvaluationTitration::derivativesOfParabolas_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<int>("window");
    QTest::newRow("even steps, 3 points") << grid(0.5, 10) << 3;
    QTest::newRow("even steps, 9 points") << grid(0.5, 10) << 9;
    QTest::newRow("uneven steps, 7 points") << handSteps(5, 12) << 7;
    // The input order is mixed on purpose: the derivatives come back sorted by x, which the test
    // checks through d.x.
    QTest::newRow("unsorted") << QVector<double>{3, 0, 1, 7, 2, 5, 4, 6} << 5;
    QTest::newRow("even window made odd") << grid(1, 12) << 4;
}

// The samples follow y = 2 - 0.5x + 0.25x², so the first derivative must be -0.5 + 0.5x and the
// second 0.5 at each point, the ends included. A local fit of second degree has no error here
// beyond rounding, hence the limit of 1e-9.
void TestEvaluationTitration::derivativesOfParabolas()
{
    QFETCH(QVector<double>, x);
    QFETCH(int, window);
    QVector<double> y;
    for (double v : x)
        y << 2 - 0.5 * v + 0.25 * v * v;
    const Derivatives d = savitzkyGolayDerivatives(x, y, window);
    QVERIFY(d.valid);
    // Together with the next check this demands rounding up: a requested window of 4 has to become
    // at least 5, not 3, while an odd window must not shrink.
    QCOMPARE(d.window % 2, 1);
    QVERIFY(d.window >= window);
    QCOMPARE(d.x.size(), x.size());
    for (int i = 0; i < d.x.size(); ++i) {
        if (i > 0)
            QVERIFY(d.x.at(i) >= d.x.at(i - 1));
        // The expected slope is taken at d.x, not at x, because the result has its own sorted
        // order. With the unsorted row, x.at(0) is 3 but d.x.at(0) is 0.
        QVERIFY2(std::fabs(d.first.at(i) - (-0.5 + 0.5 * d.x.at(i))) < 1e-9, qPrintable(QString::number(i)));
        QVERIFY(std::fabs(d.second.at(i) - 0.5) < 1e-9);
    }
}

void TestEvaluationTitration::defaultWindow_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<int>("window");
    QTest::newRow("0.5 ml over 20 ml") << grid(0.5, 20) << 3;
    // The window follows a width in ml rather than a number of points: 7 points at 0.1 ml and 13
    // points at 0.05 ml both span 0.6 ml. At 0.01 ml that width would take 61 points, and the
    // limit of 25 applies instead.
    QTest::newRow("0.1 ml over 20 ml") << grid(0.1, 20) << 7;
    QTest::newRow("0.05 ml over 20 ml") << grid(0.05, 20) << 13;
    QTest::newRow("0.01 ml, capped") << grid(0.01, 20) << 25;
    // The typical step of hand steps is their median, the fine steps.
    QTest::newRow("hand steps") << handSteps(10, 20) << 3;
    // A single value has no step to measure, and the smallest window is still expected.
    QTest::newRow("one value") << QVector<double>{1} << 3;
}

void TestEvaluationTitration::defaultWindow()
{
    QFETCH(QVector<double>, x);
    QFETCH(int, window);
    QCOMPARE(defaultDerivativeWindow(x), window);
}

void TestEvaluationTitration::noiseLevelOfScatter()
{
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 0.02);
    QVector<double> x = handSteps(10, 20), y, clean;
    for (double v : x) {
        clean << 3 + 0.1 * v;
        y << clean.last() + noise(random);
    }
    const double sigma = noiseLevel(x, y);
    QVERIFY2(sigma > 0.015 && sigma < 0.025, qPrintable(QString::number(sigma)));
    QCOMPARE(noiseLevel(x, clean) < 1e-9, true);
}

void TestEvaluationTitration::equivalencePoints_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<QVector<double>>("expected");
    QTest::addColumn<double>("tolerance");
    // 10 ml of 0.1 mol/l acid need 10 ml of the 0.1 mol/l titrator. The tolerance of 0.02 ml is
    // far below the step of 0.5 ml, so the maximum has to be interpolated between the measured
    // values.
    QTest::newRow("acetic acid, 0.5 ml") << acid(4.76, 0, 0, 0.1, grid(0.5, 20)) << QVector<double>{10} << 0.02;
    // The equivalence point between two values: the old slope method would
    // report 10.5.
    QTest::newRow("acetic acid, jump between values") << acid(4.76, 0, 0, 0.1025, grid(0.5, 20))
                                                      << QVector<double>{10.25} << 0.05;
    QTest::newRow("acetic acid, noise 0.02") << acid(4.76, 0, 0, 0.1, grid(0.5, 20), 0, 0.02, 3)
                                             << QVector<double>{10} << 0.15;
    QTest::newRow("acetic acid, hand steps, noise") << acid(4.76, 0, 0, 0.1, handSteps(10, 20), 0, 0.02, 4)
                                                    << QVector<double>{10} << 0.1;
    // Two visible steps of three; the third (pKS 12.32) makes no jump.
    QTest::newRow("phosphoric acid") << acid(2.16, 7.21, 12.32, 0.1, grid(0.2, 40), 0, 0.02, 5)
                                     << QVector<double>{10, 20} << 0.1;
    QTest::newRow("ammonia with hydrochloric acid")
        << simulated(chem::TitrandKind::Base, 4.75, 0, 0, 0.1, grid(0.5, 20), 0, 0.02, 6) << QVector<double>{10} << 0.15;
    // A straight line has a constant first derivative and a second derivative of zero, so neither
    // method may report a point. The tolerance of this row is not used, since the comparison loop
    // runs over the expected points and there are none.
    Curve line;
    line.v = grid(0.5, 20);
    for (double v : line.v)
        line.ph << 3 + 0.2 * v;
    QTest::newRow("no jump") << line << QVector<double>{} << 0.0;
    // With a pK of 11.5 there is an equivalence point at 10 ml, but the pH hardly jumps there.
    // Neither it nor the bumps of the noise may be reported.
    QTest::newRow("hydrochloric acid far too weak to see") << acid(11.5, 0, 0, 0.1, grid(0.5, 20), 0, 0.02, 8)
                                                           << QVector<double>{} << 0.0;
}

// Takes the path of the evaluation: default window, derivatives, equivalence points. Maxima of the
// first derivative and zero crossings of the second are two estimates of the same volumes, so both
// must be equal in number and in ascending order like the expected list.
void TestEvaluationTitration::equivalencePoints()
{
    QFETCH(Curve, curve);
    QFETCH(QVector<double>, expected);
    QFETCH(double, tolerance);
    const Derivatives d = savitzkyGolayDerivatives(curve.v, curve.ph, defaultDerivativeWindow(curve.v));
    const DerivativeEquivalence e = derivativeEquivalencePoints(d);
    // A failed QCOMPARE leaves the function, so the two size checks also keep the indices of the
    // loop below in range.
    QCOMPARE(e.maxima.size(), expected.size());
    QCOMPARE(e.zeroCrossings.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(std::fabs(e.maxima.at(i) - expected.at(i)) < tolerance, qPrintable(QString::number(e.maxima.at(i))));
        // The second derivative amplifies noise more than the first, so its crossing is allowed
        // twice the distance.
        QVERIFY2(std::fabs(e.zeroCrossings.at(i) - expected.at(i)) < 2 * tolerance,
                 qPrintable(QString::number(e.zeroCrossings.at(i))));
    }
}

void TestEvaluationTitration::steepestSlopePoint_data()
{
    QTest::addColumn<double>("concentration");
    QTest::addColumn<double>("step");
    // The equivalence volume on a value, a quarter and half a step after one.
    QTest::newRow("10.00 ml, 0.5 ml steps") << 0.1 << 0.5;
    QTest::newRow("10.125 ml, 0.5 ml steps") << 0.10125 << 0.5;
    QTest::newRow("10.25 ml, 0.5 ml steps") << 0.1025 << 0.5;
    QTest::newRow("10.6 ml, 1 ml steps") << 0.106 << 1.0;
}

// Checks the point that the slope method places inside the steepest step. For 10.25 ml on a 0.5 ml
// grid the neighbouring values are 10.0 and 10.5; reporting the end of the step would be 0.25 ml
// late, while the point has to lie within 0.125 ml.
void TestEvaluationTitration::steepestSlopePoint()
{
    QFETCH(double, concentration);
    QFETCH(double, step);
    const Curve c = acid(4.76, 0, 0, concentration, grid(step, 20));
    const SlopeResult r = computeSlopes(c.v, c.ph, 0, c.v.size() - 1, 4);
    QVERIFY(r.found);
    // The factor 100 is the 10 ml sample divided by the 0.1 mol/l titrator of the simulated curve.
    const double ve = concentration * 100;
    // Within a quarter step and nearer than the end of the steepest step,
    // which is up to a whole step late.
    QVERIFY2(std::fabs(r.pointX - ve) < 0.25 * step, qPrintable(QString::number(r.pointX)));
    const double stepEnd = c.v.at(r.steepestStep + 1);
    // When the steepest step ends exactly on the equivalence volume, nothing can be nearer than
    // that end, so this case is let through by the second condition.
    QVERIFY(std::fabs(r.pointX - ve) < std::fabs(stepEnd - ve) || std::fabs(stepEnd - ve) < 1e-9);
    QVERIFY(r.pointY > c.ph.at(r.steepestStep) && r.pointY < c.ph.at(r.steepestStep + 1));
    // The reported measured value is the one nearest to the point.
    for (int i = 0; i < c.v.size(); ++i)
        QVERIFY(std::fabs(c.v.at(r.resultIndex) - r.pointX) <= std::fabs(c.v.at(i) - r.pointX));
}

void TestEvaluationTitration::granLine_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<bool>("base");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("acetic acid") << acid(4.76, 0, 0, 0.1, grid(0.5, 20)) << false << 0.03;
    QTest::newRow("acetic acid 0.1125 mol/l") << acid(4.76, 0, 0, 0.1125, grid(0.25, 22)) << false << 0.03;
    QTest::newRow("ammonia") << simulated(chem::TitrandKind::Base, 4.75, 0, 0, 0.1, grid(0.5, 20)) << true << 0.03;
    QTest::newRow("acetic acid, noise 0.02") << acid(4.76, 0, 0, 0.1, grid(0.5, 20), 0, 0.02, 11) << false << 0.3;
}

// Fits the Gran line to points chosen from the equivalence point of the derivatives, so the curve
// must show exactly one maximum. The range is a list of indices into the curve, and the line must
// use each of them.
void TestEvaluationTitration::granLine()
{
    QFETCH(Curve, curve);
    QFETCH(bool, base);
    QFETCH(double, tolerance);
    const Derivatives d = savitzkyGolayDerivatives(curve.v, curve.ph, defaultDerivativeWindow(curve.v));
    const DerivativeEquivalence e = derivativeEquivalencePoints(d);
    QCOMPARE(e.maxima.size(), 1);
    const QVector<int> range = defaultGranRange(curve.v, e.maxima.first());
    QVERIFY(range.size() >= 8);
    const GranLine g = fitGranLine(curve.v, curve.ph, range, base);
    QVERIFY(g.valid);
    QCOMPARE(g.volume.size(), range.size());
    // The reference is itself an estimate from the derivatives, not the simulated volume; the
    // additional 0.05 ml allows for its error.
    QVERIFY2(std::fabs(g.equivalenceVolume - e.maxima.first()) < tolerance + 0.05,
             qPrintable(QString::number(g.equivalenceVolume)));
    // The Gran function falls towards zero as the equivalence point is approached. The equivalence
    // volume is where the line meets the axis, so slope * volume + intercept must vanish.
    QVERIFY(g.slope < 0);
    QVERIFY(std::fabs(g.slope * g.equivalenceVolume + g.intercept) < 1e-12);
    // Noise-free points lie on the line: a tiny standard error; noisy ones
    // give one of the size of their error.
    QVERIFY(g.equivalenceVolumeSe < tolerance);
    // Even the exact curves need a standard error above zero, because the Gran line is an
    // approximation that the points never follow perfectly.
    QVERIFY(g.equivalenceVolumeSe > 0);
}

void TestEvaluationTitration::fit_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<bool>("base");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("concentration");
    QTest::addColumn<QVector<double>>("pK");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("relTolerance");   // of the concentration
    QTest::addColumn<double>("pKTolerance");
    QTest::newRow("acetic acid, exact") << acid(4.76, 0, 0, 0.1, grid(0.5, 20)) << false << 1 << 0.1
                                        << QVector<double>{4.76} << 0.0 << 1e-6 << 1e-4;
    // At 0.0937 mol/l the equivalence point lies at 9.37 ml, between round values, and the hand
    // steps are centred on it. The offset of 0.1 shifts the whole curve, and the fit has to return
    // it separately from the pK.
    QTest::newRow("acetic acid, offset 0.1, hand steps, noise")
        << acid(4.76, 0, 0, 0.0937, handSteps(9.37, 20), 0.1, 0.02, 21) << false << 1 << 0.0937
        << QVector<double>{4.76} << 0.1 << 0.01 << 0.05;
    QTest::newRow("ammonia, noise") << simulated(chem::TitrandKind::Base, 4.75, 0, 0, 0.1, grid(0.5, 20), 0, 0.02, 22)
                                    << true << 1 << 0.1 << QVector<double>{4.75} << 0.0 << 0.01 << 0.05;
    QTest::newRow("phosphoric acid, noise") << acid(2.16, 7.21, 12.32, 0.1, grid(0.5, 40), 0, 0.02, 23) << false << 3
                                            << 0.1 << QVector<double>{2.16, 7.21, 12.32} << 0.0 << 0.01 << 0.3;
}

// Derivatives supply the jumps, the jumps supply the start values, and the fit then has to recover
// the concentration, the pK values and the offset used in the simulation. The number of steps is
// given separately from the jumps, because a step such as the third of phosphoric acid can lack a
// visible jump.
void TestEvaluationTitration::fit()
{
    QFETCH(Curve, curve);
    QFETCH(bool, base);
    QFETCH(int, steps);
    QFETCH(double, concentration);
    QFETCH(QVector<double>, pK);
    QFETCH(double, offset);
    QFETCH(double, relTolerance);
    QFETCH(double, pKTolerance);
    const Derivatives d = savitzkyGolayDerivatives(curve.v, curve.ph, defaultDerivativeWindow(curve.v));
    // Sample volume and titrator concentration stay at the defaults of the struct. They have to
    // agree with the 10 ml and 0.1 mol/l of the simulation, otherwise the fitted concentration
    // would be off by a constant factor.
    TitrationFitInput in;
    in.volumeMl = curve.v;
    in.ph = curve.ph;
    in.kind = base ? chem::TitrandKind::Base : chem::TitrandKind::Acid;
    in.steps = steps;
    in.jumpsMl = derivativeEquivalencePoints(d).maxima;
    const TitrationFit f = fitTitration(in);
    QVERIFY2(f.ok, qPrintable(f.error));
    QVERIFY2(std::fabs(f.model.concentration / concentration - 1) < relTolerance,
             qPrintable(QString::number(f.model.concentration, 'g', 8)));
    QCOMPARE(f.model.pK.size(), steps);
    QCOMPARE(f.pKSe.size(), steps);
    // Three standard errors are added to the tolerance, so a pK that the curve fixes poorly gets
    // more room: with a standard error of 0.1 a tolerance of 0.3 becomes 0.6.
    for (int i = 0; i < steps; ++i)
        QVERIFY2(std::fabs(f.model.pK.at(i) - pK.at(i)) < pKTolerance + 3 * f.pKSe.at(i),
                 qPrintable(QString::number(f.model.pK.at(i))));
    // The first pK of a fit with noise is fixed within a few hundredths.
    QVERIFY(std::fabs(f.model.pK.first() - pK.first()) < qMax(pKTolerance, 0.05));
    QVERIFY(std::fabs(f.model.phOffset - offset) < 0.05);
    // Weak acids and bases: every pK is fitted, none only bounded.
    QVERIFY(!std::isfinite(f.firstPKBelow));
    // The equivalence volume is derived from the fitted concentration and not fitted on its own:
    // 0.0937 * 10 / 0.1 = 9.37 ml. As the factor is exact, both quantities must have the same
    // relative error, which is checked below.
    QCOMPARE(f.equivalenceMl, f.model.concentration * 10 / 0.1);
    QVERIFY(f.concentrationSe > 0);
    QCOMPARE(f.equivalenceSe / f.equivalenceMl, f.concentrationSe / f.model.concentration);
    // With noise σ 0.02 the residuals scatter by about that much; exact
    // points by nearly nothing.
    QVERIFY2(f.rms < 0.03, qPrintable(QString::number(f.rms)));
    QCOMPARE(f.residuals.size(), curve.v.size());
    double sum = 0;
    for (int i = 0; i < curve.v.size(); ++i) {
        // Fixes the sign of the residuals: model minus measurement, so a positive one means that
        // the model lies above the measured pH.
        QVERIFY(std::fabs(f.residuals.at(i) - (modelPh(f.model, curve.v.at(i)) - curve.ph.at(i))) < 1e-9);
        sum += f.residuals.at(i) * f.residuals.at(i);
    }
    // The rms divides by the number of points, not by that number less the fitted parameters.
    QVERIFY(std::fabs(std::sqrt(sum / curve.v.size()) - f.rms) < 1e-12);
}

void TestEvaluationTitration::strongAcidOrBase_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<bool>("base");
    QTest::addColumn<double>("concentration");
    // Fully dissociated acid of 0.1 mol/l starts at pH -log10(0.1) = 1.0, and 0.05 mol/l at 1.3.
    // The nitric acid curve reads 0.1 higher through its offset, yet its expected bound is 1.3,
    // without the offset.
    QTest::addColumn<double>("bound");        // the lowest pH (pOH for a base), to a tenth
    QTest::addColumn<QString>("pKLine");
    QTest::addColumn<QString>("match");
    const QString acidLine = QStringLiteral(" pKS1:  < %1 (nicht bestimmbar: starke Säure)");
    QTest::newRow("hydrochloric acid") << acid(-6, 0, 0, 0.1, grid(0.5, 20)) << false << 0.1 << 1.0
                                       << acidLine << "Salzsäure";
    QTest::newRow("hydrochloric acid, noise") << acid(-6, 0, 0, 0.0937, grid(0.5, 20), 0, 0.02, 41) << false
                                              << 0.0937 << 0.9 << acidLine << "Salzsäure";
    QTest::newRow("nitric acid, offset 0.1") << acid(-1.32, 0, 0, 0.05, grid(0.25, 10), 0.1, 0.01, 42) << false
                                             << 0.05 << 1.3 << acidLine << "Salpetersäure";
    QTest::newRow("sodium hydroxide") << simulated(chem::TitrandKind::Base, -1, 0, 0, 0.1, grid(0.5, 20), 0, 0.02, 43)
                                      << true << 0.1 << 0.9 << " pKB1:  < %1 (nicht bestimmbar: starke Base)"
                                      << "";   // the table holds no strong base
}

// A strong acid is dissociated at every point: its pK is only bounded,
// while its concentration and equivalence volume stay well determined.
void TestEvaluationTitration::strongAcidOrBase()
{
    QFETCH(Curve, curve);
    QFETCH(bool, base);
    QFETCH(double, concentration);
    QFETCH(double, bound);
    QFETCH(QString, pKLine);
    QFETCH(QString, match);
    TitrationEvaluationInput in;
    in.volumeMl = curve.v;
    in.ph = curve.ph;
    in.xUnit = QStringLiteral("ml");
    in.base = base;
    in.tableRows = table(base ? "Basen.dat" : "Saeuren.dat");
    const TitrationEvaluation e = evaluateTitration(in);
    QVERIFY2(e.ok, qPrintable(e.error));
    const TitrationFit &f = e.fit;
    QVERIFY2(std::fabs(f.firstPKBelow - bound) < 0.11, qPrintable(fitReport(f, e.bestMatch).join(QLatin1Char('|'))));
    // value(0) gives 0.0 for an empty vector, so a missing standard error fails here as a plain
    // test failure instead of an index out of range.
    QVERIFY(std::isnan(f.pKSe.value(0)));
    QVERIFY2(std::fabs(f.model.concentration / concentration - 1) < 0.01,
             qPrintable(QString::number(f.model.concentration, 'g', 6)));
    QVERIFY2(f.concentrationSe > 0 && f.concentrationSe < 0.01 * concentration,
             qPrintable(QString::number(f.concentrationSe)));
    QVERIFY(f.equivalenceSe < 0.1);
    QVERIFY(f.rms < 0.03);
    const QStringList report = fitReport(f, e.bestMatch);
    // The line of the report is compared whole, with the bound put in for %1 and rounded to one
    // decimal.
    QVERIFY2(report.contains(pKLine.arg(QString::number(f.firstPKBelow, 'f', 1))), qPrintable(report.join('|')));
    // Strong acids can't be told apart by a pK that is only bounded, so the match may name
    // several, joined by " / ", and the expected one must be among them. Splitting an empty string
    // gives one empty part, which is how the row for sodium hydroxide demands that there is no
    // match.
    QVERIFY2(e.bestMatch.split(QStringLiteral(" / ")).contains(match), qPrintable(e.bestMatch));
    const QJsonObject fit = evaluationJson(e).value("fit").toObject();
    // An undetermined pK must be written as JSON null. An absent array element would be undefined,
    // not null, so this also proves that the entry exists.
    QVERIFY(fit.value("pka").toArray().at(0).isNull());
    QVERIFY(fit.value("pka_se").toArray().at(0).isNull());
    QVERIFY(std::fabs(fit.value("concentration_mol_l").toDouble() / concentration - 1) < 0.01);
}

void TestEvaluationTitration::fitRefusals_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<QVector<double>>("jumps");
    QTest::addColumn<double>("sampleMl");
    QTest::addColumn<QString>("error");
    const Curve full = acid(4.76, 0, 0, 0.1, grid(0.5, 20));
    // Seven points are one below the minimum. The row still passes a jump and a sample volume, so
    // that the number of points is the single reason for refusal; the other rows likewise break
    // one condition each.
    Curve few = full;
    few.v.resize(7);
    few.ph.resize(7);
    QTest::newRow("too few points") << few << QVector<double>{10} << 10.0
                                    << QStringLiteral("Zu wenige Messwerte für die Anpassung (mindestens 8).");
    QTest::newRow("no jump") << full << QVector<double>{} << 10.0
                             << QStringLiteral("Die Kurve hat keinen pH-Sprung: kein Äquivalenzpunkt als Startwert.");
    QTest::newRow("no sample volume") << full << QVector<double>{10} << 0.0
                                      << QStringLiteral("Probevolumen und Titratorkonzentration müssen positive Zahlen sein.");
}

void TestEvaluationTitration::fitRefusals()
{
    QFETCH(Curve, curve);
    QFETCH(QVector<double>, jumps);
    QFETCH(double, sampleMl);
    QFETCH(QString, error);
    TitrationFitInput in;
    in.volumeMl = curve.v;
    in.ph = curve.ph;
    in.jumpsMl = jumps;
    in.sampleMl = sampleMl;
    const TitrationFit f = fitTitration(in);
    QVERIFY(!f.ok);
    QCOMPARE(f.error, error);
}

// Each row gives fitted pK values, their standard errors and the expected name. The matching has
// to weigh each deviation by its error and compare substances with the same number of steps: four
// pK values find no acid and give an empty string.
void TestEvaluationTitration::tableMatch_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QVector<double>>("pK");
    QTest::addColumn<QVector<double>>("se");
    QTest::addColumn<QString>("match");
    QTest::newRow("acetic") << "Saeuren.dat" << QVector<double>{4.74} << QVector<double>{0.01} << "Essigsäure";
    QTest::newRow("propanoic") << "Saeuren.dat" << QVector<double>{4.85} << QVector<double>{0.01} << "Propansäure";
    // The third pK is hardly fixed by the curve and hardly counts.
    QTest::newRow("phosphoric") << "Saeuren.dat" << QVector<double>{2.2, 7.18, 11.0} << QVector<double>{0.05, 0.02, 2.0}
                                << "Phosphorsäure";
    QTest::newRow("two steps") << "Saeuren.dat" << QVector<double>{6.3, 10.4} << QVector<double>{0.02, 0.05}
                               << "Kohlensäure";
    QTest::newRow("ammonia") << "Basen.dat" << QVector<double>{4.77} << QVector<double>{0.02} << "Ammoniak";
    QTest::newRow("no base with three steps but one") << "Basen.dat" << QVector<double>{1.7, 6.8, 11.8}
                                                       << QVector<double>{0.1, 0.1, 0.1} << "Phosphat-Ion";
    QTest::newRow("no acid with four steps") << "Saeuren.dat" << QVector<double>{1, 2, 3, 4}
                                             << QVector<double>{0.1, 0.1, 0.1, 0.1} << "";
}

void TestEvaluationTitration::tableMatch()
{
    QFETCH(QString, file);
    QFETCH(QVector<double>, pK);
    QFETCH(QVector<double>, se);
    QFETCH(QString, match);
    const QVector<QStringList> rows = table(file.toLatin1().constData());
    // Guards against a table that could not be read. Without it, the row that expects no match
    // could pass on an empty list.
    QVERIFY(rows.size() > 5);
    QCOMPARE(bestTableMatch(rows, pK, se), match);
}

void TestEvaluationTitration::evaluationRefusals_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<QString>("xUnit");
    QTest::addColumn<QString>("error");
    const Curve full = acid(4.76, 0, 0, 0.1, grid(0.5, 20));
    QTest::newRow("seconds") << full << "sec"
                             << "Die X-Werte sind Zeiten (sec): zuerst mit \"X-Werte in ml-Werte umrechnen\" in ml umrechnen.";
    // The unit is recognized inside brackets too, and the message repeats it as it was written.
    QTest::newRow("minutes in brackets") << full << "[min]"
                                         << "Die X-Werte sind Zeiten ([min]): zuerst mit \"X-Werte in ml-Werte umrechnen\" in ml umrechnen.";
    Curve few = full;
    few.v.resize(6);
    few.ph.resize(6);
    QTest::newRow("too few points") << few << "ml" << "Zu wenige Messwerte: mindestens 8 werden gebraucht.";
    Curve line;
    line.v = grid(0.5, 20);
    for (double v : line.v)
        line.ph << 3 + 0.2 * v;
    QTest::newRow("no jump") << line << "ml" << "Die Kurve hat keinen pH-Sprung: kein Äquivalenzpunkt gefunden.";
    // The curve keeps its 41 points, so it passes the minimum number, but x never changes and no
    // slope can be formed.
    Curve constantX = full;
    constantX.v.fill(5);
    QTest::newRow("one X value") << constantX << "ml" << "Die Kurve hat keine verschiedenen X-Werte.";
}

// No table rows are set, as the refusals don't depend on them. The messages are compared word for
// word, so a changed wording in the evaluation has to be changed here as well.
void TestEvaluationTitration::evaluationRefusals()
{
    QFETCH(Curve, curve);
    QFETCH(QString, xUnit);
    QFETCH(QString, error);
    TitrationEvaluationInput in;
    in.volumeMl = curve.v;
    in.ph = curve.ph;
    in.xUnit = xUnit;
    const TitrationEvaluation e = evaluateTitration(in);
    QVERIFY(!e.ok);
    QCOMPARE(e.error, error);
}

// Pins down the JSON format for its readers: the exact keys of each object and values close to
// those of the simulation. A key that is added, renamed or dropped makes the test fail.
void TestEvaluationTitration::jsonObject()
{
    const Curve c = acid(4.76, 0, 0, 0.1, grid(0.5, 20), 0.05, 0.01, 31);
    TitrationEvaluationInput in;
    in.volumeMl = c.v;
    in.ph = c.ph;
    in.xUnit = QStringLiteral("ml");
    in.tableRows = table("Saeuren.dat");
    const TitrationEvaluation e = evaluateTitration(in);
    QVERIFY2(e.ok, qPrintable(e.error));
    const QJsonObject o = evaluationJson(e);
    // QJsonObject returns its keys sorted, so these lists must be kept in alphabetical order,
    // whatever the order of insertion.
    QCOMPARE(o.keys(), QStringList({"equivalence_volumes_ml", "fit", "gran", "second_derivative_equivalence_volumes_ml"}));
    QCOMPARE(o.value("equivalence_volumes_ml").toArray().size(), 1);
    QVERIFY(std::fabs(o.value("equivalence_volumes_ml").toArray().at(0).toDouble() - 10) < 0.1);
    QCOMPARE(o.value("second_derivative_equivalence_volumes_ml").toArray().size(), 1);
    const QJsonObject gran = o.value("gran").toObject();
    QCOMPARE(gran.keys(), QStringList({"equivalence_volume_ml", "se_ml"}));
    QVERIFY(std::fabs(gran.value("equivalence_volume_ml").toDouble() - 10) < 0.2);
    const QJsonObject fit = o.value("fit").toObject();
    QCOMPARE(fit.keys(), QStringList({"best_table_match", "concentration_mol_l", "concentration_se_mol_l",
                                      "equivalence_volume_ml", "equivalence_volume_se_ml", "ph_offset", "pka",
                                      "pka_se", "rms_ph"}));
    QVERIFY(std::fabs(fit.value("concentration_mol_l").toDouble() - 0.1) < 0.001);
    // Offset and pK both shift the buffer region of the curve. If the fit put the offset of 0.05
    // into the pK, it would find 4.81 and miss the limit of 0.03 around 4.76 in the last check.
    QVERIFY(std::fabs(fit.value("ph_offset").toDouble() - 0.05) < 0.02);
    QCOMPARE(fit.value("best_table_match").toString(), QStringLiteral("Essigsäure"));
    QCOMPARE(fit.value("pka").toArray().size(), 1);
    QVERIFY(std::fabs(fit.value("pka").toArray().at(0).toDouble() - 4.76) < 0.03);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEvaluationTitration)
#include "test_evaluation_titration.moc"
