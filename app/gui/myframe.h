// The dialog class of the whole program. Each command that needs a dialog
// creates a MyFrame, fills it with widgets and connects its buttons to the
// slots below, which call back into the main window.
#pragma once

#include <QDialog>
#include <QString>

class MyWidget;
class Shell;

class MyFrame : public QDialog
{
    Q_OBJECT

public:
    explicit MyFrame(MyWidget *mainWindow = nullptr);
    // A dialog of a controller, which knows the window only as its shell.
    explicit MyFrame(Shell &shell);

    MyWidget *mainWindow = nullptr;
    // Two strings and three flags for the use of the dialog that it is.
    QString text1;
    QString text2;
    bool flag1 = false;
    bool flag2 = false;
    bool flag3 = false;
    // Input dialog of a value conversion: "f_mal_x", "Kehrwert_Y", "XFormel", ...
    QString conversionKindName;
    // The large display of a run: while the run goes on, its keys (Escape,
    // Return) act on the run as in the main window.
    bool forwardsRunKeys = false;

    // Centres the dialog over the main window.
    void centreOverMainWindow();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // "weiter" of the titration simulation's own input: name and three pK.
    void takeSimulationOwnInput();

public slots:
    void delete_objekt();
    void ha_b_Eingabe();
    void ok_XY_umrechnen();
    void ok_XY_einheiten();
    void ok_messInfos_ja_nein();
    void ok_infos_edit();
    void ok_ph_calc();
    void HA_or_B();
    void myPuffer_eingabe();
    void ok_myWandler();
    void auswahl_abbrechen();
    void schliesse_fueber();
    void ok_myTastenmessung();
    void ok_ohneBuer_messen();
    void ok_ohneBuer_oder_tastenmess();
    void ok_gleichlauf_keineTastenmess();
    void pB_buer_ja_clicked();
    void pB_buer_ohne_clicked();
    void ok_loeschBereich();
    void ok_kurvehide();
    void ok_loeschKurve();
};
