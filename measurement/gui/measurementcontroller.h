// The measurement: the mode chosen before a run, the controller of each
// instrument (MyMess), the run's bookkeeping and journal, the fields of
// channel 2 and the slots of the set-up dialogs. It reaches the window
// through the shell, the curves through the curve host and the plot
// canvas, and the files through RunFiles. The set-up dialogs' slots are
// defined in measurementcontroller_setup.cpp, the two-channel series in
// measurementcontroller_channels.cpp.
#pragma once

#include "measurement/core/runstate.h"
#include "measurement/gui/measurementmode.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CurveHost;
class CurveStore;
class MyFrame;
class MyLabel;
class MyMess;
class PlotCanvas;
class QAction;
class QComboBox;
class QGroupBox;
class QIODevice;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QToolButton;
class QWidget;
class RunFiles;
class SaveQuestion;
class Shell;
class ValueList;
struct ReportInput;
struct ScreenLayout;

// The widgets of the main window's form a measurement works with, named as
// in the form.
struct MeasurementWidgets
{
    // The main buttons, hidden while an instrument is set up or a run goes on.
    QPushButton *pB_einlesen = nullptr;
    QPushButton *pB_zeichnen = nullptr;
    QPushButton *pB_loeschen = nullptr;
    QPushButton *pB_beenden = nullptr;
    QPushButton *pB_messen = nullptr;
    QPushButton *pB_rechteYachse = nullptr;
    QPushButton *pB_grossanzeige = nullptr;
    // The value list, its count and the drawing styles.
    ValueList *listWidget = nullptr;
    QLabel *label = nullptr;
    QRadioButton *rB_PunkteKurve = nullptr;
    QRadioButton *rB_LinienKurve = nullptr;
    QRadioButton *rB_PunkteLinienKurve = nullptr;
    // The current value fields.
    QLineEdit *lE_Xaktuell = nullptr;
    QLineEdit *lE_Yaktuell = nullptr;
    QLabel *l_Xaktuell = nullptr;
    QLabel *l_Yaktuell = nullptr;
    // The measurement panel.
    QGroupBox *mess_group_frame = nullptr;
    QPushButton *pB_messparam = nullptr;
    QPushButton *pB_zeigeUSB = nullptr;
    QPushButton *pB_openttyusb = nullptr;
    QPushButton *pB_messstart = nullptr;
    QPushButton *pB_secml = nullptr;
    QComboBox *cB_portBox = nullptr;
    QLineEdit *lE_Wandler = nullptr;
    QLineEdit *lE_sendEdit_usb = nullptr;
    QTextEdit *tE_ADWwerte = nullptr;
    QTextEdit *tE_param = nullptr;
    QLabel *l_wandlerdaten = nullptr;
    QLabel *l_messparam = nullptr;
    QLabel *l_messwerte = nullptr;
    QLabel *l_sendezeichen = nullptr;
    // The unit captions of curve 1 and the commands a run blocks (the menu
    // entries in menu order, "Datei öffnen", the tool buttons) are made
    // after the controller: it is given where the window keeps them.
    MyLabel *const *xUnitLabel = nullptr;
    MyLabel *const *yUnitLabel = nullptr;
    const QList<QAction *> *menuActions = nullptr;
    QAction *const *openAction = nullptr;
    const QList<QToolButton *> *toolButtons = nullptr;
};

// What closing the program during a run comes to.
enum class RunCloseAnswer {
    NoRun,    // no run goes on: the usual question about unsaved values
    GoOn,     // "weiter messen": the program stays open
    Ended     // "Messung beenden": the run has ended, every window may go
};

class MeasurementController : public QObject
{
    Q_OBJECT

public:
    MeasurementController(Shell &shell, CurveHost &curves, PlotCanvas &canvas, SaveQuestion &saveQuestion,
                          RunFiles &files, const MeasurementWidgets &widgets, QObject *parent = nullptr);

    Shell &shell() { return shellRef; }
    CurveHost &curves() { return curveHost; }
    PlotCanvas &canvas() { return plotCanvas; }
    SaveQuestion &saveQuestion() { return save; }
    RunFiles &files() { return runFiles; }
    CurveStore &store();
    // The main window: parent of the dialogs and of what a run adds to the form.
    QWidget *window();
    const ScreenLayout &layout() const;
    MyLabel *xUnitLabel() const { return *ui.xUnitLabel; }
    MyLabel *yUnitLabel() const { return *ui.yUnitLabel; }

    const MeasurementWidgets ui;

    QPointer<MyMess> mess;              // controller of the instrument being set up or run
    bool twoChannelChosen = false;      // "ja" was chosen: the first instrument is set up
    bool twoChannelActive = false;      // the second instrument is chosen, or both run
    bool measurementRunning = false;    // a run logs values: commands on the curves are refused
    MeasurementMode mode;               // without volume, constant-flow burette or key press
    MeasurementRun run;                 // entry and channel lists, end bookkeeping, journal
    // Channel 2 of a two-channel run beside the current value fields.
    QPointer<QLineEdit> channel2X, channel2Y;
    QPointer<QLabel> channel2XLabel, channel2YLabel;

    // Keys during a measurement: Escape ends it, Return logs a value in a
    // key-press mode (the large display passes its keys on to here).
    void measurementKeyPress(QKeyEvent *event);
    // Loads one channel of a two-channel series (a channel file or the
    // same text from memory) as curve 1 or 2.
    void loadChannelCurve(int channel, QIODevice &device);
    // The store was emptied: the channel lists and the last run's settings go.
    void resetMeasurementState();
    // Curve k goes (0: every curve, before the store is emptied).
    void curveDeleted(int k);
    // The program is to close: during a run asks whether to end it, and ends it.
    RunCloseAnswer closeDuringRun();

public slots:
    void messen();
    void ok_100mlzeit();
    void speichere2Kanal(QString fileName, QString datum);
    void get_werte_taste_1_kanal();
    void get_werte_taste_2_kanal();
    void frame_tastenmessung();
    void frame_gleichlaufbuer_sec2ml();
    void pB_GrossanzeigeKlick();
    void lade_2Kanal();
    // At start-up: a journal left by a run that did not end is offered as a curve.
    void offerLeftJournal();
    // The report takes the instrument and settings of the last run.
    void addRunToReport(ReportInput &input);
    // The series of the last run is on disk now: its journal may go.
    void seriesSaved();

    // The buttons of the set-up dialogs, given the dialog.
    void ok_myWandler(MyFrame *dialog);
    void ok_myTastenmessung(MyFrame *dialog);
    void ok_ohneBuer_messen(MyFrame *dialog);
    void ok_ohneBuer_oder_tastenmess(MyFrame *dialog);
    void ok_gleichlauf_keineTastenmess(MyFrame *dialog);
    void pB_buer_ja_clicked(MyFrame *dialog);
    void pB_buer_ohne_clicked(MyFrame *dialog);

private:
    Shell &shellRef;
    CurveHost &curveHost;
    PlotCanvas &plotCanvas;
    SaveQuestion &save;
    RunFiles &runFiles;
};
