// Chemistry calculators: the chooser "Berechnungen", the pH of acid and base
// solutions and the shared computation slot. Buffer, content determination,
// molar mass, the tables, the dialog slots and the titration simulation
// have files of their own.
#include "chemistry/gui/chemistrycontroller.h"

#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "chemistry/core/chemnumbers.h"
#include "chemistry/core/phcalc.h"
#include "chemistry/gui/calcgehalt.h"
#include "chemistry/gui/chemwindows.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace chemgui;

// Leads the user through a chain of windows: calculator choice, acid/base table, concentration,
// result. The steps pass the selection on in the shared members substanceName, pKS, pKB and the
// buffer names, and pH_berechnungen tells the two kinds of solution apart by whether
// bufferBaseName is empty. Since several windows can be open together, each click handler first
// writes the values its window was opened with back into those members and then calls the next
// step. The content panel uses the same acid/base table; two flags decide whether a row goes to
// that panel or to the pH calculation.
ChemistryController::ChemistryController(Shell &shell, CurveHost &curveHost, SaveQuestion &saveQuestion,
                                         const ChemistryWidgets &widgets, QObject *parent)
    : QObject(parent), shellRef(shell), host(curveHost), save(saveQuestion), ui(widgets)
{
}

// Worked out from the simulation's three pK on each call. endSimulation leaves those values alone,
// so the evaluations can still ask after a run has ended.
int ChemistryController::simulationSteps() const
{
    return chem::protolysisSteps(simulation.pK1, simulation.pK2, simulation.pK3);
}

QWidget *ChemistryController::mainWindow()
{
    return shell().dialogParent();
}

void ChemistryController::pH_calc_auswahl()
{
    auto *f = new MyFrame(shell());
    f->setAttribute(Qt::WA_DeleteOnClose);   // Escape discards it as well
    f->setWindowTitle(QStringLiteral("Berechnungen"));
    f->setFixedSize(320, 245);
    f->centreOverMainWindow();
    addLabel(f, QStringLiteral("Bitte auswählen:"), 30, 15, 260);
    // ok_ph_calc recognises the choice by comparing the button's text, so a changed wording must
    // be changed there too; otherwise "weiter" closes the dialog and opens nothing.
    const QStringList choices = {QStringLiteral("pH: saure/alkalische Lösung"), QStringLiteral("pH: Pufferlösung"),
                                 QStringLiteral("Gehaltsberechnung"), QStringLiteral("molare Masse")};
    for (int i = 0; i < choices.size(); ++i) {
        auto *rb = new QRadioButton(choices.at(i), f);
        // The four choices sit at y = 50, 82, 114 and 146; the last ends at 172, above the buttons
        // at 200. A fifth would end at 204 and overlap them.
        rb->setGeometry(40, 50 + 32 * i, 270, 26);
        rb->setChecked(i == 0);
    }
    QPushButton *next = addButton(f, QStringLiteral("weiter"), 40, 200);
    QPushButton *cancel = addButton(f, QStringLiteral("abbrechen"), 185, 200);
    connect(next, &QPushButton::clicked, this, [this, f]() { ok_ph_calc(f); });
    connect(cancel, &QPushButton::clicked, f, &MyFrame::delete_objekt);
    f->show();
}

void ChemistryController::pH_saueralkalisch()
{
    // A chooser opened by a button of the content panel serves that panel;
    // it keeps its purpose even when another chooser is opened meanwhile.
    enum Purpose { PhCalculation, ContentStandard, ContentSample };
    Purpose purpose = PhCalculation;
    // A flag counts only while the panel exists; without a panel the chooser serves the pH
    // calculation.
    if (contentPanel && contentStandardChoice)
        purpose = ContentStandard;
    else if (contentPanel && contentSampleChoice)
        purpose = ContentSample;
    // The flags are used up here, so that a chooser opened later from "Berechnungen" is not taken
    // for one of the content panel. From now on the purpose lives in the local variable, which the
    // click handler captures.
    contentStandardChoice = false;
    contentSampleChoice = false;

    QWidget *w = nullptr;
    if (purpose == PhCalculation) {
        w = newWindow(mainWindow(), QStringLiteral("Säuren und Basen"), 390, 420);
    } else {
        // As a child of the content panel, this chooser is destroyed together with the panel it
        // serves.
        auto *d = new QDialog(contentPanel);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->setWindowTitle(QStringLiteral("Säuren und Basen"));
        d->setFixedSize(390, 420);
        centreOn(d, mainWindow());
        w = d;
    }
    addLabel(w, QStringLiteral("Säure-/Base-Auswahl mit LMT-Klick \nauf deren Namens- oder pK-Feld."),
             10, 5, 370, 40);
    auto *table = new QTableWidget(w);
    table->setGeometry(7, 48, 375, 330);
    // On failure the call has already warned and discarded w, so w must not be used after it.
    if (!setupSubstanceTable(table, chem::TableKind::AcidBase, w))
        return;
    QPushButton *cancel = addButton(w, QStringLiteral("abbrechen"), 147, 386);
    connect(cancel, &QPushButton::clicked, w, &QWidget::close);
    // Window, table and purpose are set immediately before the row is taken, because
    // tabelle_HA_B_clicked reads them from the members and another chooser may have set them in
    // between.
    connect(table, &QTableWidget::cellClicked, this, [this, w, table, purpose](int row, int) {
        acidBaseChooser = w;
        acidBaseTable = table;
        contentStandardChoice = purpose == ContentStandard;
        contentSampleChoice = purpose == ContentSample;
        tabelle_HA_B_clicked(row);
    });
    w->show();
}

// Takes the clicked row of acidBaseTable: column 0 is the name, 1 the pKS, 2 the pKB; columns 3
// and 4 are only handed on to the content panel.
void ChemistryController::tabelle_HA_B_clicked(int row)
{
    // The texts are copied before the chooser closes, as the table belongs to it. The flags are
    // cleared even if the row turns out to be empty; the next click sets them again from its
    // chooser's purpose.
    const QStringList cells = rowTexts(acidBaseTable, row);
    const bool forStandard = contentStandardChoice;
    const bool forSample = contentSampleChoice;
    contentStandardChoice = false;
    contentSampleChoice = false;
    // A row without a name (no line in the file, or an empty line) holds
    // nothing to compute with: the click is ignored and the chooser stays.
    if (cells.value(0).trimmed().isEmpty())
        return;

    if (acidBaseChooser)
        acidBaseChooser->close();
    // A buffer name left from an earlier calculation would send pH_berechnungen into the buffer
    // branch.
    bufferBaseName.clear();
    bufferAcidName.clear();
    substanceName = cells.value(0);
    const QString ks = cells.value(1).trimmed();
    const QString kb = cells.value(2).trimmed();
    // An empty cell means that the substance has no such constant, which is different from a pK of
    // 0. A row with 4.75 in column 1 and nothing in column 2 gives pKS = 4.75 and pKB = noPkB.
    pKS = ks.isEmpty() ? chem::noPkS : chem::cellNumber(ks);
    pKB = kb.isEmpty() ? chem::noPkB : chem::cellNumber(kb);

    if (forStandard || forSample) {
        // The panel may have gone since the click handler was set up; the new selection then stays
        // stored, but no window follows.
        if (!contentPanel)
            return;
        if (substanceName == chem::ownInputName())
            openContentOwnInput(forStandard);
        else if (forStandard)
            contentPanel->chooseStandard(substanceName, cells.value(4), ks);
        else
            contentPanel->chooseSample(substanceName, cells.value(3), cells.value(4), ks);
        return;
    }
    if (substanceName == chem::ownInputName())
        openOwnAcidBaseInput();
    else
        openConcentrationWindow();
}

void ChemistryController::openOwnAcidBaseInput()
{
    auto *f = new MyFrame(shell());
    f->setAttribute(Qt::WA_DeleteOnClose);   // Escape discards it as well
    f->setWindowTitle(QStringLiteral("Säure oder Base"));
    f->setFixedSize(260, 120);
    f->centreOverMainWindow();
    auto *acid = new QRadioButton(QStringLiteral("Säure"), f);
    acid->setGeometry(40, 20, 90, 26);
    acid->setChecked(true);
    auto *base = new QRadioButton(QStringLiteral("Base"), f);
    base->setGeometry(140, 20, 90, 26);
    QPushButton *next = addButton(f, QStringLiteral("weiter"), 20, 75);
    QPushButton *cancel = addButton(f, QStringLiteral("abbrechen"), 140, 75);
    // HA_or_B reads the checked button's text: "Säure" means acid, any other text base.
    connect(next, &QPushButton::clicked, this, [this, f]() { HA_or_B(f); });
    connect(cancel, &QPushButton::clicked, f, &MyFrame::delete_objekt);
    f->show();
}

// Expects substanceName, pKS and pKB to be set already, by a table row or by ha_b_Eingabe.
void ChemistryController::openConcentrationWindow()
{
    QWidget *w = newWindow(mainWindow(), QStringLiteral("Auswahl: ") + substanceName, 450, 180);
    addLabel(w, QStringLiteral("<b>voreingestellte Konzentration:</b>"), 20, 12, 400);
    QLineEdit *field = addFieldRow(w, QStringLiteral("c(") + substanceName + QStringLiteral(") mol/l: "),
                                   10, 60, 260, 120, QStringLiteral("0.1"));
    QPushButton *take = addButton(w, QStringLiteral("übernehmen"), 90, 130, 120);
    QPushButton *cancel = addButton(w, QStringLiteral("abbrechen"), 240, 130, 120);

    // The window computes with the selection it was opened for, even if
    // another chooser has changed the shared selection meanwhile.
    const QString name = substanceName;
    const double ks = pKS;
    const double kb = pKB;
    connect(take, &QPushButton::clicked, this, [this, field, name, ks, kb]() {
        substanceName = name;
        pKS = ks;
        pKB = kb;
        bufferBaseName.clear();
        bufferAcidName.clear();
        concentrationFields = {field};
        pH_berechnungen();
    });
    // Return goes through the button, so both ways run the same handler and restore the selection
    // first.
    connect(field, &QLineEdit::returnPressed, take, &QPushButton::click);
    connect(cancel, &QPushButton::clicked, w, &QWidget::close);
    w->show();
    take->setDefault(true);
    take->setFocus();
}

// Computes from concentrationFields: one field for an acid or base, two for a buffer, with the
// base's concentration first and the acid's second.
void ChemistryController::pH_berechnungen()
{
    QList<QLineEdit *> fields;
    for (const QPointer<QLineEdit> &f : concentrationFields) {
        if (f)
            fields << f;
    }
    // The list serves one attempt only. After a refused entry the window is still open, and its
    // next "übernehmen" fills the list again.
    concentrationFields.clear();
    const bool buffer = !bufferBaseName.isEmpty();
    // Fields whose window has gone were dropped above; a buffer with only one field left cannot be
    // computed.
    if (fields.size() < (buffer ? 2 : 1))
        return;

    // Zero, negative or unreadable concentrations have no pH: the window
    // stays open for a corrected entry.
    QVector<chem::Concentration> conc;
    for (int i = 0; i < (buffer ? 2 : 1); ++i) {
        conc << chem::readConcentration(fields.at(i)->text());
        if (!conc.last().valid) {
            shell().notice(fields.at(i)->window()->windowTitle(),
                   fieldCaption(fields.at(i)) + QLatin1Char('\'') + fields.at(i)->text()
                       + QStringLiteral("' Eingabe nicht korrekt.\nEingabe wiederholen!"));
            return;
        }
    }

    chem::PhReport report;
    if (buffer)
        report = chem::bufferReport(bufferBaseName, bufferBasePkB, conc.at(0).text, conc.at(0).value,
                                    bufferAcidName, bufferAcidPkS, conc.at(1).text, conc.at(1).value);
    else
        report = chem::acidBaseReport(substanceName, conc.at(0).text, conc.at(0).value, pKS, pKB);

    // Closed only now that every concentration has been accepted and the report is complete.
    fields.first()->window()->close();
    showResultWindow(mainWindow(), chem::resultTitle(report, substanceName), report.header, report.result);
}
