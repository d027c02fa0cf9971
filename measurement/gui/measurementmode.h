// What the measurement keeps of the measuring mode chosen before a run:
// the mode itself, the key-press marker and the windows of the choice
// that outlive the choice dialog.
#pragma once

#include "measurement/core/runmode.h"

#include <QPointer>

class MyFrame;
class MyTaste;
class QObject;

struct MeasurementMode : RunMode {
    QPointer<MyTaste> marker;           // key-press marker of the last mode choice
    QPointer<MyFrame> hundredMlDialog;  // "Gleichlaufbürette: Maßlösung"
    // The open window of the set-up after "Messen": a second click brings
    // it to the front instead of opening another.
    QPointer<MyFrame> setupWindow;

    bool twoChannelKeyPress() const;
    // A mode choice was made: a new marker replaces the old one.
    void renewMarker(QObject *owner);
};
