// Unsaved changes: the mark in the window title and the question before
// the curves are dropped (quitting, closing, deleting or replacing them).
#include "app/gui/mywidget.h"

#include "files/core/infoproposal.h"

#include <QMessageBox>
#include <QPushButton>

void MyWidget::noteStoreChange(StoreChange change)
{
    saveState.apply(change, store.isEmpty());
    setWindowModified(saveState.unsaved());
}

void MyWidget::proposeInfoText()
{
    store.currentInfo = proposedInfoText(store);
}

bool MyWidget::askToSaveChanges()
{
    if (!saveState.unsaved())
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Änderungen speichern?"),
                    QStringLiteral("<b>Die Messwerte enthalten Änderungen, die nicht gespeichert sind.</b>"),
                    QMessageBox::NoButton, this);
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
