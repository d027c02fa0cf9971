// The instrument profile: the eight texts of an instrument parameter file
// ("./datfiles/" + key + ".dat"), its summary line, and the file format
// written by the own-parameter dialog.
#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

struct InstrumentProfile {
    QString name;       // display name; selects decoder and port mode
    QString baud;       // baud rate as text
    QString parity;     // "keine", "ungerade", "gerade" (or with "(none)" etc.)
    QString dataBits;   // "5" to "8"
    QString stopBits;   // "1", "2" or "1.5"
    QString sendChar;   // written before each reading; "-" for none
    QString dtr;        // contains "true" to raise DTR
    QString rts;        // contains "true" to raise RTS

    // Summary of a loaded file: fields joined by ", ", then ", Dtr: " and
    // ", Rts: " with the signal texts.
    QString summary() const;
    // Summary built by the own-parameter dialog (no blank after the colons).
    QString typedSummary() const;
    // The eight lines of "myadw.dat", one field per line, DTR and RTS with
    // their prefixes, no line end after the last line.
    QString fileText() const;

    bool raisesDtr() const { return dtr.contains(QLatin1String("true")); }
    bool raisesRts() const { return rts.contains(QLatin1String("true")); }
};

// Up to eight lines of a parameter file, each trimmed; "Dtr:" is removed
// from line 7 and "Rts:" from line 8 before trimming. Missing lines leave
// their fields empty, lines after the eighth are ignored. Line ends may be
// LF or CR LF.
InstrumentProfile parseProfileText(const QString &text);
// Reads an opened device as UTF-8 text.
InstrumentProfile readProfile(QIODevice &device);
// Path of the parameter file of an instrument key, relative to the working
// directory: "./datfiles/" + key + ".dat".
QString profilePath(const QString &key);
