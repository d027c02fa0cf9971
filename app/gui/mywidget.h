// The main window: form widgets, menus, tool bar and the curve store. It
// creates one controller per subsystem (plot, files, chemistry, transform,
// evaluation, measurement) and binds the menus to them.
#pragma once

#include "app/core/screenlayout.h"
#include "app/gui/mywidgetform.h"
#include "app/gui/shell.h"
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
class QToolBar;
class QToolButton;
class MyFrame;
class MyLabel;
class MyOnlineHelp;
class QLabel;
class QLineEdit;
class QTableWidget;
class CurveHost;
class FilesController;
class PlotCanvas;
class SaveQuestion;

class EvaluationController;
class MeasurementController;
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

    // ---- what the controllers ask of the window (see Shell) ----
    QWidget *dialogParent() override { return this; }
    void notice(const QString &title, const QString &text) override;
    void showStatus(const QString &text) override;
    QString statusText() const override;
    const ScreenLayout &screenLayout() const override { return layout; }
    QString fileDialogFolder() const override { return lastDirectory; }
    void setFileDialogFolder(const QString &folder) override { lastDirectory = folder; }
    QString startFolder() const override { return startDirectory; }
    bool measurementIsRunning() const override;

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

    // ---- curves and plot ----
    // The shared model of every curve; the plot controller serves it to
    // the others.
    CurveStore store;
    // ---- value conversions, time to volume, deleting values ----
    class TransformController *transformController = nullptr;

    // ---- chemistry calculators and titration simulation ----
    class ChemistryController *chemistryController = nullptr;

    // ---- measurement: modes, instruments, runs ----
    MeasurementController *measurementController = nullptr;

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
    void pB_beendenClicked();
    void onlinehilfe();
    void about_pro();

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
    void createMeasurementController();
    void buildToolBar();
    void createCaptionLabels();
    void scaleWidgets();
    void connectWidgets();
};
