#include "evaluation/core/slopes.h"

#include "plot/core/displayformat.h"

#include <QtGlobal>
#include <cmath>

namespace {

// Midpoint and slope of the step i -> i + 1 of the evaluated curve; false
// when the step is outside it or has no X difference.
bool stepSlope(const SlopeResult &r, const QVector<double> &x, const QVector<double> &y, int i, double &mid,
               double &slope)
{
    if (i < r.first || i + 1 > r.last)
        return false;
    const double dx = x.at(i + 1) - x.at(i);
    if (dx == 0)
        return false;
    mid = (x.at(i) + x.at(i + 1)) / 2;
    slope = std::fabs((y.at(i + 1) - y.at(i)) / dx);
    return std::isfinite(slope);
}

void placeSteepestPoint(SlopeResult &r, const QVector<double> &x, const QVector<double> &y)
{
    const int i = r.steepestStep;
    double m0 = 0, g0 = 0, m1 = 0, g1 = 0, m2 = 0, g2 = 0;
    double at = (x.at(i) + x.at(i + 1)) / 2;
    if (stepSlope(r, x, y, i, m1, g1) && stepSlope(r, x, y, i - 1, m0, g0) && stepSlope(r, x, y, i + 1, m2, g2)
        && m0 < m1 && m1 < m2) {
        const double d01 = (g1 - g0) / (m1 - m0), d12 = (g2 - g1) / (m2 - m1);
        const double curvature = (d12 - d01) / (m2 - m0);
        if (curvature < 0) {
            const double vertex = (m0 + m1) / 2 - d01 / (2 * curvature);
            at = qBound(m0, vertex, m2);
        }
    }
    r.pointX = at;
    // Y on the curve at that X: within the steepest step or a neighbour.
    r.pointY = y.at(i + 1);
    for (int k = qMax(r.first, i - 1); k <= qMin(r.last - 1, i + 1); ++k) {
        const double lo = qMin(x.at(k), x.at(k + 1)), hi = qMax(x.at(k), x.at(k + 1));
        if (at >= lo && at <= hi && hi > lo) {
            r.pointY = y.at(k) + (y.at(k + 1) - y.at(k)) * (at - x.at(k)) / (x.at(k + 1) - x.at(k));
            break;
        }
    }
    r.resultIndex = std::fabs(x.at(i) - at) < std::fabs(x.at(i + 1) - at) ? i : i + 1;
}

} // namespace

SlopeResult computeSlopes(const QVector<double> &x, const QVector<double> &y, int first, int last,
                          int firstQualifyingStep)
{
    SlopeResult r;
    const int n = qMin(x.size(), y.size());
    r.slopes = QVector<double>(n, 0.0);
    first = qMax(first, 0);
    last = qMin(last, n - 1);
    r.first = first;
    r.last = last;
    double previous = 0, steepest = 0;
    for (int i = first; i < last; ++i) {
        const double dx = std::fabs(x.at(i + 1) - x.at(i));
        const double dy = std::fabs(y.at(i + 1) - y.at(i));
        double g = dx != 0 ? dy / dx : previous;
        if (!std::isfinite(g))
            g = previous;
        previous = g;
        g = -g;
        r.slopes[i + 1] = g;
        if (i >= firstQualifyingStep && g < steepest) {
            steepest = g;
            r.steepestStep = i;
            r.found = true;
        }
    }
    if (r.found)
        placeSteepestPoint(r, x, y);
    return r;
}

QStringList slopeReport(double x, double y)
{
    return {QStringLiteral("----------------------"), QStringLiteral("ÄP (Steigung):"),
            QStringLiteral(" X:  ") + displayFormat(x, 2), QStringLiteral(" Y:  ") + displayFormat(y, 2)};
}

SlopeCurve slopeCurve(const SlopeResult &r, const QVector<double> &x, const QVector<double> &pixelX,
                      const PlotArea &area, bool weakAcid, double shift)
{
    SlopeCurve c;
    if (r.last <= r.first)
        return c;
    const int length = r.last - r.first + 1;
    const int searchStart = weakAcid ? r.first + length / 10 : r.first + 1;
    for (int k = qMax(searchStart, r.first + 1); k <= r.last; ++k)
        c.steepest = qMin(c.steepest, r.slopes.at(k));
    if (!(c.steepest < 0))
        return c;
    // The base line is the plot's bottom edge; the steepest slope rises to
    // nine tenths of the plot's height, magnified by a multiple of 10 when
    // that is at least 10, else shrunk to that height.
    const double rise = 0.9 * area.height;
    const double fit = rise / -c.steepest;
    c.scale = fit >= 10 ? 10 * std::floor(fit / 10) : fit;
    const double base = area.y0 + area.height;
    // Slopes before the searched stretch may be steeper: they end at the top.
    const auto yOf = [&](double slope) { return qMax(area.y0, base + slope * c.scale); };
    const int start = r.first + (weakAcid ? 5 : 3);
    for (int b = qMax(start, r.first + 1); b <= r.last && b < pixelX.size(); ++b) {
        if (x.at(b - 1) > x.at(b))
            continue;
        c.segments << QLineF(area.x0 + pixelX.at(b) + shift, yOf(r.slopes.at(b)),
                             area.x0 + pixelX.at(b - 1) + shift, yOf(r.slopes.at(b - 1)));
    }
    return c;
}
