/*
 * Builds the German texts of the titration simulation windows and turns typed entries into checked
 * numbers. Nothing is stored between calls, so each result depends on the arguments alone. Reading
 * and wording are separate: readTitrationEntries and missingPk only report an index, and
 * invalidEntryText and missingPkText make the message for it. The row captions double as the start
 * of such a message.
 */
#include "chemistry/core/titrationtexts.h"

#include "chemistry/core/chemnumbers.h"
#include "plot/core/numberformat.h"

#include <cmath>

namespace chem {

namespace {

// Zero doubles as the mark for unreadable text, because readTitrationEntries rejects whatever is
// not above zero. A typed 0 and a word are therefore refused in the same way, while "-0.1" passes
// as 0.1.
double entryValue(const QString &typed)
{
    const double v = std::fabs(readNumber(typed));
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

SimulationWording simulationWording(TitrandKind kind)
{
    SimulationWording w;
    if (kind == TitrandKind::Acid) {
        w.kindName = QStringLiteral("phsim_saeure");
        w.titrator = QStringLiteral("NaOHaq");
        w.windowTitle = QStringLiteral("pH-Simulation: Neutralisation einer Säure");
        w.firstCaption = QStringLiteral("Neutralisation mit <b>Natronlauge</b>;");
        w.secondCaption = QStringLiteral("<b>Säureauswahl</b> durch LMT-Klick.");
        w.nameLabel = QStringLiteral("Säure:");
        w.pkPrefix = QStringLiteral("pKS");
    } else {
        w.kindName = QStringLiteral("phsim_base");
        w.titrator = QStringLiteral("HClaq");
        w.windowTitle = QStringLiteral("pH-Simulation: Neutralisation einer Base");
        w.firstCaption = QStringLiteral("Neutralisation mit <b>Salzsäure</b>;");
        w.secondCaption = QStringLiteral("\n<b>Basenauswahl</b> durch LMT-Klick.");
        w.nameLabel = QStringLiteral("Base:");
        w.pkPrefix = QStringLiteral("pKB");
    }
    return w;
}

TitrationEntries readTitrationEntries(const QString &cTitrator, const QString &cTitrand,
                                      const QString &titrandMl)
{
    TitrationEntries e;
    e.cTitrator = entryValue(cTitrator);
    e.cTitrand = entryValue(cTitrand);
    e.titrandMl = entryValue(titrandMl);
    // The order of this array gives invalidRow its meaning. With 0.1, 0 and 0 the loop stops at
    // index 1, so the third entry is not reported until the second is corrected.
    const double values[3] = {e.cTitrator, e.cTitrand, e.titrandMl};
    for (int i = 0; i < 3; ++i) {
        if (!(values[i] > 0.0)) {
            e.invalidRow = i;
            break;
        }
    }
    return e;
}

QString invalidEntryText(const QString &caption, const QString &typed)
{
    // The caption is expected to end in a colon and a space, as the row captions below do, since
    // the quoted text follows it directly.
    return caption + QLatin1Char('\'') + typed + QStringLiteral("' Eingabe nicht korrekt.\nVorgang wiederholen!");
}

QString coarseStepText(const QString &stepText, double firstEquivalenceMl)
{
    return QStringLiteral("dV = ") + stepText
        + QStringLiteral(" ml ist nicht kleiner als das Volumen am 1. Äquivalenzpunkt (")
        + formatGeneral(firstEquivalenceMl)
        + QStringLiteral(" ml):\ndie Kurve zeigt den Sprung am Äquivalenzpunkt nicht.\nTrotzdem simulieren?");
}

int missingPk(const double pK[3])
{
    if (pK[0] == 0.0)
        return 0;
    // Only a gap counts as missing: {4.75, 0, 12} gives 1, while {4.75, 0, 0} gives -1 and is a
    // valid single step.
    if (pK[1] == 0.0 && pK[2] != 0.0)
        return 1;
    return -1;
}

QString missingPkText(const QString &pkPrefix, int index)
{
    // The index counts from 0 and the names from 1, so index 1 with "pKS" names pKS2 as missing
    // and pKS3 as the value that depends on it. A result of -1 from missingPk must be filtered out
    // before the call, or the text would name pKS0.
    const QString name = pkPrefix + QString::number(index + 1);
    if (index == 0)
        return name + QStringLiteral(" fehlt (leer oder 0): ohne ") + name
            + QStringLiteral(" lässt sich keine Kurve berechnen.\nEingabe wiederholen!");
    return name + QStringLiteral(" fehlt (leer oder 0): ") + pkPrefix + QString::number(index + 2)
        + QStringLiteral(" zählt nur zusammen mit ") + name + QStringLiteral(".\nEingabe wiederholen!");
}

QString titratorConcentrationCaption(const QString &titrator)
{
    return QStringLiteral("c(") + titrator + QStringLiteral(")  [mol/l]: ");
}

QString titrandConcentrationCaption(const QString &substance)
{
    return QStringLiteral("c(") + substance + QStringLiteral(")  [mol/l]: ");
}

QString titrandVolumeCaption(const QString &substance)
{
    return QStringLiteral("V(") + substance + QStringLiteral(")  [ml]: ");
}

QString stepCaption(const QString &titrator)
{
    return QStringLiteral("dV(") + titrator + QStringLiteral(")  [ml]: ");
}

QStringList stepChoices()
{
    return {QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("0.3"), QStringLiteral("0.4"),
            QStringLiteral("0.5"), QStringLiteral("1.0"), QStringLiteral("1.5"), QStringLiteral("2.0"),
            QStringLiteral("2.5"), QStringLiteral("3.0")};
}

QString simulationInfoText(const QString &titrandMlText, const QString &substance,
                           const QString &cTitrandText, const QString &cTitratorText,
                           const QString &titrator)
{
    // The numbers arrive as text and are not reformatted, so an entry of "0.10" keeps its last
    // zero.
    return QStringLiteral("Neutralis. von ") + titrandMlText + QStringLiteral(" ml ") + substance
        + QStringLiteral(" (") + cTitrandText + QStringLiteral(" M) ") + QStringLiteral("mit ") + cTitratorText
        + QStringLiteral(" M ") + titrator + QStringLiteral(" (simul. Werte)");
}

} // namespace chem
