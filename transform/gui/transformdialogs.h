// The dialogs of the value conversions, the time-to-volume conversion and
// the range deletion, laid out by coordinates. The caller connects their
// buttons and shows them.
#pragma once

#include "transform/core/conversions.h"

class MyFrame;
class Shell;
class QPushButton;

namespace TransformDialogNames {
// Radio button of selection row k is "rB_umrechnungsart" + k.
constexpr const char *kindRadio = "rB_umrechnungsart";
constexpr const char *valueEdit = "lE_umrechnung";
constexpr const char *secondsEdit = "lE_austropfdauer";
constexpr const char *lowerEdit = "lE_untergrenze";
constexpr const char *upperEdit = "lE_obergrenze";
}

// "Umrechnung der X- oder Y-Werte": eight kinds, the first checked.
struct SelectionDialog
{
    MyFrame *frame = nullptr;
    QPushButton *yButton = nullptr;
    QPushButton *xButton = nullptr;
    QPushButton *cancelButton = nullptr;
};
SelectionDialog buildSelectionDialog(Shell &shell);
// Row index of the checked kind (0 when none is checked).
int checkedKindIndex(MyFrame *selectionDialog);

// The input dialog of one kind for the axis 'X' or 'Y'; "abbrechen" is
// connected here, the caller connects "Ok".
struct InputDialog
{
    MyFrame *frame = nullptr;
    QPushButton *okButton = nullptr;
};
InputDialog buildInputDialog(Shell &shell, transform::ConversionKind kind, QChar axis);

// "X-Werte in ml-Werte umrechnen" with the 100 ml time.
struct VolumeDialog
{
    MyFrame *frame = nullptr;
    QPushButton *convertButton = nullptr;
    QPushButton *cancelButton = nullptr;
};
VolumeDialog buildVolumeDialog(Shell &shell);

// "Messwertbereich löschen" for n values; "abbrechen" is connected here,
// the caller connects "Ok".
struct RangeDialog
{
    MyFrame *frame = nullptr;
    QPushButton *okButton = nullptr;
};
RangeDialog buildRangeDialog(Shell &shell, int n);
