#include "files/core/infoproposal.h"

#include "plot/core/curvestore.h"

QString proposedInfoText(const CurveStore &store)
{
    const QString first = store.infoTexts.value(0);
    if (first.contains(QLatin1String("2-Kanalmessung")) && store.curveEnds.size() >= 2)
        return store.currentInfo;
    return first.left(80);
}
