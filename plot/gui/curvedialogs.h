// Dialogs of the unit captions and of the curve choice.
#pragma once

#include "plot/core/curverequest.h"

#include <QPointer>
#include <QString>

#include <functional>

class CurveStore;
class MyFrame;
class Shell;

namespace CurveDialogNames {
inline const char *unitX = "lE_einheitX";
inline const char *unitY = "lE_einheitY";
}

enum class CurveChoiceMode { Hide, Delete, Choose };

// The curve dialogs the plot has open, and what each was opened for.
// At most one of each kind is open; clearing the store closes both.
struct CurveDialogs {
    QPointer<MyFrame> choice;       // curve choice dialog
    CurveLayoutStamp choiceOpened;  // the store's curves when it opened
    QPointer<MyFrame> units;        // "Einheiten der Messwerte"
    int unitsCurve = 0;             // the curve (1 or 2) whose captions it edits

    void closeAll();
};

// "Einheiten der Messwerte" filled from the captions xCaption and yCaption;
// the field of the clicked axis gets the focus. "Ok" calls `accepted` with
// the dialog, then closes it.
MyFrame *buildUnitsDialog(Shell &shell, const QString &xCaption, const QString &yCaption, bool focusX,
                          std::function<void(MyFrame *dialog)> accepted);

// The curve choice dialog; its radio buttons are named "rB_kurve1" to "rB_kurve4".
// Hiding or deleting offers the curves of `store` that are shown. Its right
// button ("verbergen", "löschen", "weiter") calls `accepted` with the
// dialog, then closes it.
MyFrame *buildCurveChoiceDialog(Shell &shell, const CurveStore &store, CurveChoiceMode mode,
                                std::function<void(MyFrame *dialog)> accepted);

// The number (1 to 4) of the checked curve radio button of a choice dialog; 0 if none.
int checkedCurve(const MyFrame *dialog);
