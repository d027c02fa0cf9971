// The titration simulation: the question for an acid or a base, the chooser
// with its table, the input window, and the simulated curve added to the
// store. The curve itself comes from chemistry/core/titration.
#include "chemistry/gui/chemistrycontroller.h"

#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "app/core/numberreader.h"
#include "chemistry/core/chemnumbers.h"
#include "chemistry/core/phcalc.h"
#include "chemistry/core/simulationguard.h"
#include "chemistry/gui/chemwindows.h"
#include "chemistry/gui/simulationcommand.h"
#include "chemistry/gui/simulationwindows.h"
#include "files/gui/savequestion.h"
#include "plot/core/curvestore.h"
#include "plot/core/numberformat.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/valuelist.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

using namespace chemgui;

namespace {

enum class KindAnswer { Cancel, Acid, Base };

KindAnswer askAcidOrBase(QWidget *parent)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QStringLiteral(" Simulation"));
    box.setText(QStringLiteral("<b>pH-Kurven-Simulation</b>"));
    box.setInformativeText(QStringLiteral("Neutralisation einer Säure oder Base?"));
    // One role for all three keeps them in this order on every platform.
    QPushButton *cancel = box.addButton(QStringLiteral("Abbruch"), QMessageBox::ActionRole);
    QPushButton *acid = box.addButton(QStringLiteral("Säure"), QMessageBox::ActionRole);
    QPushButton *base = box.addButton(QStringLiteral("Base"), QMessageBox::ActionRole);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == acid)
        return KindAnswer::Acid;
    if (box.clickedButton() == base)
        return KindAnswer::Base;
    return KindAnswer::Cancel;
}

} // namespace

void ChemistryController::pH_simulation()
{
    // One run at a time: the windows of an earlier run go.
    closeSimulationWindows();
    const int run = ++simulation.run;
    simulation.active = true;
    simulation.kindName.clear();
    // Checking the style buttons must not redraw while the run is under way.
    ui.pointsStyle->blockSignals(true);
    ui.pointsLinesStyle->blockSignals(true);

    if (chem::simulationRefusal(curveHost().curveStore().curveCount) == chem::SimulationRefusal::MaxCurves) {
        QMessageBox::information(mainWindow(), QStringLiteral("maximal 4 Messkurven"),
                                 QStringLiteral("Die maximale Anzahl von 4 Messkurven ist erreicht!"));
        endSimulation(run);
        return;
    }
    const KindAnswer kind = askAcidOrBase(mainWindow());
    if (kind == KindAnswer::Cancel) {
        endSimulation(run);
        return;
    }
    simulation.kind = kind == KindAnswer::Base ? chem::TitrandKind::Base : chem::TitrandKind::Acid;
    simulation.wording = chem::simulationWording(simulation.kind);
    simulation.kindName = simulation.wording.kindName;

    // The curves deleted for the simulation come back with its undo.
    curveHost().beginPendingChange();
    if (ui.valueList->count() > 0) {
        const CurveDeletionAnswer answer = curveHost().askCurveDeletion();
        if (answer == CurveDeletionAnswer::Keep) {
            curveHost().updateCurveSummary();
        } else if (answer == CurveDeletionAnswer::Cancel) {
            endSimulation(run);
            return;
        } else if (answer == CurveDeletionAnswer::DeleteAll) {
            if (!saveQuestion().askToSaveChanges()) {
                endSimulation(run);
                return;
            }
            curveHost().clearStore();
            curveHost().updateCurveSummary();
        } else if (answer == CurveDeletionAnswer::ChooseOne) {
            // As when loading: the user picks the curve to delete, and
            // starts the simulation again afterwards.
            endSimulation(run);
            curveHost().chooseCurveToDelete();
            return;
        }
    }

    curveHost().prepareNewCurve();

    const SimulationChooser chooser = buildSimulationChooser(mainWindow(), simulation.wording);
    simulation.chooser = chooser.window;
    simulation.table = chooser.table;
    watchSimulationWindow(chooser.window, run);
    if (!setupAcidOrBaseTable(chooser.table, simulation.kind == chem::TitrandKind::Base, chooser.window))
        return;
    chooser.table->setGeometry(40, 50, 390, 326);
    connect(chooser.table, &QTableWidget::cellClicked, this, [this](int row, int) { Acid_Clicked(row); });
    chooser.window->show();
}

void ChemistryController::Acid_Clicked(int row)
{
    const QStringList cells = rowTexts(simulation.table, row);
    // A row without a name (no line in the file, or an empty line) holds
    // nothing to simulate: the click is ignored and the chooser stays.
    if (cells.value(0).trimmed().isEmpty())
        return;
    if (!ui.pointsStyle->isChecked())
        ui.pointsStyle->setChecked(true);
    if (simulation.chooser)
        simulation.chooser->close();
    substanceName = cells.value(0);
    simulation.pK1 = chem::cellNumber(cells.value(1));
    simulation.pK2 = chem::cellNumber(cells.value(2));
    simulation.pK3 = chem::cellNumber(cells.value(3));
    if (substanceName == chem::ownInputName()) {
        const SimulationOwnInput own = buildSimulationOwnInput(shell(), simulation.wording);
        MyFrame *f = own.frame;
        connect(own.next, &QPushButton::clicked, this, [this, f]() { takeSimulationOwnInput(f); });
        simulation.ownInput = f;
        watchSimulationWindow(f, simulation.run);
        f->show();
    } else {
        openSimulationInput();
    }
}

void ChemistryController::openSimulationInput()
{
    const SimulationInput in = buildSimulationInput(mainWindow(), substanceName, simulation.wording.titrator);
    simulation.inputWindow = in.window;
    simulation.cTitratorField = in.cTitrator;
    simulation.cTitrandField = in.cTitrand;
    simulation.titrandMlField = in.titrandMl;
    simulation.stepBox = in.step;
    watchSimulationWindow(in.window, simulation.run);
    connect(in.take, &QPushButton::clicked, this, &ChemistryController::ph_simul_Vorgabe);
    in.window->show();
    in.take->setDefault(true);
    in.take->setFocus();
}

void ChemistryController::ph_simul_Vorgabe()
{
    if (!ui.pointsStyle->isChecked())
        ui.pointsStyle->setChecked(true);
    // Only the input window of the current run takes part.
    if (!simulation.inputWindow || !simulation.cTitratorField || !simulation.cTitrandField
        || !simulation.titrandMlField || !simulation.stepBox)
        return;
    const QList<QLineEdit *> fields = {simulation.cTitratorField, simulation.cTitrandField,
                                       simulation.titrandMlField};
    const chem::TitrationEntries entries =
        chem::readTitrationEntries(fields.at(0)->text(), fields.at(1)->text(), fields.at(2)->text());
    if (entries.invalidRow >= 0) {
        const QLineEdit *bad = fields.at(entries.invalidRow);
        shell().notice(QStringLiteral("pH-Simulation"), chem::invalidEntryText(fieldCaption(bad), bad->text()));
        return;
    }

    chem::TitrationSetup setup;
    setup.kind = simulation.kind;
    setup.pK1 = simulation.pK1;
    setup.pK2 = simulation.pK2;
    setup.pK3 = simulation.pK3;
    setup.cTitrator = entries.cTitrator;
    setup.cTitrand = entries.cTitrand;
    setup.titrandMl = entries.titrandMl;
    setup.stepMl = readNumber(simulation.stepBox->currentText());
    const chem::TitrationGrid grid = chem::titrationGrid(setup);
    if (grid.steps > 0 && !(grid.count <= chem::maxTitrationPoints)) {
        shell().notice(QStringLiteral("pH-Simulation"),
               QStringLiteral("Mit diesen Eingaben hätte die Kurve %1 Punkte, möglich sind höchstens %2.\n"
                              "Vorgang wiederholen!")
                   .arg(grid.count, 0, 'g', 3)
                   .arg(chem::maxTitrationPoints));
        return;
    }

    if (grid.steps > 0 && chem::stepTooCoarse(setup)) {
        // The user may want the coarse curve all the same; "nein" keeps the
        // window open for a smaller step.
        QMessageBox ask(QMessageBox::Warning, QStringLiteral("pH-Simulation"),
                        QStringLiteral("<b>")
                            + chem::coarseStepText(simulation.stepBox->currentText(), grid.firstEquivalenceMl)
                                  .replace(QLatin1Char('\n'), QStringLiteral("<br>"))
                            + QStringLiteral("</b>"),
                        QMessageBox::NoButton, simulation.inputWindow);
        QPushButton *yes = ask.addButton(QStringLiteral("ja"), QMessageBox::AcceptRole);
        QPushButton *no = ask.addButton(QStringLiteral("nein"), QMessageBox::RejectRole);
        ask.setDefaultButton(no);
        ask.exec();
        if (ask.clickedButton() != yes || !simulation.inputWindow)
            return;
    }

    const QString info = chem::simulationInfoText(fields.at(2)->text(), substanceName, fields.at(1)->text(),
                                                  fields.at(0)->text(), simulation.wording.titrator);
    const int run = simulation.run;
    simulation.inputWindow->close();
    if (simulation.chooser)
        simulation.chooser->close();
    simulation.cTitratorField = simulation.cTitrandField = simulation.titrandMlField = nullptr;
    simulation.stepBox = nullptr;
    // Without a first pK there is nothing to compute and no message.
    if (grid.steps == 0) {
        endSimulation(run);
        return;
    }

    MyFrame *progress = buildSimulationProgress(shell(), substanceName, int(grid.count));
    auto *bar = progress->findChild<QProgressBar *>();
    progress->show();
    const chem::TitrationCurve curve = chem::simulateTitration(setup, [bar](int i) { bar->setValue(i); });
    bar->setValue(bar->maximum());
    delete progress;

    // The slope method reads the pK of the last calculation.
    pKS = setup.kind == chem::TitrandKind::Acid ? setup.pK1 : chem::noPkS;
    pKB = setup.kind == chem::TitrandKind::Base ? setup.pK1 : chem::noPkB;
    addSimulatedCurve(curve, info);
    emit titrationInputsChosen(setup.titrandMl, setup.cTitrator, setup.kind == chem::TitrandKind::Base, grid.steps);
    endSimulation(run);
}

void ChemistryController::addSimulatedCurve(const chem::TitrationCurve &curve, const QString &infoText)
{
    CurveStore &store = curveHost().curveStore();
    StoreSnapshot before = curveHost().takeBefore();
    const bool secondCurve = store.curveEnds.size() == 1;
    QStringList rows;
    // Rows are numbered by value, whatever evaluation rows the list holds.
    const int firstNumber = store.x.size() + 1;
    for (int i = 0; i < curve.volumeMl.size(); ++i) {
        store.appendValue(curve.volumeMl.at(i), curve.ph.at(i));
        rows << valueRowText(firstNumber + i, curve.volumeMl.at(i), curve.ph.at(i));
    }
    ui.valueList->addItems(rows);
    shell().showStatus(substanceName + QStringLiteral(": simulierte pH-Kurve"));

    store.finishCurve();
    store.xUnits.append(QStringLiteral("ml"));
    store.yUnits.append(QStringLiteral("pH"));
    curveHost().showSimulatedCurve(substanceName, secondCurve);
    store.currentInfo = infoText;
    store.infoTexts.append(infoText);

    store.copyToRaw();
    store.computeBounds();
    store.clearPixels();
    store.curveRanges.clear();
    if (!ui.pointsStyle->isChecked())
        ui.pointsStyle->setChecked(true);
    store.rangesValid = false;
    store.splitEnd = 0;
    store.splitStart = 0;
    curveHost().pB_zeichnenClicked();
    saveQuestion().noteStoreChange(StoreChange::SimulationKept);
    curveHost().recordChange<SimulationCommand>(std::move(before), substanceName);
}

void ChemistryController::watchSimulationWindow(QWidget *window, int run)
{
    // When the last window of a run has gone without a curve (cancelled,
    // closed, or discarded for a missing table), the run ends. Checked
    // once control is back in the event loop, when the next window of the
    // run is already open.
    connect(window, &QObject::destroyed, this, [this, run]() {
        QTimer::singleShot(0, this, [this, run]() {
            if (!simulation.chooser && !simulation.ownInput && !simulation.inputWindow)
                endSimulation(run);
        });
    });
}

void ChemistryController::endSimulation(int run)
{
    if (run != simulation.run || !simulation.active)
        return;
    simulation.active = false;
    // Without a curve: curves deleted for it stay deleted, as a step of their own.
    curveHost().settlePendingChange();
    ui.pointsStyle->blockSignals(false);
    ui.pointsLinesStyle->blockSignals(false);
}

void ChemistryController::closeSimulationWindows()
{
    for (QWidget *w : {simulation.chooser.data(), simulation.ownInput.data(), simulation.inputWindow.data()}) {
        if (w)
            w->close();
    }
}
