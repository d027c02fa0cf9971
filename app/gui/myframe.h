// The dialog class of the whole program: what every dialog shares (Escape,
// centring over the main window, closing). The controller that opens one
// fills it with widgets and connects its buttons to its own slots.
#pragma once

#include <QDialog>

#include <functional>

class Shell;

class MyFrame : public QDialog
{
    Q_OBJECT

public:
    // The dialog belongs to the window behind `shell`, which holds no
    // dialog as a child: it deletes those left when it goes.
    explicit MyFrame(Shell &shell);

    // Whom the dialog is centred over and asked whether a measurement runs.
    Shell *shell = nullptr;
    // Offered every key first; true if it took the key (the large display
    // of a run passes the run's keys, Escape and Return, on to the run).
    std::function<bool(QKeyEvent *event)> keyHandler;

    // Centres the dialog over the main window.
    void centreOverMainWindow();

protected:
    void keyPressEvent(QKeyEvent *event) override;

public slots:
    void delete_objekt();
    void auswahl_abbrechen();
    void schliesse_fueber();
};
