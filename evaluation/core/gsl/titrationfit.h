// Fit of the titration model to a measured curve by nonlinear least
// squares (Levenberg–Marquardt of the GNU Scientific Library): the
// sample's concentration, its pK values and a pH offset, with standard
// errors from the covariance scaled by the scatter of the residuals.
#pragma once

#include "evaluation/core/titrationmodel.h"

#include <QString>
#include <QVector>

#include <cmath>

struct TitrationFitInput {
    QVector<double> volumeMl, ph;
    chem::TitrandKind kind = chem::TitrandKind::Acid;
    double sampleMl = 10;
    double titratorMolL = 0.1;
    int steps = 1;                       // protolysis steps, 1 to 3
    QVector<double> jumpsMl;             // volumes of the curve's jumps (derivative maxima)
};

struct TitrationFit {
    bool ok = false;
    QString error;                       // German reason when not ok
    TitrationModel model;                // the fitted parameters
    double concentrationSe = 0;
    double equivalenceMl = 0, equivalenceSe = 0;
    QVector<double> pKSe;                // NaN for a first pK the curve does not fix
    // A strong acid (or base): the curve only shows that the first pK lies
    // below this value; the fit holds it far below. NaN when it was fitted.
    double firstPKBelow = std::nan("");
    double phOffsetSe = 0;
    double rms = 0;                      // root mean square of the residuals, pH
    QVector<double> residuals;           // fitted minus measured, per point
    int iterations = 0;
};

// A first pK whose standard error exceeds this is not fixed by the curve.
extern const double maxDeterminedPKSe;

// Fewest points a fit accepts: twice the parameters, at least 8.
int minFitPoints(int steps);

// Starts from each jump taken as each equivalence point in turn and keeps
// the fit with the smallest residuals. When the first pK is not fixed by
// the curve (a strong acid or base), fits again with it held far below the
// lowest pH (pOH for a base) and reports that bound.
TitrationFit fitTitration(const TitrationFitInput &in);
