// The curve evaluations: the three-line method, the slope method and the
// peak areas with their bound selection, dialogs and result windows, and
// the titration evaluations of the "Auswertung" menu. Owns what the
// evaluations keep beside the curve store; hears the plot through its slots.
#pragma once

#include "evaluation/gui/chemistryreadings.h"

#include "evaluation/gui/evaluation.h"

#include <QObject>


class CurveHost;
class PlotCanvas;
class QRadioButton;
class SaveQuestion;
class Shell;
class TitrationEvaluator;
class ValueList;
struct PlotScene;
struct ReportInput;

// The form's widgets the evaluations write to or switch.
struct EvaluationWidgets {
    ValueList *valueList = nullptr;
    QRadioButton *pointsStyle = nullptr;          // "Punkte-Kurve"
    QRadioButton *linesStyle = nullptr;           // "Linien-Kurve"
    QRadioButton *pointsAndLinesStyle = nullptr;  // "Punkte-Linien-Kurve"
};


class EvaluationController : public QObject
{
    Q_OBJECT

public:
    EvaluationController(Shell &shell, CurveHost &curves, SaveQuestion &saveQuestion, PlotCanvas &canvas,
                         const EvaluationWidgets &widgets, const ChemistryReadings &chemistry, QObject *parent);

    Shell &shell() { return m_shell; }
    CurveHost &curveHost() { return m_curves; }
    SaveQuestion &saveQuestion() { return m_saveQuestion; }
    PlotCanvas &canvas() { return m_canvas; }
    const EvaluationWidgets &widgets() const { return m_widgets; }
    const ChemistryReadings &chemistry() const { return m_chemistry; }
    TitrationEvaluator *titrationEvaluator() const { return m_titration; }

    // Modes, bounds, results and the open windows of the evaluations.
    Evaluation evaluation;

    // The count dialog's answer: shows the bound hint.
    void evaluationCountAccepted(int count, bool showEquivalencePoint, bool showEquations);
    // The count dialog was closed without an answer.
    void evaluationDialogCancelled(BoundKind kind);
    void finishThreeLineEvaluation();
    // Slope method on curve 1 or 2 (1 for a single curve).
    void showSlopeEvaluation(int curve);
    void finishPeakAreas();
    // Shows the no-values notice when no points are drawn to click on.
    bool evaluationPointsMissing();

public slots:
    void dreigeraden_methode();
    void GeradenGleichungen_anzeigen();
    void aep_steigung();
    void Flaechen_Integration();
    // Ends the area display (the result window's "Ok").
    void GC_repaint();

    // "weiter" of the count dialog.
    void Ok_geklickt();
    // The curve of the slope method chosen in the curve choice dialog.
    void ok_aep_kurve(int curve);

    // ---- what the plot reports ----
    // A click on a curve point in a bound selection (regression or area mode).
    void boundPointClicked(int valueIndex);
    // Slope display, area window and bound log end with a redraw.
    void redrawStarting();
    // Points made by a redraw while bounds are chosen take the clicks of
    // that selection, as the points they replace did.
    void pointsPlaced();
    // Slope curve, bound discs, area hatching and the fitted model.
    void addToScene(PlotScene &scene) const;
    // The scene was painted: the bound discs show once.
    void scenePainted();
    // Closes the peak-area result window without ending its display.
    void closePeakAreaWindow();
    // The store was cleared: modes, bounds, results and windows go.
    void storeCleared();
    // The report takes the equations of the regression lines.
    void addEquationsToReport(ReportInput &input) const;

private:
    // The last bound is in: lines or areas are evaluated.
    void finishBoundSelection();
    void openCountDialog(BoundKind kind);

    Shell &m_shell;
    CurveHost &m_curves;
    SaveQuestion &m_saveQuestion;
    PlotCanvas &m_canvas;
    EvaluationWidgets m_widgets;
    const ChemistryReadings &m_chemistry;
    TitrationEvaluator *m_titration = nullptr;
};
