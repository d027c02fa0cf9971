// The windows between the mode choice and the instrument choice: the
// volume step of a key-press run and the 100 ml time of a constant-flow
// burette.
#pragma once

class MeasurementController;
class MyFrame;

// Object name of the 100 ml time field.
inline constexpr const char *HundredMlEditName = "lE_100mlzeit";

// "Return-Tastenmessung": the volume added per Return key. "ok" takes it
// into the measuring mode and starts the measurement; "abbrechen" leaves
// the key-press mode again.
MyFrame *openKeyPressStepDialog(MeasurementController &measurement);
// "Gleichlaufbürette: Maßlösung": "übernehmen" (also Return in the field)
// runs the measurement's ok_100mlzeit.
MyFrame *openHundredMlDialog(MeasurementController &measurement);
