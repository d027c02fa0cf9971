// The instrument choice dialog "AD-Wandler-Auswahl": nine entries, each
// naming an instrument parameter file, and the two-channel option.
#pragma once

#include <QString>
#include <QStringList>

class MeasurementController;
class MyFrame;

struct InstrumentEntry {
    QString caption;
    QString key;   // file "./datfiles/" + key + ".dat"; empty for "eigene Eingaben"
};

// The entries in the order of the dialog.
const QList<InstrumentEntry> &instrumentEntries();

// Builds and shows the dialog (modal, centred over the main window and
// lifted 10 pixels). "Ok" runs the measurement's ok_myWandler, then the dialog
// closes and deletes itself; "abbrechen" only closes and deletes it.
MyFrame *openInstrumentChoice(MeasurementController &measurement);

// The key of the checked entry of a choice dialog (empty if none or
// "eigene Eingaben"), and whether "ja" is checked for two channels.
QString checkedInstrumentKey(const MyFrame *dialog);
bool twoChannelChecked(const MyFrame *dialog);
