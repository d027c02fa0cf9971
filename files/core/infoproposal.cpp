/*
 * Chooses between a loaded pair's text and curve 1's own.
 */
#include "files/core/infoproposal.h"

#include "files/core/twochannelinfo.h"
#include "plot/core/curvestore.h"

QString proposedInfoText(const CurveStore &store)
{
    if (isTwoChannelSeries(store.infoTexts) && store.curveEnds.size() >= 2)
        return store.currentInfo;
    // Without any texts this gives an empty string; 100 characters become 80.
    return store.infoTexts.value(0).left(80);
}
