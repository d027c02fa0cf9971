// The windows of the titration simulation: the chooser with the acid or base
// table, the own-input dialog with three pK fields, the input window and the
// progress window. They are built here; the chemistry controller acts on them.
#pragma once

#include "chemistry/core/titrationtexts.h"

#include <QString>

class MyFrame;
class Shell;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace chemgui {

// Object name of the own-input dialog.
inline QString simulationOwnInputName() { return QStringLiteral("simulationOwnInput"); }

// The chooser: a top-level window of 470 x 423 pixels with the two captions
// and an empty table at (40, 50), 390 x 326; "abbrechen" closes it.
struct SimulationChooser
{
    QWidget *window = nullptr;
    QTableWidget *table = nullptr;
};
SimulationChooser buildSimulationChooser(QWidget *mainWindow, const chem::SimulationWording &wording);

// "Neutralisation: eigene Eingaben " with the fields lE_name, lE_pK1,
// lE_pK2 and lE_pK3; the caller connects "weiter".
struct SimulationOwnInput
{
    MyFrame *frame = nullptr;
    QPushButton *next = nullptr;
};
SimulationOwnInput buildSimulationOwnInput(Shell &shell, const chem::SimulationWording &wording);

// "Auswahl: " + name with the three entry fields and the list of steps.
struct SimulationInput
{
    QWidget *window = nullptr;
    QLineEdit *cTitrator = nullptr;
    QLineEdit *cTitrand = nullptr;
    QLineEdit *titrandMl = nullptr;
    QComboBox *step = nullptr;
    QPushButton *take = nullptr;
};
SimulationInput buildSimulationInput(QWidget *mainWindow, const QString &substance, const QString &titrator);

// name + ": Neutralisation", a progress bar from 0 to `count`.
MyFrame *buildSimulationProgress(Shell &shell, const QString &substance, int count);

} // namespace chemgui
