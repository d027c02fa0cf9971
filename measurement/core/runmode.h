// How the X values of a run come about: the seconds of the run, the
// millilitres a constant-flow burette has delivered, or a fixed volume
// step for each press of the Return key (an ordinary burette). Also the
// decisions the main window's key handler and the 100 ml time window make.
#pragma once

#include <QString>
#include <QVector>

struct RunMode {
    bool keyPress = false;             // one channel: each Return key logs a value pair
    bool constantFlowBurette = false;  // X is converted into ml through the 100 ml time
    int seconds100ml = 0;              // time the burette needs for 100 ml
    double volumeStepMl = 0;           // ml added to the titrated solution per Return key
};

// The X unit of a run: "ml" when X is a volume, else "sec".
QString runXUnit(const RunMode &mode, bool twoChannelKeyPress);

// What a key pressed in the main window (or in the large display) does to a run.
enum class RunKeyAction { None, EndRun, LogOneChannel, LogTwoChannels };

struct RunKeyInput {
    int key = 0;                       // Qt::Key
    bool keypad = false;               // the key carries Qt::KeypadModifier
    bool running = false;              // a measurement runs
    bool keyPress = false;             // one-channel key-press mode
    bool twoChannelKeyPress = false;   // two-channel key-press mode
    bool twoChannelActive = false;     // both instruments of a two-channel run are chosen
};

// Escape ends the run; the main keyboard's Return logs a value in a
// key-press mode. The keypad's Enter is no Return key. Nothing happens
// while no run is going on.
RunKeyAction runKeyAction(const RunKeyInput &in);

// Whether a Return key may log now, from the lengths of the shared X and Y
// lists: never beside half a pair; one channel also needs its start pair
// (X = 0), which the start of the run logs.
bool keyPressLogAllowed(int xCount, int yCount, bool twoChannels);

// The X of the next key-press value: the last X plus the volume step, or
// the step itself for an empty list.
double nextKeyPressX(const QVector<double> &xValues, double volumeStepMl);

// The 100 ml time as typed before a constant-flow burette run: the text is
// cut before its first comma or, without one, before its first point, and
// the rest read as whole seconds.
struct HundredMlTime {
    QString shortened;   // the text after the cut, written back into the field
    int seconds = 0;     // 0: refused (no whole number, or not above 0)
};
HundredMlTime readHundredMlTime(const QString &typed);
