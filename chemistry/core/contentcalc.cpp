/*
 * Computes a sample's concentration from the equivalence point of a titration, checks the typed
 * inputs and words the result lines; no function keeps state.
 */
#include "chemistry/core/contentcalc.h"

#include "plot/core/numberformat.h"

namespace chem {

double sampleConcentration(int zStandard, double vEquivalenceMl, double cStandard,
                           int zSample, double vSampleMl)
{
    // The volume units cancel: 1 * 20 ml * 0.1 / (2 * 10 ml) gives 0.1 mol/l.
    return zStandard * vEquivalenceMl * cStandard / (zSample * vSampleMl);
}

bool kindsDiffer(const QString &standardPksText, const QString &samplePksText)
{
    return standardPksText.trimmed().isEmpty() != samplePksText.trimmed().isEmpty();
}

bool readBasicity(const QString &text, int *basicity)
{
    bool ok = false;
    const int z = text.trimmed().toInt(&ok);
    // On refusal, as for 0 or 2.5, *basicity stays untouched.
    if (!ok || z < 1)
        return false;
    *basicity = z;
    return true;
}

QString concentrationLine(double cSample)
{
    return QStringLiteral("c(Probe) = ") + formatGeneral(cSample) + QStringLiteral(" [mol/l]");
}

QString contentLine(double content)
{
    return QStringLiteral("   Gehalt = ") + formatGeneral(content) + QStringLiteral(" [g/l]");
}

} // namespace chem
