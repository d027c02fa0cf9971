// The chemistry calculators and the titration simulation: the pH of acid,
// base and buffer solutions, the content determination, the molar mass and
// the simulated titration curve. The controller owns the selection shared
// by the calculators, their windows and the simulation's state; it reaches
// the main window through the shell and the curves through the curve host.
// The functions are defined in one file per calculator (chemistry*.cpp).
#pragma once

#include "chemistry/core/phcalc.h"
#include "chemistry/core/substancetable.h"
#include "chemistry/core/titration.h"
#include "chemistry/gui/simulationstate.h"
#include "evaluation/gui/chemistryreadings.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CalcGehalt;
class CurveHost;
class QLineEdit;
class ValueList;
class QRadioButton;
class QTableWidget;
class QWidget;
class SaveQuestion;
class Shell;

// The widgets of the main window's form the simulation works with.
struct ChemistryWidgets
{
    ValueList *valueList = nullptr;
    QRadioButton *pointsStyle = nullptr;         // "Punkte-Kurve"
    QRadioButton *pointsLinesStyle = nullptr;    // points and lines
};

class ChemistryController : public QObject, public ChemistryReadings
{
    Q_OBJECT

public:
    ChemistryController(Shell &shell, CurveHost &curveHost, SaveQuestion &saveQuestion,
                        const ChemistryWidgets &widgets, QObject *parent = nullptr);

    Shell &shell() { return shellRef; }
    CurveHost &curveHost() { return host; }
    SaveQuestion &saveQuestion() { return save; }

    // Selection shared by the pH, buffer, content and simulation calculators.
    QString substanceName;
    double pKS = chem::noPkS;
    double pKB = chem::noPkB;
    QString bufferBaseName;             // non-empty: pH_berechnungen takes the buffer branch
    double bufferBasePkB = 0.0;
    QString bufferAcidName;
    double bufferAcidPkS = 0.0;
    // Entry fields of the concentration window whose "übernehmen" was clicked.
    QList<QPointer<QLineEdit>> concentrationFields;
    // The acid/base chooser whose row is being taken, and its table.
    QPointer<QWidget> acidBaseChooser;
    QPointer<QTableWidget> acidBaseTable;
    QPointer<QWidget> bufferChooser;
    QPointer<QTableWidget> bufferTable;
    // Content determination: the open panel and which of its choices the
    // next acid/base chooser serves.
    QPointer<CalcGehalt> contentPanel;
    bool contentStandardChoice = false;
    bool contentSampleChoice = false;
    // Molar mass: the hidden element table and the formula entry field.
    QPointer<QWidget> elementWindow;
    QPointer<QTableWidget> elementTable;
    QPointer<QLineEdit> formulaField;
    // Titration simulation: its state and windows.
    SimulationState simulation;

    // Fills a table of the given kind from ./datfiles/ below the start
    // directory; on a missing file warns and discards `window`.
    bool setupSubstanceTable(QTableWidget *table, chem::TableKind kind, QWidget *window);
    // The acid table or the base table of the titration simulation, placed
    // at (10, 10) with 390 x 326 pixels.
    bool setupAcidOrBaseTable(QTableWidget *table, bool base, QWidget *window);
    void openConcentrationWindow();
    void openOwnAcidBaseInput();
    void openFormulaWindow();
    void openContentOwnInput(bool standard);
    void openSimulationInput();
    void addSimulatedCurve(const chem::TitrationCurve &curve, const QString &infoText);
    // A run ends (the style buttons work again) when the last of its
    // windows has gone; endSimulation ends it at once.
    void watchSimulationWindow(QWidget *window, int run);
    // What the evaluations read (see ChemistryReadings).
    double selectedPkS() const override { return pKS; }
    int simulationSteps() const override;

    void endSimulation(int run);
    void closeSimulationWindows();

signals:
    // The last simulation or content determination: the titration fit
    // offers its sample volume, titrator concentration, kind and (if > 0)
    // number of steps.
    void titrationInputsChosen(double sampleMl, double titratorMolL, bool base, int steps);

public slots:
    void pH_calc_auswahl();
    void pH_saueralkalisch();
    void pH_puffer();
    void GehaltsBerechnung();
    void molareMasse();
    void Gehalt_massl_saueralkali();
    void Gehalt_probe_saueralkali();
    void tabelle_HA_B_clicked(int row);
    void tabelle_Puffer_clicked(int row);
    void my_puffersystem();
    void pH_berechnungen();
    void berechneMolmasse();
    void pH_simulation();
    void Acid_Clicked(int row);
    void ph_simul_Vorgabe();

    // "weiter" of the dialogs: the calculator chosen in "Berechnungen",
    // acid or base of the own input, the own acid or base with its pK,
    // the own buffer pair, the simulation's own titrand with three pK.
    void ok_ph_calc(QWidget *dialog);
    void HA_or_B(QWidget *dialog);
    void ha_b_Eingabe(QWidget *dialog, bool acid);
    void myPuffer_eingabe(QWidget *dialog);
    void takeSimulationOwnInput(QWidget *dialog);

private:
    // Parent of the calculators' windows and message boxes.
    QWidget *mainWindow();

    Shell &shellRef;
    CurveHost &host;
    SaveQuestion &save;
    ChemistryWidgets ui;
};
