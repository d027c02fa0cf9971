// The dialog class of the whole program. Each command that needs a dialog
// creates a MyFrame, fills it with widgets and connects its buttons to the
// slots below, which call back into the main window.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class MyWidget;
class Shell;

class MyFrame : public QDialog
{
    Q_OBJECT

public:
    explicit MyFrame(MyWidget *mainWindow = nullptr);
    // A dialog of a subsystem controller, which holds the shell, not the window.
    explicit MyFrame(Shell &shell);

    MyWidget *mainWindow = nullptr;
    // Whom the dialog is centred over and asked whether a measurement runs.
    Shell *shell = nullptr;
    // Two strings and three flags for the use of the dialog that it is.
    QString text1;
    QString text2;
    bool flag1 = false;
    bool flag2 = false;
    bool flag3 = false;
    // Offered every key first; true if it took the key (the large display
    // of a run passes the run's keys, Escape and Return, on to the run).
    std::function<bool(QKeyEvent *event)> keyHandler;

    // Centres the dialog over the main window.
    void centreOverMainWindow();

protected:
    void keyPressEvent(QKeyEvent *event) override;

public slots:
    void delete_objekt();
    void ok_XY_einheiten();
    void auswahl_abbrechen();
    void schliesse_fueber();
    void ok_kurvehide();
    void ok_loeschKurve();
};
