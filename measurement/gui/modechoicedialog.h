// The choice of the measuring mode that "Messen" opens: without volume,
// with an ordinary burette (Return key) or with a constant-flow burette.
#pragma once

class MeasurementController;
class MyFrame;
class QRadioButton;

MyFrame *openModeChoice(MeasurementController &measurement);

// The mode the dialog's "ok" stands for: the last checked radio button in
// the order "ohne Vol.-Erfassung", "nein ohne Returntaste", "ja mit Returntaste".
enum class MeasuringMode { None, WithoutVolume, ConstantFlowBurette, KeyPress };
MeasuringMode chosenMode(const MyFrame *dialog);
bool modeChecked(const MyFrame *dialog, MeasuringMode mode);
void checkMode(MyFrame *dialog, MeasuringMode mode);
