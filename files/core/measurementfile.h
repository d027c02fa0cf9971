// Measurement files (*.mwx): one series as text in Windows-1250.
// Line 0 is the information text, line 1 the X and Y unit captions
// separated by a tab, every further line one value "X<tab>Y".
// Reading is split into plain functions so that the main window only
// moves the results into its store and widgets.
#pragma once

#include "files/core/textfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class QIODevice;

// Header and .par lines longer than these are split, the rest counting as
// the next line (the files come from fixed-width DOS era programs).
constexpr int HeaderLineWidth = 80;
constexpr int ParLineWidth = 24;

struct UnitPair {
    QString x, y;
};

// One value line as it stood in the file and as numbers.
struct ValueLine {
    QString xText, yText;   // after tab -> space and comma -> point
    double x = 0, y = 0;    // a text that is not a number gives 0
};

// True if the text holds an ASCII letter or a Unicode letter above 127.
bool containsLetter(const QString &text);

// A line is a value line unless it is empty or holds a letter (so a number
// with an exponent, such as 1.5e+06, is not one). The line is trimmed first.
std::optional<ValueLine> parseValueLine(const QString &line);

// A line that reads whole as a pair of numbers "X<tab>Y". A file written
// without information and unit lines starts with such a line; the writer
// never puts a tab into the information line, so its information text,
// whatever it holds, is never taken for a value.
bool isNumberPairLine(const QString &line);

// Units as the file holds them. Windows-1250 has no superscript digits:
// "pH/ml²" is written "pH/ml^2", which the code page holds and other
// programs show readably, and "^1", "^2", "^3" before anything but a
// further digit are read back as superscripts ("10^23" stays as it is).
QString unitForFile(const QString &unit);
QString unitFromFile(const QString &unit);

// Unit captions of a line: before and after its last (or first) tab, as
// unitFromFile reads them. A line without a tab is all X caption.
UnitPair splitUnitsAtLastTab(const QString &line);
UnitPair splitUnitsAtFirstTab(const QString &line);

// Reads a measurement file's lines one by one from a device opened in
// binary (Windows-1250; CR LF, LF or CR end a line). Lines are trimmed;
// lineNumber counts from 0. Lines 0 and 1 are the information and unit
// lines, unless line 0 is a number pair: then the file has neither and
// every line is read as a value line.
class ValueLineReader
{
public:
    explicit ValueLineReader(QIODevice &device);

    // Reads the next line; false at the end of the device.
    bool next();
    int lineNumber() const { return m_lineNumber; }
    const QString &line() const { return m_line; }
    bool isInfoLine() const { return m_lineNumber == 0 && !m_startsWithValues; }
    bool isUnitLine() const { return m_lineNumber == 1 && !m_startsWithValues; }
    // The value of the current line, if it is a value line.
    std::optional<ValueLine> value() const;

private:
    // Decodes the next piece of the file: the code page converter is
    // called once for a megabyte, not once for each line.
    bool readChunk();

    QIODevice &m_device;
    QByteArray m_bytes;    // the piece as read
    QString m_text;        // the decoded piece, whole lines only
    int m_pos = 0;         // start of the next line in m_text
    QString m_line;
    mutable ValueLine m_value;   // texts whose buffers serve line after line
    int m_lineNumber = -1;
    bool m_startsWithValues = false;
};

// True if the device holds at least one value line. Reads from the current
// position and goes back there; stops at the first value line found. A
// sequential device cannot go back and is taken to hold values.
bool holdsValueLine(QIODevice &device);

// The files a load reads for one chosen file.
struct LoadSources {
    bool measurementFile = false;   // an .mwx: values, information and units in the file itself
    QString parPath;                // any other file: the .par beside it
    QString headerPath;             // the file with information and unit lines: the
                                    // file itself (.mwx, .dat) or the .txt beside it
};
LoadSources loadSources(const QString &path);

// Cuts lines into pieces of at most `width` characters, each piece counting
// as a line of its own, and keeps the first maxLines of them.
QStringList splitLongLines(const QStringList &lines, int width, int maxLines);

// The header of a measurement file (or the .txt/.dat beside an import):
// line 0 is the information text, line 1 the units (split at the first tab).
// A file that starts with a number pair has no header: nothing is read.
struct HeaderFile {
    bool read = false;          // the file existed and opened
    int lineCount = 0;          // split lines read (at most two)
    QString info;
    bool hasUnits = false;
    UnitPair units;
};
HeaderFile readHeaderFile(const QString &path);

// The .par file beside an imported table: units and information text.
struct ParFile {
    bool read = false;
    int lineCount = 0;          // split lines in the file
    QString info;
    QString xUnit;              // empty: no rule matched, keep the previous unit
    QString yUnit;
};
// Interprets the split lines of a .par file.
ParFile parseParLines(const QStringList &lines);
// Reads and interprets a .par file in IBM 850; read is false if it is missing.
ParFile readParFile(const QString &path);
// The unit rules applied to line 1 of a .par file; empty if none matches.
QString parXUnit(const QString &line1);
QString parYUnit(const QString &line1);

// A series to be written as one measurement file.
struct MeasurementSeries {
    QString info;
    QString xUnit, yUnit;
    QVector<double> x, y;
};

// A number as written into a measurement file: six significant digits,
// shortest form, but never in exponent notation, because the reader skips
// every line with a letter and would lose such a value (1e-05 is written
// as 0.00001, 1.23457e+06 as 1234570).
QString fileNumberText(double value);

struct WriteResult {
    bool ok = false;
    QString error;              // German reason, with the system's text
};
// Writes the series atomically in Windows-1250: information line (line
// breaks and tabs become spaces), unit line and value lines, each ended by CR LF on
// every system. A failed write leaves any existing file as it was.
WriteResult writeMeasurementFile(const QString &path, const MeasurementSeries &series);
