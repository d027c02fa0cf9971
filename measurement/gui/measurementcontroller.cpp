// The measurement controller: the start of a measurement, the keys and the
// large display of a run, the journal a broken-off run left, and closing
// the program during a run.
#include "measurement/gui/measurementcontroller.h"

#include "app/gui/shell.h"
#include "files/core/report.h"
#include "files/gui/runfiles.h"
#include "measurement/core/runjournal.h"
#include "measurement/core/runrefusal.h"
#include "measurement/gui/instrumentchoicedialog.h"
#include "measurement/gui/mymess.h"
#include "plot/core/curvestore.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/mylabel.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QUndoStack>

// Keeps references to its five collaborators and a copy of the widget table, so those objects must
// outlive the controller. Nothing behind ui is used here, since the unit captions and commands it
// points to are made later.
MeasurementController::MeasurementController(Shell &shell, CurveHost &curves, PlotCanvas &canvas,
                                             SaveQuestion &saveQuestion, RunFiles &files,
                                             const MeasurementWidgets &widgets, QObject *parent)
    : QObject(parent), ui(widgets), shellRef(shell), curveHost(curves), plotCanvas(canvas), save(saveQuestion),
      runFiles(files)
{
}

CurveStore &MeasurementController::store()
{
    return curveHost.curveStore();
}

QWidget *MeasurementController::window()
{
    return shellRef.dialogParent();
}

const ScreenLayout &MeasurementController::layout() const
{
    return shellRef.screenLayout();
}

// Runs once per instrument. The mode slots of the set-up call it after the mode is chosen; it
// empties what an earlier series left, explains the next step and opens the instrument choice,
// whose OK slot ok_myWandler() creates the MyMess. On a two-channel run the flags decide which of
// the two boxes below appears.
void MeasurementController::messen()
{
    CurveStore &store = this->store();
    // The check stands before the first change, so a refused call leaves the value lists, the
    // units and the undo history as they were.
    const MeasurementRefusal refusal = measurementRefusal(int(store.curveEnds.size()), store.curveCount);
    if (refusal != MeasurementRefusal::None) {
        QMessageBox::warning(window(), QStringLiteral("Messung nicht möglich!"),
                             refusal == MeasurementRefusal::CurveShown
                                 ? QStringLiteral("Eine Messung ist erst möglich, wenn\ndie aktuelle Messkurve gelöscht wird!")
                                 : QStringLiteral("Eine Messung ist erst möglich, wenn\nalle Messkurven gelöscht werden!"));
        return;
    }
    // A run cannot be undone into: what came before it is gone from the history.
    curveHost.dropPendingChange();
    curveHost.curveUndoStack()->clear();
    store.x.clear();
    store.y.clear();
    curveHost.leaveRightAxis();
    store.rawX.clear();
    store.rawY.clear();
    yUnitLabel()->setText(QString());
    store.xUnits.clear();
    store.yUnits.clear();

    // ok_myWandler() sets twoChannelChosen when the first instrument is accepted with the
    // two-channel option, so the general notice is not repeated for the second one.
    if (!twoChannelChosen) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Messung mit AD-Wandler"),
                        QStringLiteral("<b>Im Folgenden ist die Option 2-Kanalmessung zu entscheiden und dann sind der AD-Wandler, die Messparameter und\ndie Schnittstelle auszuwählen!</b>"),
                        QMessageBox::NoButton, window());
        box.addButton(QStringLiteral("abbrechen"), QMessageBox::RejectRole);
        QPushButton *next = box.addButton(QStringLiteral("weiter"), QMessageBox::AcceptRole);
        box.setDefaultButton(next);
        next->setFocus();
        box.exec();
        // Comparing with "weiter" makes Escape and closing the box count as "abbrechen". The lists
        // and the undo history are already empty by then; only the instrument choice is skipped.
        if (box.clickedButton() != next)
            return;
    }
    if (twoChannelActive) {
        // mess is still the first instrument here, because ok_myWandler() replaces it only after
        // the second has been chosen. Without a controller the name in the box stays empty.
        const QString first = mess ? mess->profile.name : QString();
        QMessageBox::information(window(), QStringLiteral("2-Kanalmessung"),
                                 QStringLiteral("<b>'") + first
                                     + QStringLiteral("' wurde als erstes Gerät bestimmt. \nDas 2. Messgerät ist nun noch auszuwählen!</b>"));
        ui.cB_portBox->clear();
    }
    openInstrumentChoice(*this);
}

// The caption of the button is the state that decides between showing and hiding, so the text
// compared below must match the one the button carries while the display is open, letter for
// letter.
void MeasurementController::pB_GrossanzeigeKlick()
{
    if (!mess)
        return;
    // The same button hides the display again.
    if (ui.pB_grossanzeige->text() == QStringLiteral("Großanz. verbergen")) {
        mess->show_in_mywidget();
        return;
    }
    mess->bigDisplayShown = false;
    mess->Mess_Grossanzeige();
}

void MeasurementController::get_werte_taste_1_kanal()
{
    // mess is a QPointer and turns null when the instrument's controller is deleted, so a key that
    // arrives late does nothing.
    if (mess)
        mess->logKeyPressValue();
}

void MeasurementController::get_werte_taste_2_kanal()
{
    if (mess)
        mess->logTwoChannelKeyPress();
}

// Packs the key and the state of the run into a RunKeyInput, lets runKeyAction() decide, and only
// carries out the answer. A new key rule therefore belongs in runKeyAction(), and a new action
// needs a case here as well.
void MeasurementController::measurementKeyPress(QKeyEvent *event)
{
    RunKeyInput in;
    in.key = event->key();
    in.keypad = event->modifiers().testFlag(Qt::KeypadModifier);
    // The flag alone is not enough, as the controller may be gone. EndRun below uses mess without
    // a check of its own, so runKeyAction() must return it only when running is true.
    in.running = measurementRunning && mess;
    in.keyPress = mode.keyPress;
    // For the second instrument of a key-press run ok_myWandler() clears mode.keyPress and sets
    // the flag on the marker instead, so both are passed on; keyPress alone would miss the
    // two-channel case.
    in.twoChannelKeyPress = mode.twoChannelKeyPress();
    in.twoChannelActive = twoChannelActive;
    switch (runKeyAction(in)) {
    case RunKeyAction::EndRun:
        mess->beende_Messung();
        break;
    case RunKeyAction::LogOneChannel:
        get_werte_taste_1_kanal();
        break;
    case RunKeyAction::LogTwoChannels:
        get_werte_taste_2_kanal();
        break;
    case RunKeyAction::None:
        break;
    }
}

// The chosen mode, twoChannelChosen, the journal and the instrument's controller are left
// untouched; only what describes the emptied series goes.
void MeasurementController::resetMeasurementState()
{
    run.channels.clear();
    run.seriesSettings.reset();
    twoChannelActive = false;
}

// For k = 0 the settings stay for the moment, and resetMeasurementState() drops them once the
// store is empty. For k = 1 the burette mode stays, and for k = 2 nothing changes here.
void MeasurementController::curveDeleted(int k)
{
    // With every curve the constant-flow mode of the last run ends.
    if (k == 0)
        mode.constantFlowBurette = false;
    // The report must not give a later curve 1 the measured one's instrument.
    if (k == 1)
        run.seriesSettings.reset();
}

void MeasurementController::addRunToReport(ReportInput &input)
{
    input.run = run.seriesSettings;
}

// Only a journal that is waiting is finished; in any other state saving a series leaves it alone.
void MeasurementController::seriesSaved()
{
    if (run.journal.isWaiting())
        run.journal.finish();
}

void MeasurementController::offerLeftJournal()
{
    const LeftJournal left = findLeftJournal(shellRef.startFolder());
    if (!left.found)
        return;
    // The values are put into files before the question is asked, so "nicht laden" loses nothing.
    // An empty list means no file was made, and then there is nothing to offer.
    const QStringList kept = keepLeftJournal(left.path, QDateTime::currentDateTime());
    if (kept.isEmpty())
        return;
    QStringList names;
    // The box shows rich text, where a file name containing & or < would be read as markup unless
    // it is escaped.
    for (const QString &path : kept)
        names << QStringLiteral("'") + QFileInfo(path).fileName().toHtmlEscaped() + QStringLiteral("'");
    QMessageBox box(QMessageBox::Question, QStringLiteral("Messreihe wiederhergestellt"),
                    QStringLiteral("<b>Eine Messung wurde nicht regulär beendet.</b><br>Ihre ")
                        + QString::number(left.valueCount)
                        + QStringLiteral(" Messwerte wurden als ") + names.join(QStringLiteral(" und "))
                        + QStringLiteral(" im aktuellen Verzeichnis gesichert.<br><br>")
                        + (kept.size() > 1 ? QStringLiteral("Sollen die Messwerte als zwei Messkurven geladen werden?")
                                           : QStringLiteral("Sollen die Messwerte als Messkurve geladen werden?")),
                    QMessageBox::NoButton, window());
    QPushButton *yes = box.addButton(QStringLiteral("laden"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("nicht laden"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    if (box.clickedButton() != yes)
        return;
    // The limit is tested anew before each file because loading one may use up the last free
    // place. With two kept files and one place left, only the first is loaded and the second stays
    // on disk.
    for (const QString &path : kept)
        if (store().curveCount < CurveStore::MaxCurves)
            runFiles.openSingleFile(path);
}

RunCloseAnswer MeasurementController::closeDuringRun()
{
    if (!measurementRunning || !mess)
        return RunCloseAnswer::NoRun;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Messung läuft"),
                    QStringLiteral("<b>Die Messung läuft noch.</b><br>Soll sie beendet und das Programm "
                                   "geschlossen werden?"),
                    QMessageBox::NoButton, window());
    QPushButton *goOn = box.addButton(QStringLiteral("weiter messen"), QMessageBox::RejectRole);
    QPushButton *end = box.addButton(QStringLiteral("Messung beenden"), QMessageBox::AcceptRole);
    box.setDefaultButton(goOn);
    box.exec();
    // exec() runs an event loop in which the run goes on and may lose its controller, so mess is
    // tested again before it is used. Escape and the default button both mean the run continues.
    if (box.clickedButton() != end || !mess)
        return RunCloseAnswer::GoOn;
    // The values go the way of every end of a run (kept as curves; the
    // journal stays until they are saved).
    mess->beende_Messung();
    return RunCloseAnswer::Ended;
}
