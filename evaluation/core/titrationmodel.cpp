#include "evaluation/core/titrationmodel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pKw = 14.0;

chem::Equilibrium equilibrium(const TitrationModel &m, double addedMl)
{
    chem::Equilibrium e;
    e.steps = qBound(1, int(m.pK.size()), 3);
    for (int i = 0; i < e.steps; ++i)
        e.pK[i] = m.pK.at(i);
    const double total = m.sampleMl + addedMl;
    e.cTitrand = m.sampleMl * m.concentration / total;
    e.cTitrator = addedMl * m.titratorMolL / total;
    return e;
}

// The root lg h (for a base lg [OH-]) turned into pH.
double phOfRoot(const TitrationModel &m, double u)
{
    return (m.kind == chem::TitrandKind::Acid ? -u : pKw + u) + m.phOffset;
}

} // namespace

double firstEquivalenceMl(const TitrationModel &m)
{
    return m.concentration * m.sampleMl / m.titratorMolL;
}

double modelPh(const TitrationModel &m, double addedMl)
{
    return phOfRoot(m, std::log10(chem::protonConcentration(equilibrium(m, addedMl))));
}

double modelRoot(const TitrationModel &m, double addedMl, double guess)
{
    const chem::Equilibrium e = equilibrium(m, addedMl);
    // The bracket of the charge balance's single root, as the search uses it.
    double lo = -pKw - std::log10(e.cTitrator + 1.0);
    double hi = std::log10(e.steps * e.cTitrand + 1.0);
    if (!std::isfinite(guess) || !(guess > lo && guess < hi))
        return std::log10(chem::protonConcentration(e));
    // The charge excess rises with u: its sign narrows the bracket, and a
    // Newton step that leaves it is replaced by halving.
    double u = guess;
    for (int i = 0; i < 60; ++i) {
        const double f = chem::chargeExcess(e, u);
        if (f == 0.0)
            return u;
        if (f > 0.0)
            hi = u;
        else
            lo = u;
        const double h = 1e-7 * std::max(1.0, std::fabs(u));
        const double slope = (chem::chargeExcess(e, u + h) - f) / h;
        double next = slope > 0.0 ? u - f / slope : 0.5 * (lo + hi);
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        const double step = std::fabs(next - u);
        u = next;
        if (step < 1e-13 * std::max(1.0, std::fabs(u)) || hi - lo < 1e-13 * std::max(1.0, std::fabs(u)))
            return u;
    }
    return std::log10(chem::protonConcentration(e));
}

double modelPhOfRoot(const TitrationModel &m, double root)
{
    return phOfRoot(m, root);
}

ModelPoint modelPhWithGradient(const TitrationModel &m, double addedMl)
{
    return modelPhWithGradientAtRoot(m, addedMl, std::log10(chem::protonConcentration(equilibrium(m, addedMl))));
}

ModelPoint modelPhWithGradientAtRoot(const TitrationModel &m, double addedMl, double root)
{
    chem::Equilibrium e = equilibrium(m, addedMl);
    const double u = root;
    ModelPoint p;
    p.ph = phOfRoot(m, u);
    // At the root F(u, θ) = 0, so du/dθ = -(∂F/∂θ) / (∂F/∂u).
    const double delta = 1e-6;
    const double dFdu = (chem::chargeExcess(e, u + delta) - chem::chargeExcess(e, u - delta)) / (2 * delta);
    const double dphdu = m.kind == chem::TitrandKind::Acid ? -1.0 : 1.0;
    auto gradientOf = [&](double dFdTheta) {
        return dFdu != 0 ? -dFdTheta / dFdu * dphdu : 0.0;
    };
    // F holds the titrand only in -C_A·(mean charge), linear in C_A.
    const double withTitrand = chem::chargeExcess(e, u);
    chem::Equilibrium without = e;
    without.cTitrand = 0;
    p.gradient << gradientOf(withTitrand - chem::chargeExcess(without, u));
    for (int i = 0; i < e.steps; ++i) {
        chem::Equilibrium up = e, down = e;
        up.pK[i] += delta;
        down.pK[i] -= delta;
        p.gradient << gradientOf((chem::chargeExcess(up, u) - chem::chargeExcess(down, u)) / (2 * delta));
    }
    p.gradient << 1.0;
    return p;
}
