// The main window: form widgets, menus, tool bar and the curve store. It
// creates one controller per subsystem (plot, files, chemistry, transform,
// evaluation) and binds the menus to them; the measurement still lives
// here (measurement/gui/mywidget_*.cpp).
#pragma once

#include "app/core/screenlayout.h"
#include "app/gui/mywidgetform.h"
#include "app/gui/shell.h"
#include "files/gui/savequestion.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/plotcanvas.h"
#include "measurement/core/runstate.h"
#include "measurement/gui/measurementmode.h"
#include "plot/core/curvedeletion.h"
#include "plot/core/curvestore.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QAction;
class QMenuBar;
class QMouseEvent;
class QKeyEvent;
class QCloseEvent;
class QPaintEvent;
class QPainter;
class QIODevice;
class QToolBar;
class QToolButton;
class MyFrame;
class MyLabel;
class MyOnlineHelp;
class QLabel;
class QLineEdit;
class QTableWidget;
class FilesController;

class EvaluationController;
class PlotController;

class MyWidget : public QMainWindow, public Shell
{
    Q_OBJECT

public:
    explicit MyWidget(QWidget *parent = nullptr);
    // Builds the window for a given screen size (tests use 1280 x 800 and 1024 x 768).
    MyWidget(int screenWidth, int screenHeight, QWidget *parent = nullptr);
    ~MyWidget() override;

    // Whom the controllers are given at construction: the window the
    // shell, the plot controller the curves and the plot.
    Shell &shell() { return *this; }
    CurveHost &curveHost();
    SaveQuestion &saveQuestion();
    const SaveQuestion &saveQuestion() const;
    PlotCanvas &plotCanvas();

    // ---- plot: points, coordinate system, value list, curves, undo ----
    PlotController *plotController = nullptr;
    // ---- evaluation ----
    EvaluationController *evaluationController = nullptr;

    // ---- files: opening, import preview, saving, bitmap, exports, report ----
    FilesController *filesController = nullptr;
    // For the commands of the other folders: the files controller's question.
    void noteStoreChange(StoreChange change) { saveQuestion().noteStoreChange(change); }
    bool askToSaveChanges() { return saveQuestion().askToSaveChanges(); }

    // ---- what the controllers ask of the window (see Shell) ----
    QWidget *dialogParent() override { return this; }
    void notice(const QString &title, const QString &text) override;
    void showStatus(const QString &text) override;
    const ScreenLayout &screenLayout() const override { return layout; }
    QString fileDialogFolder() const override { return lastDirectory; }
    void setFileDialogFolder(const QString &folder) override { lastDirectory = folder; }
    QString startFolder() const override { return startDirectory; }
    bool measurementIsRunning() const override { return measurementRunning; }

    // ---- application shell ----
    myWidgetClass ui;
    ScreenLayout layout;
    QMenuBar *menu = nullptr;
    QToolBar *toolBar = nullptr;
    QList<QAction *> actionList;        // the 28 menu actions blocked while measuring
    QAction *actOpen = nullptr;         // "Datei &öffnen..."
    QList<QToolButton *> toolButtons;   // the seven tool buttons in order
    QToolButton *infoToolButton = nullptr;
    MyLabel *yUnitLabel = nullptr;
    MyLabel *xUnitLabel = nullptr;
    MyLabel *scaleLabel = nullptr;
    MyOnlineHelp *helpWindow = nullptr;
    MyFrame *aboutFrame = nullptr;
    QString lastDirectory;              // last directory of the file dialogs
    QString startDirectory;             // current directory at start-up
    bool measurementRunning = false;    // set by the measurement controller

    // ---- curves and plot ----
    // The shared model of every curve; the plot controller serves it to
    // the others.
    CurveStore store;
    void resetMeasurementState();
    // Keys during a measurement: Escape ends it, Return logs a value in a
    // key-press mode (the large display passes its keys on to here).
    void measurementKeyPress(QKeyEvent *event);

    // ---- value conversions, time to volume, deleting values ----
    class TransformController *transformController = nullptr;

    // ---- chemistry calculators and titration simulation ----
    class ChemistryController *chemistryController = nullptr;

    // ---- measurement ----
    QPointer<class MyMess> mess;        // current measurement controller
    bool twoChannelChosen = false;      // "ja" was chosen: the first instrument is set up
    bool twoChannelActive = false;      // the second instrument is chosen, or both run
    MeasurementMode mode;               // without volume, constant-flow burette or key press
    MeasurementRun run;                 // entry and channel lists, end bookkeeping, journal
    bool alternatingChannels = false;   // two-channel run: channel values alternate
    // Channel 2 of a two-channel run beside the current value fields.
    QPointer<QLineEdit> channel2X, channel2Y;
    QPointer<QLabel> channel2XLabel, channel2YLabel;
    // At start-up: a journal left by a run that did not end is offered as a curve.
    void offerLeftJournal();
    // Loads one channel of a two-channel series (a channel file or the
    // same text from memory) as curve 1 or 2.
    void loadChannelCurve(int channel, QIODevice &device);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // During a run: asks whether to end it; ending closes every window.
    // Otherwise asks to save values that are in no file.
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Tool tips of the plot's point objects.
    bool event(QEvent *event) override;

public slots:
    void pB_GrossanzeigeKlick();
    void pB_beendenClicked();
    void lade_2Kanal();
    void onlinehilfe();
    void about_pro();
    void messen();
    void ok_100mlzeit();
    void speichere2Kanal(QString fileName, QString datum);
    void get_werte_taste_1_kanal();
    void get_werte_taste_2_kanal();
    void frame_tastenmessung();
    void frame_gleichlaufbuer_sec2ml();

private:
    void init(int screenWidth, int screenHeight);
    void buildMenus();
    void buildUndoActions();
    void buildDataActions();
    void createPlotController();
    // Resets the other subsystems when the plot reports the store emptied,
    // in a fixed order: files, evaluations, conversions, measurement.
    void resetSubsystems();
    void createFilesController();
    void buildToolBar();
    void createCaptionLabels();
    void scaleWidgets();
    void connectWidgets();
};
