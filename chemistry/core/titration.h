// Titration curve of an acid neutralised with sodium hydroxide solution or
// of a base neutralised with hydrochloric acid, for one to three protolysis
// steps. Every point is the exact equilibrium of the charge balance, with
// the balances of the titrand and of the titrator substituted into it.
#pragma once

#include <QVector>
#include <functional>

namespace chem {

enum class TitrandKind { Acid, Base };

// The titrator is a base with this Kb (sodium hydroxide, or for a base the
// mirrored hydrochloric acid): practically fully protonated.
constexpr double titratorKb = 1000.0;

// The most points a curve may have; more would only come from inputs that
// make the titrator far weaker than the titrand.
constexpr int maxTitrationPoints = 20001;

// Number of protolysis steps from the pK values, 0 meaning an absent step:
// pK1 = 0 gives 0 (nothing to compute), pK2 = 0 gives 1, pK3 = 0 gives 2,
// else 3.
int protolysisSteps(double pK1, double pK2, double pK3);

// One point of the titration: the totals after mixing, in mol/l.
struct Equilibrium
{
    double cTitrand = 0.0;      // all forms of the acid (or base)
    double cTitrator = 0.0;     // all forms of the titrator
    double pK[3] = {0.0, 0.0, 0.0};
    int steps = 1;              // protolysis steps used, 1 to 3
};

// Positive minus negative charges at lg[H3O+] = u (for a base lg[OH-]),
// in mol/l: rises with u and is zero at the equilibrium. Fitting the model
// to a measured curve differentiates it.
double chargeExcess(const Equilibrium &e, double u);

// [H3O+] of an acid titrated with the titrator, in mol/l: the single root of
//   h + [BH+] = Kw/h + [A1] + 2[A2] + 3[A3]
// with [BH+] from the titrator balance and [Ai] from the acid balance,
// found by a bracketed root search in lg h to full double precision.
// For a base with its pKB values the same root is [OH-].
double protonConcentration(const Equilibrium &e);

struct TitrationSetup
{
    TitrandKind kind = TitrandKind::Acid;
    double pK1 = 0.0, pK2 = 0.0, pK3 = 0.0;   // pKS of an acid or pKB of a base
    double cTitrator = 0.1;                   // mol/l
    double cTitrand = 0.1;                    // mol/l
    double titrandMl = 10.0;
    double stepMl = 0.1;
};

// The volume grid: the last volume is p + 1 times the first equivalence
// volume; n = that volume / step (truncated), and the point count is n + 1
// for even n and n + 2 for odd n, so the count is odd and a curve with odd
// n ends one step beyond the last volume. The quotient is truncated with a
// tolerance: a last volume that is a whole number of steps (50 ml in steps
// of 2.0) often divides to just below that number in binary.
struct TitrationGrid
{
    int steps = 0;                  // protolysis steps
    double firstEquivalenceMl = 0.0;
    double lastVolumeMl = 0.0;      // p + 1 times the first equivalence volume
    double n = 0.0;                 // lastVolume / step, truncated
    double count = 0.0;             // number of points (a double: it may be huge)
};
TitrationGrid titrationGrid(const TitrationSetup &setup);

// A step as large as the first equivalence volume leaves the jump between
// two points or beyond the curve.
bool stepTooCoarse(const TitrationSetup &setup);

// The pH after adding `addedMl` of titrator, unrounded.
double titrationPh(const TitrationSetup &setup, double addedMl);

// The points of the curve: volumes i * step in ml from 0 and the pH
// rounded to 2 decimals. Empty when pK1 is 0, when a pK is not finite,
// when a concentration, volume or step is not a positive finite number, or when the grid has more than maxTitrationPoints.
// `progress` is told the index of each point before it is computed.
struct TitrationCurve
{
    QVector<double> volumeMl;
    QVector<double> ph;
};
TitrationCurve simulateTitration(const TitrationSetup &setup,
                                 const std::function<void(int)> &progress = {});

} // namespace chem
