// The evaluations' state together with their open windows: the count
// dialog, the bound hint, the bound log and the peak-area result window.
// The evaluation controller holds one of these.
#pragma once

#include "evaluation/core/evaluationstate.h"

#include <QPointer>

class MyFrame;
class QTextEdit;
class QWidget;

struct Evaluation {
    EvaluationState state;
    QPointer<MyFrame> dialog;        // "Ausgleichsgeraden, ÄP-Anzeige" or "GC-Flächenbestimmung"
    BoundKind dialogKind = BoundKind::Lines;
    QPointer<QWidget> hintWindow;    // asks for the bounds
    QPointer<QWidget> logWindow;     // lists the clicked bounds
    QPointer<QTextEdit> logText;
    QPointer<QWidget> areaWindow;    // "rel. Flächeneinheiten FE"
    QPointer<QWidget> valueList;     // where the results are written; the log stands beside it
};
