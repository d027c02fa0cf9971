/*
 * Collects the value pairs of a curve from rows of text cells, from two given start cells down to
 * the last row. extractValues reads through tableCell, which answers positions outside the table
 * with an empty text, so short rows need no checks of their own. Times of day are turned into
 * elapsed seconds by parseTime and secondsBetween.
 */
#include "files/core/importextract.h"

#include "app/core/numberreader.h"
#include "plot/core/numberformat.h"

#include <QTime>

QString tableCell(const QVector<QStringList> &rows, int row, int column)
{
    if (row < 0 || row >= rows.size() || column < 0)
        return QString();
    const QStringList &r = rows.at(row);
    return column < r.size() ? r.at(column) : QString();
}

namespace {

QTime parseTime(const QString &text)
{
    // fromString has to match the whole text, so each way of writing a time needs its own format.
    for (const char *format : {"H:mm:ss", "H:mm:ss.zzz", "H:mm"}) {
        const QTime t = QTime::fromString(text.trimmed(), QLatin1String(format));
        if (t.isValid())
            return t;
    }
    return QTime();
}

double secondsBetween(const QTime &from, const QTime &to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    int ms = from.msecsTo(to);
    // From 23:59:50 to 00:00:10 msecsTo gives -86380000; adding a day makes it 20000, or 20
    // seconds.
    if (ms < 0)
        ms += 24 * 3600 * 1000;
    return ms / 1000.0;
}

} // namespace

double secondsBetween(const QString &fromTime, const QString &toTime)
{
    return secondsBetween(parseTime(fromTime), parseTime(toTime));
}

QVector<ImportedValue> extractValues(const QVector<QStringList> &rows,
                                     ImportCell firstX, ImportCell firstY)
{
    QVector<ImportedValue> values;
    if (!firstX.isSet() || !firstY.isSet())
        return values;
    // A start at X row 2 and Y row 3 gives 1, so X in row 5 goes with Y in row 6. It may be
    // negative.
    const int offset = firstY.row - firstX.row;
    const bool timeOfDay = tableCell(rows, firstX.row, firstX.column).contains(QLatin1Char(':'));

    // Elapsed seconds are summed step by step from one time to the next, so
    // a series running past midnight keeps counting up.
    double elapsed = 0;
    QTime previousTime;
    for (int r = firstX.row; r < rows.size(); ++r) {
        const QString xCell = tableCell(rows, r, firstX.column);
        if (xCell.isEmpty())
            continue;
        // Done before Y is looked at, so a row without Y is left out but its time still moves the
        // clock on.
        if (timeOfDay) {
            // An unreadable time adds nothing; the next step starts from
            // the last readable one.
            const QTime time = parseTime(xCell);
            if (time.isValid()) {
                // At the first readable time previousTime is still invalid and the step is 0,
                // which makes that row the zero point.
                elapsed += secondsBetween(previousTime, time);
                previousTime = time;
            }
        }
        const QString yCell = tableCell(rows, r + offset, firstY.column);
        if (yCell.isEmpty())
            continue;
        ImportedValue v;
        if (timeOfDay) {
            v.x = elapsed;
            v.xText = formatGeneral(elapsed);
        } else {
            v.x = readNumber(xCell);
            v.xText = xCell;
        }
        v.y = readNumber(yCell);
        v.yText = yCell;
        values.append(v);
    }
    return values;
}
