// When the commands that add a curve from outside refuse, and what
// "Datei laden" does with the curves already shown. The window maps each
// reason to its message.
#pragma once

#include "plot/core/curvedeletion.h"

#include <QString>

enum class LoadRefusal {
    None,
    CurveLimit,   // "Die maximale Anzahl von 4 Messkurven ist erreicht!"
};

// Loading `adding` curves (2 for the channel files of a two-channel run)
// beside `curveCount` curves: no more than four in all. Also the preview's
// click on the first Y value, which adds the curve.
LoadRefusal loadRefusal(int curveCount, int adding = 1);

enum class PasteRefusal {
    None,
    MeasurementRunning,   // quietly: the run owns the curves
    CurveLimit,
};

// "Messwerte einfügen" as a new curve.
PasteRefusal pasteRefusal(bool measurementRunning, int curveCount);

enum class SeriesInfoRefusal {
    None,
    NoValues,   // the no-values notice
    NoCurve,    // values without a finished curve: quietly
};

// "Informationen zur Messreihe" with `valueRows` rows in the value list.
SeriesInfoRefusal seriesInfoRefusal(int valueRows, int curveCount);

// What "Datei laden" does when curves are shown, by the answer to the
// curve-deletion question.
enum class LoadStep {
    LoadBeside,       // "nein": the file comes as one more curve
    ReplaceCurves,    // "ja": the curves go for the chosen file
    DeleteOneCurve,   // "einekurve": the curve choice deletes one
    Cancel,           // "Abbruch", or the question closed without an answer
};

LoadStep loadStepForAnswer(CurveDeletionAnswer deletionAnswer);
