// Content determination from an acid-base titration: concentration of the
// sample solution and its content in g/l.
#pragma once

#include <QString>

namespace chem {

// c(Probe) = zM * V(ÄP) * c(Maßlösung) / (zP * V(Probe)), volumes in ml.
double sampleConcentration(int zStandard, double vEquivalenceMl, double cStandard,
                           int zSample, double vSampleMl);

// Gehalt in g/l from the molar mass in g/mol.
inline double sampleContent(double molarMass, double cSample) { return molarMass * cSample; }

// One acid and one base: exactly one of the two pKS texts is non-empty.
bool kindsDiffer(const QString &standardPksText, const QString &samplePksText);

// A basicity typed or read from a table: a whole number of at least 1.
bool readBasicity(const QString &text, int *basicity);

// The two result lines of the panel.
QString concentrationLine(double cSample);
QString contentLine(double content);

} // namespace chem
