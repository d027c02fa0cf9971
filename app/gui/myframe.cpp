#include "app/gui/myframe.h"

#include "app/gui/mywidget.h"

#include <QKeyEvent>

MyFrame::MyFrame(MyWidget *main)
    : QDialog(nullptr), mainWindow(main)
{
}

MyFrame::MyFrame(Shell &shell)
    : MyFrame(qobject_cast<MyWidget *>(shell.dialogParent()))
{
}

void MyFrame::centreOverMainWindow()
{
    if (!mainWindow)
        return;
    const QPoint p = mainWindow->pos()
        + QPoint((mainWindow->width() - width()) / 2, (mainWindow->height() - height()) / 2);
    move(p);
}

void MyFrame::keyPressEvent(QKeyEvent *event)
{
    if (forwardsRunKeys && mainWindow && mainWindow->measurementRunning) {
        mainWindow->measurementKeyPress(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // A running measurement must not lose its dialogs by a stray key.
        if (mainWindow && mainWindow->measurementRunning) {
            event->ignore();
            return;
        }
        if (mainWindow)
            mainWindow->activateWindow();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MyFrame::auswahl_abbrechen()
{
    if (mainWindow)
        mainWindow->activateWindow();
    close();
}

void MyFrame::schliesse_fueber()
{
    if (mainWindow)
        mainWindow->activateWindow();
    close();
}

void MyFrame::delete_objekt()
{
    if (mainWindow)
        mainWindow->activateWindow();
    close();
    deleteLater();
}
