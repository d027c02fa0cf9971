/*
 * Compares two curve stores member by member and reports the first mismatch by name. Numbers go
 * through the sameBits overloads, which build on each other from a single double up to lists and
 * bounds; the other members are compared with ==. storesIdentical is only a test for an empty
 * result, so both functions always agree.
 */
#include "plot/core/storecompare.h"

#include "plot/core/curvestore.h"

#include <cstring>

namespace {

bool sameBits(double a, double b)
{
    // An == here would call 0 and -0 equal and a NaN different from itself, so the bytes are
    // compared instead.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameBits(const QVector<double> &a, const QVector<double> &b)
{
    // The length test comes first because the loop reads b at the indices of a.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!sameBits(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

bool sameBits(const PlotBounds &a, const PlotBounds &b)
{
    return sameBits(a.xMin, b.xMin) && sameBits(a.xMax, b.xMax) && sameBits(a.yMin, b.yMin)
        && sameBits(a.yMax, b.yMax);
}

} // namespace

QString firstStoreDifference(const CurveStore &a, const CurveStore &b)
{
    struct Check {
        const char *name;
        bool same;
    };
    // The flags of all curve slots are folded into one result, including slots beyond curveCount.
    bool hiddenSame = true;
    for (int k = 0; k < CurveStore::MaxCurves; ++k)
        hiddenSame = hiddenSame && a.hidden[k] == b.hidden[k];
    // Every comparison runs while this table is built; the loop below only picks the first
    // failure. The order therefore decides which name is reported: stores differing in both x and
    // pixelX give "x".
    const Check checks[] = {
        {"x", sameBits(a.x, b.x)},
        {"y", sameBits(a.y, b.y)},
        {"rawX", sameBits(a.rawX, b.rawX)},
        {"rawY", sameBits(a.rawY, b.rawY)},
        {"rawCaptions", a.rawCaptionsKept == b.rawCaptionsKept && a.rawXUnits == b.rawXUnits
                            && a.rawYUnits == b.rawYUnits && a.rawXConversion == b.rawXConversion
                            && a.rawYConversion == b.rawYConversion},
        {"n", a.n == b.n},
        {"curveEnds", a.curveEnds == b.curveEnds},
        {"curveRanges", a.curveRanges == b.curveRanges},
        {"rangesValid", a.rangesValid == b.rangesValid},
        {"curveCount", a.curveCount == b.curveCount},
        {"split", a.splitEnd == b.splitEnd && a.splitStart == b.splitStart},
        {"hidden", hiddenSame},
        {"rightAxis", a.rightAxis == b.rightAxis},
        {"xUnits", a.xUnits == b.xUnits},
        {"yUnits", a.yUnits == b.yUnits},
        {"infoTexts", a.infoTexts == b.infoTexts},
        {"currentInfo", a.currentInfo == b.currentInfo},
        {"bounds", sameBits(a.bounds, b.bounds)},
        {"rightBounds", sameBits(a.rightBounds, b.rightBounds)},
        {"curve1Bounds", sameBits(a.curve1Bounds, b.curve1Bounds)},
        {"curve1X", sameBits(a.curve1X, b.curve1X)},
        {"curve1Y", sameBits(a.curve1Y, b.curve1Y)},
        {"curve1PixelX", sameBits(a.curve1PixelX, b.curve1PixelX)},
        {"curve1PixelY", sameBits(a.curve1PixelY, b.curve1PixelY)},
        {"pixelX", sameBits(a.pixelX, b.pixelX)},
        {"pixelY", sameBits(a.pixelY, b.pixelY)},
    };
    for (const Check &c : checks) {
        if (!c.same)
            return QString::fromLatin1(c.name);
    }
    return QString();
}

bool storesIdentical(const CurveStore &a, const CurveStore &b)
{
    // An empty text stands for equality, so each entry in the table needs a name that is not
    // empty.
    return firstStoreDifference(a, b).isEmpty();
}
