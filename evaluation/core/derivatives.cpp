/*
 * Turns a measured curve into smoothed slopes and curvatures by fitting a parabola around each
 * point, then reads the steepest places from them. The noise of Y is estimated once on the sorted
 * points and scaled into an error for each slope; the peak search takes its threshold from these
 * errors. Points whose fit fails stay NaN, and the peak search counts their slope as zero. Results
 * follow the sorted X order, so their indexes need not match those of the caller's vectors.
 */
#include "evaluation/core/derivatives.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Works on its own copy because nth_element reorders it. An even count gives the upper of the two
// middle values: 1, 2, 3, 4 gives 3.
double median(QVector<double> v)
{
    if (v.isEmpty())
        return 0;
    const int mid = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + mid, v.end());
    return v.at(mid);
}

struct Parabola {
    double c[3] = {0, 0, 0};   // in the scaled variable t = (x - x0) / scale
    double varianceOfC1 = 0;   // (M^-1)[1][1]: variance of c1 per unit variance of y
    bool valid = false;
};

// Least-squares parabola through the points a..b around x0.
Parabola fitParabola(const QVector<double> &x, const QVector<double> &y, int a, int b, double x0, double scale)
{
    // s collects the sums of t^0 to t^4 and r those of y·t^0 to y·t^2, the two sides of the normal
    // equations.
    double s[5] = {0, 0, 0, 0, 0}, r[3] = {0, 0, 0};
    for (int j = a; j <= b; ++j) {
        const double t = (x.at(j) - x0) / scale;
        double p = 1;
        for (int k = 0; k < 5; ++k) {
            s[k] += p;
            if (k < 3)
                r[k] += p * y.at(j);
            p *= t;
        }
    }
    const double m[3][3] = {{s[0], s[1], s[2]}, {s[1], s[2], s[3]}, {s[2], s[3], s[4]}};
    double inv[3][3];
    inv[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    inv[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    inv[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    inv[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    inv[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    inv[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    inv[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    inv[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    inv[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // inv is not yet divided by det here. The caller's scale keeps |t| within 1, so det grows at
    // most with the cube of the point count s[0], and the limit below does not depend on the unit
    // of X.
    const double det = m[0][0] * inv[0][0] + m[0][1] * inv[1][0] + m[0][2] * inv[2][0];
    Parabola p;
    // Fewer than three different X values leave no parabola.
    if (!(std::fabs(det) > 1e-10 * s[0] * s[0] * s[0]))
        return p;
    for (int i = 0; i < 3; ++i)
        p.c[i] = (inv[i][0] * r[0] + inv[i][1] * r[1] + inv[i][2] * r[2]) / det;
    p.varianceOfC1 = inv[1][1] / det;
    p.valid = true;
    return p;
}

// Vertex of the parabola through three points, or the middle X when they
// lie on a line or the parabola opens upwards.
double vertexX(double x0, double y0, double x1, double y1, double x2, double y2)
{
    // Equal X values divide by zero here; the curvature is then infinite or NaN and the middle X
    // is returned.
    const double d01 = (y1 - y0) / (x1 - x0), d12 = (y2 - y1) / (x2 - x1);
    const double curvature = (d12 - d01) / (x2 - x0);
    if (!(curvature < 0) || !std::isfinite(curvature))
        return x1;
    // Newton form y0 + d01 (x - x0) + curvature (x - x0)(x - x1), differentiated at x1.
    const double slopeAtX1 = d01 + curvature * (x1 - x0);
    // For the points (0, 1), (1, 3), (2, 2) the curvature is -1.5 and the slope at x1 is 0.5, so
    // the vertex lies at 1 + 0.5 / 3 = 1.17. The bounds keep it between the two neighbours.
    return qBound(x0, x1 - slopeAtX1 / (2 * curvature), x2);
}

} // namespace

int defaultDerivativeWindow(const QVector<double> &x)
{
    if (x.size() < 3)
        return 3;
    QVector<double> sorted = x;
    std::sort(sorted.begin(), sorted.end());
    QVector<double> steps;
    for (int i = 1; i < sorted.size(); ++i) {
        // Repeated X values are left out, as their zero steps could pull the median down to zero.
        if (sorted.at(i) > sorted.at(i - 1))
            steps << sorted.at(i) - sorted.at(i - 1);
    }
    const double step = median(steps);
    if (!(step > 0))
        return 3;
    // Half of 3 % of the range, counted in steps: a range of 40 with steps of 0.2 gives 3, so the
    // window has 7 points.
    const double half = std::round(0.015 * (sorted.last() - sorted.first()) / step);
    return 2 * int(qBound(1.0, half, 12.0)) + 1;
}

double noiseLevel(const QVector<double> &x, const QVector<double> &y)
{
    QVector<double> residuals;
    for (int i = 1; i + 1 < x.size(); ++i) {
        const double span = x.at(i + 1) - x.at(i - 1);
        // Needs x in rising order. When both neighbours share one X there is no line between them.
        if (!(span > 0))
            continue;
        // Relative position between the neighbours: for X values 1, 2 and 5 it is 0.25, so the
        // left Y counts three quarters.
        const double w = (x.at(i) - x.at(i - 1)) / span;
        const double line = y.at(i - 1) * (1 - w) + y.at(i + 1) * w;
        residuals << std::fabs(y.at(i) - line);
    }
    // For equal steps the residual has the variance 1.5 σ²; 0.6745 turns a
    // median absolute value into a standard deviation.
    return median(residuals) / 0.6745 / std::sqrt(1.5);
}

Derivatives savitzkyGolayDerivatives(const QVector<double> &xIn, const QVector<double> &yIn, int window)
{
    Derivatives d;
    const int n = qMin(xIn.size(), yIn.size());
    if (n < minDerivativePoints)
        return d;
    // Sorting indexes moves x and y together, and the stable sort keeps points with the same X in
    // their measured order.
    QVector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&xIn](int a, int b) { return xIn.at(a) < xIn.at(b); });
    QVector<double> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = xIn.at(order.at(i));
        y[i] = yIn.at(order.at(i));
    }
    if (!(x.last() > x.first()))
        return d;
    // An even window is raised to the next odd number, then cut to the largest odd count that
    // fits: 8 with n = 8 becomes 9, then 7.
    window = qBound(3, window | 1, n % 2 ? n : n - 1);
    const int half = window / 2;
    const double sigma = noiseLevel(x, y);
    d.x = x;
    d.first = QVector<double>(n, notANumber);
    d.second = QVector<double>(n, notANumber);
    d.firstNoise = QVector<double>(n, notANumber);
    d.window = window;
    for (int i = 0; i < n; ++i) {
        // Near the ends the window slides inward: with n = 20 and window 7, point 1 uses 0 to 6
        // and point 19 uses 13 to 19.
        const int a = qBound(0, i - half, n - window);
        const int b = a + window - 1;
        const double scale = qMax(x.at(i) - x.at(a), x.at(b) - x.at(i));
        if (!(scale > 0))
            continue;
        const Parabola p = fitParabola(x, y, a, b, x.at(i), scale);
        if (!p.valid)
            continue;
        // The parabola is in t, so each order of derivative is divided by scale once more to get
        // back to X.
        d.first[i] = p.c[1] / scale;
        d.second[i] = 2 * p.c[2] / (scale * scale);
        d.firstNoise[i] = sigma * std::sqrt(qMax(0.0, p.varianceOfC1)) / scale;
    }
    d.valid = true;
    return d;
}

DerivativeEquivalence derivativeEquivalencePoints(const Derivatives &d)
{
    DerivativeEquivalence r;
    if (!d.valid)
        return r;
    const int n = d.x.size();
    QVector<double> a(n, 0.0), noise;
    double largest = 0;
    for (int i = 0; i < n; ++i) {
        if (std::isfinite(d.first.at(i)))
            a[i] = std::fabs(d.first.at(i));
        largest = qMax(largest, a.at(i));
        if (std::isfinite(d.firstNoise.at(i)))
            noise << d.firstNoise.at(i);
    }
    // A curve without scatter has a noise of zero; the 2 % share then still keeps small ripples
    // out.
    r.threshold = qMax(6 * median(noise), 0.02 * largest);
    if (!(largest > 0))
        return r;
    for (int i = 1; i + 1 < n; ++i) {
        // The unequal comparisons count a flat top once, at its last point: of 1, 5, 5, 2 only the
        // second 5 passes.
        if (!(a.at(i) >= a.at(i - 1) && a.at(i) > a.at(i + 1)))
            continue;
        // Prominence: walk to each side until a higher value or the end,
        // keeping the lowest value passed.
        double leftLow = a.at(i), rightLow = a.at(i);
        int j = i - 1;
        for (; j >= 0 && a.at(j) <= a.at(i); --j)
            leftLow = qMin(leftLow, a.at(j));
        j = i + 1;
        for (; j < n && a.at(j) <= a.at(i); ++j)
            rightLow = qMin(rightLow, a.at(j));
        // For the heights 1, 4, 3, 9, 0 the 4 has the lows 1 and 3, so its prominence is only 1,
        // while the 9 reaches 8.
        if (!(a.at(i) - qMax(leftLow, rightLow) > r.threshold))
            continue;
        r.maxima << vertexX(d.x.at(i - 1), a.at(i - 1), d.x.at(i), a.at(i), d.x.at(i + 1), a.at(i + 1));
        // The second derivative of |dY/dX| falls through zero at the maximum.
        const double sign = d.first.at(i) < 0 ? -1 : 1;
        double best = notANumber;
        for (int k = qMax(0, i - d.window); k < qMin(n - 1, i + d.window); ++k) {
            const double s0 = sign * d.second.at(k), s1 = sign * d.second.at(k + 1);
            // A NaN fails both comparisons, so gaps in the derivative never yield a crossing. It
            // also makes s0 - s1 positive for the division below.
            if (!(s0 > 0 && s1 <= 0))
                continue;
            const double xc = d.x.at(k) + (d.x.at(k + 1) - d.x.at(k)) * s0 / (s0 - s1);
            if (!std::isfinite(best) || std::fabs(xc - r.maxima.last()) < std::fabs(best - r.maxima.last()))
                best = xc;
        }
        // A maximum without a sign change nearby adds nothing, so zeroCrossings can be shorter
        // than maxima and the two must not be paired by index.
        if (std::isfinite(best))
            r.zeroCrossings << best;
    }
    return r;
}
