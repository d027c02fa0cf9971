// Benchmark of the titration evaluation on seeded noisy curves from the
// simulation's exact model: equivalence volumes of the slope method (end of
// the steepest step and the interpolated steepest point), of the first and
// second derivative and of the Gran line; the model fit's concentration, pK,
// the coverage of its standard error; phosphoric acid; uneven steps with a
// pH offset; and the time of one fit of 400 points.
//   build/tools/bench_titration_evaluation [seed]
#include "chemistry/core/titration.h"
#include "evaluation/core/derivatives.h"
#include "evaluation/core/granplot.h"
#include "evaluation/core/gsl/titrationfit.h"
#include "evaluation/core/slopes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <random>

namespace {

// Shared by all the tests below; main flushes it at the end.
QTextStream out(stdout);

// Parallel arrays: ph.at(i) is the reading at volume v.at(i), so both must keep the same length.
struct Curve {
    QVector<double> v, ph;
};

// Multiplies the index instead of adding up steps, so rounding errors do not accumulate. The small
// tolerance keeps the end point: grid(0.5, 20) gives 41 volumes from 0 to 20. The step must be
// positive, or the loop does not end.
QVector<double> grid(double step, double last)
{
    QVector<double> v;
    for (int i = 0; i * step <= last + 1e-9; ++i)
        v << i * step;
    return v;
}

// 1 ml steps, 0.2 ml within 2 ml of the expected jump, 0.1 ml within 0.6 ml,
// the expectation itself off by up to 0.5 ml.
QVector<double> handSteps(double around, double last)
{
    QVector<double> v;
    double x = 0;
    while (x <= last + 1e-9) {
        v << x;
        const double d = std::fabs(x - around);
        // The step depends on the distance at the current point only. With around = 10.3, x = 8 is
        // 2.3 away and moves by 1 to 9; from there 0.2 steps lead to 9.8, which is 0.5 away, and
        // 0.1 steps follow.
        x += d < 0.6 ? 0.1 : d < 2.0 ? 0.2 : 1.0;
    }
    return v;
}

// The generator is passed by reference, so each curve continues the random sequence and gets its
// own noise. Offset and noise are added before the rounding, as a real reading would contain them.
Curve simulate(const chem::TitrationSetup &s, const QVector<double> &v, double offset, double sigma, std::mt19937 &random)
{
    std::normal_distribution<double> noise(0.0, sigma);
    Curve c;
    c.v = v;
    // A pH meter shows two decimals.
    for (double ml : v)
        c.ph << std::round((chem::titrationPh(s, ml) + offset + noise(random)) * 100) / 100;
    return c;
}

// With 10 ml of acid and 0.1 mol/l titrator, the first equivalence volume is c * 10 / 0.1 ml, so c
// = 0.1 gives 10 ml. The tests derive their true values from this relation, so changing these
// constants means changing them too.
chem::TitrationSetup setup(double c, double pK1, double pK2 = 0, double pK3 = 0)
{
    chem::TitrationSetup s;
    s.cTitrand = c;
    s.cTitrator = 0.1;
    s.titrandMl = 10;
    s.pK1 = pK1;
    s.pK2 = pK2;
    s.pK3 = pK3;
    return s;
}

// Collects the signed errors of one method. Curves without a result are only counted in missing
// and do not enter the mean or the rms.
struct Stats {
    QVector<double> errors;
    int missing = 0;
    void add(double e) { errors << e; }
    // Shows a systematic shift, as errors of opposite sign cancel: -0.1 and +0.1 give mean 0 but
    // rms 0.1. Without errors both functions return NAN instead of dividing by zero.
    double mean() const
    {
        double s = 0;
        for (double e : errors)
            s += e;
        return errors.isEmpty() ? NAN : s / errors.size();
    }
    double rms() const
    {
        double s = 0;
        for (double e : errors)
            s += e * e;
        return errors.isEmpty() ? NAN : std::sqrt(s / errors.size());
    }
    QString text(int decimals = 3) const
    {
        QString t = QStringLiteral("mean %1, rms %2").arg(mean(), 0, 'f', decimals).arg(rms(), 0, 'f', decimals);
        if (missing)
            t += QStringLiteral(" (%1 without result)").arg(missing);
        return t;
    }
};

// The derivative maxima are handed to the fit as the jump positions, so eq must come from the same
// curve.
TitrationFit fit(const Curve &c, int steps, const DerivativeEquivalence &eq)
{
    TitrationFitInput in;
    in.volumeMl = c.v;
    in.ph = c.ph;
    in.steps = steps;
    in.jumpsMl = eq.maxima;
    return fitTitration(in);
}

// Acetic acid: the figures of every method against the true volume.
void aceticAcid(const QString &title, unsigned seed, bool drawVolume, double step)
{
    // One generator supplies both volumes and noise, so the same seed repeats the whole test.
    // Adding or moving a draw changes all curves after it.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> volume(8.5, 11.5);
    Stats slopeEnd, slopePoint, firstDerivative, secondDerivative, gran, fitVolume;
    int within1 = 0, pKWithin = 0, covered = 0, fits = 0;
    const int trials = 100;
    for (int t = 0; t < trials; ++t) {
        const double ve = drawVolume ? volume(random) : 10.0;
        // Inverts the relation in setup(): a true volume of 9 ml needs 0.09 mol/l. The curve then
        // runs to twice that volume, which puts the jump in its middle.
        const double c = ve * 0.1 / 10;
        const Curve curve = simulate(setup(c, 4.76), grid(step, 2 * ve), 0, 0.02, random);
        const SlopeResult s = computeSlopes(curve.v, curve.ph, 0, curve.v.size() - 1, 4);
        // steepestStep is the index of the point where the step begins, so + 1 is its end. This
        // result can only be a measured volume, unlike the interpolated point on the next line.
        slopeEnd.add(curve.v.at(s.steepestStep + 1) - ve);
        slopePoint.add(s.pointX - ve);
        const Derivatives d = savitzkyGolayDerivatives(curve.v, curve.ph, defaultDerivativeWindow(curve.v));
        const DerivativeEquivalence eq = derivativeEquivalencePoints(d);
        // A one-step acid should give exactly one maximum. None or several count as no result, so
        // that the test does not pick the one nearest the truth.
        if (eq.maxima.size() == 1)
            firstDerivative.add(eq.maxima.first() - ve);
        else
            ++firstDerivative.missing;
        if (eq.zeroCrossings.size() == 1)
            secondDerivative.add(eq.zeroCrossings.first() - ve);
        else
            ++secondDerivative.missing;
        // The Gran range is laid out from the first maximum, so a curve without one skips this
        // method.
        if (!eq.maxima.isEmpty()) {
            const GranLine g = fitGranLine(curve.v, curve.ph, defaultGranRange(curve.v, eq.maxima.first()), false);
            if (g.valid)
                gran.add(g.equivalenceVolume - ve);
            else
                ++gran.missing;
        }
        const TitrationFit f = fit(curve, 1, eq);
        // A failed fit leaves the three counters below unchanged. As they are printed out of all
        // trials, it counts against the fit there.
        if (!f.ok) {
            ++fitVolume.missing;
            continue;
        }
        ++fits;
        fitVolume.add(f.equivalenceMl - ve);
        within1 += std::fabs(f.model.concentration / c - 1) <= 0.01;
        pKWithin += std::fabs(f.model.pK.first() - 4.76) <= 0.05;
        // Counts how often the true value lies within one standard error. If the errors are normal
        // and the standard error is right, about 68 of 100 curves should be covered.
        covered += std::fabs(f.model.concentration - c) <= f.concentrationSe;
    }
    out << title << " (" << trials << " curves, seed " << seed << ")\n"
        << "  slope method, end of steepest step:  " << slopeEnd.text() << " ml\n"
        << "  slope method, interpolated point:    " << slopePoint.text() << " ml\n"
        << "  first derivative maximum:            " << firstDerivative.text() << " ml\n"
        << "  second derivative zero crossing:     " << secondDerivative.text() << " ml\n"
        << "  Gran line:                           " << gran.text() << " ml\n"
        << "  model fit, equivalence volume:       " << fitVolume.text(4) << " ml\n"
        << "  model fit: concentration within 1 %: " << within1 << " of " << trials << "; pKS within 0.05: " << pKWithin
        << "; true concentration within +-1 SE: " << covered << " (fits converged: " << fits << ")\n";
}

void phosphoricAcid(unsigned seed)
{
    std::mt19937 random(seed);
    const int trials = 100;
    int derivativeBoth = 0, fitBoth = 0;
    double worstDerivative = 0, worstFit = 0;
    for (int t = 0; t < trials; ++t) {
        const Curve curve = simulate(setup(0.1, 2.16, 7.21, 12.32), grid(0.5, 40), 0, 0.02, random);
        const Derivatives d = savitzkyGolayDerivatives(curve.v, curve.ph, defaultDerivativeWindow(curve.v));
        const DerivativeEquivalence eq = derivativeEquivalencePoints(d);
        // Two maxima are expected although the acid has three steps, the jumps at 10 and 20 ml.
        // The errors are relative: maxima at 10.05 and 20.3 ml give 0.005 and 0.015, so this curve
        // misses the 1 % limit through the second.
        if (eq.maxima.size() == 2) {
            const double e1 = std::fabs(eq.maxima.at(0) / 10 - 1), e2 = std::fabs(eq.maxima.at(1) / 20 - 1);
            derivativeBoth += e1 <= 0.01 && e2 <= 0.01;
            worstDerivative = std::max({worstDerivative, e1, e2});
        } else {
            // Infinity survives every later std::max, so a single curve without two maxima shows
            // in the printed worst case.
            worstDerivative = INFINITY;
        }
        const TitrationFit f = fit(curve, 3, eq);
        if (f.ok) {
            // Both equivalence volumes follow from the one concentration.
            const double e = std::fabs(f.equivalenceMl / 10 - 1);
            fitBoth += e <= 0.01;
            worstFit = std::max(worstFit, e);
        } else {
            worstFit = INFINITY;
        }
    }
    out << "Phosphoric acid (pKS 2.16, 7.21, 12.32; 0.5 ml steps, noise 0.02, " << trials << " curves, seed " << seed
        << ")\n  derivative: both equivalence volumes (10, 20 ml) within 1 %: " << derivativeBoth << " of " << trials
        << ", worst " << QString::number(100 * worstDerivative, 'f', 2) << " %\n"
        << "  model fit: both within 1 %: " << fitBoth << " of " << trials << ", worst "
        << QString::number(100 * worstFit, 'f', 2) << " %\n";
}

void unevenWithOffset(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> volume(8.5, 11.5), guess(-0.5, 0.5);
    Stats relative;
    int within1 = 0;
    const int trials = 100;
    for (int t = 0; t < trials; ++t) {
        const double ve = volume(random);
        const double c = ve * 0.1 / 10;
        // The offset raises every reading by the same 0.1 and leaves the volume of the jump where
        // it is. The step grid is centred on a guess, not on the true volume.
        const Curve curve = simulate(setup(c, 4.76), handSteps(ve + guess(random), 2 * ve), 0.1, 0.02, random);
        const Derivatives d = savitzkyGolayDerivatives(curve.v, curve.ph, defaultDerivativeWindow(curve.v));
        const TitrationFit f = fit(curve, 1, derivativeEquivalencePoints(d));
        if (!f.ok) {
            ++relative.missing;
            continue;
        }
        // In percent: 0.1005 fitted for a true 0.1 mol/l adds 0.5.
        relative.add(100 * (f.model.concentration / c - 1));
        within1 += std::fabs(f.model.concentration / c - 1) <= 0.01;
    }
    out << "Acetic acid, steps by hand (1 / 0.2 / 0.1 ml), pH offset +0.1, noise 0.02 (" << trials << " curves, seed "
        << seed << ")\n  model fit, concentration error: " << relative.text(3) << " %; within 1 %: " << within1
        << " of " << trials << "\n";
}

void fitTime()
{
    // A fixed seed, so the timed curve is the same whatever seed the program was given. The grid
    // gives 401 points.
    std::mt19937 random(1);
    const Curve curve = simulate(setup(0.1, 4.76), grid(0.05, 20), 0, 0.02, random);
    const Derivatives d = savitzkyGolayDerivatives(curve.v, curve.ph, defaultDerivativeWindow(curve.v));
    // The derivatives are worked out once before the loop, so the times cover the fit alone.
    const DerivativeEquivalence eq = derivativeEquivalencePoints(d);
    QVector<double> ms, cpuMs;
    int iterations = 0;
    for (int r = 0; r < 20; ++r) {
        QElapsedTimer timer;
        timer.start();
        // std::clock() counts the processor time of the whole process, in ticks that
        // CLOCKS_PER_SEC converts to seconds. It is read inside the wall-clock interval, so both
        // cover the same fit.
        const std::clock_t cpu = std::clock();
        const TitrationFit f = fit(curve, 1, eq);
        cpuMs << 1000.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC;
        ms << timer.nsecsElapsed() / 1e6;
        iterations = f.iterations;
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpuMs.begin(), cpuMs.end());
    // On a busy machine the wall-clock time also counts other programs.
    out << "Fit of " << curve.v.size() << " points (acetic acid, 0.05 ml steps): fastest "
        << QString::number(ms.first(), 'f', 1) << " ms, median " << QString::number(ms.at(ms.size() / 2), 'f', 1)
        << " ms wall clock; processor time median " << QString::number(cpuMs.at(cpuMs.size() / 2), 'f', 1)
        << " ms (" << iterations << " iterations, 20 runs)\n";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // strtoul returns 0 for text that is no number, so such an argument runs with seed 0.
    const unsigned seed = argc > 1 ? unsigned(std::strtoul(argv[1], nullptr, 10)) : 2026;
    aceticAcid(QStringLiteral("Acetic acid 10 ml 0.1 mol/l, NaOH 0.1 mol/l, 0.5 ml steps, noise 0.02"), seed, false, 0.5);
    // Each test gets its own seed, so changing the draws in one does not alter the curves of the
    // others.
    aceticAcid(QStringLiteral("Same, equivalence volume drawn from 8.5 to 11.5 ml"), seed + 1, true, 0.5);
    aceticAcid(QStringLiteral("Same, drawn volume, 1 ml steps"), seed + 2, true, 1.0);
    phosphoricAcid(seed + 3);
    unevenWithOffset(seed + 4);
    fitTime();
    out.flush();
    return 0;
}
