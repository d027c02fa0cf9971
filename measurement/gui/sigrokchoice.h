// The instruments driven through libsigrok, as the instrument choice
// offers them. Built from gui/sigrok/ when the program has libsigrok, from
// gui/nosigrok/ (offering nothing) when it has not.
#pragma once

#include <QString>

class MeasurementController;
class MyMess;

// Whether "AD-Wandler-Auswahl" offers the entry below.
bool sigrokInstrumentsOffered();

// The entry of "AD-Wandler-Auswahl" and its key, which names no parameter file.
inline QString sigrokEntryCaption() { return QStringLiteral("weitere Messgeräte (sigrok)"); }
inline QString sigrokEntryKey() { return QStringLiteral("sigrok"); }

// Opens the choice of a libsigrok device for the new controller `mess`.
// "Öffnen" gives the controller the device and opens it; "abbrechen",
// Escape or closing the window cancel the set-up.
void openSigrokChoice(MeasurementController &measurement, MyMess *mess);
