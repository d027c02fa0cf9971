// When "Messen" refuses to start a run: the run fills an empty store only.
// The window maps the reason to its message.
#pragma once

enum class MeasurementRefusal {
    None,
    CurveShown,    // "... wenn\ndie aktuelle Messkurve gelöscht wird!"
    CurvesShown,   // "... wenn\nalle Messkurven gelöscht werden!"
};

// `curveEnds`: curves finished in the store; `curveCount`: curves counted,
// also one still being filled.
MeasurementRefusal measurementRefusal(int curveEnds, int curveCount);
