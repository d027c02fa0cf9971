// The value list's lines of the titration evaluations, and the defaults of
// the fit's inputs taken from a simulated curve's information text.
#pragma once

#include "evaluation/core/derivatives.h"
#include "evaluation/core/granplot.h"
#include "evaluation/core/gsl/titrationfit.h"

#include <QString>
#include <QStringList>

// "ÄP (1. Ableitung):" with one " X:  ..." per maximum, then the same for
// the second derivative's zero crossings; "keiner" when there is none.
QStringList derivativeReport(const DerivativeEquivalence &e);

// "ÄP (Gran):", " X:  10.02 ± 0.03", " Bereich:  4.00 - 9.50"
QStringList granReport(const GranLine &g);

// "Modellanpassung:", c(Probe), V(ÄP), the pK values (pKS or pKB), the pH
// offset, the rms residual and the best table match, each ± its standard error.
QStringList fitReport(const TitrationFit &f, const QString &bestMatch);

struct FitDefaults {
    bool found = false;
    double sampleMl = 10, titratorMolL = 0.1;
    bool base = false;
    int steps = 1;
};
// The simulation writes "Neutralis. von 10 ml Essigsäure (0.1 M) mit 0.1 M
// NaOHaq (simul. Werte)"; a base is titrated with HClaq.
FitDefaults fitDefaultsFromInfo(const QString &info);
