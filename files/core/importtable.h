// The table a foreign text file gives for the import: a delimited table
// (the CSV and tab-separated files of spreadsheets, data loggers and phone
// apps) with its real columns and header, or else the table of the older
// word rules of the preview.
#pragma once

#include "files/core/importextract.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

struct ImportTable {
    bool delimited = false;        // recognised as a delimited table
    QChar separator;               // tab, ';' or ',' (delimited only)
    bool hasHeader = false;        // row 0 holds the column names
    int columnCount = 0;
    // Cells as the preview shows them: numbers with a decimal point, date-
    // time columns as seconds since their first row. The header is row 0.
    QVector<QStringList> rows;
    QStringList captions;          // unit caption of each column, "" if none
    QString caption(int column) const { return captions.value(column); }
};

// A text decoded for the detection: UTF-8 with or without byte order mark,
// otherwise Windows-1250.
QString decodeTableText(const QByteArray &bytes);

// Splits a text into records of fields at `separator`, quotes (with "" as
// a quote inside) keeping separators and line ends in a field. Line ends
// are CR LF, LF or CR; empty lines are left out. Fields are trimmed.
QVector<QStringList> splitDelimited(const QString &text, QChar separator);

// The delimited table of a text: every non-empty line has the same number
// (at least two) of fields separated by tab, semicolon or comma (tried in
// that order), and at least two cells hold numbers. A comma-separated file
// has decimal points; the others may have decimal commas. Returns a table
// with delimited == false when the text is none.
ImportTable readDelimitedTable(const QString &text);

// The table for the preview: the delimited table if the file is one,
// otherwise the rows of the word rules (header keywords, tab count).
ImportTable importTable(const QByteArray &bytes);

// The unit a column name holds: "Time (s)" -> "s", "U [V]" -> "V",
// "Volumen in ml" -> "ml", "V / ml" -> "ml", a name that is a unit itself
// ("pH", "mV") -> itself; "" for a name without a unit ("Time").
QString unitOfColumnName(const QString &name);

// Seconds since 1970 of an ISO date-time ("2024-03-05T10:15:00",
// "2024-03-05 10:15:00.250", with "Z" or an offset "+01:00"); false if the
// text is none.
bool readIsoDateTime(const QString &text, double *seconds);

// The columns whose data cells (below the header) read as numbers, in order.
QVector<int> numericColumns(const ImportTable &table);

// One curve taken from a table as the command line and the clipboard take
// it: two columns (0-based; -1 for the first two number columns) from the
// first row where both hold a value, down to the end.
struct TableCurve {
    QVector<ImportedValue> values;
    QString xUnit, yUnit;          // from the column names
    QString error;                 // German reason when there are no values
};
TableCurve curveFromTable(const ImportTable &table, int xColumn = -1, int yColumn = -1);
