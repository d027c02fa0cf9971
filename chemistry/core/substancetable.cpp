/*
 * Describes each substance table by file, size and captions, and reads a tab-separated file into
 * rows of text cells. The numbers of rows and columns asked for limit what is kept.
 * readTableRows() sends each line through splitTableLine(); cells stay text until cellNumber()
 * converts one.
 */
#include "chemistry/core/substancetable.h"

#include "app/core/numberreader.h"
#include "files/core/textfile.h"

#include <QIODevice>

namespace chem {

TableLayout tableLayout(TableKind kind)
{
    switch (kind) {
    case TableKind::Acid:
        return {QStringLiteral("Saeuren.dat"), 35,
                {QStringLiteral("Säure"), QStringLiteral("pKS1"), QStringLiteral("pKS2"), QStringLiteral("pKS3")},
                {160, 60, 60, 60}, QStringLiteral("Säure-Tabelle")};
    case TableKind::Base:
        return {QStringLiteral("Basen.dat"), 10,
                {QStringLiteral("Base"), QStringLiteral("pKB1"), QStringLiteral("pKB2"), QStringLiteral("pKB3")},
                {160, 60, 60, 60}, QStringLiteral("Basen-Tabelle")};
    case TableKind::AcidBase:
        return {QStringLiteral("SaeurenBasen.dat"), 38,
                {QStringLiteral("Säure/Base"), QStringLiteral("pKS"), QStringLiteral("pKB"),
                 QStringLiteral("g/mol"), QStringLiteral("Basizität")},
                {175, 80, 80, 0, 0}, QStringLiteral("Säuren und Basen")};
    case TableKind::Buffer:
        return {QStringLiteral("Puffer.dat"), 19,
                {QStringLiteral("Pufferbase"), QStringLiteral("pKB"), QStringLiteral("Puffersäure"), QStringLiteral("pKS")},
                {175, 60, 175, 60}, QStringLiteral("Pufferliste")};
    case TableKind::Element:
        return {QStringLiteral("Elemente.dat"), 92,
                {QStringLiteral("Element"), QStringLiteral("Symbol"), QStringLiteral("Ordnungszahl"),
                 QStringLiteral("Atommasse (u)")},
                {110, 110, 110, 110}, QStringLiteral("Elementeliste")};
    }
    // Reached only for a value outside the enumeration; the layout then has no rows.
    return {};
}

QString missingFileText(const QString &path)
{
    return QStringLiteral("<b>Die Datei '%1'\nist nicht vorhanden!</b>").arg(path);
}

QStringList splitTableLine(const QByteArray &line)
{
    QByteArray bytes = line;
    // Anything after a NUL is cut before the split, tabs included.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // The line end is dropped so that a text in the last column compares
    // and displays like any other.
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return QString::fromUtf8(bytes).split(QLatin1Char('\t'));
}

QVector<QStringList> readTableRows(QIODevice &device, int rows, int columns)
{
    // All rows exist from the start as empty lists, so a short file still gives the full count; a
    // negative count gives none.
    QVector<QStringList> result(qMax(0, rows));
    int r = 0;
    // Lines may end with CR LF, LF or CR alone.
    TextLineReader lines(device, CodePage::Utf8);
    QString text;
    while (r < rows && lines.next(text)) {
        if (r == 0 && text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        // Goes back to bytes because splitTableLine() takes them and applies the NUL rule there.
        QStringList fields = splitTableLine(text.toUtf8());
        // Longer lines are cut, but shorter ones are not filled up, so check the size before
        // indexing a column.
        if (fields.size() > columns)
            fields.erase(fields.begin() + columns, fields.end());
        result[r] = fields;
        ++r;
    }
    return result;
}

double cellNumber(const QString &cell)
{
    // Zero may thus be a real value or an unreadable cell; the caller cannot tell them apart.
    return readNumber(cell, nullptr, DecimalSeparator::Point);
}

} // namespace chem
