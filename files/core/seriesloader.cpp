/*
 * Fills a LoadedSeries from a file in one of two ways, chosen by what loadSources tells about the
 * path. A measurement file is read line by line; anything else is read whole and treated as a
 * table, values first, then information and units. Both ways report trouble only through the error
 * text, and loadSeriesFile derives ok from it at the very end.
 */
#include "files/core/seriesloader.h"

#include "app/core/numberreader.h"
#include "app/core/systemerror.h"
#include "files/core/foreigninfo.h"
#include "files/core/importextract.h"
#include "files/core/importpreview.h"
#include "files/core/measurementfile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace {

QString noValues(const QString &path)
{
    return QStringLiteral("In der Datei '") + QFileInfo(path).fileName() + QStringLiteral("' stehen keine Messwerte!");
}

bool isNumberCell(const QString &cell)
{
    bool ok = false;
    readNumber(cell, &ok);
    return ok;
}

// A later information or unit line replaces an earlier one, and a line that is none of the three
// kinds is passed over.
void loadMeasurementFile(QFile &file, LoadedSeries &s)
{
    ValueLineReader reader(file);
    while (reader.next()) {
        if (reader.isInfoLine()) {
            s.info = reader.line();
        } else if (reader.isUnitLine()) {
            const UnitPair u = splitUnitsAtFirstTab(reader.line());
            s.xUnit = u.x;
            s.yUnit = u.y;
        } else if (const auto v = reader.value()) {
            s.x.append(v->x);
            s.y.append(v->y);
        }
    }
}

void loadForeignTable(const QString &path, const QByteArray &bytes, LoadedSeries &s)
{
    const QString text = previewText(bytes);
    const int columns = previewColumnCount(text, previewHasHeader(text));
    const QString refusal = previewRefusal(columns);
    if (!refusal.isEmpty()) {
        s.error = refusal;
        return;
    }
    // Asks for at least two columns, as cells 0 and 1 are read as X and Y below.
    const QVector<QStringList> rows = previewRows(bytes, qMax(2, columns));
    // Leaves without an error text; the caller sees the empty series and adds the message about
    // missing values.
    if (!previewHoldsNumberPair(bytes, rows))
        return;
    // The cells a user would click: X and Y of the first row with two numbers
    // (or a time of day and a number).
    for (int r = 0; r < rows.size(); ++r) {
        const QString x = tableCell(rows, r, 0), y = tableCell(rows, r, 1);
        if ((isNumberCell(x) || x.contains(QLatin1Char(':'))) && isNumberCell(y)) {
            // The extraction gets the start cells and goes through the table itself, so the search
            // must end after the first fitting row or values would be added again.
            for (const ImportedValue &v : extractValues(rows, ImportCell{r, 0}, ImportCell{r, 1})) {
                s.x.append(v.x);
                s.y.append(v.y);
            }
            break;
        }
    }
    const QString type = QFileInfo(path).suffix().toUpper();
    const ForeignInfoSource source = foreignInfoSource(type);
    // For these two kinds the information is in the file's own bytes, so no companion file is
    // looked at.
    if (source == ForeignInfoSource::WordRule || source == ForeignInfoSource::LineRule) {
        const ForeignInfo f = readRuleInfo(source, bytes, QString(), QString());
        s.info = f.info;
        s.xUnit = f.xUnit;
        s.yUnit = f.yUnit;
        return;
    }
    const LoadSources sources = loadSources(path);
    const ParFile par = readParFile(sources.parPath);
    // A .par file with at least one line settles the matter, even if its information text is
    // empty.
    if (par.read && par.lineCount > 0) {
        s.info = par.info;
        s.xUnit = par.xUnit;
        s.yUnit = par.yUnit;
        return;
    }
    // As the window's import: the header file gives the information text;
    // units come from a .par file only.
    const HeaderFile header = readHeaderFile(sources.headerPath);
    if (header.lineCount > 0)
        s.info = header.info;
}

} // namespace

LoadedSeries loadSeriesFile(const QString &path)
{
    LoadedSeries s;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Both markers are filled in one call, so a "%2" within the path is not replaced.
        s.error = QStringLiteral("%1: %2").arg(path, germanFileReason(file.error(), file.errorString(), errno));
        return s;
    }
    if (loadSources(path).measurementFile) {
        loadMeasurementFile(file, s);
    } else {
        const QByteArray bytes = file.readAll();
        loadForeignTable(path, bytes, s);
    }
    if (s.error.isEmpty() && s.x.isEmpty())
        s.error = noValues(path);
    s.ok = s.error.isEmpty();
    return s;
}
