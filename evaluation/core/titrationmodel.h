// The titration simulation's exact model as a function of its parameters,
// with its derivatives, for fitting it to a measured curve: pH after adding
// a volume of titrator to the sample, shifted by a constant offset (an
// electrode calibrated a little off shifts every reading alike).
#pragma once

#include "chemistry/core/titration.h"

#include <QVector>

struct TitrationModel {
    chem::TitrandKind kind = chem::TitrandKind::Acid;
    double sampleMl = 10;        // volume of the titrated sample
    double titratorMolL = 0.1;   // concentration of the titrator
    double concentration = 0.1;  // of the sample, mol/l
    QVector<double> pK;          // pKS of an acid or pKB of a base, 1 to 3 values
    double phOffset = 0;
};

// Volume at the first equivalence point, ml.
double firstEquivalenceMl(const TitrationModel &m);

// pH after `addedMl` of titrator.
double modelPh(const TitrationModel &m, double addedMl);

// The root of the charge balance after `addedMl`: lg [H3O+] (for a base
// lg [OH-]). A fit changes its parameters by little from one evaluation to
// the next: from the root found before (`guess`, NaN for none) a few
// safeguarded Newton steps reach the root that the bracketed search would.
double modelRoot(const TitrationModel &m, double addedMl, double guess);
// pH of a root found by modelRoot.
double modelPhOfRoot(const TitrationModel &m, double root);

// pH and its partial derivatives after ln(concentration), each pK and the
// offset, in this order. The derivatives come from the charge balance by
// implicit differentiation, so each point is solved only once.
struct ModelPoint {
    double ph = 0;
    QVector<double> gradient;
};
ModelPoint modelPhWithGradient(const TitrationModel &m, double addedMl);
// The same at the root already found by modelRoot.
ModelPoint modelPhWithGradientAtRoot(const TitrationModel &m, double addedMl, double root);
