// What the evaluations read of the chemistry calculators: the pKS of the
// last selection (which way the slope curve is drawn) and the protolysis
// steps of the last simulation (offered by the titration fit). The
// chemistry controller answers; the evaluations never hold it.
#pragma once

class ChemistryReadings
{
public:
    virtual ~ChemistryReadings() = default;
    // -111 while the selection has no pKS.
    virtual double selectedPkS() const = 0;
    // 0 before a simulation.
    virtual int simulationSteps() const = 0;
};
