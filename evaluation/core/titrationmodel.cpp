#include "evaluation/core/titrationmodel.h"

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

ModelPoint modelPhWithGradient(const TitrationModel &m, double addedMl)
{
    chem::Equilibrium e = equilibrium(m, addedMl);
    const double u = std::log10(chem::protonConcentration(e));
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
