/*
 * Finds an equivalence volume by fitting a straight line to the Gran function and taking the
 * volume where it reaches zero. A first unweighted pass supplies the weights for a second one,
 * whose coefficients and covariance give the volume and its standard error. The points used are
 * returned even when the fit fails, so valid must be checked before the other numbers are used.
 */
#include "evaluation/core/granplot.h"

#include <QtGlobal>
#include <cmath>

namespace {

struct WeightedLine {
    double a = 0, b = 0;           // y = a + b·x
    double varA = 0, varB = 0, covAB = 0;
    bool valid = false;
};

WeightedLine weightedLine(const QVector<double> &x, const QVector<double> &y, const QVector<double> &w)
{
    WeightedLine l;
    double sw = 0, swx = 0, swxx = 0, swy = 0, swxy = 0;
    for (int i = 0; i < x.size(); ++i) {
        sw += w.at(i);
        swx += w.at(i) * x.at(i);
        swxx += w.at(i) * x.at(i) * x.at(i);
        swy += w.at(i) * y.at(i);
        swxy += w.at(i) * x.at(i) * y.at(i);
    }
    const double det = sw * swxx - swx * swx;
    // det vanishes when all X are equal. The limit is relative, so the units of x and w do not
    // matter, and a NaN fails it too.
    if (!(det > 1e-12 * sw * swxx))
        return l;
    l.b = (sw * swxy - swx * swy) / det;
    l.a = (swxx * swy - swx * swxy) / det;
    double chi2 = 0;
    for (int i = 0; i < x.size(); ++i) {
        const double r = y.at(i) - l.a - l.b * x.at(i);
        chi2 += w.at(i) * r * r;
    }
    // Two fitted coefficients use up two points; with only two points there is no scatter left to
    // measure.
    const double s2 = x.size() > 2 ? chi2 / (x.size() - 2) : 0;
    l.varA = s2 * swxx / det;
    l.varB = s2 * sw / det;
    l.covAB = -s2 * swx / det;
    l.valid = true;
    return l;
}

} // namespace

double granValue(double volumeMl, double ph, bool base)
{
    return volumeMl * std::pow(10.0, base ? ph - 14.0 : -ph);
}

QVector<int> defaultGranRange(const QVector<double> &volume, double equivalenceVolume)
{
    QVector<int> indexes;
    for (int i = 0; i < volume.size(); ++i) {
        if (volume.at(i) >= 0.4 * equivalenceVolume && volume.at(i) <= 0.95 * equivalenceVolume)
            indexes << i;
    }
    return indexes;
}

GranLine fitGranLine(const QVector<double> &volume, const QVector<double> &ph, const QVector<int> &indexes,
                     bool base)
{
    GranLine g;
    for (int i : indexes) {
        if (i < 0 || i >= volume.size() || i >= ph.size())
            continue;
        const double value = granValue(volume.at(i), ph.at(i), base);
        if (!std::isfinite(value) || !std::isfinite(volume.at(i)))
            continue;
        g.volume << volume.at(i);
        g.gran << value;
    }
    if (g.volume.size() < 3)
        return g;
    // The function's values are tiny (1e-5 and less): scale them to about 1
    // so that the sums keep their precision.
    double largest = 0;
    for (double v : qAsConst(g.gran))
        largest = qMax(largest, std::fabs(v));
    if (!(largest > 0))
        return g;
    QVector<double> y;
    for (double v : qAsConst(g.gran))
        y << v / largest;
    WeightedLine line = weightedLine(g.volume, y, QVector<double>(y.size(), 1.0));
    if (!line.valid)
        return g;
    QVector<double> w;
    for (double v : qAsConst(g.volume)) {
        // The floor keeps points near the zero of the line from dominating: a fitted 1 weighs 1,
        // while 0.05 or less weighs 400.
        const double fitted = qMax(line.a + line.b * v, 0.05);
        w << 1.0 / (fitted * fitted);
    }
    line = weightedLine(g.volume, y, w);
    if (!line.valid || !(line.b < 0))
        return g;
    g.slope = line.b * largest;
    g.intercept = line.a * largest;
    // A ratio of both coefficients, so the scaling by largest cancels out.
    g.equivalenceVolume = -line.a / line.b;
    const double ve = g.equivalenceVolume;
    // Error propagation for -a/b: its derivatives are -1/b and -Ve/b, hence the plus before the
    // covariance. Rounding may push the sum below zero, which the root below must not see.
    const double var = (line.varA + ve * ve * line.varB + 2 * ve * line.covAB) / (line.b * line.b);
    g.equivalenceVolumeSe = std::sqrt(qMax(0.0, var));
    g.valid = std::isfinite(ve);
    return g;
}
