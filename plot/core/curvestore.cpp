/*
 * Keeps the curves in one pair of X and Y lists, together with the raw values, the curve limits
 * and the data derived from them. Values are appended one at a time and finishCurve then closes
 * the curve, which drops the ranges and pixel positions. After that, rebuildRanges has to run
 * before curveOfIndex, curveStart or curveLast can answer for the new layout. A conversion can be
 * undone by restoreFromRaw until copyToRaw overwrites the raw values.
 */
#include "plot/core/curvestore.h"

#include <QtGlobal>

void CurveStore::appendValue(double xv, double yv)
{
    x.append(xv);
    y.append(yv);
    rawX.append(xv);
    rawY.append(yv);
}

void CurveStore::finishCurve()
{
    // Must come before the append below, which stores a running total: curves of 3 and 2 values
    // give the ends 3 and 5.
    n = x.size();
    curveEnds.append(n);
    computeBounds();
    clearPixels();
    curveRanges.clear();
    rangesValid = false;
}

void CurveStore::clearPixels()
{
    pixelX.clear();
    pixelY.clear();
}

void CurveStore::computeBounds()
{
    // A load that brought no value leaves nothing to measure.
    if (x.isEmpty() || y.isEmpty())
        return;
    bounds.xMin = listMinMax(x, QStringLiteral("min"));
    bounds.xMax = listMinMax(x, QStringLiteral("max"));
    bounds.yMin = listMinMax(y, QStringLiteral("min"));
    bounds.yMax = listMinMax(y, QStringLiteral("max"));
}

void CurveStore::rebuildRanges()
{
    curveRanges.clear();
    curveCount = 1;
    if (splitEnd > 0) {
        curveRanges << 0 << splitEnd << splitStart;
        curveCount = 2;
    } else {
        curveRanges << 0;
        for (int i = 0; i < n; ++i) {
            if (curveCount - 1 < curveEnds.size() && i == curveEnds.at(curveCount - 1)) {
                // Ends 3 and 5 with n = 5 give 0, 2, 3, 5: an inner end entry is the curve's last
                // index, while the final one, appended after the loop, is n itself.
                curveRanges << i - 1 << i;
                ++curveCount;
            }
        }
    }
    curveRanges << n;
    if (n == 0 && curveEnds.isEmpty())
        curveCount = 0;
}

int CurveStore::curveOfIndex(int i) const
{
    for (int k = 1; k <= MaxCurves; ++k) {
        const int endEntry = 2 * k - 1;
        if (endEntry >= curveRanges.size())
            return 0;
        // Only end entries are compared, so an index between splitEnd and splitStart counts as
        // curve 2.
        if (i <= curveRanges.at(endEntry))
            return k;
    }
    return 0;
}

int CurveStore::curveStart(int k) const
{
    const int e = 2 * k - 2;
    return e < curveRanges.size() ? curveRanges.at(e) : n;
}

int CurveStore::curveLast(int k) const
{
    const int e = 2 * k - 1;
    if (e >= curveRanges.size())
        return -1;
    // Without the limit, the final entry n would send a caller one past the last value.
    return qMin(curveRanges.at(e), n - 1);
}

void CurveStore::copyToRaw()
{
    rawX = x;
    rawY = y;
    forgetRawCaptions();
}

void CurveStore::keepRawCaptions(const QString &xConversion, const QString &yConversion)
{
    // After a first conversion the current captions no longer belong to the raw values, so a
    // second call must not overwrite the kept ones.
    if (rawCaptionsKept)
        return;
    rawCaptionsKept = true;
    rawXUnits = xUnits;
    rawYUnits = yUnits;
    rawXConversion = xConversion;
    rawYConversion = yConversion;
}

void CurveStore::forgetRawCaptions()
{
    rawCaptionsKept = false;
    rawXUnits.clear();
    rawYUnits.clear();
    rawXConversion.clear();
    rawYConversion.clear();
}

void CurveStore::restoreFromRaw()
{
    x = rawX;
    y = rawY;
    if (rawCaptionsKept) {
        // Curves added since keep their own units.
        for (int i = 0; i < rawXUnits.size() && i < xUnits.size(); ++i)
            xUnits[i] = rawXUnits.at(i);
        for (int i = 0; i < rawYUnits.size() && i < yUnits.size(); ++i)
            yUnits[i] = rawYUnits.at(i);
        forgetRawCaptions();
    }
    n = qMin(x.size(), y.size());
    computeBounds();
    clearPixels();
}

void CurveStore::clear()
{
    *this = CurveStore();
}

QString CurveStore::curveName(int curve)
{
    switch (curve) {
    case 1: return QStringLiteral("blau");
    case 2: return QStringLiteral("grün");
    case 3: return QStringLiteral("hellblau");
    case 4: return QStringLiteral("hellgrün");
    default: return QString();
    }
}

QString CurveStore::curveCaption(int curve)
{
    return QStringLiteral("Kurve %1 (%2)").arg(curve).arg(curveName(curve));
}

double listMinMax(const QVector<double> &values, const QString &which)
{
    if (values.isEmpty())
        return 0;
    double r = values.first();
    const bool isMin = which == QLatin1String("min");
    const bool isMax = which == QLatin1String("max");
    for (double v : values) {
        if (isMin && v < r)
            r = v;
        else if (isMax && v > r)
            r = v;
    }
    return r;
}
