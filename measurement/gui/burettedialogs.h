// The windows between the mode choice and the instrument choice: the
// volume step of a key-press run and the 100 ml time of a constant-flow
// burette.
#pragma once

class MyFrame;
class MyWidget;

// Object name of the 100 ml time field.
inline constexpr const char *HundredMlEditName = "lE_100mlzeit";

// "Return-Tastenmessung": the volume added per Return key. "ok" takes it
// into the measuring mode and starts the measurement; "abbrechen" leaves
// the key-press mode again.
MyFrame *openKeyPressStepDialog(MyWidget *mainWindow);
// "Gleichlaufbürette: Maßlösung": "übernehmen" (also Return in the field)
// runs the main window's ok_100mlzeit.
MyFrame *openHundredMlDialog(MyWidget *mainWindow);
