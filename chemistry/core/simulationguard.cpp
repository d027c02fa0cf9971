/*
 * Refuses a simulation once the curve count has reached the curve store's limit.
 */
#include "chemistry/core/simulationguard.h"

#include "plot/core/curvestore.h"

namespace chem {

SimulationRefusal simulationRefusal(int curveCount)
{
    return curveCount >= CurveStore::MaxCurves ? SimulationRefusal::MaxCurves : SimulationRefusal::None;
}

} // namespace chem
