// The five substance tables: their layout (file, rows, columns, captions,
// widths, failure title) and the reader of the tab-separated table files.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class QIODevice;

namespace chem {

enum class TableKind { Acid, Base, AcidBase, Buffer, Element };

struct TableLayout
{
    QString fileName;           // bare name below ./datfiles/
    int rows = 0;
    QStringList captions;       // one per column
    QList<int> widths;          // pixels; 0 keeps the default width
    QString failureTitle;       // title of the missing-file warning
};

TableLayout tableLayout(TableKind kind);

// The name in column 1 that opens the own-input dialogs.
inline QString ownInputName() { return QStringLiteral("eigene Eingaben"); }

// Path of a table file relative to the start directory.
inline QString tablePath(const QString &fileName) { return QStringLiteral("./datfiles/") + fileName; }

// Text of the missing-file warning for a path as built by tablePath().
QString missingFileText(const QString &path);

// Splits one line into its fields at every tab, keeping empty fields. The
// text ends at the first NUL byte; the line end is not part of any field.
QStringList splitTableLine(const QByteArray &line);

// Reads at most `rows` lines of UTF-8 text (a byte-order mark at the start
// is skipped, CR LF counts as LF) and keeps at most `columns` fields of
// each. Rows for which the device has no line are empty lists.
QVector<QStringList> readTableRows(QIODevice &device, int rows, int columns);

// A number in a cell: blanks around it are ignored, anything that is not a
// number (a decimal comma included) reads as 0.
double cellNumber(const QString &cell);

} // namespace chem
