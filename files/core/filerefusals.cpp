#include "files/core/filerefusals.h"

#include "plot/core/curvestore.h"

LoadRefusal loadRefusal(int curveCount, int adding)
{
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

LoadStep loadStepForAnswer(const QString &deletionAnswer)
{
    if (deletionAnswer == QLatin1String("nein"))
        return LoadStep::LoadBeside;
    if (deletionAnswer == QLatin1String("ja"))
        return LoadStep::ReplaceCurves;
    if (deletionAnswer == QLatin1String("einekurve"))
        return LoadStep::DeleteOneCurve;
    return LoadStep::Cancel;
}
