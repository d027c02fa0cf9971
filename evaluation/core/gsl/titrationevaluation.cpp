/*
 * Evaluates a titration curve in a fixed chain. Smoothed derivatives give the equivalence volumes;
 * the first of them sets the range of the Gran line, and all of them serve as starting values for
 * the model fit, whose pK values are compared with the substance table. A failure in the
 * derivatives, the peak search or the fit ends the chain with an error text, while a failed Gran
 * line shows only in its own valid flag. A finished result can then be turned into JSON.
 */
#include "evaluation/core/gsl/titrationevaluation.h"

#include "evaluation/core/tablematch.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QRegularExpression>

#include <cmath>

bool isTimeUnit(const QString &unit)
{
    QString u = unit.trimmed().toLower();
    u.remove(QRegularExpression(QStringLiteral("[\\[\\]()]")));
    static const QStringList timeUnits = {
        QStringLiteral("s"),   QStringLiteral("sec"),  QStringLiteral("sek"),     QStringLiteral("sekunden"),
        QStringLiteral("ms"),  QStringLiteral("min"),  QStringLiteral("minuten"), QStringLiteral("h"),
        QStringLiteral("std"), QStringLiteral("zeit"), QStringLiteral("t/s"),     QStringLiteral("t/min")};
    // The whole text must match once brackets are removed: "[s]" and "(Min)" are times, "ml/min"
    // is not.
    return timeUnits.contains(u);
}

TitrationEvaluation evaluateTitration(const TitrationEvaluationInput &in)
{
    TitrationEvaluation e;
    if (isTimeUnit(in.xUnit)) {
        e.error = QStringLiteral("Die X-Werte sind Zeiten (%1): zuerst mit \"X-Werte in ml-Werte umrechnen\" "
                                 "in ml umrechnen.").arg(in.xUnit.trimmed());
        return e;
    }
    // Bounded before the point check so that the message names the count the fit will demand: 8
    // points for one or two steps, 10 for three.
    const int steps = qBound(1, in.steps, 3);
    if (qMin(in.volumeMl.size(), in.ph.size()) < minFitPoints(steps)) {
        e.error = QStringLiteral("Zu wenige Messwerte: mindestens %1 werden gebraucht.").arg(minFitPoints(steps));
        return e;
    }
    const int window = in.window > 0 ? in.window : defaultDerivativeWindow(in.volumeMl);
    e.derivatives = savitzkyGolayDerivatives(in.volumeMl, in.ph, window);
    // At least 8 points are present by now, more than the derivatives need, so only a missing
    // spread in X can fail here, as the message says.
    if (!e.derivatives.valid) {
        e.error = QStringLiteral("Die Kurve hat keine verschiedenen X-Werte.");
        return e;
    }
    e.equivalence = derivativeEquivalencePoints(e.derivatives);
    if (e.equivalence.maxima.isEmpty()) {
        e.error = QStringLiteral("Die Kurve hat keinen pH-Sprung: kein Äquivalenzpunkt gefunden.");
        return e;
    }
    // The first maximum is used because the range has to end before the first jump. The valid flag
    // is not checked, since the fit does not depend on this line.
    e.gran = fitGranLine(in.volumeMl, in.ph, defaultGranRange(in.volumeMl, e.equivalence.maxima.first()), in.base);

    TitrationFitInput fitIn;
    fitIn.volumeMl = in.volumeMl;
    fitIn.ph = in.ph;
    fitIn.kind = in.base ? chem::TitrandKind::Base : chem::TitrandKind::Acid;
    fitIn.sampleMl = in.sampleMl;
    fitIn.titratorMolL = in.titratorMolL;
    fitIn.steps = steps;
    // The fit tries each jump divided by 1 up to the number of steps: jumps at 10 and 20 ml with
    // two steps start it from 10, 5 and 20 ml.
    fitIn.jumpsMl = e.equivalence.maxima;
    e.fit = fitTitration(fitIn);
    if (!e.fit.ok) {
        e.error = e.fit.error;
        return e;
    }
    e.bestMatch = bestTableMatch(in.tableRows, e.fit.model.pK, e.fit.pKSe, e.fit.firstPKBelow);
    e.ok = true;
    return e;
}

namespace {

QJsonArray array(const QVector<double> &values)
{
    QJsonArray a;
    for (double v : values)
        a.append(v);
    return a;
}

QJsonValue number(bool valid, double v)
{
    // JSON has no notation for NaN or infinity, so these become null as well.
    return valid && std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}

} // namespace

// Expects a result with ok set: the fit's numbers are inserted without the null check that the
// Gran values get.
QJsonObject evaluationJson(const TitrationEvaluation &e)
{
    QJsonObject gran;
    gran.insert(QStringLiteral("equivalence_volume_ml"), number(e.gran.valid, e.gran.equivalenceVolume));
    gran.insert(QStringLiteral("se_ml"), number(e.gran.valid, e.gran.equivalenceVolumeSe));
    QJsonObject fit;
    fit.insert(QStringLiteral("concentration_mol_l"), e.fit.model.concentration);
    fit.insert(QStringLiteral("concentration_se_mol_l"), e.fit.concentrationSe);
    fit.insert(QStringLiteral("equivalence_volume_ml"), e.fit.equivalenceMl);
    fit.insert(QStringLiteral("equivalence_volume_se_ml"), e.fit.equivalenceSe);
    // A pK the curve does not fix (a strong acid) is null.
    QJsonArray pka = array(e.fit.model.pK), pkaSe = array(e.fit.pKSe);
    // A finite firstPKBelow means the first pK was held at an assumed value during the fit, so it
    // is no result. The entry stays as null to keep the later pK values at their positions.
    if (std::isfinite(e.fit.firstPKBelow) && !pka.isEmpty()) {
        pka[0] = QJsonValue(QJsonValue::Null);
        pkaSe[0] = QJsonValue(QJsonValue::Null);
    }
    fit.insert(QStringLiteral("pka"), pka);
    fit.insert(QStringLiteral("pka_se"), pkaSe);
    fit.insert(QStringLiteral("ph_offset"), e.fit.model.phOffset);
    fit.insert(QStringLiteral("rms_ph"), e.fit.rms);
    fit.insert(QStringLiteral("best_table_match"), e.bestMatch);
    QJsonObject o;
    o.insert(QStringLiteral("equivalence_volumes_ml"), array(e.equivalence.maxima));
    o.insert(QStringLiteral("second_derivative_equivalence_volumes_ml"), array(e.equivalence.zeroCrossings));
    o.insert(QStringLiteral("gran"), gran);
    o.insert(QStringLiteral("fit"), fit);
    return o;
}
