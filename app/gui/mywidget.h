// The main window: form widgets, menus, tool bar and the curve store. It
// creates one controller per subsystem (files, chemistry, transform,
// evaluation, plot, measurement) and binds the menus to them; the plot's
// own state and commands still live here (plot/gui/mywidget_*.cpp).
#pragma once

#include "app/core/screenlayout.h"
#include "app/gui/mywidgetform.h"
#include "app/gui/shell.h"
#include "files/gui/savequestion.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/plotcanvas.h"
#include "plot/core/curvedeletion.h"
#include "plot/core/curvestore.h"
#include "plot/gui/curvedialogs.h"
#include "plot/gui/storecommand.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QUndoStack>
#include <optional>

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
class FilesController;

class EvaluationController;
class MeasurementController;
class PlotController;

class MyWidget : public QMainWindow, public Shell, public CurveHost, public PlotCanvas
{
    Q_OBJECT

public:
    explicit MyWidget(QWidget *parent = nullptr);
    // Builds the window for a given screen size (tests use 1280 x 800 and 1024 x 768).
    MyWidget(int screenWidth, int screenHeight, QWidget *parent = nullptr);
    ~MyWidget() override;

    // Whom the controllers are given at construction: the window itself
    // until a controller takes over the part (the plot controller the
    // curves).
    Shell &shell() { return *this; }
    CurveHost &curveHost() { return *this; }
    SaveQuestion &saveQuestion();
    const SaveQuestion &saveQuestion() const;
    PlotCanvas &plotCanvas() { return *this; }

    // ---- plot ----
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
    bool measurementIsRunning() const override;
    // Shows the no-values notice and returns true if the value list is empty.
    bool noValuesNotice() override;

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
    CurveStore store;
    double pointDiameter = 6.0;

    // Adds a curve's value rows and values: used by file reader and import.
    // (Finishing the curve redraws; see finishCurve.)
    void finishCurve() override;
    void clearStore() override;
    // Resets what each subsystem keeps beside the store (evaluation state,
    // import cells, point and line objects, open conversion windows).
    void clearStoreExtras();
    void resetPlotState();
    void resetFilesState();
    void resetEvaluationState();
    void resetTransformState();
    void resetMeasurementState();
    // Tells the measurement that curve k (0: every curve) goes.
    void curveDeletedForMeasurement(int k);
    // Draws the plot: frame, axes, labels, lines and points.
    void paintPlot(QPainter &painter);
    // What the plot shows now, for the paint handler and the exports
    // (`withCaptions`: the unit and conversion captions as text too).
    struct PlotScene plotScene(bool withCaptions) override;

    // ---- plot: coordinate system, drawing, value list ----
    // Every point of the plot (curve points and evaluation markers) is a
    // light MyPunkt object held by the point layer, painted in one pass in
    // creation order; clicks and tool tips go to the topmost one.
    class PunktLayer *punktLayerObject = nullptr;   // created on first use
    QList<class MyPunkt *> punkte;             // the curve points of the last redraw
    QList<class MyPunkt *> evaluationMarkers;  // markers of the evaluations
    QList<class MyLinie *> regressionLines;    // red lines of the three-line method
    QList<class MyLinie *> lineWidgets;        // further line segments of the evaluations
    bool pointsDrawn = false;                  // a redraw has placed the points
    bool simulationWantsPoints = false;        // next redraw selects "Punkte-Kurve"
    bool alternatingChannels = false;          // two-channel run: channel values alternate
    PlotBounds savedBounds;                    // taken by the limits dialog and the sliders
    int sliderXPos = 0;                        // last handled slider positions
    int sliderYPos = 0;
    QPointer<MyFrame> limitsDialog;            // "Änderung der Koordinaten-Grenzen"
    QPointer<MyFrame> pointSizeDialog;         // "Messpunktgröße"

    class PunktLayer &punktLayer();
    // New point object on top of all others, shown at once; owned by the layer.
    class MyPunkt *createPunkt(double diameter, const class QColor &colour);
    // Deletes all point objects (a single one goes by `delete`).
    void deleteAllPunkte();
    void deleteLines();
    // Topmost point object whose square holds `pos` (window coordinates).
    class MyPunkt *punktAt(const QPoint &pos);
    bool showPunktToolTip(const QPoint &pos, const QPoint &globalPos);
    // Appends one row per value (the caller clears the list first).
    void rebuildValueList() override;
    // Redraw after a manual bound or a slider step: the bounds stay.
    void redrawWithFixedBounds();
    // Both sliders and their stored positions back to 0, without scaling;
    // `hide` hides them too.
    void resetSliders(bool hide);
    // After the values changed: rows, bounds and redraw from the current
    // lists; the sliders go back to 0.
    void rebuildAfterValueChange() override;
    // The values as they entered the store: lists, rows, bounds and redraw
    // from the raw lists (the slider display and the conversions use it).
    void restoreRawValues() override;
    void rebuildCurveRanges();
    void leaveRightAxis() override;
    // Before the captions change: the store keeps those of the raw values.
    void keepRawCaptions() override;

    // ---- what the evaluations do on the plot (see PlotCanvas) ----
    PlotArea plotArea() const override;
    double plotPointDiameter() const override { return pointDiameter; }
    bool hasDrawnPoints() const override { return pointsDrawn; }
    QList<MyPunkt *> curvePoints() const override { return punkte; }
    void setBoundClickMode(BoundKind kind, bool on) override;
    MyPunkt *createMarker(double diameter, const QColor &colour) override;
    void addRegressionLine(const QLineF &line) override;
    void clearEvaluationGraphics() override;
    void repaintPlot() override { update(); }
    QString shownXUnit() const override;
    void showSecondCurveUnits(const QString &xUnit, const QString &yUnit) override;
    void showRightAxis() override { daten_rechteY_Achse(); }
    void chooseCurve(std::function<void(int curve)> chosen) override;
    void setAlternatingChannels(bool on) override { alternatingChannels = on; }
    void showCurve2Captions(const QString &xText, const QString &yText) override;

    // ---- undo and redo of changes of the curves ----
    QUndoStack *undoStack = nullptr;
    QAction *undoAction = nullptr;      // "Rückgängig"
    QAction *redoAction = nullptr;      // "Wiederherstellen"
    // The store before a load or simulation whose curve comes later (after
    // the preview or the simulation windows).
    std::optional<StoreSnapshot> pendingBefore;
    StoreSnapshot snapshotStore() const override;
    // Gives back the store, the value list, the captions and the plot as
    // they were when the snapshot was taken.
    void restoreStore(const StoreSnapshot &snapshot) override;
    CurveStore &curveStore() override { return store; }
    QUndoStack *curveUndoStack() override { return undoStack; }
    void dropPendingChange() override { pendingBefore.reset(); }
    void beginPendingChange() override;
    // The store before the change under way: the pending one, else the present.
    StoreSnapshot takeBefore() override;
    // A pending change that ended without its curve (the curves deleted for
    // it stay deleted) becomes a step of its own.
    void settlePendingChange() override;
    void undoChange();
    void redoChange();

    // Creates the curve-2 captions if needed and places them for a file load.
    void placeCurve2Labels();

    QString shownFileName;              // as shown in the status bar (simulation)

    // ---- value conversions, time to volume, deleting values ----
    class TransformController *transformController = nullptr;
    // What the transform controller asks of the curves (see CurveHost).
    void setPointsDeleteMode(bool on) override;

    // ---- curve units, visibility and deletion ----
    MyLabel *yUnitLabel2 = nullptr;     // captions of curve 2, created on demand
    MyLabel *xUnitLabel2 = nullptr;
    MyLabel *lastClickedLabel = nullptr;
    CurveDialogs curveDialogs;          // open choice and units dialogs
    // "Anzahl Messkurven: ..." text of the "Infos" tool button.
    QString curveSummaryText() const;
    // Asks whether to delete all curves, none or one.
    CurveDeletionAnswer askCurveDeletion() override;
    // ---- what the chemistry controller asks of the curves (see CurveHost) ----
    CurveDeletionAnswer askNewCurveDeletion() override { return askCurveDeletion(); }
    void updateCurveSummary() override;
    void chooseCurveToDelete() override;
    void prepareNewCurve() override;
    void showSimulatedCurve(const QString &name, bool secondCurve) override;
    // Removes curve k (1-based) with its texts and units and redraws.
    void deleteCurve(int k);
    void hideCurve(int k);
    // True if `dialog` is the open curve choice dialog and the store still
    // lets it hide or delete curve k (see curveRequestAllowed).
    bool curveChoiceAllows(const MyFrame *dialog, CurveRequestKind kind, int k) const;
    // The curve choice dialog of `mode`; a Choose answer goes to `chosen`.
    void openCurveChoice(CurveChoiceMode mode, std::function<void(int curve)> chosen);
    // Sets the captions of curve 1 or 2 from the units dialog's fields.
    void setCurveUnits(int curve, const QString &xUnit, const QString &yUnit);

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
    void pB_zeichnenClicked() override;
    void pB_loeschenClicked();
    void in_list_click();
    void alleWerteAnzeigen();
    void alleWerteAusblenden();
    void KoorSystemVeraendern();
    void new_Xug_Koorsys();
    void new_Xog_Koorsys();
    void new_Yug_Koorsys();
    void new_Yog_Koorsys();
    void alteKoorSysGrenzen();
    void kurven_infos();
    void kurve_verbergen_0();
    void kurve_verbergen(QString hide_del) override;
    void kurve_anzeigen();
    void hideWerte_inListWidget_einausblenden();
    void skaliere_Xachse(int wert);
    void skaliere_Yachse(int wert);
    void showhide_XYslider() override;
    void XYeinheit_label();
    void daten_rechteY_Achse();
    void hide_rechteYachse();
    void onlinehilfe();
    void about_pro();
    void radius_groesse();
    void ok_radius();

private:
    void init(int screenWidth, int screenHeight);
    void buildMenus();
    void buildUndoActions();
    void buildDataActions();
    void createFilesController();
    void createMeasurementController();
    void buildToolBar();
    void createCaptionLabels();
    void scaleWidgets();
    void connectWidgets();
};
