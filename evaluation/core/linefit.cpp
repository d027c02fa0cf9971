#include "evaluation/core/linefit.h"

#include "plot/core/displayformat.h"

#include <QtGlobal>
#include <cmath>

LineFit fitLine(const QVector<double> &x, const QVector<double> &y, int first, int last)
{
    if (first > last)
        std::swap(first, last);
    LineFit fit;
    if (first < 0 || last >= x.size() || last >= y.size())
        return fit;
    const int n = last - first + 1;
    long double sx = 0, sy = 0;
    for (int i = first; i <= last; ++i) {
        sx += x.at(i);
        sy += y.at(i);
    }
    const long double mx = sx / n, my = sy / n;
    // Centred sums: the same line as n·Σxy − Σx·Σy over n·Σx² − (Σx)², without
    // the loss of digits when X values are large (seconds of a long run).
    long double sxx = 0, sxy = 0;
    for (int i = first; i <= last; ++i) {
        const long double dx = x.at(i) - mx;
        sxx += dx * dx;
        sxy += dx * (y.at(i) - my);
    }
    if (!(sxx > 0))
        return fit;
    const long double slope = sxy / sxx;
    fit.slope = double(slope);
    fit.intercept = double(my - slope * mx);
    fit.valid = std::isfinite(fit.slope) && std::isfinite(fit.intercept);
    return fit;
}

Intersection intersect(const LineFit &a, const LineFit &b)
{
    Intersection p;
    // Slopes that differ only by rounding (two fits of parallel stretches)
    // would put the crossing at a meaningless far-away place.
    const double scale = qMax(std::fabs(a.slope), std::fabs(b.slope));
    if (!a.valid || !b.valid || std::fabs(a.slope - b.slope) <= 1e-9 * scale)
        return p;
    p.x = (b.intercept - a.intercept) / (a.slope - b.slope);
    p.y = a.intercept + a.slope * p.x;
    p.valid = std::isfinite(p.x) && std::isfinite(p.y);
    return p;
}

QString equationText(int k, const LineFit &line)
{
    return QStringLiteral("    Y%1 = ").arg(k) + QString::number(line.slope, 'g', 4) + QChar(0x00B7)
        + QStringLiteral("X") + (line.intercept >= 0 ? QStringLiteral(" + ") : QStringLiteral(" "))
        + displayFormat(line.intercept, 3);
}

int intersectionDecimals(double xRange, double yRange)
{
    return (yRange <= 1.5 || xRange <= 1.5) ? 3 : 2;
}
