// The windows of the bound selection: the count dialog of the three-line
// method and of the peak areas, the bound hint and the bound log.
#pragma once

#include "evaluation/core/boundselection.h"

#include <QString>
#include <QStringList>

class EvaluationController;
class MyFrame;
class Shell;
class QWidget;
struct Evaluation;
struct PeakAreas;

namespace EvaluationNames {
inline const char *count = "lE_anzahl";
inline const char *equivalenceYes = "rB_aep_ja";
inline const char *equivalenceNo = "rB_aep_nein";
inline const char *equationsYes = "rB_gleichungen_ja";
inline const char *equationsNo = "rB_gleichungen_nein";
inline const char *logText = "tE_grenzen";
}

// "Ausgleichsgeraden, ÄP-Anzeige" or "GC-Flächenbestimmung", centred over
// the main window, non-modal; "abbrechen" closes it, "weiter" goes to the
// controller's Ok_geklickt.
MyFrame *buildCountDialog(EvaluationController &controller, BoundKind kind);

// The window asking for 2·count bounds, at (90, 220).
QWidget *buildBoundHintWindow(QWidget *parent, BoundKind kind, int count);

// Creates the bound log window (stays on top) with its text box; it stands
// beside the evaluation's value list.
void createBoundLog(QWidget *parent, Evaluation &evaluation);
// Logs the m-th bound and sizes the window for m entries; the window stands
// beside the value list.
void logBound(Evaluation &evaluation, int m, int valueNumber);
// Logs the bound list anew (after the count has changed the titles).
void relogBounds(Evaluation &evaluation);
// Appends the results (equivalence point, equations) below the bounds,
// growing the window to fit.
void logEquations(Evaluation &evaluation, const QStringList &lines);

// "rel. Flächeneinheiten FE": a colour swatch and the text of each area,
// "Ok" closes it and ends the area display (GC_repaint).
QWidget *buildPeakAreaWindow(EvaluationController &controller, const PeakAreas &areas);
