/*
 * Cuts a foreign text file into a table by simple rules. The text from previewText decides through
 * previewHasHeader and previewColumnCount how many columns there are, previewRefusal checks that
 * number, and previewRows cuts the words into rows of that length. The file's own line breaks play
 * no part in the cutting, so the cells line up only if the column count fits.
 */
#include "files/core/importpreview.h"

#include "app/core/numberreader.h"
#include "files/core/textfile.h"

#include <QRegularExpression>

QString previewText(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero));
}

bool previewHasHeader(const QString &text)
{
    return text.contains(QLatin1String("Time")) || text.contains(QLatin1String("Unit"))
        || text.contains(QLatin1Char(':'));
}

int previewColumnCount(const QString &text, bool header)
{
    return header ? text.count(QLatin1Char('\t')) + 1 : 2;
}

QString previewRefusal(int columnCount)
{
    if (columnCount <= maxPreviewColumns)
        return QString();
    return QStringLiteral("Die Datei hat %1 Spalten (durch Tabulatoren getrennt).\n"
                          "Die Dateivorschau kann höchstens %2 Spalten zeigen;\n"
                          "die Datei wird nicht geladen.")
        .arg(columnCount)
        .arg(maxPreviewColumns);
}

QVector<QStringList> previewRows(const QByteArray &bytes, int columnCount)
{
    QVector<QStringList> rows;
    // With a count of 0 the loop below would never advance.
    if (columnCount < 1)
        return rows;
    const QStringList words = ibm850Words(bytes);
    for (int i = 0; i < words.size(); i += columnCount) {
        // Five words in two columns give rows of 2, 2 and 1 words.
        QStringList row = words.mid(i, columnCount);
        for (QString &w : row)
            w.replace(QLatin1Char(','), QLatin1Char('.'));
        rows.append(row);
    }
    return rows;
}

int previewTableWidth(int columnCount)
{
    columnCount = qBound(0, columnCount, maxPreviewColumns);
    // Two columns give 240 + 10 = 250; from three on each column is 12 narrower, so three give 360
    // - 36 + 10 = 334.
    return columnCount * 120 - (columnCount >= 3 ? 12 * columnCount : 0) + 10;
}

bool previewHoldsNumberPair(const QByteArray &bytes, const QVector<QStringList> &rows)
{
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters without the cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != '\v' && u != 0x1a)
            return false;
    }
    // A time of day counts: such a column becomes seconds.
    static const QRegularExpression timeOfDay(QStringLiteral("^\\d{1,2}:\\d{2}(:\\d{2})?$"));
    int numbers = 0;
    for (const QStringList &row : rows) {
        for (const QString &cell : row) {
            bool ok = false;
            readNumber(cell, &ok);
            // The two cells may stand in different rows.
            if ((ok || timeOfDay.match(cell).hasMatch()) && ++numbers == 2)
                return true;
        }
    }
    return false;
}
