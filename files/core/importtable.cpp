/*
 * Turns the bytes of a text file into a table, and a table into a curve. importTable first tries a
 * delimited reading: decodeTableText picks the encoding, and readDelimitedTable tries tab,
 * semicolon and comma until one gives an even table with numbers. Failing that, the word rules of
 * the preview cut the file. curveFromTable then settles the two columns, finds the first row with
 * a value in both and leaves the rest to extractValues. Cells stay text all the way, but a
 * delimited table comes back with ISO date columns as seconds and decimal commas as points.
 */
#include "files/core/importtable.h"

#include "app/core/numberreader.h"
#include "files/core/importpreview.h"
#include "files/core/numbertext.h"
#include "files/core/textfile.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Checks each lead byte and the continuation bytes it calls for; plain ASCII passes. In
// Windows-1250 "°C" is b0 43, and b0 cannot start a sequence, so such a file fails here and is
// decoded with that code page instead.
bool isValidUtf8(const QByteArray &bytes)
{
    const int size = bytes.size();
    int i = 0;
    while (i < size) {
        const auto c = static_cast<unsigned char>(bytes.at(i));
        int follow = 0;
        if (c < 0x80)
            follow = 0;
        else if ((c & 0xe0) == 0xc0 && c >= 0xc2)
            follow = 1;
        else if ((c & 0xf0) == 0xe0)
            follow = 2;
        else if ((c & 0xf8) == 0xf0 && c <= 0xf4)
            follow = 3;
        else
            return false;
        // i + follow is the index of the sequence's last byte; a sequence cut off by the end of
        // the data is invalid.
        if (i + follow >= size)
            return false;
        for (int k = 1; k <= follow; ++k) {
            if ((static_cast<unsigned char>(bytes.at(i + k)) & 0xc0) != 0x80)
                return false;
        }
        i += follow + 1;
    }
    return true;
}

// A cell as a number, with the decimal mark the table uses.
bool cellNumber(const QString &cell, bool decimalCommaAllowed, double *value = nullptr)
{
    if (cell.isEmpty())
        return false;
    // In a comma-separated table a comma inside a cell can only come from a quoted field, so "1,5"
    // is text there.
    if (!decimalCommaAllowed && cell.contains(QLatin1Char(',')))
        return false;
    bool ok = false;
    const double v = readNumber(cell, &ok);
    if (ok && value)
        *value = v;
    return ok;
}

// "5 3": numbers separated by blanks. A cell like that means the lines
// are not cut at the right character (a file of blank-separated decimal
// commas looks like a comma-separated one).
bool holdsSeveralNumbers(const QString &cell)
{
    if (!cell.contains(QLatin1Char(' ')) && !cell.contains(QLatin1Char('\t')))
        return false;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList parts = cell.split(blanks, Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return false;
    // One part that is no number is enough to clear the cell: "5 ml" is ordinary text.
    for (const QString &p : parts) {
        bool ok = false;
        readNumber(p, &ok);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

QString decodeTableText(const QByteArray &bytes)
{
    // The mark settles the encoding and is cut off, or it would stick to the first cell.
    static const QByteArray bom("\xef\xbb\xbf");
    if (bytes.startsWith(bom))
        return decodeText(bytes.mid(3), CodePage::Utf8);
    return decodeText(bytes, isValidUtf8(bytes) ? CodePage::Utf8 : CodePage::Windows1250);
}

// Goes through the text once. Inside quotes, separators and line breaks belong to the field: with
// ';' the line a;"b;c" gives the cells a and b;c. Cells are trimmed, quoted ones too. The records
// may differ in length; readDelimitedTable checks that.
QVector<QStringList> splitDelimited(const QString &text, QChar separator)
{
    QVector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;       // inside quotes
    bool fieldStarted = false; // a character (or quote) of this field was seen
    auto endField = [&]() {
        record.append(field.trimmed());
        field.clear();
        fieldStarted = false;
    };
    auto endRecord = [&]() {
        // A line holding nothing at all is no record.
        if (record.isEmpty() && field.trimmed().isEmpty() && !fieldStarted)
            return;
        // A line of just two quotes gets here, as the opening quote set fieldStarted, and gives a
        // record with one empty cell.
        endField();
        records.append(record);
        record.clear();
    };
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote stands for one quote character and does not end the field.
                if (i + 1 < size && text.at(i + 1) == QLatin1Char('"')) {
                    field.append(c);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field.append(c);
            }
            continue;
        }
        if (c == separator) {
            endField();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            endRecord();
            if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
            // A quote opens a quoted field only at its start.
            field.clear();
            quoted = true;
            fieldStarted = true;
        } else {
            field.append(c);
            // Blanks do not count as a start, so a line of blanks gives no record.
            if (!c.isSpace())
                fieldStarted = true;
        }
    }
    // Takes in a last line without a line break. If the text ended with one, there is nothing left
    // and no record is added.
    endRecord();
    return records;
}

// Gives the seconds since 1970-01-01 in UTC; a text without a zone is counted as UTC. Date, hour
// and minute are required. `seconds` may be null and is left alone on failure.
bool readIsoDateTime(const QString &text, double *seconds)
{
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,9}))?)?"
        "(Z|[+-]\\d{2}(?::?\\d{2})?)?$"));
    const QRegularExpressionMatch m = iso.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // A group that took no part in the match gives an empty text, which toInt turns into 0, so
    // "10:30" has second 0.
    const int hour = m.captured(4).toInt(), minute = m.captured(5).toInt(), second = m.captured(6).toInt();
    // Second 60 is let through for leap seconds and counts like the start of the next minute.
    if (!date.isValid() || hour > 23 || minute > 59 || second > 60)
        return false;
    // 1970-01-02T00:01 gives 1 * 86400 + 60 = 86460.
    double s = double(date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400.0
        + hour * 3600.0 + minute * 60.0 + second;
    const QString fraction = m.captured(7);
    if (!fraction.isEmpty())
        s += (QStringLiteral("0.") + fraction).toDouble();
    const QString zone = m.captured(8);
    // "Z" is a single character and needs no shift. "+01:30" becomes "0130" and 5400 seconds,
    // taken off because that local time is ahead of UTC. "+01" has no minute digits, which count
    // as 0.
    if (zone.size() > 1) {
        const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
        QString digits = zone.mid(1);
        digits.remove(QLatin1Char(':'));
        const int offset = digits.left(2).toInt() * 3600 + digits.mid(2, 2).toInt() * 60;
        s -= sign * offset;
    }
    if (seconds)
        *seconds = s;
    return true;
}

// The three written forms are tried first, and the first match decides, even if its unit is too
// long and the result is empty. A name in none of these forms must itself be a listed unit, with
// the same upper and lower case.
QString unitOfColumnName(const QString &name)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return QString();
    // "Time (s)", "U [V]", "t / s", "Volumen in ml"
    static const QRegularExpression bracket(QStringLiteral("[(\\[]\\s*([^()\\[\\]]+?)\\s*[)\\]]$"));
    // Needs a blank before the slash, so "mS/cm" is not taken for a name with the unit "cm".
    static const QRegularExpression slash(QStringLiteral("\\S\\s+/\\s*(\\S.*)$"));
    static const QRegularExpression in(QStringLiteral("\\S\\s+in\\s+(\\S+)$"));
    // A unit is short; a longer text in brackets is a remark, and would
    // not fit the caption beside the axis.
    constexpr int longestUnit = 10;
    for (const QRegularExpression *re : {&bracket, &slash, &in}) {
        const QRegularExpressionMatch m = re->match(n);
        if (m.hasMatch()) {
            const QString unit = m.captured(1).trimmed();
            return unit.size() <= longestUnit ? unit : QString();
        }
    }
    static const QStringList units = {
        QStringLiteral("pH"), QStringLiteral("ml"), QStringLiteral("mL"), QStringLiteral("s"),
        QStringLiteral("sec"), QStringLiteral("min"), QStringLiteral("h"), QStringLiteral("V"),
        QStringLiteral("mV"), QStringLiteral("A"), QStringLiteral("mA"), QStringLiteral("°C"),
        QStringLiteral("K"), QStringLiteral("µS/cm"), QStringLiteral("mS/cm"), QStringLiteral("%"),
        QStringLiteral("hPa"), QStringLiteral("lx"), QStringLiteral("g"), QStringLiteral("mg"),
    };
    return units.contains(n) ? n : QString();
}

// The comma comes last because it may also be a decimal mark. If no separator fits, the table is
// returned as constructed, and importTable tells the cases apart by `delimited`.
ImportTable readDelimitedTable(const QString &text)
{
    ImportTable table;
    for (const QChar separator : {QChar(QLatin1Char('\t')), QChar(QLatin1Char(';')), QChar(QLatin1Char(','))}) {
        // A quick look first: without the separator in the first line the
        // (possibly large) text need not be split.
        const int lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (!text.left(lineEnd < 0 ? text.size() : lineEnd).contains(separator))
            continue;
        QVector<QStringList> records = splitDelimited(text, separator);
        if (records.isEmpty())
            continue;
        const int columns = records.first().size();
        if (columns < 2)
            continue;
        // All records need the width of the first one, which the access by column index below
        // relies on. The cells are checked as well: "1,5 2,5" cut at commas gives "1", "5 2" and
        // "5", and the middle cell shows the wrong cut.
        bool even = true;
        for (const QStringList &r : records) {
            if (r.size() != columns || std::any_of(r.begin(), r.end(), holdsSeveralNumbers)) {
                even = false;
                break;
            }
        }
        if (!even)
            continue;
        // A comma that separates cells cannot be the decimal mark too.
        const bool commaDecimals = separator != QLatin1Char(',');

        // Row 0 is a header if a cell of it is text.
        bool header = false;
        for (const QString &cell : records.first()) {
            double s = 0;
            if (!cell.isEmpty() && !cellNumber(cell, commaDecimals) && !readIsoDateTime(cell, &s))
                header = true;
        }
        const int firstData = header ? 1 : 0;

        // Columns of ISO date-times become seconds since their first row.
        QVector<bool> dateColumn(columns, false);
        for (int c = 0; c < columns; ++c) {
            // A date column needs at least one filled cell, and each filled cell must read as a
            // date-time. One other text leaves the whole column as it is, and an empty column does
            // not count.
            bool any = false, all = true;
            for (int r = firstData; r < records.size() && all; ++r) {
                const QString &cell = records.at(r).at(c);
                if (cell.isEmpty())
                    continue;
                double s = 0;
                if (readIsoDateTime(cell, &s))
                    any = true;
                else
                    all = false;
            }
            dateColumn[c] = any && all;
        }

        int numbers = 0;
        for (int c = 0; c < columns; ++c) {
            bool started = false;
            double start = 0;
            for (int r = firstData; r < records.size(); ++r) {
                // A reference on purpose: the cells are changed in place, and the records become
                // the rows of the table.
                QString &cell = records[r][c];
                if (cell.isEmpty())
                    continue;
                if (dateColumn.at(c)) {
                    double s = 0;
                    readIsoDateTime(cell, &s);
                    // The first filled cell is the zero point: 10:00:00 and 10:00:05 on the same
                    // day become 0 and 5.
                    if (!started) {
                        start = s;
                        started = true;
                    }
                    cell = shortestNumberText(s - start);
                    ++numbers;
                } else if (cellNumber(cell, commaDecimals)) {
                    if (commaDecimals)
                        cell.replace(QLatin1Char(','), QLatin1Char('.'));
                    ++numbers;
                }
            }
        }
        // One number makes no value pair, so the next separator gets its turn. `table` is not
        // touched before this point, so a rejected attempt leaves nothing behind in it.
        if (numbers < 2)
            continue;

        table.delimited = true;
        table.separator = separator;
        table.hasHeader = header;
        table.columnCount = columns;
        // Filled with empty captions to the full width, so they can be set by index below.
        table.captions = QVector<QString>(columns).toList();
        if (header) {
            const QStringList &names = records.first();
            for (int c = 0; c < columns; ++c)
                table.captions[c] = dateColumn.at(c) ? QStringLiteral("s") : unitOfColumnName(names.at(c));
            // A logger's "unit" column names the unit of the column before it.
            for (int c = 1; c < columns; ++c) {
                const QString name = names.at(c).toLower();
                if (name != QLatin1String("unit") && name != QLatin1String("einheit"))
                    continue;
                // A unit already found for the column goes first, and without a data row there is
                // no unit to read.
                if (!table.captions.at(c - 1).isEmpty() || records.size() < 2)
                    continue;
                const QString unit = records.at(1).at(c);
                // Only a unit that is the same in all data rows can stand for the whole column.
                bool same = true;
                for (int r = 2; r < records.size() && same; ++r)
                    same = records.at(r).at(c) == unit;
                if (same)
                    table.captions[c - 1] = unit;
            }
        }
        // The header stays in the rows as row 0; hasHeader tells numericColumns to skip it.
        table.rows = std::move(records);
        return table;
    }
    return table;
}

ImportTable importTable(const QByteArray &bytes)
{
    // Binary files are left to the word rules, which find no number pair in them.
    if (!bytes.contains('\0')) {
        ImportTable table = readDelimitedTable(decodeTableText(bytes));
        if (table.delimited)
            return table;
    }
    ImportTable table;
    const QString text = previewText(bytes);
    // Here the flag only says how the columns were counted, not that row 0 is a header.
    table.hasHeader = previewHasHeader(text);
    table.columnCount = previewColumnCount(text, table.hasHeader);
    // A table the preview refuses is not cut into rows.
    if (previewRefusal(table.columnCount).isEmpty())
        table.rows = previewRows(bytes, table.columnCount);
    return table;
}

namespace {

// A number, or a time of day: the extraction turns times into seconds.
bool holdsValue(const QString &cell)
{
    static const QRegularExpression timeOfDay(QStringLiteral("^\\d{1,2}:\\d{2}(:\\d{2}([.,]\\d+)?)?$"));
    bool ok = false;
    readNumber(cell, &ok);
    return ok || timeOfDay.match(cell).hasMatch();
}

} // namespace

QVector<int> numericColumns(const ImportTable &table)
{
    QVector<int> columns;
    // Only a delimited table is known to hold its header in row 0. The word rules may set
    // hasHeader too, but their row 0 can already hold values.
    const int firstData = table.delimited && table.hasHeader ? 1 : 0;
    for (int c = 0; c < table.columnCount; ++c) {
        // Most of the filled cells are numbers: a header word or a note
        // among them does not matter.
        int filled = 0, numbers = 0;
        for (int r = firstData; r < table.rows.size(); ++r) {
            // value() gives an empty text where the last row is too short.
            const QString cell = table.rows.at(r).value(c);
            if (cell.isEmpty())
                continue;
            ++filled;
            if (holdsValue(cell))
                ++numbers;
        }
        // Half is enough: 3 numbers in 6 filled cells pass, 2 in 5 do not. The first condition
        // keeps out empty columns.
        if (numbers > 0 && 2 * numbers >= filled)
            columns.append(c);
    }
    return columns;
}

// Columns count from 0. If either is negative, both are chosen here, and one that was given is
// dropped. On failure `error` is set and `values` stays empty.
TableCurve curveFromTable(const ImportTable &table, int xColumn, int yColumn)
{
    TableCurve curve;
    if (xColumn < 0 || yColumn < 0) {
        const QVector<int> numeric = numericColumns(table);
        if (numeric.size() < 2) {
            curve.error = QStringLiteral("In der Tabelle stehen keine zwei Spalten mit Zahlen.");
            return curve;
        }
        xColumn = numeric.at(0);
        yColumn = numeric.at(1);
    }
    for (const int c : {xColumn, yColumn}) {
        // Catches a column given by the user that lies beyond the table; the message counts from 1
        // again.
        if (c >= table.columnCount) {
            curve.error = QStringLiteral("Die Spalte %1 gibt es nicht: die Tabelle hat %2 Spalten.")
                              .arg(c + 1)
                              .arg(table.columnCount);
            return curve;
        }
    }
    // A header above the values is left out.
    for (int r = 0; r < table.rows.size(); ++r) {
        // Both start cells are in the same row, so X and Y are paired row by row. The extraction
        // runs to the end of the table by itself, hence the break.
        if (holdsValue(tableCell(table.rows, r, xColumn)) && holdsValue(tableCell(table.rows, r, yColumn))) {
            curve.values = extractValues(table.rows, {r, xColumn}, {r, yColumn});
            break;
        }
    }
    // Covers both a table where no row has a value in the two columns and an extraction that gave
    // nothing.
    if (curve.values.isEmpty()) {
        curve.error = QStringLiteral("In den Spalten %1 und %2 stehen keine Messwerte.").arg(xColumn + 1).arg(yColumn + 1);
        return curve;
    }
    curve.xUnit = table.caption(xColumn);
    curve.yUnit = table.caption(yColumn);
    return curve;
}
