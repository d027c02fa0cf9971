// The plot: its point objects and lines, the coordinate system with the
// limits dialog and the sliders, the value list, the unit captions, hiding
// and deleting curves, undo and redo of the curve changes. It serves the
// curves to the other controllers (CurveHost, PlotCanvas), tells them what
// happens (a redraw starting, a click on a point, the store cleared or
// given back) and paints the overlays they draw over the plot in a fixed
// layer order. The curve store and the window the plot is painted on belong
// to the main window and are given at construction.
// Defined in plotcontroller_*.cpp by what they hold.
#pragma once

#include "files/core/savestate.h"
#include "plot/core/curvestore.h"
#include "plot/gui/curvedialogs.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/plotcanvas.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class MyFrame;
class MyLabel;
class MyLinie;
class MyPunkt;
class PunktLayer;
class QAction;
class QLabel;
class QMouseEvent;
class QPainter;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;
class SaveQuestion;
class Shell;
class ValueList;
struct PlotScene;

// The overlays of the plot, lowest first: a later layer is drawn over an
// earlier one, whoever registered first.
enum class PlotLayer {
    Evaluation,        // slope curve, bound discs, hatching, fitted model
    BitmapSelection,   // rubber band of the bitmap export
    Count
};

// The widgets of the main window's form the plot works with. The unit
// captions of curve 1 and the "Infos" tool button are created after the
// controller: it is given where the window keeps them.
struct PlotWidgets
{
    ValueList *valueList = nullptr;
    QLabel *countLabel = nullptr;                // "n Messwerte"
    QRadioButton *pointsStyle = nullptr;         // "Punkte-Kurve"
    QRadioButton *linesStyle = nullptr;
    QRadioButton *pointsLinesStyle = nullptr;
    QSlider *sliderX = nullptr;
    QSlider *sliderY = nullptr;
    QPushButton *rightAxisButton = nullptr;      // "rechte Y-Achse"
    MyLabel *const *xUnitLabel = nullptr;
    MyLabel *const *yUnitLabel = nullptr;
    QToolButton *const *infoButton = nullptr;    // "Infos"
};

// What the plot reads of the other subsystems, given by the window.
struct PlotReadings
{
    // The red conversion caption of axis 'X' or 'Y', or null.
    std::function<QLabel *(QChar axis)> conversionCaption;
    // Shows the conversion caption of an axis with `text`, or removes it.
    std::function<void(QChar axis, bool present, const QString &text)> setConversionCaption;
};

class PlotController : public QObject, public CurveHost, public PlotCanvas
{
    Q_OBJECT

public:
    PlotController(Shell &shell, CurveStore &store, QWidget &window, const PlotWidgets &widgets,
                   PlotReadings readings, QObject *parent);
    ~PlotController() override;

    Shell &shell() { return m_shell; }
    // The files controller answers the save question; it is created after
    // the plot controller, which it serves.
    void setSaveQuestion(SaveQuestion &question) { m_save = &question; }

    // What a layer adds to the scene (shown and exported) or paints over
    // the window only. One function per layer; a new one replaces the old.
    using SceneOverlay = std::function<void(PlotScene &scene)>;
    using PaintOverlay = std::function<void(QPainter &painter)>;
    void setSceneOverlay(PlotLayer layer, SceneOverlay overlay);
    void setPaintOverlay(PlotLayer layer, PaintOverlay overlay);
    // Every layer's part, in layer order.
    void addOverlaysTo(PlotScene &scene) const;
    void paintOverlays(QPainter &painter) const;

    // ---- the window's events on the plot ----
    // Draws the plot: frame, axes, labels, lines and points.
    void paintPlot(QPainter &painter);
    // A press on a point or a right click on the plot; false if the plot
    // does not take it.
    bool mousePress(QMouseEvent *event);
    // Tool tips of the plot's point objects; false if no point lies at `pos`.
    bool showPunktToolTip(const QPoint &pos, const QPoint &globalPos);

    // ---- points and lines ----
    // Every point of the plot (curve points and evaluation markers) is a
    // light MyPunkt object held by the point layer, painted in one pass in
    // creation order; clicks and tool tips go to the topmost one.
    QList<MyPunkt *> punkte;              // the curve points of the last redraw
    QList<MyPunkt *> evaluationMarkers;   // markers of the evaluations
    QList<MyLinie *> regressionLines;     // red lines of the three-line method
    bool pointsDrawn = false;             // a redraw has placed the points
    bool simulationWantsPoints = false;   // next redraw selects "Punkte-Kurve"
    bool alternatingChannels = false;     // two-channel run: channel values alternate
    double pointDiameter = 6.0;

    PunktLayer &punktLayer();
    // New point object on top of all others, shown at once; owned by the layer.
    MyPunkt *createPunkt(double diameter, const QColor &colour);
    // Deletes all point objects (a single one goes by `delete`).
    void deleteAllPunkte();
    void deleteLines();
    // Topmost point object whose square holds `pos` (window coordinates).
    MyPunkt *punktAt(const QPoint &pos);
    // Asks the window to repaint `rect` (a point's square).
    void repaintRect(const QRect &rect);
    // The window the plot is painted on (parent of point boxes and lines).
    QWidget &window() { return m_window; }

    // ---- coordinate system ----
    PlotBounds savedBounds;               // taken by the limits dialog and the sliders
    int sliderXPos = 0;                   // last handled slider positions
    int sliderYPos = 0;
    QPointer<MyFrame> limitsDialog;       // "Änderung der Koordinaten-Grenzen"
    QPointer<MyFrame> pointSizeDialog;    // "Messpunktgröße"
    // Redraw after a manual bound or a slider step: the bounds stay.
    void redrawWithFixedBounds();
    // Both sliders and their stored positions back to 0, without scaling;
    // `hide` hides them too.
    void resetSliders(bool hide);
    void rebuildCurveRanges();

    // ---- the store beside the window ----
    // Resets the plot's part when the store is emptied: points, lines,
    // bounds, the curve dialogs and the sliders.
    void resetPlotState();
    // The plot's reset, then the others' (storeCleared) in their fixed order.
    void clearStoreExtras();

    // ---- undo and redo of changes of the curves ----
    QUndoStack *undoStack = nullptr;
    QAction *undoAction = nullptr;        // "Rückgängig"
    QAction *redoAction = nullptr;        // "Wiederherstellen"
    // The store before a load or simulation whose curve comes later (after
    // the preview or the simulation windows).
    std::optional<StoreSnapshot> pendingBefore;

    // ---- unit captions, hiding and deleting curves ----
    MyLabel *yUnitLabel2 = nullptr;       // captions of curve 2, created on demand
    MyLabel *xUnitLabel2 = nullptr;
    MyLabel *lastClickedLabel = nullptr;
    CurveDialogs curveDialogs;            // open choice and units dialogs
    QString shownFileName;                // as shown in the status bar (simulation, two-channel run)
    // Creates the curve-2 captions if needed and places them for a file load.
    void placeCurve2Labels();
    // "Anzahl Messkurven: ..." text of the "Infos" tool button.
    QString curveSummaryText() const;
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

    // ---- CurveHost ----
    CurveStore &curveStore() override { return m_store; }
    void finishCurve() override;
    void clearStore() override;
    void rebuildAfterValueChange() override;
    void restoreRawValues() override;
    void rebuildValueList() override;
    void keepRawCaptions() override;
    void leaveRightAxis() override;
    bool noValuesNotice() override;
    StoreSnapshot snapshotStore() const override;
    void restoreStore(const StoreSnapshot &snapshot) override;
    QUndoStack *curveUndoStack() override { return undoStack; }
    void beginPendingChange() override;
    StoreSnapshot takeBefore() override;
    void settlePendingChange() override;
    void dropPendingChange() override { pendingBefore.reset(); }
    void updateCurveSummary() override;
    void chooseCurveToDelete() override;
    void prepareNewCurve() override;
    void showSimulatedCurve(const QString &name, bool secondCurve) override;
    void setPointsDeleteMode(bool on) override;
    CurveDeletionAnswer askCurveDeletion() override;
    PlotScene plotScene(bool withCaptions) override;

    // ---- PlotCanvas ----
    PlotArea plotArea() const override;
    double plotPointDiameter() const override { return pointDiameter; }
    bool hasDrawnPoints() const override { return pointsDrawn; }
    QList<MyPunkt *> curvePoints() const override { return punkte; }
    void setBoundClickMode(BoundKind kind, bool on) override;
    MyPunkt *createMarker(double diameter, const QColor &colour) override;
    void addRegressionLine(const QLineF &line) override;
    void clearEvaluationGraphics() override;
    void repaintPlot() override;
    QString shownXUnit() const override;
    void showSecondCurveUnits(const QString &xUnit, const QString &yUnit) override;
    void showRightAxis() override { daten_rechteY_Achse(); }
    void chooseCurve(std::function<void(int curve)> chosen) override;
    void setAlternatingChannels(bool on) override { alternatingChannels = on; }
    void showCurve2Captions(const QString &xText, const QString &yText) override;

public slots:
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
    void radius_groesse();
    void ok_radius();
    void undoChange();
    void redoChange();
    // "Ok" of the units dialog and "verbergen"/"löschen" of the curve choice.
    void ok_XY_einheiten(MyFrame *dialog);
    void ok_kurvehide(MyFrame *dialog);
    void ok_loeschKurve(MyFrame *dialog);

signals:
    // Before the old points and lines go; the connections are direct, so a
    // slot runs before the redraw deletes the point that was clicked.
    void redrawStarting();
    // The redraw has placed the new curve points.
    void pointsPlaced();
    // A click on a point in a bound selection or in delete mode.
    void boundPointClicked(int valueIndex);
    void deletePointClicked(int valueIndex);
    // The raw values came back, with the conversion captions they carry.
    void rawValuesRestored(bool captionsKept, const QString &xConversion, const QString &yConversion);
    // The store was emptied, after the plot's own reset: the window resets
    // the other subsystems in their fixed order.
    void storeCleared();
    // The store was given back by an undo step.
    void storeRestored();
    // Open conversion windows no longer fit the values (the store was
    // emptied or given back, or a redraw shows several curves).
    void conversionWindowsOutdated();
    // The value list was shown ("alle Werte anzeigen").
    void valueListShown();
    // The plot was painted (what shows once is gone now).
    void scenePainted();
    // A simulated curve comes: the evaluations of the old ones go.
    void newCurveComing();
    // "Messkurve löschen" starts: the import's preview cells are forgotten.
    void curveDeletionStarting();
    // Curve k goes (0: every curve, "Messkurve löschen", all), before the
    // store changes: what belonged to the run that recorded it goes too.
    void curveDeleting(int k);
    // The curve choice of the slope method ("Kurve wählen") answered.
    void curveChosen(int curve);
    // A simulated curve was appended: its unit captions are shown as for a
    // loaded curve.
    void simulatedCurveAppended(bool secondCurve);

private:
    void buildUndoActions();
    // Asks for bound `row` of the limits dialog and redraws with it.
    void askBound(int row);
    // A slider step of one axis; `x` chooses the axis.
    void applySliderStep(bool x, int wert);
    MyLabel *xCaption() const { return *m_ui.xUnitLabel; }
    MyLabel *yCaption() const { return *m_ui.yUnitLabel; }
    void setInfoTip();
    void noteStoreChange(StoreChange change);
    bool askToSaveChanges();
    bool measurementRunning() const;

    Shell &m_shell;
    CurveStore &m_store;
    QWidget &m_window;
    PlotWidgets m_ui;
    PlotReadings m_readings;
    SaveQuestion *m_save = nullptr;
    PunktLayer *m_punktLayer = nullptr;   // created on first use
    std::array<SceneOverlay, int(PlotLayer::Count)> m_sceneOverlays;
    std::array<PaintOverlay, int(PlotLayer::Count)> m_paintOverlays;
};
