// The files controller's state, the unsaved-changes question (the mark in
// the window title and the question before the curves are dropped) and the
// two-channel information file.
#include "files/gui/filescontroller.h"

#include "app/gui/shell.h"
#include "files/core/infoproposal.h"
#include "files/core/twochannelinfo.h"
#include "files/gui/bitmapselection.h"
#include "plot/gui/curvehost.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

// The shell and the curve host are kept as references and must outlive the controller. The window
// struct is moved in, but the widgets it points to are not deleted here.
FilesController::FilesController(Shell &shell, CurveHost &curves, FilesWindow window, QObject *parent)
    : QObject(parent), shell(shell), curves(curves), w(std::move(window))
{
}

FilesController::~FilesController()
{
    // Null until the first bitmap export, which delete accepts.
    delete bitmapSelection;
}

CurveStore &FilesController::store()
{
    return curves.curveStore();
}

void FilesController::resetPreviewCells()
{
    // -1 means that no cell was chosen, as table rows and columns count from 0.
    firstXRow = firstXColumn = firstYRow = firstYColumn = -1;
}

void FilesController::storeCleared()
{
    resetPreviewCells();
    loadedFiles.clear();
}

// ---- unsaved changes ----

void FilesController::noteStoreChange(StoreChange change)
{
    // The emptiness is read from the store at this moment, so the change must already have been
    // made there when this is called.
    saveState.apply(change, store().isEmpty());
    w.window->setWindowModified(saveState.unsaved());
}

int FilesController::savedState() const
{
    return saveState.state();
}

// Here the caller says whether the store counts as empty; unlike in noteStoreChange(), the store
// itself is not asked. The title mark is set again so that it matches the restored state.
void FilesController::restoreSavedState(int state, bool storeEmpty)
{
    saveState.restore(state, storeEmpty);
    w.window->setWindowModified(saveState.unsaved());
}

bool FilesController::unsavedChanges() const
{
    return saveState.unsaved();
}

void FilesController::proposeInfoText()
{
    store().currentInfo = proposedInfoText(store());
}

// True means that the caller may drop the curves: nothing was unsaved, the user chose to discard,
// or the series was written. Cancelling the question, closing it with Escape, or a save that wrote
// no file gives false, and the curves must stay.
bool FilesController::askToSaveChanges()
{
    if (!saveState.unsaved())
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Änderungen speichern?"),
                    QStringLiteral("<b>Die Messwerte enthalten Änderungen, die nicht gespeichert sind.</b>"),
                    QMessageBox::NoButton, shell.dialogParent());
    box.setInformativeText(QStringLiteral("Sollen die Änderungen gespeichert werden?"));
    QPushButton *save = box.addButton(QStringLiteral("speichern"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("verwerfen"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == discard)
        return true;
    if (box.clickedButton() != save)
        return false;
    // Only a written file lets the curves go.
    proposeInfoText();
    return openSaveDialog();
}

// ---- the two-channel information file ----

void FilesController::zweikanal_voreingestellte_zusatzinfos()
{
    // The channel files were written into the current directory.
    writeTwoChannelInfo(QDir::currentPath(), presetTwoChannelInfo());
}

QString FilesController::lade_2kanal_Zusatzinfos()
{
    // A missing or unreadable file gives an empty text, just as an empty file does, so the caller
    // cannot tell these cases apart.
    return readTwoChannelInfo(shell.fileDialogFolder());
}
