// Texts and typed entries of the titration simulation: the wording of its
// windows for an acid or a base, the reading of the three entries of the
// input window with its warning, and the information text of the curve.
#pragma once

#include "chemistry/core/titration.h"

#include <QString>
#include <QStringList>

namespace chem {

struct SimulationWording
{
    QString kindName;       // "phsim_saeure" or "phsim_base"
    QString titrator;       // "NaOHaq" or "HClaq"
    QString windowTitle;    // title of the chooser window
    QString firstCaption;   // the two captions above the table
    QString secondCaption;
    QString nameLabel;      // "Säure:" or "Base:" in the own-input dialog
    QString pkPrefix;       // "pKS" or "pKB"
};
SimulationWording simulationWording(TitrandKind kind);

// The entries c(Titrator), c(Titrand) and V(Titrand) as typed: commas
// become points, the sign is dropped, and text that is not a finite number
// reads as 0. `invalidRow` is the index (0 to 2) of the first entry that is
// not greater than 0, or -1 when all three are.
struct TitrationEntries
{
    double cTitrator = 0.0;
    double cTitrand = 0.0;
    double titrandMl = 0.0;
    int invalidRow = -1;
};
TitrationEntries readTitrationEntries(const QString &cTitrator, const QString &cTitrand,
                                      const QString &titrandMl);

// The warning for an entry: its row caption, the text as typed in quotes
// and the request to try again.
QString invalidEntryText(const QString &caption, const QString &typed);

// The question when the step is not smaller than the first equivalence
// volume (stepTooCoarse), with the step as chosen.
QString coarseStepText(const QString &stepText, double firstEquivalenceMl);

// The pK values of the own input as typed (empty: not given). A pK of 0
// counts as not given, as in the tables. pK1 is needed, and pK3 only counts
// with pK2: the index (0 to 2) of the first pK that is missing, or -1.
int missingPk(const double pK[3]);
// The warning naming the missing pK ("pKS1", "pKB2").
QString missingPkText(const QString &pkPrefix, int index);

// Row captions of the input window.
QString titratorConcentrationCaption(const QString &titrator);
QString titrandConcentrationCaption(const QString &substance);
QString titrandVolumeCaption(const QString &substance);
QString stepCaption(const QString &titrator);

// The step sizes offered, in ml; the first is preselected.
QStringList stepChoices();

// "Neutralis. von 10 ml Essigsäure (0.1 M) mit 0.1 M NaOHaq (simul. Werte)",
// with the entries as typed.
QString simulationInfoText(const QString &titrandMlText, const QString &substance,
                           const QString &cTitrandText, const QString &cTitratorText,
                           const QString &titrator);

} // namespace chem
