/*
 * Integrates a measured curve over chosen index ranges and prepares the areas for display as
 * percentages, text, colours and hatching lines. Index pairs go through one shared loop, which
 * asks a callback for the base value of each pair and passes it to the Simpson integration; that
 * picks the even or uneven rule from the X spacing. The two public area functions differ just in
 * that callback: a fixed base, or the lower bound of the axis the curve belongs to. Areas,
 * percentages, colours and hatching are matched by the area's position k.
 */
#include "evaluation/core/peakareas.h"

#include "plot/core/displayformat.h"

#include <QtGlobal>
#include <cmath>
#include <functional>

namespace {

// True when every step from first to last has the same width as their
// mean, up to rounding.
bool evenSteps(const QVector<double> &x, int first, int last)
{
    // Needs first < last, or this divides by zero; simpsonArea returns early for equal bounds.
    const double h = (x.at(last) - x.at(first)) / (last - first);
    const double tolerance = 1e-9 * std::fabs(h);
    for (int k = first; k < last; ++k) {
        if (std::fabs(x.at(k + 1) - x.at(k) - h) > tolerance)
            return false;
    }
    return true;
}

// Composite Simpson with one step width, ended by the 3/8 rule over the
// last three steps when their number is odd.
double evenSimpson(const QVector<double> &x, int first, int last, const std::function<double(int)> &f)
{
    const int steps = last - first;
    const double h = (x.at(last) - x.at(first)) / steps;
    // Must come before the split below: with one step, last - 3 would lie in front of first.
    if (steps == 1)
        return h / 2 * (f(first) + f(last));
    // With 5 steps from 0 to 5, Simpson covers 0 to 2 and the 3/8 rule 2 to 5. With 3 steps
    // simpsonEnd equals first, and the 3/8 rule does all the work.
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

// Simpson for uneven steps: the parabola through each pair of steps is
// integrated with the widths as they are; an odd last step takes the
// parabola through the last three values over that step alone. A pair
// whose X values do not run one way (a repeated or falling X) is taken
// as two trapezoids.
double unevenSimpson(const QVector<double> &x, int first, int last, const std::function<double(int)> &f)
{
    auto trapezoid = [&](int k) { return (x.at(k + 1) - x.at(k)) / 2 * (f(k) + f(k + 1)); };
    // The product is positive just when both steps run the same way. A zero step must not get
    // through, because the parabola weights divide by h0 and h1.
    auto monotone = [](double h0, double h1) { return h0 * h1 > 0; };
    double area = 0;
    int k = first;
    for (; k + 2 <= last; k += 2) {
        const double h0 = x.at(k + 1) - x.at(k), h1 = x.at(k + 2) - x.at(k + 1);
        if (!monotone(h0, h1)) {
            area += trapezoid(k) + trapezoid(k + 1);
            continue;
        }
        const double sum = h0 + h1;
        // For equal steps h the weights become 1, 4 and 1 times h / 3, the plain Simpson rule.
        area += sum / 6 * ((2 - h1 / h0) * f(k) + sum * sum / (h0 * h1) * f(k + 1) + (2 - h0 / h1) * f(k + 2));
    }
    if (k == last)
        return area;
    // One step left, from k to last.
    if (last - first < 2)
        return area + trapezoid(k);
    const double h0 = x.at(k) - x.at(k - 1), h1 = x.at(last) - x.at(k);
    if (!monotone(h0, h1))
        return area + trapezoid(k);
    // The value at k - 1 shapes the parabola, but its step was already added in the loop, so these
    // weights cover h1 alone. For equal steps h they are 5, 8 and -1 times h / 12.
    const double alpha = (2 * h1 * h1 + 3 * h1 * h0) / (6 * (h0 + h1));
    const double beta = (h1 * h1 + 3 * h1 * h0) / (6 * h0);
    const double eta = h1 * h1 * h1 / (6 * h0 * (h0 + h1));
    return area + alpha * f(last) + beta * f(k) - eta * f(k - 1);
}

} // namespace

double simpsonArea(const QVector<double> &x, const QVector<double> &y, int first, int last, double base)
{
    // Swapping keeps the area's sign independent of the order in which the bounds were chosen.
    // Stretches below the base still count as negative where X rises.
    if (first > last)
        std::swap(first, last);
    if (first < 0 || last >= x.size() || last >= y.size() || first == last)
        return 0;
    const std::function<double(int)> f = [&](int k) { return y.at(k) - base; };
    return evenSteps(x, first, last) ? evenSimpson(x, first, last, f) : unevenSimpson(x, first, last, f);
}

namespace {

PeakAreas areasWithBase(const QVector<double> &x, const QVector<double> &y, const QVector<int> &bounds,
                        int count, const std::function<double(int, int)> &base)
{
    PeakAreas p;
    // Stops at the last complete pair: five bounds give two areas even when count is 3.
    for (int k = 0; k < count && 2 * k + 1 < bounds.size(); ++k) {
        const int first = bounds.at(2 * k), last = bounds.at(2 * k + 1);
        const double a = simpsonArea(x, y, first, last, base(first, last));
        p.areas << a;
        p.sum += a;
    }
    // Positive and negative areas can cancel to a sum of 0. The percentages are then filled with
    // 0, so the list stays as long as the areas. Areas of 30 and 10 give 75 and 25.
    p.percentsDefined = p.sum != 0 && std::isfinite(p.sum);
    for (double a : qAsConst(p.areas))
        p.percents << (p.percentsDefined ? a * 100 / p.sum : 0.0);
    return p;
}

} // namespace

PeakAreas computePeakAreas(const QVector<double> &x, const QVector<double> &y, const QVector<int> &bounds,
                           int count, double base)
{
    return areasWithBase(x, y, bounds, count, [base](int, int) { return base; });
}

double peakBase(const CurveStore &store, int first, int last)
{
    // The smaller index decides, so an area that starts within curve 1 and reaches into curve 2 is
    // measured from the left axis.
    if (store.rightAxis && qMin(first, last) > store.curveLast(1))
        return store.rightBounds.yMin;
    return store.bounds.yMin;
}

PeakAreas computePeakAreas(const CurveStore &store, const QVector<int> &bounds, int count)
{
    return areasWithBase(store.x, store.y, bounds, count,
                         [&store](int first, int last) { return peakBase(store, first, last); });
}

// k must be a valid index into the areas, as at() does no clamping.
QString peakAreaText(const PeakAreas &p, int k)
{
    const QString percent = p.percentsDefined ? displayFormat(p.percents.at(k), 2) : QStringLiteral("--");
    return displayFormat(p.areas.at(k), 2) + QStringLiteral(" FE  (") + percent + QStringLiteral("%)");
}

Qt::GlobalColor peakHatchColour(int k)
{
    static const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::magenta, Qt::blue, Qt::lightGray};
    // Areas from the fifth on share the last colour. Both tables need the same order, so that a
    // text matches its hatching; they differ in the fifth shade of grey.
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
    // Same pair limit as in the area loop, so entry k here belongs to area k there.
    for (int k = 0; k < count && 2 * k + 1 < bounds.size(); ++k) {
        const int first = qMin(bounds.at(2 * k), bounds.at(2 * k + 1));
        const int last = qMax(bounds.at(2 * k), bounds.at(2 * k + 1));
        QVector<QLineF> lines;
        // Indexes outside the pixel lists are skipped, unlike in simpsonArea, where they make the
        // whole area 0.
        for (int j = qMax(first, 0); j <= last && j < n; ++j) {
            const double px = area.x0 + pixelX.at(j);
            lines << QLineF(px, area.y0 + area.height, px, area.y0 + pixelY.at(j));
        }
        // Appended even when empty, which keeps the later areas at their own k.
        all << lines;
    }
    return all;
}
