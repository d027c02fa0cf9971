/*
 * Works out the pH of one acid or base by an approximation, a quadratic and a cubic equation, the
 * pH of a buffer, and the texts of the result window. Bases go through the acid path with pKB in
 * place of pKS and are turned round at 14. cubicRoot() tries the secant method and falls back to
 * bisection. bufferReport() adds the value from the titration equilibrium where bufferRange()
 * finds that the buffer equation does not hold. resultTitle() recognises the kind of report by
 * words in its text, so wording and title must change together.
 */
#include "chemistry/core/phcalc.h"

#include "chemistry/core/chemnumbers.h"
#include "chemistry/core/titration.h"
#include "plot/core/displayformat.h"
#include "plot/core/numberformat.h"

#include <cmath>
#include <limits>

namespace chem {

namespace {

// Comes from the charge balance x = K c / (K + x) + Kw / x, multiplied out and evaluated by nested
// multiplication.
double cubic(double x, double K, double c)
{
    const double Kw = ionicProductWater;
    return ((x + K) * x - (K * c + Kw)) * x - K * Kw;
}

// The cubic has exactly one positive root (one sign change of its
// coefficients), f(0) < 0, so bisection between 0 and a point with f > 0
// always finds it.
double bisectRoot(double K, double c)
{
    double lo = 0.0;
    // The acid gives at most c and water at most 1e-7, so the root lies below this bound.
    double hi = c + 1e-7 + 1.0;
    for (int i = 0; i < 2000 && cubic(hi, K, c) <= 0.0; ++i)
        hi *= 2.0;
    for (int i = 0; i < 2000; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi)
            break;
        if (cubic(mid, K, c) > 0.0)
            hi = mid;
        else
            lo = mid;
    }
    return 0.5 * (lo + hi);
}

// [H3O+] (or [OH-]) of the quadratic equation x^2 + K x - K c = 0, written
// so that a large K does not cancel the digits of a small root.
double quadraticRoot(double K, double c)
{
    return 2.0 * K * c / (K + std::sqrt(K * K + 4.0 * K * c));
}

} // namespace

CubicRoot cubicRoot(double pK, double c, int maxSecantSteps)
{
    const double K = std::pow(10.0, -pK);
    CubicRoot r;
    // A pK beyond about ±300 leaves no usable constant: no root, not a wrong one.
    if (!(K > 0.0) || !std::isfinite(K)) {
        r.x = std::numeric_limits<double>::quiet_NaN();
        r.bySecant = false;
        return r;
    }
    // Starts at sqrt(K c), for pK 5 and c = 0.1 at 1e-3; the secant needs a second point, hence
    // the 0.9. With c = 0 both points are 0, d is 0 and bisection gives 1e-7, the value of pure
    // water.
    double x1 = std::pow(10.0, -(pK - std::log10(c)) / 2.0);
    double x0 = 0.9 * x1;
    bool converged = false;
    for (int i = 0; i < maxSecantSteps; ++i) {
        r.secantSteps = i + 1;
        const double f0 = cubic(x0, K, c);
        const double f1 = cubic(x1, K, c);
        // A relative change below 1e-7 moves the pH by less than 1e-7, far below the three
        // decimals shown.
        if (std::fabs(x0 - x1) < std::fabs(1e-7 * x0)) {
            converged = true;
            break;
        }
        const double d = f1 - f0;
        if (d == 0.0 || !std::isfinite(d))
            break;
        const double x2 = x1 - f1 * (x1 - x0) / d;
        x0 = x1;
        x1 = x2;
        if (!std::isfinite(x1))
            break;
    }
    // The cubic is positive at -K for c > 0, so it has two negative roots as well, and the secant
    // may settle on one of them.
    if (converged && std::isfinite(x0) && x0 > 0.0) {
        r.x = x0;
        return r;
    }
    r.x = bisectRoot(K, c);
    r.bySecant = false;
    return r;
}

PhValues acidPh(double pKS, double c)
{
    const double Ka = std::pow(10.0, -pKS);
    PhValues v;
    // Assumes that little of the acid has reacted: for pKS 5 and c = 0.1 it gives 3.00 against
    // 3.002 from the quadratic, but for pKS -6 it gives -2.5 against 1.0. c must be positive for
    // the logarithm.
    v.approximation = (pKS - std::log10(c)) / 2.0;
    v.quadratic = -std::log10(quadraticRoot(Ka, c));
    v.cubic = -std::log10(cubicRoot(pKS, c).x);
    return v;
}

PhValues basePh(double pKB, double c)
{
    const PhValues pOH = acidPh(pKB, c);
    return {14.0 - pOH.approximation, 14.0 - pOH.quadratic, 14.0 - pOH.cubic};
}

PhReport acidBaseReport(const QString &name, const QString &concentrationText, double c,
                        double pKS, double pKB)
{
    QString pkText;
    QString approx = displayFormat(0.0, 2);
    QString quadratic;
    QString cubicText;
    if (pKS != noPkS) {
        const PhValues v = acidPh(pKS, c);
        approx = displayFormat(v.approximation, 2);
        quadratic = displayFormat(v.quadratic, 3);
        cubicText = displayFormat(v.cubic, 3);
        pkText = QStringLiteral("pKS = ") + formatGeneral(pKS);
    }
    if (pKB != noPkB) {
        // pOH rounded to three decimals first, so that pH + pOH is 14 exactly.
        const PhValues pOH = acidPh(pKB, c);
        approx = displayFormat(14.0 - pOH.approximation, 2);
        quadratic = formatGeneral(14.0 - displayFormat(pOH.quadratic, 3).toDouble());
        cubicText = formatGeneral(14.0 - displayFormat(pOH.cubic, 3).toDouble());
        pkText = QStringLiteral("pKB = ") + formatGeneral(pKB);
    }
    PhReport r;
    r.header = name + QStringLiteral(": c = ") + concentrationText + QStringLiteral(" mol/l,  ")
        + pkText + QLatin1Char('\n');
    r.result = QStringLiteral("pH = ") + approx + QStringLiteral("  (Näherung)\n")
        + QStringLiteral("pH = ") + quadratic + QStringLiteral("  (quadratische Gleichung)\n")
        + QStringLiteral("pH = ") + cubicText + QStringLiteral("  (Gleichung 3. Grades)");
    return r;
}

double bufferPh(double pKS, double cBase, double cAcid)
{
    return pKS + std::log10(cBase / cAcid);
}

BufferRange bufferRange(double cBase, double cAcid)
{
    // A little room, so that 1 : 0.1 typed counts as 10:1 and not beyond.
    constexpr double room = 1e-9;
    // Tested first, so a pair that breaks both limits counts as too dilute, and cAcid is known to
    // be above zero before the division.
    if (cBase < bufferMinConcentration * (1.0 - room) || cAcid < bufferMinConcentration * (1.0 - room))
        return BufferRange::TooDilute;
    const double ratio = cBase / cAcid;
    if (ratio > bufferRatioLimit * (1.0 + room) || ratio < (1.0 - room) / bufferRatioLimit)
        return BufferRange::RatioOutside;
    return BufferRange::Holds;
}

double bufferExactPh(double pKS, double cBase, double cAcid)
{
    Equilibrium e;
    e.steps = 1;
    e.pK[0] = pKS;
    // Equilibrium does not depend on how the mixture was made: 0.1 base with 0.001 acid is treated
    // as 0.101 acid to which 0.1 titrator was added.
    e.cTitrand = cAcid + cBase;
    e.cTitrator = cBase;
    return -std::log10(protonConcentration(e));
}

PhReport bufferReport(const QString &baseName, double pKB, const QString &cBaseText, double cBase,
                      const QString &acidName, double pKS, const QString &cAcidText, double cAcid)
{
    PhReport r;
    r.header = baseName + QStringLiteral(": c = ") + cBaseText + QStringLiteral(" mol/l, ")
        + QStringLiteral("pKB = ") + formatGeneral(pKB) + QLatin1Char('\n')
        + acidName + QStringLiteral(": c = ") + cAcidText + QStringLiteral(" mol/l, ")
        + QStringLiteral("pKS = ") + formatGeneral(pKS) + QLatin1Char('\n');
    // Only pKS enters the calculation; pKB is just printed.
    r.result = QStringLiteral("pH(Puffer) = ") + displayFormat(bufferPh(pKS, cBase, cAcid), 2)
        + QStringLiteral("  (Puffergleichung)");
    const BufferRange range = bufferRange(cBase, cAcid);
    if (range != BufferRange::Holds) {
        r.result += QStringLiteral("\nDie Puffergleichung gilt hier nicht (")
            + (range == BufferRange::TooDilute ? QStringLiteral("Konzentration unter 0.001 mol/l")
                                               : QStringLiteral("Verhältnis außerhalb 1:10 … 10:1"))
            + QStringLiteral(").\npH = ") + displayFormat(bufferExactPh(pKS, cBase, cAcid), 2)
            + QStringLiteral("  (exakt, Ladungsbilanz)");
    }
    return r;
}

QString resultTitle(const PhReport &report, const QString &substanceName)
{
    if (report.result.contains(QLatin1String("Puffer")))
        return QStringLiteral("pH(Puffersystem)");
    if (report.result.contains(QLatin1String("quadratische"))) {
        // The header starts with the substance name, so "Ion" in it marks an ion, whose name is
        // set in quotes.
        if (report.header.contains(QLatin1String("Ion")))
            return QStringLiteral("pH( '") + substanceName + QStringLiteral("' )");
        return QStringLiteral("pH(") + substanceName + QLatin1Char(')');
    }
    return QString();
}

} // namespace chem
