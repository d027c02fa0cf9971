// Dialogs of the unit captions and of the curve choice.
#pragma once

#include <QString>

class MyFrame;
class MyLabel;
class MyWidget;

namespace CurveDialogNames {
inline const char *unitX = "lE_einheitX";
inline const char *unitY = "lE_einheitY";
}

enum class CurveChoiceMode { Hide, Delete, Choose };

// "Einheiten der Messwerte" filled from the captions xCaption and yCaption;
// the field of the clicked axis gets the focus.
MyFrame *buildUnitsDialog(MyWidget *mainWindow, const QString &xCaption, const QString &yCaption,
                          bool focusX);

// The curve choice dialog; its radio buttons are named "rB_kurve1" to "rB_kurve4".
MyFrame *buildCurveChoiceDialog(MyWidget *mainWindow, CurveChoiceMode mode);

// The number (1 to 4) of the checked curve radio button of a choice dialog; 0 if none.
int checkedCurve(const MyFrame *dialog);
