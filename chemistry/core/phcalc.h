// pH of one acid or one base in water (approximation, quadratic and cubic
// equation) and pH of a buffer by the buffer equation.
#pragma once

#include <QString>

namespace chem {

constexpr double noPkS = -111.0;    // the selection has no pKS
constexpr double noPkB = -222.0;    // the selection has no pKB
constexpr double ionicProductWater = 1e-14;

// Root of x^3 + K x^2 - (K c + Kw) x - K Kw for x > 0 ([H3O+] of an acid,
// or [OH-] of a base with K = Kb), found by the secant method from the
// approximation's concentration. The secant run is bounded; if it stops
// without a positive finite root, bisection finds the single positive root.
struct CubicRoot
{
    double x = 0.0;
    int secantSteps = 0;
    bool bySecant = true;   // false: the bisection fallback gave the root
};
CubicRoot cubicRoot(double pK, double c, int maxSecantSteps = 200);

// The three results for one concentration. `pK` is pKS for an acid or pKB
// for a base; for a base the values are pH = 14 - pOH.
struct PhValues
{
    double approximation = 0.0;
    double quadratic = 0.0;
    double cubic = 0.0;
};
PhValues acidPh(double pKS, double c);
PhValues basePh(double pKB, double c);

// Header line and result text as the result window shows them.
struct PhReport
{
    QString header;
    QString result;
};
// `concentrationText` is the text as read by readConcentration(); pKS or
// pKB may be noPkS / noPkB. With both present the base values are shown.
PhReport acidBaseReport(const QString &name, const QString &concentrationText, double c,
                        double pKS, double pKB);

double bufferPh(double pKS, double cBase, double cAcid);

// The buffer equation holds while neither partner outweighs the other by
// more than 10:1 and both are at least 1e-3 mol/l.
constexpr double bufferRatioLimit = 10.0;
constexpr double bufferMinConcentration = 1e-3;
enum class BufferRange { Holds, RatioOutside, TooDilute };
BufferRange bufferRange(double cBase, double cAcid);

// pH of the buffer from the charge balance: the acid at c(acid) + c(base)
// with c(base) of it neutralised, the equilibrium of a point of the
// titration curve.
double bufferExactPh(double pKS, double cBase, double cAcid);

PhReport bufferReport(const QString &baseName, double pKB, const QString &cBaseText, double cBase,
                      const QString &acidName, double pKS, const QString &cAcidText, double cAcid);

// Title of the result window for a report.
QString resultTitle(const PhReport &report, const QString &substanceName);

} // namespace chem
