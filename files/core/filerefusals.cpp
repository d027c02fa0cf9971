/*
 * Decides from counts, flags and answers alone, without any state, whether a command may go on;
 * where several reasons apply, the order of the checks picks the one reported.
 */
#include "files/core/filerefusals.h"

#include "plot/core/curvestore.h"

LoadRefusal loadRefusal(int curveCount, int adding)
{
    // Reaching the limit is allowed: with a limit of 4, 3 + 1 passes and 3 + 2 is refused.
    return curveCount + adding > CurveStore::MaxCurves ? LoadRefusal::CurveLimit : LoadRefusal::None;
}

PasteRefusal pasteRefusal(bool measurementRunning, int curveCount)
{
    if (measurementRunning)
        return PasteRefusal::MeasurementRunning;
    if (loadRefusal(curveCount) != LoadRefusal::None)
        return PasteRefusal::CurveLimit;
    return PasteRefusal::None;
}

SeriesInfoRefusal seriesInfoRefusal(int valueRows, int curveCount)
{
    if (valueRows <= 0)
        return SeriesInfoRefusal::NoValues;
    if (curveCount < 1)
        return SeriesInfoRefusal::NoCurve;
    return SeriesInfoRefusal::None;
}

LoadStep loadStepForAnswer(CurveDeletionAnswer deletionAnswer)
{
    switch (deletionAnswer) {
    case CurveDeletionAnswer::Keep:
        return LoadStep::LoadBeside;
    case CurveDeletionAnswer::DeleteAll:
        return LoadStep::ReplaceCurves;
    case CurveDeletionAnswer::ChooseOne:
        return LoadStep::DeleteOneCurve;
    case CurveDeletionAnswer::Cancel:
    case CurveDeletionAnswer::NoAnswer:
        break;
    }
    // Reached by the two answers above and by a value outside the enum.
    return LoadStep::Cancel;
}
