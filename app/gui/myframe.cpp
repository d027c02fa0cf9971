/*
 * Gives the dialogs their common keys, placing and ways of closing. They have no Qt parent and
 * reach the main window through shell, which may be null.
 */
#include "app/gui/myframe.h"

#include "app/gui/shell.h"

#include <QKeyEvent>

MyFrame::MyFrame(Shell &s)
    : QDialog(nullptr), shell(&s)
{
}

namespace {

void activateMainWindow(Shell *shell)
{
    if (shell && shell->dialogParent())
        shell->dialogParent()->activateWindow();
}

} // namespace

void MyFrame::centreOverMainWindow()
{
    QWidget *main = shell ? shell->dialogParent() : nullptr;
    if (!main)
        return;
    // Uses the dialog's present size, so it must be sized before. A 400 wide dialog over a 980
    // wide window starts 290 pixels in.
    const QPoint p = main->pos() + QPoint((main->width() - width()) / 2, (main->height() - height()) / 2);
    move(p);
}

void MyFrame::keyPressEvent(QKeyEvent *event)
{
    if (keyHandler && keyHandler(event))
        return;
    if (event->key() == Qt::Key_Escape) {
        // A running measurement must not lose its dialogs by a stray key.
        if (shell && shell->measurementIsRunning()) {
            event->ignore();
            return;
        }
        activateMainWindow(shell);
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MyFrame::auswahl_abbrechen()
{
    activateMainWindow(shell);
    close();
}

void MyFrame::schliesse_fueber()
{
    activateMainWindow(shell);
    close();
}

void MyFrame::delete_objekt()
{
    activateMainWindow(shell);
    close();
    // Deferred, because the slot may be called from a button of this very dialog.
    deleteLater();
}
