/*
 * Decides from counts and flags alone whether a command may run, without keeping any state. Where
 * a function can give both reasons, Ignored is tested first and wins over SeveralCurves.
 */
#include "transform/core/transformguards.h"

namespace transform {

Refusal conversionRefusal(int curveCount)
{
    return curveCount >= 2 ? Refusal::SeveralCurves : Refusal::None;
}

Refusal timeToVolumeRefusal(int curveCount, bool twoChannel)
{
    return curveCount > 1 && !twoChannel ? Refusal::SeveralCurves : Refusal::None;
}

Refusal restoreRefusal(int curveCount, bool twoChannel)
{
    return curveCount >= 2 && !twoChannel ? Refusal::Ignored : Refusal::None;
}

Refusal deleteValueRefusal(int valueCount, int curveCount, bool twoChannel)
{
    // Only a count of exactly 2 is ignored. For other counts the curves decide.
    if (valueCount == 2)
        return Refusal::Ignored;
    return curveCount > 1 && !twoChannel ? Refusal::SeveralCurves : Refusal::None;
}

Refusal listDeleteRefusal(int row, int rowCount, int valueCount, int curveCount)
{
    if (row < 0 || row >= rowCount || valueCount == 2)
        return Refusal::Ignored;
    return curveCount >= 2 ? Refusal::SeveralCurves : Refusal::None;
}

Refusal rangeDialogRefusal(int curveCount)
{
    return curveCount > 1 ? Refusal::SeveralCurves : Refusal::None;
}

Refusal rangeDeletionRefusal(bool storeEmpty, int curveCount, bool rightAxis)
{
    if (storeEmpty)
        return Refusal::Ignored;
    // A right axis refuses even a single curve, with the same reason as several curves.
    return curveCount > 1 || rightAxis ? Refusal::SeveralCurves : Refusal::None;
}

} // namespace transform
