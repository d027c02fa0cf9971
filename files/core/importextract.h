// Taking the values of a new curve out of the preview table, from the two
// cells the user clicked: the X column from the first X cell down, each X
// paired with the Y cell at the same row offset as the two clicked cells.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

struct ImportCell {
    int row = -1;
    int column = -1;
    bool isSet() const { return row >= 0 && column >= 0; }
};

struct ImportedValue {
    double x = 0;
    double y = 0;
    QString xText;   // as shown in the value list
    QString yText;
};

// The cell text, or an empty text for a cell outside the table.
QString tableCell(const QVector<QStringList> &rows, int row, int column);

// Seconds from one time of day (hh:mm:ss) to the next; a step across
// midnight counts forward; an unreadable time gives 0.
double secondsBetween(const QString &fromTime, const QString &toTime);

// Extracts the values. Rows with an empty or missing X or Y cell are left
// out. A first X cell holding ":" makes the X column times of day: X is then
// the seconds elapsed since the first X cell's time, summed step by step;
// a row whose time cannot be read adds nothing.
QVector<ImportedValue> extractValues(const QVector<QStringList> &rows,
                                     ImportCell firstX, ImportCell firstY);
