/*
 * Turns the results of the titration evaluations into the German text lines of the value list, and
 * reads fit defaults back out of a simulated curve's information text. The three report functions
 * share no state: each starts its lines with the same separator and returns them for the caller to
 * append. Values with a standard error go through one formatter, so the error sets their decimals.
 */
#include "evaluation/core/gsl/titrationreport.h"

#include "plot/core/displayformat.h"

#include <QRegularExpression>

#include <cmath>

namespace {

QString separator()
{
    return QStringLiteral("----------------------");
}

// Significant digits enough to show the standard error's first two.
QString withError(double value, double se, const QString &unit = QString())
{
    // Two decimals stay when the error is zero, infinite or NaN, since log10 would then give no
    // usable exponent. Otherwise an error of 0.034 has the exponent -2, which gives 1 + 2 = 3
    // decimals; an error of 25 would give 0 and is raised to 1.
    int decimals = 2;
    if (se > 0 && std::isfinite(se))
        decimals = qBound(1, 1 - int(std::floor(std::log10(se))), 6);
    QString text = QString::number(value, 'f', decimals) + QStringLiteral(" ± ") + QString::number(se, 'f', decimals);
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

} // namespace

QStringList derivativeReport(const DerivativeEquivalence &e)
{
    QStringList lines{separator(), QStringLiteral("ÄP (1. Ableitung):")};
    for (double x : e.maxima)
        lines << QStringLiteral(" X:  ") + displayFormat(x, 2);
    if (e.maxima.isEmpty())
        lines << QStringLiteral(" keiner");
    lines << QStringLiteral("ÄP (2. Ableitung):");
    for (double x : e.zeroCrossings)
        lines << QStringLiteral(" X:  ") + displayFormat(x, 2);
    if (e.zeroCrossings.isEmpty())
        lines << QStringLiteral(" keiner");
    return lines;
}

QStringList granReport(const GranLine &g)
{
    QStringList lines{separator(), QStringLiteral("ÄP (Gran):")};
    // This return has to come before first() and last() below, which need a non-empty volume list.
    if (!g.valid) {
        lines << QStringLiteral(" keiner");
        return lines;
    }
    lines << QStringLiteral(" X:  ") + withError(g.equivalenceVolume, g.equivalenceVolumeSe)
          << QStringLiteral(" Bereich:  ") + displayFormat(g.volume.first(), 2) + QStringLiteral(" - ")
                 + displayFormat(g.volume.last(), 2);
    return lines;
}

// Reads neither ok nor error of the fit, so the caller must deal with a failed fit first.
QStringList fitReport(const TitrationFit &f, const QString &bestMatch)
{
    const bool base = f.model.kind == chem::TitrandKind::Base;
    QStringList lines{separator(), QStringLiteral("Modellanpassung:"),
                      QStringLiteral(" c(Probe):  ") + withError(f.model.concentration, f.concentrationSe, QStringLiteral("mol/l")),
                      QStringLiteral(" V(ÄP):  ") + withError(f.equivalenceMl, f.equivalenceSe, QStringLiteral("ml"))};
    for (int i = 0; i < f.model.pK.size(); ++i) {
        const QString name = QStringLiteral(" %1%2:  ").arg(base ? QStringLiteral("pKB") : QStringLiteral("pKS")).arg(i + 1);
        // A finite bound means the first pK was held and not fitted, so the bound is printed in
        // place of a value with an error. Later pK values always take the other branch.
        if (i == 0 && std::isfinite(f.firstPKBelow))
            lines << name + QStringLiteral("< ") + QString::number(f.firstPKBelow, 'f', 1)
                         + (base ? QStringLiteral(" (nicht bestimmbar: starke Base)")
                                 : QStringLiteral(" (nicht bestimmbar: starke Säure)"));
        else
            lines << name + withError(f.model.pK.at(i), f.pKSe.value(i));
    }
    lines << QStringLiteral(" pH-Versatz:  ") + withError(f.model.phOffset, f.phOffsetSe)
          << QStringLiteral(" rms:  ") + QString::number(f.rms, 'f', 3) + QStringLiteral(" pH");
    if (!bestMatch.isEmpty())
        lines << QStringLiteral(" am ähnlichsten:  ") + bestMatch;
    return lines;
}

FitDefaults fitDefaultsFromInfo(const QString &info)
{
    // Captures 1, 3 and 4 are the volume, the titrator's concentration and its name; the sample's
    // own concentration in capture 2 is not read. The anchors demand the whole text, hence the
    // trimming before the match.
    static const QRegularExpression simulated(QStringLiteral(
        "^Neutralis\\. von (\\S+) ml .* \\((\\S+) M\\) mit (\\S+) M (NaOHaq|HClaq) \\(simul\\. Werte\\)$"));
    FitDefaults d;
    const QRegularExpressionMatch m = simulated.match(info.trimmed());
    if (!m.hasMatch())
        return d;
    bool okVolume = false, okConcentration = false;
    const double volume = QString(m.captured(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&okVolume);
    const double titrator = QString(m.captured(3)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&okConcentration);
    // Written as !(value > 0) so that NaN is turned down along with zero and negative numbers; the
    // defaults then go back with found still false.
    if (!okVolume || !okConcentration || !(volume > 0) || !(titrator > 0))
        return d;
    d.found = true;
    d.sampleMl = volume;
    d.titratorMolL = titrator;
    d.base = m.captured(4) == QLatin1String("HClaq");
    return d;
}
