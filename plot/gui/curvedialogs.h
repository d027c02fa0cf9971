// Dialogs of the unit captions and of the curve choice.
#pragma once

#include "plot/core/curverequest.h"

#include <QPointer>
#include <QString>

#include <functional>

class MyFrame;
class MyLabel;
class MyWidget;

namespace CurveDialogNames {
inline const char *unitX = "lE_einheitX";
inline const char *unitY = "lE_einheitY";
}

enum class CurveChoiceMode { Hide, Delete, Choose };

// The curve dialogs the main window has open, and what each was opened for.
// At most one of each kind is open; clearing the store closes both.
struct CurveDialogs {
    QPointer<MyFrame> choice;       // curve choice dialog
    CurveLayoutStamp choiceOpened;  // the store's curves when it opened
    QPointer<MyFrame> units;        // "Einheiten der Messwerte"
    int unitsCurve = 0;             // the curve (1 or 2) whose captions it edits

    void closeAll();
};

// "Einheiten der Messwerte" filled from the captions xCaption and yCaption;
// the field of the clicked axis gets the focus.
MyFrame *buildUnitsDialog(MyWidget *mainWindow, const QString &xCaption, const QString &yCaption,
                          bool focusX);

// The curve choice dialog; its radio buttons are named "rB_kurve1" to "rB_kurve4".
// In Choose mode its "weiter" hands the checked curve to `chosen`.
MyFrame *buildCurveChoiceDialog(MyWidget *mainWindow, CurveChoiceMode mode,
                                std::function<void(int curve)> chosen = {});

// The number (1 to 4) of the checked curve radio button of a choice dialog; 0 if none.
int checkedCurve(const MyFrame *dialog);
