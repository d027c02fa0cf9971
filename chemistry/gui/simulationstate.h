// What the titration simulation keeps while its windows are open: the kind
// chosen by the first question, the titrand with its pK values, and the
// windows of the run.
#pragma once

#include "chemistry/core/titration.h"
#include "chemistry/core/titrationtexts.h"

#include <QPointer>
#include <QString>

class QComboBox;
class QLineEdit;
class QTableWidget;
class QWidget;

struct SimulationState
{
    // Empty before the first question of a run; "phsim_saeure" or "phsim_base".
    QString kindName;
    chem::TitrandKind kind = chem::TitrandKind::Acid;
    chem::SimulationWording wording;
    // pK1 to pK3 of the titrand (pKS or pKB); 0 means an absent step. They
    // stay until the next row click or own input, as does the name (the
    // shared substance name of the calculators).
    double pK1 = 0.0, pK2 = 0.0, pK3 = 0.0;

    // The windows of the current run.
    QPointer<QWidget> chooser;
    QPointer<QTableWidget> table;
    QPointer<QWidget> ownInput;
    QPointer<QWidget> inputWindow;
    QPointer<QLineEdit> cTitratorField;
    QPointer<QLineEdit> cTitrandField;
    QPointer<QLineEdit> titrandMlField;
    QPointer<QComboBox> stepBox;

    // Counts the runs; a window of an earlier run that goes away must not
    // end the current one.
    int run = 0;
    // The drawing-style buttons are blocked until the run ends.
    bool active = false;
};
