#include "files/core/importpreview.h"

#include "files/core/textfile.h"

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
    if (columnCount < 1)
        return rows;
    const QStringList words = ibm850Words(bytes);
    for (int i = 0; i < words.size(); i += columnCount) {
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
    return columnCount * 120 - (columnCount >= 3 ? 12 * columnCount : 0) + 10;
}
