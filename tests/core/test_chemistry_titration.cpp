// The titration simulation without widgets: the volume grid, pH values
// known from the chemistry of the cases, every point against a solution of
// the balances that this test computes on its own, and the typed entries.
#include "chemistry/core/simulationguard.h"
#include "chemistry/core/titration.h"
#include "chemistry/core/titrationtexts.h"

#include <QtTest>
#include <cmath>

// Runs the titration simulation on prepared setups and checks its volumes, its pH values, the pK
// and entry checks around it and the German messages. A setup goes from the helpers acid, base or
// setup into the grid calculation and the simulation, and the resulting curve is compared with
// integer arithmetic, values known by hand and referencePh, a solver that shares no code with the
// simulation. The declaration here lets setups travel through QtTest's data columns and must
// precede their use. The test slots keep no state between them.
Q_DECLARE_METATYPE(chem::TitrationSetup)

namespace {

// All numbers are doubles, so swapped arguments compile without a warning. The order is the pK
// values, the titrator's concentration before the titrand's, then the titrand's volume and the
// step.
chem::TitrationSetup setup(chem::TitrandKind kind, double pK1, double pK2, double pK3, double cTitrator,
                           double cTitrand, double titrandMl, double stepMl)
{
    chem::TitrationSetup s;
    s.kind = kind;
    s.pK1 = pK1;
    s.pK2 = pK2;
    s.pK3 = pK3;
    s.cTitrator = cTitrator;
    s.cTitrand = cTitrand;
    s.titrandMl = titrandMl;
    s.stepMl = stepMl;
    return s;
}

// Equal concentrations of 0.1 mol/l and 10 ml put the first equivalence point at 10 ml and a
// further one every 10 ml after it. A pK of 0 means that the step does not exist.
chem::TitrationSetup acid(double pK1, double pK2 = 0, double pK3 = 0, double stepMl = 0.1)
{
    return setup(chem::TitrandKind::Acid, pK1, pK2, pK3, 0.1, 0.1, 10, stepMl);
}

// Same mixture as acid, with the pK values read as pKB; the step is fixed at 0.1 ml.
chem::TitrationSetup base(double pK1, double pK2 = 0, double pK3 = 0)
{
    return setup(chem::TitrandKind::Base, pK1, pK2, pK3, 0.1, 0.1, 10, 0.1);
}

// The pH of the same mixture found independently: the balances written out
// in full (undissociated acid from its balance, free titrator from its
// balance, then the charge balance), in long double, by plain bisection on
// ln [H3O+]. For a base the root is [OH-] and the pH is 14 minus its pX.
double referencePh(const chem::TitrationSetup &s, double addedMl)
{
    // The titrator is a strong but not infinitely strong base with Kb = 1000. The same constant
    // has to be used here as in the simulation, or the tight tolerance below would fail.
    const long double kw = 1e-14L, kb = 1000.0L;
    // Both concentrations shrink with the growing volume: at 10 ml added to 10 ml, 0.1 mol/l
    // becomes 0.05 mol/l for each.
    const long double total = (long double)s.titrandMl + addedMl;
    const long double cA = s.titrandMl * (long double)s.cTitrand / total;
    const long double cB = addedMl * (long double)s.cTitrator / total;
    const double pKs[3] = {s.pK1, s.pK2, s.pK3};
    int steps = 0;
    // Counting stops at the first 0, so a pK3 behind a missing pK2 is ignored. Negative values
    // count, since strong acids have them.
    while (steps < 3 && pKs[steps] != 0.0)
        ++steps;
    long double k[3] = {0, 0, 0};
    for (int i = 0; i < steps; ++i)
        k[i] = std::pow(10.0L, -(long double)pKs[i]);

    // Charge surplus for an assumed [H3O+]: positive ions minus negative ones. It rises steadily
    // with h, so the sign alone tells on which side of the root h lies.
    auto residual = [&](long double h) {
        long double d = 1, term = 1;
        for (int i = 0; i < steps; ++i) {
            // Successive terms are K1/h, K1 K2/h², K1 K2 K3/h³. Their sum plus 1 is the ratio of
            // total acid to undissociated acid.
            term *= k[i] / h;
            d += term;
        }
        const long double undissociated = cA / d;
        long double charge = 0, form = undissociated;
        for (int i = 0; i < steps; ++i) {
            // Each form follows from the one before it by losing a proton, so form is the
            // concentration of the ion with charge i + 1, and it is weighted with that charge.
            form = k[i] * form / h;
            charge += (i + 1) * form;
        }
        const long double oh = kw / h;
        // The titrator is split into a free part and a protonated part of kb / [OH-] times the
        // free one; the protonated part enters the charge balance below.
        const long double freeTitrator = cB / (1 + kb / oh);
        return h + kb * freeTitrator / oh - oh - charge;
    };
    // The search runs on the logarithm, because h spans many powers of ten. The bounds correspond
    // to pX 30 and -2, wide enough for the setups used here.
    long double lo = std::log(1e-30L), hi = std::log(100.0L);
    // 300 halvings of a range of about 74 go beyond the resolution of long double, so the loop
    // needs no test for convergence.
    for (int i = 0; i < 300; ++i) {
        const long double mid = (lo + hi) / 2;
        if (residual(std::exp(mid)) > 0)
            hi = mid;
        else
            lo = mid;
    }
    // Dividing by ln 10 turns the natural logarithm into the decimal one, and the sign makes it a
    // pX.
    const double pX = double(-(lo + hi) / 2 / std::log(10.0L));
    return s.kind == chem::TitrandKind::Acid ? pX : 14.0 - pX;
}

// Finds the point at a given volume, or -1 if the grid has none there. Volumes come from binary
// steps such as 0.1, so they are compared with a small tolerance and not for equality.
int indexAt(const chem::TitrationCurve &c, double ml)
{
    for (int i = 0; i < c.volumeMl.size(); ++i) {
        if (std::fabs(c.volumeMl.at(i) - ml) < 1e-9)
            return i;
    }
    return -1;
}

// Columns must exist before rows are added, and rows fill them in this order; a data slot that
// needs more columns adds them after this call.
void addSetupColumn()
{
    QTest::addColumn<double>("pK1");
    QTest::addColumn<double>("pK2");
    QTest::addColumn<double>("pK3");
}

} // namespace

// QtTest finds the private slots through the meta object and pairs each with its _data slot by
// name, so renaming one without the other would leave the test without rows.
class TestChemistryTitration : public QObject
{
    Q_OBJECT

private slots:
    void grid_data();
    void grid();
    void gridLosesNoStep_data();
    void gridLosesNoStep();
    void gridSweep();
    void coarseStep_data();
    void coarseStep();
    void missingPk_data();
    void missingPk();
    void knownValues_data();
    void knownValues();
    void everyPointMatchesIndependentSolution_data();
    void everyPointMatchesIndependentSolution();
    void baseMirrorsAcid();
    void noCurve_data();
    void noCurve();
    void progressPerPoint();
    void protolysisSteps_data();
    void protolysisSteps();
    void entries_data();
    void entries();
    void texts();
    void simulationRefusal_data();
    void simulationRefusal();
};

void TestChemistryTitration::grid_data()
{
    QTest::addColumn<double>("pK1");
    QTest::addColumn<double>("pK2");
    QTest::addColumn<double>("pK3");
    QTest::addColumn<double>("cTitrand");
    QTest::addColumn<double>("stepMl");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("lastMl");
    // The curve runs to p + 1 times the first equivalence volume, p being the number of protolysis
    // steps: 2 * 10 ml / 0.1 ml = 200 steps, hence 201 points.
    QTest::newRow("acetic acid") << 4.76 << 0.0 << 0.0 << 0.1 << 0.1 << 201 << 20.0;
    QTest::newRow("strong acid") << -6.0 << 0.0 << 0.0 << 0.1 << 0.1 << 201 << 20.0;
    // 20 / 0.3 is 66.67, cut to 66 whole steps, which gives 67 points and ends at 66 * 0.3 = 19.8
    // ml, short of 20 ml.
    QTest::newRow("strong acid dV 0.3") << -6.0 << 0.0 << 0.0 << 0.1 << 0.3 << 67 << 19.8;
    QTest::newRow("diprotic") << 1.27 << 4.27 << 0.0 << 0.1 << 0.1 << 301 << 30.0;
    // Three steps make it 4 * 10 ml = 40 ml and 401 points.
    QTest::newRow("triprotic") << 2.16 << 7.21 << 12.32 << 0.1 << 0.1 << 401 << 40.0;
    // Vmax / step = 199.99: n = 199 is odd, the curve ends beyond 19.999 ml.
    QTest::newRow("n odd") << 4.76 << 0.0 << 0.0 << 0.099995 << 0.1 << 201 << 20.0;
    QTest::newRow("dV 3.0") << 4.76 << 0.0 << 0.0 << 0.1 << 3.0 << 7 << 18.0;
}

void TestChemistryTitration::grid()
{
    QFETCH(double, pK1);
    QFETCH(double, pK2);
    QFETCH(double, pK3);
    QFETCH(double, cTitrand);
    QFETCH(double, stepMl);
    QFETCH(int, count);
    QFETCH(double, lastMl);
    chem::TitrationSetup s = acid(pK1, pK2, pK3, stepMl);
    // The helper fixes the concentration at 0.1 mol/l, so the row's own value is set afterwards.
    s.cTitrand = cTitrand;
    // The grid counts in double, which also holds numbers of points far too large for an int; the
    // row "far too many points" of noCurve_data depends on that.
    QCOMPARE(chem::titrationGrid(s).count, double(count));
    const chem::TitrationCurve c = chem::simulateTitration(s);
    QCOMPARE(c.volumeMl.size(), count);
    QCOMPARE(c.ph.size(), count);
    QCOMPARE(c.volumeMl.first(), 0.0);
    QCOMPARE(c.volumeMl.last(), lastMl);
    // The last point lies within one step of p + 1 times the equivalence volume.
    QVERIFY(std::fabs(c.volumeMl.last() - chem::titrationGrid(s).lastVolumeMl) < stepMl);
    // Checks the spacing point by point, since first, last and count alone would accept an uneven
    // grid.
    for (int i = 1; i < count; ++i)
        QVERIFY(std::fabs(c.volumeMl.at(i) - c.volumeMl.at(i - 1) - stepMl) < 1e-9);
}

void TestChemistryTitration::gridLosesNoStep_data()
{
    // Inputs whose last volume is a whole number of steps but divides to
    // just below it in binary.
    QTest::addColumn<double>("pK1");
    QTest::addColumn<double>("cTitrator");
    QTest::addColumn<double>("cTitrand");
    QTest::addColumn<double>("titrandMl");
    QTest::addColumn<double>("stepMl");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("lastMl");
    // Last volume 3 ml = one step: n = 1 is odd, the curve ends one step beyond.
    QTest::newRow("HCl 0.01, 15 ml, dV 3.0") << -6.0 << 0.1 << 0.01 << 15.0 << 3.0 << 3 << 6.0;
    // Last volume 50 ml = 25 steps: n = 25 is odd.
    QTest::newRow("0.25 mol/l, 10 ml, dV 2.0") << 4.76 << 0.1 << 0.25 << 10.0 << 2.0 << 27 << 52.0;
    // Last volume 3 ml = 15 steps of 0.2.
    QTest::newRow("0.01 mol/l, 15 ml, dV 0.2") << 4.76 << 0.1 << 0.01 << 15.0 << 0.2 << 17 << 3.2;
    // Last volume 50 ml = 125 steps of 0.4, titrator 0.05 mol/l.
    QTest::newRow("0.25 mol/l, 5 ml, dV 0.4") << -6.0 << 0.05 << 0.25 << 5.0 << 0.4 << 127 << 50.4;
}

void TestChemistryTitration::gridLosesNoStep()
{
    QFETCH(double, pK1);
    QFETCH(double, cTitrator);
    QFETCH(double, cTitrand);
    QFETCH(double, titrandMl);
    QFETCH(double, stepMl);
    QFETCH(int, count);
    QFETCH(double, lastMl);
    chem::TitrationSetup s = acid(pK1, 0.0, 0.0, stepMl);
    s.cTitrator = cTitrator;
    s.cTitrand = cTitrand;
    s.titrandMl = titrandMl;
    // Plain truncation would turn a quotient just below a whole number into one step less. For
    // "HCl 0.01, 15 ml, dV 3.0" n would be 0 instead of 1, leaving a curve of 1 point instead of
    // 3.
    const chem::TitrationCurve c = chem::simulateTitration(s);
    QCOMPARE(c.volumeMl.size(), count);
    QVERIFY2(std::fabs(c.volumeMl.last() - lastMl) < 1e-9, qPrintable(QString::number(c.volumeMl.last())));
    // Here the curve must reach the last volume, because that is a whole number of steps. In grid
    // it may stop short of it, as with dV 0.3.
    QVERIFY(c.volumeMl.last() >= chem::titrationGrid(s).lastVolumeMl - 1e-9);
}

void TestChemistryTitration::gridSweep()
{
    // Every combination of usual school entries, each step of the list and
    // one to three protolysis steps. Entries are decimal fractions, so the
    // exact quotient is a ratio of integers: concentrations in 1/1000 mol/l,
    // volumes and steps in 1/10 ml.
    const int titrators[] = {50, 100, 200, 250, 500, 1000};
    const int titrands[] = {10, 20, 50, 100, 200, 250, 500, 1000};
    const int volumes[] = {50, 100, 150, 200, 250, 500};
    // Tenths of a millilitre, in the order of the list the user chooses from. texts pins that list
    // at ten entries, so a changed list needs a change here too.
    const int stepsTenths[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
    // Row p - 1 has p usable pK values. The size of the values has no influence on the expected
    // grid, just their number.
    const double pKs[3][3] = {{4.76, 0.0, 0.0}, {1.27, 4.27, 0.0}, {2.16, 7.21, 12.32}};
    int checked = 0;
    // Mismatches are collected instead of stopping at the first one, so that the message shows how
    // many combinations are affected and gives up to five examples.
    QStringList wrong;
    for (int ct : titrators)
        for (int cd : titrands)
            for (int v : volumes)
                for (int dv : stepsTenths)
                    for (int p = 1; p <= 3; ++p) {
                        // Dividing the integers gives the doubles a typed decimal fraction would
                        // give, with the same binary error, which is what the grid has to cope
                        // with.
                        chem::TitrationSetup s = acid(pKs[p - 1][0], pKs[p - 1][1], pKs[p - 1][2], dv / 10.0);
                        s.cTitrator = ct / 1000.0;
                        s.cTitrand = cd / 1000.0;
                        s.titrandMl = v / 10.0;
                        // n = c(Titrand) V (p + 1) / (c(Titrator) dV), truncated exactly.
                        const qint64 n = qint64(cd) * v * (p + 1) / (qint64(ct) * dv);
                        // The number of steps is made even, so the number of points is odd: n =
                        // 200 gives 201 points, n = 25 gives 27.
                        const qint64 count = n % 2 == 0 ? n + 1 : n + 2;
                        const chem::TitrationGrid g = chem::titrationGrid(s);
                        ++checked;
                        // The last volume (count - 1) dV must be the one of the exact n.
                        if (g.count != double(count) || g.n != double(n))
                            wrong << QStringLiteral("c %1/%2 V %3 dV %4 p %5: %6 points, not %7")
                                         .arg(s.cTitrator).arg(s.cTitrand).arg(s.titrandMl).arg(s.stepMl).arg(p)
                                         .arg(g.count).arg(count);
                    }
    // 6 * 8 * 6 * 10 * 3 = 8640. A list shortened by mistake would otherwise pass with fewer
    // combinations.
    QCOMPARE(checked, 8640);
    QVERIFY2(wrong.isEmpty(), qPrintable(QString::number(wrong.size()) + QStringLiteral(" wrong, e.g. ")
                                         + wrong.mid(0, 5).join(QStringLiteral("; "))));
}

void TestChemistryTitration::coarseStep_data()
{
    QTest::addColumn<double>("cTitrand");
    QTest::addColumn<double>("titrandMl");
    QTest::addColumn<double>("stepMl");
    QTest::addColumn<bool>("tooCoarse");
    // First equivalence volume = c(Titrand) V / c(Titrator), titrator 0.1 mol/l.
    QTest::newRow("1.5 ml, dV 3.0") << 0.01 << 15.0 << 3.0 << true;
    // A step equal to the equivalence volume already counts as too coarse; the limit is "not
    // smaller", as coarseStepText words it.
    QTest::newRow("1.5 ml, dV 1.5") << 0.01 << 15.0 << 1.5 << true;
    QTest::newRow("1.5 ml, dV 1.0") << 0.01 << 15.0 << 1.0 << false;
    // 0.02 * 15 / 0.1 need not come out as exactly 3 in binary, and the comparison must still
    // treat it as equal to the step.
    QTest::newRow("3 ml, dV 3.0 (3 ml in binary)") << 0.02 << 15.0 << 3.0 << true;
    QTest::newRow("10 ml, dV 3.0") << 0.1 << 10.0 << 3.0 << false;
}

void TestChemistryTitration::coarseStep()
{
    QFETCH(double, cTitrand);
    QFETCH(double, titrandMl);
    QFETCH(double, stepMl);
    QFETCH(bool, tooCoarse);
    chem::TitrationSetup s = acid(-6.0, 0.0, 0.0, stepMl);
    s.cTitrand = cTitrand;
    s.titrandMl = titrandMl;
    QCOMPARE(chem::stepTooCoarse(s), tooCoarse);
    // The volume is worked out again from the setup, so that the warning and the number shown with
    // it rest on a checked value.
    QCOMPARE(chem::titrationGrid(s).firstEquivalenceMl, cTitrand * titrandMl / s.cTitrator);
}

void TestChemistryTitration::missingPk_data()
{
    QTest::addColumn<double>("pK1");
    QTest::addColumn<double>("pK2");
    QTest::addColumn<double>("pK3");
    QTest::addColumn<int>("missing");
    // The result is the index of the pK that has to be filled in, counted from 0, and -1 if there
    // is no gap.
    QTest::newRow("all three") << 2.16 << 7.21 << 12.32 << -1;
    // Zeros at the end are no gap: the acid simply has fewer steps.
    QTest::newRow("pK1 only") << 4.76 << 0.0 << 0.0 << -1;
    QTest::newRow("pK1 and pK2") << 1.27 << 4.27 << 0.0 << -1;
    QTest::newRow("no pK1") << 0.0 << 0.0 << 0.0 << 0;
    QTest::newRow("pK2 without pK1") << 0.0 << 7.2 << 0.0 << 0;
    // A later pK without the one before it is a gap. protolysisSteps would count a single step
    // here and silently drop pK3, which is why the gap is reported separately.
    QTest::newRow("pK3 without pK2") << 2.16 << 0.0 << 12.32 << 1;
}

void TestChemistryTitration::missingPk()
{
    QFETCH(double, pK1);
    QFETCH(double, pK2);
    QFETCH(double, pK3);
    QFETCH(int, missing);
    const double pK[3] = {pK1, pK2, pK3};
    QCOMPARE(chem::missingPk(pK), missing);
}

void TestChemistryTitration::knownValues_data()
{
    QTest::addColumn<chem::TitrationSetup>("s");
    QTest::addColumn<double>("ml");
    QTest::addColumn<double>("ph");
    QTest::addColumn<double>("tolerance");
    // Rounded curve values of the cases a teacher checks by hand.
    QTest::newRow("acetic acid 0 ml") << acid(4.76) << 0.0 << 2.88 << 0.0;
    // At half the equivalence volume acid and anion are present in equal amounts, so the pH is the
    // pK.
    QTest::newRow("acetic acid half equivalence") << acid(4.76) << 5.0 << 4.76 << 0.0;
    QTest::newRow("acetic acid equivalence") << acid(4.76) << 10.0 << 8.73 << 0.0;
    // 1 mmol of base is left over in 30 ml, or 0.0333 mol/l: 14 - 1.48 = 12.52.
    QTest::newRow("acetic acid 20 ml") << acid(4.76) << 20.0 << 12.52 << 0.0;
    QTest::newRow("strong acid 0 ml") << acid(-6) << 0.0 << 1.00 << 0.0;
    QTest::newRow("strong acid equivalence") << acid(-6) << 10.0 << 7.00 << 0.0;
    // 9.9 ml is the 33rd step of 0.3. The 0.01 mmol of acid left in 19.9 ml is 5.03e-4 mol/l,
    // which is pH 3.30.
    QTest::newRow("strong acid 9.9 ml, dV 0.3") << acid(-6, 0, 0, 0.3) << 9.9 << 3.30 << 0.0;
    QTest::newRow("strong acid 20 ml") << acid(-6) << 20.0 << 12.52 << 0.0;
    QTest::newRow("ammonia 0 ml") << base(4.75) << 0.0 << 11.12 << 0.0;
    // Expected at 14 - 4.75 = 9.25, since the pK of a base is a pKB.
    QTest::newRow("ammonia half equivalence") << base(4.75) << 5.0 << 9.25 << 0.0;
    // 0.05 mol/l ammonium, pKS 9.25: pH = (9.25 - lg 0.05) / 2 = 5.28.
    QTest::newRow("ammonia equivalence") << base(4.75) << 10.0 << 5.28 << 0.0;
    // Phosphoric acid: first step by the quadratic equation; the first
    // equivalence point by h = sqrt(K1 K2 C / (K1 + C)) with C = 0.05;
    // the half equivalence points of the second and third step near pK2, pK3
    // (the third lies lower: hydroxide is no longer small there).
    QTest::newRow("phosphoric acid 0 ml") << acid(2.16, 7.21, 12.32) << 0.0 << 1.64 << 0.0;
    // From here on the expected values come from approximations, so each row states how far the
    // curve may differ.
    QTest::newRow("phosphoric acid 1st equivalence") << acid(2.16, 7.21, 12.32) << 10.0 << 4.71 << 0.01;
    QTest::newRow("phosphoric acid 2nd half equivalence") << acid(2.16, 7.21, 12.32) << 15.0 << 7.21 << 0.03;
    QTest::newRow("oxalic acid 2nd half equivalence") << acid(1.27, 4.27) << 15.0 << 4.27 << 0.1;
}

void TestChemistryTitration::knownValues()
{
    QFETCH(chem::TitrationSetup, s);
    QFETCH(double, ml);
    QFETCH(double, ph);
    QFETCH(double, tolerance);
    const chem::TitrationCurve c = chem::simulateTitration(s);
    const int i = indexAt(c, ml);
    // Stops before at(-1) if the wanted volume is no point of the grid, which also uncovers a row
    // with an unsuitable step.
    QVERIFY2(i >= 0, qPrintable(QStringLiteral("no point at %1 ml").arg(ml)));
    // Stored pH values have two decimals, so a tolerance of 0 asks for the very value in the row.
    if (tolerance == 0.0)
        QCOMPARE(c.ph.at(i), ph);
    else
        QVERIFY2(std::fabs(c.ph.at(i) - ph) <= tolerance, qPrintable(QString::number(c.ph.at(i))));
}

void TestChemistryTitration::everyPointMatchesIndependentSolution_data()
{
    QTest::addColumn<chem::TitrationSetup>("s");
    QTest::newRow("acetic acid") << acid(4.76);
    QTest::newRow("strong acid") << acid(-6);
    QTest::newRow("strong acid dV 0.3") << acid(-6, 0, 0, 0.3);
    QTest::newRow("ammonia") << base(4.75);
    QTest::newRow("phosphoric acid") << acid(2.16, 7.21, 12.32);
    QTest::newRow("citric acid") << acid(3.13, 4.76, 6.40);
    QTest::newRow("oxalic acid") << acid(1.27, 4.27);
    QTest::newRow("carbonate") << base(3.67, 7.65);
    QTest::newRow("phosphate") << base(1.68, 6.79, 11.84);
    QTest::newRow("hydrogen peroxide, weak") << acid(11.62);
    // At 1e-4 mol/l the balance is most sensitive to neglected terms, such as the dissociation of
    // water near the equivalence point.
    QTest::newRow("dilute acetic acid")
        << setup(chem::TitrandKind::Acid, 4.76, 0, 0, 1e-4, 1e-4, 10, 0.5);
    // Unequal concentrations move the equivalence point to 1.0 * 25 / 2.0 = 12.5 ml. The range of
    // 25 steps is odd, so the curve has 27 points and ends at 26 ml.
    QTest::newRow("concentrated, unequal")
        << setup(chem::TitrandKind::Acid, 4.76, 0, 0, 2.0, 1.0, 25, 1.0);
    // All three protons are given off at once, which drives the concentration of the undissociated
    // acid to extremely small values.
    QTest::newRow("three strong steps")
        << setup(chem::TitrandKind::Acid, -10, -9, -8, 0.1, 0.1, 10, 0.5);
}

void TestChemistryTitration::everyPointMatchesIndependentSolution()
{
    QFETCH(chem::TitrationSetup, s);
    const chem::TitrationCurve c = chem::simulateTitration(s);
    // An empty curve would skip the loop and pass without a single comparison.
    QVERIFY(!c.ph.isEmpty());
    for (int i = 0; i < c.ph.size(); ++i) {
        const double ml = c.volumeMl.at(i);
        const double ref = referencePh(s, ml);
        // The unrounded pH at one volume, without a grid around it. Comparing it first shows
        // whether a deviation comes from the solution or from the rounding.
        const double exact = chem::titrationPh(s, ml);
        QVERIFY2(std::fabs(exact - ref) < 1e-9,
                 qPrintable(QStringLiteral("%1 ml: %2 against %3").arg(ml).arg(exact, 0, 'g', 15).arg(ref, 0, 'g', 15)));
        // The stored value is the exact one rounded to two decimals.
        QVERIFY2(std::fabs(c.ph.at(i) - ref) <= 0.005 + 1e-9,
                 qPrintable(QStringLiteral("%1 ml: %2 against %3").arg(ml).arg(c.ph.at(i)).arg(ref)));
        // Ties the two functions together: the curve must hold titrationPh rounded to two
        // decimals, not a value of its own.
        QCOMPARE(c.ph.at(i), std::round(exact * 100) / 100);
    }
}

void TestChemistryTitration::baseMirrorsAcid()
{
    const chem::TitrationCurve b = chem::simulateTitration(base(4.75));
    const chem::TitrationCurve a = chem::simulateTitration(acid(4.75));
    // The volumes depend on concentrations and the number of steps, not on acid or base, so both
    // grids must agree before the pH values can be compared point by point.
    QCOMPARE(b.volumeMl, a.volumeMl);
    // The loop below runs over this size, so the size is fixed first.
    QCOMPARE(b.ph.size(), 201);
    for (int i = 0; i < b.ph.size(); ++i)
        QCOMPARE(b.ph.at(i), 14.0 - a.ph.at(i));
    // It falls from the alkaline side.
    QVERIFY(b.ph.first() > 11.0);
    // With 20 ml of acid added the end lies at 14 - 12.52 = 1.48.
    QVERIFY(b.ph.last() < 2.0);
}

void TestChemistryTitration::noCurve_data()
{
    QTest::addColumn<chem::TitrationSetup>("s");
    // Without pK1 the later values do not count, so no protolysis step remains and no curve is
    // drawn.
    QTest::newRow("pK1 empty") << acid(0, 4.2, 5.6);
    // The equivalence volume divides by the titrator's concentration, so 0 has no usable grid.
    QTest::newRow("zero titrator") << setup(chem::TitrandKind::Acid, 4.76, 0, 0, 0, 0.1, 10, 0.1);
    QTest::newRow("infinite titrand")
        << setup(chem::TitrandKind::Acid, 4.76, 0, 0, 0.1, qInf(), 10, 0.1);
    QTest::newRow("pK not a number") << acid(qQNaN());
    // 2 * 10^9 points: refused instead of filling the memory.
    QTest::newRow("far too many points") << setup(chem::TitrandKind::Acid, 4.76, 0, 0, 1e-6, 1, 100, 0.1);
}

void TestChemistryTitration::noCurve()
{
    QFETCH(chem::TitrationSetup, s);
    const chem::TitrationCurve c = chem::simulateTitration(s);
    // Both lists must be empty together; readers of a curve use one index for the two.
    QVERIFY(c.volumeMl.isEmpty());
    QVERIFY(c.ph.isEmpty());
}

void TestChemistryTitration::progressPerPoint()
{
    QVector<int> told;
    // The callback gets the index of the point, counted from 0. A step of 1.0 ml keeps the curve
    // at 20 / 1 + 1 = 21 points.
    const chem::TitrationCurve c = chem::simulateTitration(acid(4.76, 0, 0, 1.0), [&](int i) { told << i; });
    QCOMPARE(c.ph.size(), 21);
    QCOMPARE(told.size(), 21);
    QCOMPARE(told.first(), 0);
    QCOMPARE(told.last(), 20);
}

void TestChemistryTitration::protolysisSteps_data()
{
    addSetupColumn();
    QTest::addColumn<int>("steps");
    QTest::newRow("none") << 0.0 << 0.0 << 0.0 << 0;
    // Counting begins at pK1, so nothing behind a missing pK1 is counted.
    QTest::newRow("pK1 missing") << 0.0 << 7.2 << 12.3 << 0;
    QTest::newRow("one") << 4.76 << 0.0 << 0.0 << 1;
    QTest::newRow("one, pK3 without pK2") << 4.76 << 0.0 << 9.0 << 1;
    QTest::newRow("two") << 1.27 << 4.27 << 0.0 << 2;
    QTest::newRow("three") << 2.16 << 7.21 << 12.32 << 3;
    // Zero is the sole mark for "missing". A test for pK > 0 would lose the strong first step.
    QTest::newRow("negative pK") << -3.0 << 1.99 << 0.0 << 2;
}

void TestChemistryTitration::protolysisSteps()
{
    QFETCH(double, pK1);
    QFETCH(double, pK2);
    QFETCH(double, pK3);
    QFETCH(int, steps);
    QCOMPARE(chem::protolysisSteps(pK1, pK2, pK3), steps);
}

void TestChemistryTitration::entries_data()
{
    QTest::addColumn<QString>("cTitrator");
    QTest::addColumn<QString>("cTitrand");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<int>("invalidRow");
    QTest::addColumn<double>("first");
    QTest::newRow("defaults") << "0.1" << "0.1" << "10" << -1 << 0.1;
    // The sign is dropped here, whereas readConcentration in the pH calculation rejects a negative
    // entry.
    QTest::newRow("negative read as positive") << "-0.1" << "0.1" << "10" << -1 << 0.1;
    QTest::newRow("decimal comma") << "0,2" << "0.1" << "10" << -1 << 0.2;
    QTest::newRow("blanks around") << " 0.5 " << "0.1" << "10" << -1 << 0.5;
    // Titrator and titrand are both 0, and the first one is reported. Rows count from 0 in the
    // order titrator, titrand, volume.
    QTest::newRow("titrator zero") << "0" << "0" << "10" << 0 << 0.0;
    QTest::newRow("titrand zero") << "0.1" << "0" << "10" << 1 << 0.1;
    QTest::newRow("volume a word") << "0.1" << "0.1" << "zehn" << 2 << 0.1;
    QTest::newRow("volume empty") << "0.1" << "0.1" << "" << 2 << 0.1;
    // An entry too large for a double is invalid and leaves 0, not infinity.
    QTest::newRow("infinite titrator") << "1e999" << "0.1" << "10" << 0 << 0.0;
    QTest::newRow("nan titrand") << "0.1" << "nan" << "10" << 1 << 0.1;
}

void TestChemistryTitration::entries()
{
    QFETCH(QString, cTitrator);
    QFETCH(QString, cTitrand);
    QFETCH(QString, volume);
    QFETCH(int, invalidRow);
    QFETCH(double, first);
    const chem::TitrationEntries e = chem::readTitrationEntries(cTitrator, cTitrand, volume);
    QCOMPARE(e.invalidRow, invalidRow);
    // Also compared for invalid entries: when row 1 or 2 is at fault, the titrator read before it
    // keeps its value.
    QCOMPARE(e.cTitrator, first);
    if (invalidRow < 0) {
        QVERIFY(e.cTitrand > 0);
        QVERIFY(e.titrandMl > 0);
    }
}

void TestChemistryTitration::texts()
{
    QCOMPARE(chem::invalidEntryText(chem::titrandConcentrationCaption(QStringLiteral("Essigsäure")),
                                    QStringLiteral("0")),
             QStringLiteral("c(Essigsäure)  [mol/l]: '0' Eingabe nicht korrekt.\nVorgang wiederholen!"));
    // The titrand's concentration comes before the titrator's, the reverse of the setup; the
    // second example, with two different concentrations, shows which is which.
    QCOMPARE(chem::simulationInfoText(QStringLiteral("10"), QStringLiteral("Essigsäure"), QStringLiteral("0.1"),
                                      QStringLiteral("0.1"), QStringLiteral("NaOHaq")),
             QStringLiteral("Neutralis. von 10 ml Essigsäure (0.1 M) mit 0.1 M NaOHaq (simul. Werte)"));
    // Typed texts stay as typed, commas included.
    QCOMPARE(chem::simulationInfoText(QStringLiteral("25"), QStringLiteral("Ammoniak"), QStringLiteral("0,2"),
                                      QStringLiteral("0.1"), QStringLiteral("HClaq")),
             QStringLiteral("Neutralis. von 25 ml Ammoniak (0,2 M) mit 0.1 M HClaq (simul. Werte)"));
    // The step is passed as the text from the list and so keeps its "3.0", while the equivalence
    // volume is a number formatted by the function.
    QCOMPARE(chem::coarseStepText(QStringLiteral("3.0"), 1.5),
             QStringLiteral("dV = 3.0 ml ist nicht kleiner als das Volumen am 1. Äquivalenzpunkt (1.5 ml):\n"
                            "die Kurve zeigt den Sprung am Äquivalenzpunkt nicht.\nTrotzdem simulieren?"));
    // The index comes from missingPk and counts from 0; the message counts from 1.
    QCOMPARE(chem::missingPkText(QStringLiteral("pKS"), 0),
             QStringLiteral("pKS1 fehlt (leer oder 0): ohne pKS1 lässt sich keine Kurve berechnen.\n"
                            "Eingabe wiederholen!"));
    // A gap at the second pK needs its own wording, because the user has to learn that the third
    // value is ignored without it.
    QCOMPARE(chem::missingPkText(QStringLiteral("pKB"), 1),
             QStringLiteral("pKB2 fehlt (leer oder 0): pKB3 zählt nur zusammen mit pKB2.\nEingabe wiederholen!"));
    QCOMPARE(chem::stepChoices().size(), 10);
    QCOMPARE(chem::stepChoices().first(), QStringLiteral("0.1"));
    QCOMPARE(chem::stepChoices().at(5), QStringLiteral("1.0"));
    QCOMPARE(chem::simulationWording(chem::TitrandKind::Base).titrator, QStringLiteral("HClaq"));
    // Acid and base differ in wording as well as in chemistry: the titrator named for a base is an
    // acid.
    QCOMPARE(chem::simulationWording(chem::TitrandKind::Acid).kindName, QStringLiteral("phsim_saeure"));
}

// "pH-Kurve simulieren" is refused only when the four curves there can be are there.
void TestChemistryTitration::simulationRefusal_data()
{
    QTest::addColumn<int>("curveCount");
    QTest::addColumn<bool>("refused");
    QTest::newRow("no curve") << 0 << false;
    QTest::newRow("one curve") << 1 << false;
    QTest::newRow("three curves") << 3 << false;
    // The limit is reached with the fourth curve, not with an attempt at a fifth. A larger count
    // is refused too, so the check must not test for equality with 4.
    QTest::newRow("four curves") << 4 << true;
    QTest::newRow("more than four") << 5 << true;
}

void TestChemistryTitration::simulationRefusal()
{
    QFETCH(int, curveCount);
    QFETCH(bool, refused);
    QCOMPARE(chem::simulationRefusal(curveCount),
             refused ? chem::SimulationRefusal::MaxCurves : chem::SimulationRefusal::None);
}

// Runs without a graphical application, which fits, since nothing tested here needs a widget.
QTEST_GUILESS_MAIN(TestChemistryTitration)
#include "test_chemistry_titration.moc"
