#include "chemistry/core/titration.h"

#include "plot/core/displayformat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chem {

namespace {

constexpr double pKw = 14.0;

// Mean number of protons given off per titrand particle at lg h = u:
// the forms H_pA ... A(p-) weighted by Ka1...Kai / h^i. The weights are
// scaled by the largest one, so that extreme pK values cannot overflow.
double meanCharge(const Equilibrium &e, double u)
{
    double lgWeight[4] = {0.0, 0.0, 0.0, 0.0};
    double largest = 0.0;
    for (int i = 1; i <= e.steps; ++i) {
        lgWeight[i] = lgWeight[i - 1] - e.pK[i - 1] - u;
        largest = std::max(largest, lgWeight[i]);
    }
    double sum = 0.0, charged = 0.0;
    for (int i = 0; i <= e.steps; ++i) {
        const double w = std::pow(10.0, lgWeight[i] - largest);
        sum += w;
        charged += i * w;
    }
    return charged / sum;
}

// Brent's method on [a, b] where f(a) and f(b) have opposite signs; stops
// when the bracket is as narrow as the double numbers allow.
template <typename F>
double brentRoot(F f, double a, double b)
{
    double fa = f(a), fb = f(b);
    if (fa == 0.0)
        return a;
    if (fb == 0.0)
        return b;
    double c = a, fc = fa, d = b - a, e = d;
    const double eps = std::numeric_limits<double>::epsilon();
    for (int iter = 0; iter < 200; ++iter) {
        if ((fb > 0.0) == (fc > 0.0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b; b = c; c = a;
            fa = fb; fb = fc; fc = fa;
        }
        const double tol = 2.0 * eps * std::fabs(b) + 1e-300;
        const double m = 0.5 * (c - b);
        if (std::fabs(m) <= tol || fb == 0.0)
            return b;
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            // Secant or inverse quadratic interpolation.
            double p, q;
            const double s = fb / fa;
            if (a == c) {
                p = 2.0 * m * s;
                q = 1.0 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2.0 * m * qa * (qa - r) - (b - a) * (r - 1.0));
                q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0)
                q = -q;
            else
                p = -p;
            if (2.0 * p < std::min(3.0 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = m;
                e = m;
            }
        } else {
            d = m;
            e = m;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : (m > 0.0 ? tol : -tol);
        fb = f(b);
    }
    return b;
}

bool positiveFinite(double v)
{
    return std::isfinite(v) && v > 0.0;
}

} // namespace

double chargeExcess(const Equilibrium &e, double u)
{
    const double h = std::pow(10.0, u);
    const double oh = std::pow(10.0, -pKw - u);
    // The titrator balance b + [BH+] = C_B with [BH+] = Kb b h / Kw.
    const double protonatedTitrator =
        e.cTitrator > 0.0 ? e.cTitrator / (1.0 + std::pow(10.0, -pKw - u) / titratorKb) : 0.0;
    return h + protonatedTitrator - oh - e.cTitrand * meanCharge(e, u);
}

int protolysisSteps(double pK1, double pK2, double pK3)
{
    if (pK1 == 0.0)
        return 0;
    if (pK2 == 0.0)
        return 1;
    if (pK3 == 0.0)
        return 2;
    return 3;
}

double protonConcentration(const Equilibrium &e)
{
    // At h = Kw / (C_B + 1) the hydroxide alone outweighs every positive
    // charge; at h = p C_A + 1 the protons alone outweigh every negative one.
    const double lower = -pKw - std::log10(e.cTitrator + 1.0);
    const double upper = std::log10(e.steps * e.cTitrand + 1.0);
    const double u = brentRoot([&e](double v) { return chargeExcess(e, v); }, lower, upper);
    return std::pow(10.0, u);
}

namespace {

// Relative room for the rounding of the quotients below: far more than the
// few ulps that the divisions lose, far less than any step of the inputs.
constexpr double gridTolerance = 1e-9;

} // namespace

TitrationGrid titrationGrid(const TitrationSetup &setup)
{
    TitrationGrid g;
    g.steps = protolysisSteps(setup.pK1, setup.pK2, setup.pK3);
    g.firstEquivalenceMl = setup.cTitrand * setup.titrandMl / setup.cTitrator;
    g.lastVolumeMl = g.firstEquivalenceMl * (g.steps + 1);
    g.n = std::floor(g.lastVolumeMl / setup.stepMl * (1.0 + gridTolerance));
    g.count = std::fmod(g.n, 2.0) == 0.0 ? g.n + 1.0 : g.n + 2.0;
    return g;
}

bool stepTooCoarse(const TitrationSetup &setup)
{
    const double firstEquivalenceMl = setup.cTitrand * setup.titrandMl / setup.cTitrator;
    return setup.stepMl >= firstEquivalenceMl * (1.0 - gridTolerance);
}

double titrationPh(const TitrationSetup &setup, double addedMl)
{
    Equilibrium e;
    e.steps = protolysisSteps(setup.pK1, setup.pK2, setup.pK3);
    e.pK[0] = setup.pK1;
    e.pK[1] = setup.pK2;
    e.pK[2] = setup.pK3;
    const double totalMl = setup.titrandMl + addedMl;
    e.cTitrand = setup.titrandMl * setup.cTitrand / totalMl;
    e.cTitrator = addedMl * setup.cTitrator / totalMl;
    const double p = -std::log10(protonConcentration(e));
    // For a base the root is [OH-].
    return setup.kind == TitrandKind::Acid ? p : pKw - p;
}

TitrationCurve simulateTitration(const TitrationSetup &setup, const std::function<void(int)> &progress)
{
    TitrationCurve curve;
    if (!positiveFinite(setup.cTitrator) || !positiveFinite(setup.cTitrand)
        || !positiveFinite(setup.titrandMl) || !positiveFinite(setup.stepMl) || !std::isfinite(setup.pK1)
        || !std::isfinite(setup.pK2) || !std::isfinite(setup.pK3))
        return curve;
    const TitrationGrid grid = titrationGrid(setup);
    if (grid.steps == 0 || !(grid.count <= maxTitrationPoints))
        return curve;
    const int count = int(grid.count);
    curve.volumeMl.reserve(count);
    curve.ph.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (progress)
            progress(i);
        // i times the step rather than a running sum, which would drift.
        const double ml = i * setup.stepMl;
        curve.volumeMl.append(ml);
        curve.ph.append(displayFormat(titrationPh(setup, ml), 2).toDouble());
    }
    return curve;
}

} // namespace chem
