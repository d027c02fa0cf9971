#include "app/gui/myframe.h"

#include "app/gui/mywidget.h"

#include <QKeyEvent>

MyFrame::MyFrame(MyWidget *main)
    : QDialog(nullptr), mainWindow(main), shell(main)
{
}

MyFrame::MyFrame(Shell &s)
    : QDialog(nullptr), mainWindow(qobject_cast<MyWidget *>(s.dialogParent())), shell(&s)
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
    deleteLater();
}
