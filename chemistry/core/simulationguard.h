// Whether "pH-Kurve simulieren" may start with the curves there are.
#pragma once

namespace chem {

enum class SimulationRefusal {
    None,
    MaxCurves,   // "maximal 4 Messkurven": no room for one more curve
};

SimulationRefusal simulationRefusal(int curveCount);

} // namespace chem
