#include "evaluation/core/peakareas.h"

#include "plot/core/displayformat.h"

#include <QtGlobal>
#include <cmath>

double simpsonArea(const QVector<double> &x, const QVector<double> &y, int first, int last, double base)
{
    if (first > last)
        std::swap(first, last);
    if (first < 0 || last >= x.size() || last >= y.size() || first == last)
        return 0;
    const int steps = last - first;
    const double h = (x.at(last) - x.at(first)) / steps;
    auto f = [&](int k) { return y.at(k) - base; };
    if (steps == 1)
        return h / 2 * (f(first) + f(last));
    // Simpson needs an even number of steps; an odd rest of three steps
    // takes the 3/8 rule, which is exact for the same polynomials.
    const int simpsonEnd = steps % 2 == 0 ? last : last - 3;
    double area = 0;
    if (simpsonEnd > first) {
        double odd = 0, even = 0;
        for (int k = first + 1; k < simpsonEnd; k += 2)
            odd += f(k);
        for (int k = first + 2; k < simpsonEnd - 1; k += 2)
            even += f(k);
        area = h / 3 * (f(first) + f(simpsonEnd) + 4 * odd + 2 * even);
    }
    if (simpsonEnd != last) {
        const int s = simpsonEnd;
        area += 3 * h / 8 * (f(s) + 3 * f(s + 1) + 3 * f(s + 2) + f(s + 3));
    }
    return area;
}

PeakAreas computePeakAreas(const QVector<double> &x, const QVector<double> &y, const QVector<int> &bounds,
                           int count, double base)
{
    PeakAreas p;
    for (int k = 0; k < count && 2 * k + 1 < bounds.size(); ++k) {
        const double a = simpsonArea(x, y, bounds.at(2 * k), bounds.at(2 * k + 1), base);
        p.areas << a;
        p.sum += a;
    }
    p.percentsDefined = p.sum != 0 && std::isfinite(p.sum);
    for (double a : qAsConst(p.areas))
        p.percents << (p.percentsDefined ? a * 100 / p.sum : 0.0);
    return p;
}

QString peakAreaText(const PeakAreas &p, int k)
{
    const QString percent = p.percentsDefined ? displayFormat(p.percents.at(k), 2) : QStringLiteral("--");
    return displayFormat(p.areas.at(k), 2) + QStringLiteral(" FE  (") + percent + QStringLiteral("%)");
}

Qt::GlobalColor peakHatchColour(int k)
{
    static const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::magenta, Qt::blue, Qt::lightGray};
    return colours[qBound(0, k, 4)];
}

Qt::GlobalColor peakTextColour(int k)
{
    static const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::magenta, Qt::blue, Qt::darkGray};
    return colours[qBound(0, k, 4)];
}

QVector<QVector<QLineF>> peakHatching(const QVector<int> &bounds, int count, const QVector<double> &pixelX,
                                      const QVector<double> &pixelY, const PlotArea &area)
{
    QVector<QVector<QLineF>> all;
    const int n = qMin(pixelX.size(), pixelY.size());
    for (int k = 0; k < count && 2 * k + 1 < bounds.size(); ++k) {
        const int first = qMin(bounds.at(2 * k), bounds.at(2 * k + 1));
        const int last = qMax(bounds.at(2 * k), bounds.at(2 * k + 1));
        QVector<QLineF> lines;
        for (int j = qMax(first, 0); j <= last && j < n; ++j) {
            const double px = area.x0 + pixelX.at(j);
            lines << QLineF(px, area.y0 + area.height, px, area.y0 + pixelY.at(j));
        }
        all << lines;
    }
    return all;
}
