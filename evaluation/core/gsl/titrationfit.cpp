#include "evaluation/core/gsl/titrationfit.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

struct Problem {
    const TitrationFitInput *in = nullptr;
    int steps = 1;
    // A first pK that the curve does not fix is held at this value (NaN: free).
    double fixedFirstPK = std::nan("");
    bool firstFixed() const { return std::isfinite(fixedFirstPK); }
    int parameterCount() const { return steps + 2 - (firstFixed() ? 1 : 0); }
    // The roots of the last residuals and the parameters they belong to:
    // the Jacobian is asked for at the point just evaluated, and the next
    // residuals start from them.
    QVector<double> roots;
    QVector<double> rootsAt;
};

TitrationModel modelOf(const Problem &p, const gsl_vector *x)
{
    TitrationModel m;
    m.kind = p.in->kind;
    m.sampleMl = p.in->sampleMl;
    m.titratorMolL = p.in->titratorMolL;
    m.concentration = std::exp(gsl_vector_get(x, 0));
    int k = 1;
    for (int i = 0; i < p.steps; ++i)
        m.pK << (i == 0 && p.firstFixed() ? p.fixedFirstPK : gsl_vector_get(x, size_t(k++)));
    m.phOffset = gsl_vector_get(x, size_t(k));
    return m;
}

QVector<double> parameters(const gsl_vector *x)
{
    QVector<double> v(int(x->size));
    for (int k = 0; k < v.size(); ++k)
        v[k] = gsl_vector_get(x, size_t(k));
    return v;
}

// Solves every point at x, from the roots found before.
bool solveAt(Problem &p, const gsl_vector *x)
{
    const QVector<double> at = parameters(x);
    if (at == p.rootsAt && p.roots.size() == p.in->volumeMl.size())
        return true;
    const TitrationModel m = modelOf(p, x);
    const int n = p.in->volumeMl.size();
    const bool warm = p.roots.size() == n;
    QVector<double> roots(n);
    for (int i = 0; i < n; ++i) {
        roots[i] = modelRoot(m, p.in->volumeMl.at(i), warm ? p.roots.at(i) : std::nan(""));
        if (!std::isfinite(roots.at(i)))
            return false;
    }
    p.roots = roots;
    p.rootsAt = at;
    return true;
}

int residuals(const gsl_vector *x, void *data, gsl_vector *f)
{
    Problem &p = *static_cast<Problem *>(data);
    if (!solveAt(p, x))
        return GSL_EDOM;
    const TitrationModel m = modelOf(p, x);
    for (int i = 0; i < p.in->volumeMl.size(); ++i) {
        const double r = modelPhOfRoot(m, p.roots.at(i)) - p.in->ph.at(i);
        if (!std::isfinite(r))
            return GSL_EDOM;
        gsl_vector_set(f, i, r);
    }
    return GSL_SUCCESS;
}

int jacobian(const gsl_vector *x, void *data, gsl_matrix *J)
{
    Problem &p = *static_cast<Problem *>(data);
    if (!solveAt(p, x))
        return GSL_EDOM;
    const TitrationModel m = modelOf(p, x);
    for (int i = 0; i < p.in->volumeMl.size(); ++i) {
        const ModelPoint point = modelPhWithGradientAtRoot(m, p.in->volumeMl.at(i), p.roots.at(i));
        int column = 0;
        for (int k = 0; k < point.gradient.size(); ++k) {
            if (k == 1 && p.firstFixed())
                continue;
            if (!std::isfinite(point.gradient.at(k)))
                return GSL_EDOM;
            gsl_matrix_set(J, i, size_t(column++), point.gradient.at(k));
        }
    }
    return GSL_SUCCESS;
}

// The measured pH at a volume, interpolated linearly; NaN outside the curve.
double phAt(const QVector<double> &v, const QVector<double> &ph, double at)
{
    for (int i = 1; i < v.size(); ++i) {
        const double lo = std::min(v.at(i - 1), v.at(i)), hi = std::max(v.at(i - 1), v.at(i));
        if (at >= lo && at <= hi)
            return hi > lo ? ph.at(i - 1) + (ph.at(i) - ph.at(i - 1)) * (at - v.at(i - 1)) / (v.at(i) - v.at(i - 1))
                           : ph.at(i);
    }
    return std::nan("");
}

struct GslDeleter {
    void operator()(gsl_multifit_nlinear_workspace *w) const { gsl_multifit_nlinear_free(w); }
    void operator()(gsl_vector *v) const { gsl_vector_free(v); }
    void operator()(gsl_matrix *m) const { gsl_matrix_free(m); }
};

TitrationFit fitFrom(const TitrationFitInput &in, int steps, double equivalenceMl,
                     double fixedFirstPK = std::nan(""))
{
    TitrationFit fit;
    Problem problem;
    problem.in = &in;
    problem.steps = steps;
    problem.fixedFirstPK = fixedFirstPK;
    const int n = in.volumeMl.size(), p = problem.parameterCount();
    std::unique_ptr<gsl_vector, GslDeleter> x(gsl_vector_alloc(p));
    gsl_vector_set(x.get(), 0, std::log(equivalenceMl * in.titratorMolL / in.sampleMl));
    // Each pK from the pH half way to its equivalence point (for a base
    // pKB from 14 - pH there), in rising order.
    double previous = problem.firstFixed() ? fixedFirstPK : -1e9;
    int k = 1;
    for (int i = problem.firstFixed() ? 1 : 0; i < steps; ++i) {
        const double ph = phAt(in.volumeMl, in.ph, (i + 0.5) * equivalenceMl);
        double pK = std::isfinite(ph) ? (in.kind == chem::TitrandKind::Acid ? ph : 14.0 - ph) : previous + 3.0;
        pK = std::max(pK, previous + 1.0);
        gsl_vector_set(x.get(), size_t(k++), pK);
        previous = pK;
    }
    gsl_vector_set(x.get(), size_t(k), 0.0);

    gsl_multifit_nlinear_fdf fdf;
    fdf.f = residuals;
    fdf.df = jacobian;
    fdf.fvv = nullptr;
    fdf.n = size_t(n);
    fdf.p = size_t(p);
    fdf.params = &problem;
    gsl_multifit_nlinear_parameters params = gsl_multifit_nlinear_default_parameters();
    params.trs = gsl_multifit_nlinear_trs_lm;
    std::unique_ptr<gsl_multifit_nlinear_workspace, GslDeleter> w(
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &params, size_t(n), size_t(p)));
    if (gsl_multifit_nlinear_init(x.get(), &fdf, w.get()) != GSL_SUCCESS) {
        fit.error = QStringLiteral("Das Titrationsmodell lässt sich für diese Kurve nicht berechnen.");
        return fit;
    }
    int info = 0;
    const int status = gsl_multifit_nlinear_driver(200, 1e-10, 1e-10, 0.0, nullptr, nullptr, &info, w.get());
    fit.iterations = int(gsl_multifit_nlinear_niter(w.get()));
    const gsl_vector *result = gsl_multifit_nlinear_position(w.get());
    fit.model = modelOf(problem, result);
    const double c = fit.model.concentration;
    bool finite = std::isfinite(c) && c > 0 && std::isfinite(fit.model.phOffset);
    for (double pK : qAsConst(fit.model.pK))
        finite = finite && std::isfinite(pK);
    if (status != GSL_SUCCESS || !finite) {
        fit.error = QStringLiteral("Die Anpassung des Titrationsmodells konvergiert nicht.");
        return fit;
    }
    const gsl_vector *f = gsl_multifit_nlinear_residual(w.get());
    double chi2 = 0;
    gsl_blas_ddot(f, f, &chi2);
    std::unique_ptr<gsl_matrix, GslDeleter> covar(gsl_matrix_alloc(p, p));
    gsl_multifit_nlinear_covar(gsl_multifit_nlinear_jac(w.get()), 0.0, covar.get());
    const double s2 = n > p ? chi2 / (n - p) : 0;
    auto se = [&](int k) { return std::sqrt(std::max(0.0, s2 * gsl_matrix_get(covar.get(), k, k))); };
    fit.concentrationSe = c * se(0);
    fit.equivalenceMl = firstEquivalenceMl(fit.model);
    fit.equivalenceSe = fit.equivalenceMl * se(0);
    for (int i = 0, column = 1; i < steps; ++i)
        fit.pKSe << (i == 0 && problem.firstFixed() ? std::nan("") : se(column++));
    fit.phOffsetSe = se(p - 1);
    fit.rms = std::sqrt(chi2 / n);
    for (int i = 0; i < n; ++i)
        fit.residuals << gsl_vector_get(f, i);
    fit.ok = std::isfinite(fit.rms) && std::isfinite(fit.concentrationSe);
    if (!fit.ok)
        fit.error = QStringLiteral("Die Anpassung des Titrationsmodells konvergiert nicht.");
    return fit;
}

} // namespace

const double maxDeterminedPKSe = 0.5;

int minFitPoints(int steps)
{
    return std::max(8, 2 * (steps + 2));
}

TitrationFit fitTitration(const TitrationFitInput &in)
{
    TitrationFit best;
    const int steps = qBound(1, in.steps, 3);
    if (!(in.sampleMl > 0) || !(in.titratorMolL > 0) || !std::isfinite(in.sampleMl) || !std::isfinite(in.titratorMolL)) {
        best.error = QStringLiteral("Probevolumen und Titratorkonzentration müssen positive Zahlen sein.");
        return best;
    }
    if (std::min(in.volumeMl.size(), in.ph.size()) < minFitPoints(steps)) {
        best.error = QStringLiteral("Zu wenige Messwerte für die Anpassung (mindestens %1).").arg(minFitPoints(steps));
        return best;
    }
    if (in.jumpsMl.isEmpty()) {
        best.error = QStringLiteral("Die Kurve hat keinen pH-Sprung: kein Äquivalenzpunkt als Startwert.");
        return best;
    }
    // The model's solver would stop a library error with abort().
    gsl_set_error_handler_off();
    QVector<double> starts;
    for (double jump : in.jumpsMl) {
        for (int k = 1; k <= steps; ++k) {
            const double start = jump / k;
            const bool known = std::any_of(starts.cbegin(), starts.cend(),
                                           [start](double s) { return std::fabs(s - start) < 0.02 * start; });
            if (start > 0 && !known)
                starts << start;
        }
    }
    for (double start : qAsConst(starts)) {
        TitrationFit fit = fitFrom(in, steps, start);
        if (fit.ok && (!best.ok || fit.rms < best.rms))
            best = fit;
        else if (!best.ok && best.error.isEmpty())
            best.error = fit.error;
    }
    // A strong acid (or base) is dissociated at every point of the curve,
    // whatever its pK: the curve only bounds it, and a fitted pK there is
    // noise. Where the first pK could be such a one, the fit is made again
    // with it held far below the lowest pH (pOH for a base); when that
    // describes the curve as well (the sum of squares grows by less than
    // four residual variances, a 2-sigma test of the one parameter), the
    // pK is reported as the bound, and the concentration keeps sound
    // standard errors.
    double lowest = std::numeric_limits<double>::infinity();
    for (double ph : in.ph)
        lowest = std::min(lowest, in.kind == chem::TitrandKind::Acid ? ph : 14.0 - ph);
    const double offset = best.ok ? best.model.phOffset : 0.0;
    // To a tenth below, so that rounding never states more than the curve shows.
    const double bound = std::floor(10 * (lowest - (in.kind == chem::TitrandKind::Acid ? offset : -offset)) + 1e-6) / 10;
    const bool maybeStrong = !best.ok || !(best.pKSe.value(0) <= maxDeterminedPKSe) || best.model.pK.value(0) < bound + 1.0;
    if (maybeStrong && std::isfinite(bound)) {
        TitrationFit strong;
        QVector<double> strongStarts = starts;
        if (best.ok)
            strongStarts.prepend(best.equivalenceMl);
        for (double start : qAsConst(strongStarts)) {
            TitrationFit fit = fitFrom(in, steps, start, bound - 4.0);
            if (fit.ok && (!strong.ok || fit.rms < strong.rms))
                strong = fit;
        }
        const int n = in.volumeMl.size();
        const double chi2Free = best.ok ? best.rms * best.rms * n : 0.0;
        const double chi2Strong = strong.rms * strong.rms * n;
        const int freeParameters = steps + 2;
        const double variance = best.ok && n > freeParameters ? chi2Free / (n - freeParameters) : 0.0;
        // A floor of a thousandth of a pH in the rms for curves without scatter.
        const bool alike = best.ok ? chi2Strong - chi2Free <= 4.0 * variance + n * 1e-6 : strong.rms <= 0.1;
        if (strong.ok && alike) {
            strong.firstPKBelow = bound;
            best = strong;
        }
    }
    if (!best.ok && best.error.isEmpty())
        best.error = QStringLiteral("Die Anpassung des Titrationsmodells konvergiert nicht.");
    return best;
}
