/*
 * Turns the curve store into tables of X and Y pairs and writes them as separated text or as a
 * workbook. exportCurves comes first: it cuts the store's flat lists into one item per curve, and
 * the other functions work on these items alone. Each item takes two columns, and a curve shorter
 * than the longest leaves its cells empty. Both kinds of file are completed before writeBytes puts
 * them in place, and failures come back as a text in the WriteResult.
 */
#include "files/core/tableexport.h"

#include "app/core/systemerror.h"
#include "files/core/numbertext.h"
#include "plot/core/curvestore.h"
#include "plot/core/unitcaption.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cerrno>

namespace {

QString plainUnit(const QString &caption)
{
    const QString unit = unitWithoutMarkup(caption).trimmed();
    // "---" is what a caption without a unit shows.
    return unit == QLatin1String("---") ? QString() : unit;
}

// Quotes a cell only where it would otherwise break the table, and doubles the quotes inside it:
// a"b becomes "a""b". Whether a comma or a semicolon needs quoting depends on the separator in
// use.
QString quoted(const QString &cell, QChar separator)
{
    if (!cell.contains(separator) && !cell.contains(QLatin1Char('"')) && !cell.contains(QLatin1Char('\n'))
        && !cell.contains(QLatin1Char('\r')))
        return cell;
    QString q = cell;
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

WriteResult writeBytes(const QString &path, const QByteArray &bytes)
{
    WriteResult r;
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a return
    // before that leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        r.error = QStringLiteral("Die Datei lässt sich nicht zum Schreiben öffnen (%1).")
                      .arg(germanFileReason(file.error(), file.errorString()));
        return r;
    }
    // The write may only fill a buffer; flush forces the data out, so that a full disk shows up
    // here.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Qt gives no reason for a failed buffered write; a full disk is the
        // usual one.
        const bool full = QStorageInfo(QFileInfo(path).absolutePath()).bytesAvailable() < bytes.size() + 4096;
        r.error = QStringLiteral("Die Daten ließen sich nicht vollständig schreiben (%1).")
                      .arg(germanFileReason(file.error(), file.errorString(), full ? ENOSPC : 0));
        file.cancelWriting();
        return r;
    }
    if (!file.commit()) {
        // The data were already flushed at this point, so only the small reserve is compared, not
        // the size of the data.
        const bool full = QStorageInfo(QFileInfo(path).absolutePath()).bytesAvailable() < 4096;
        r.error = QStringLiteral("Die Datei ließ sich nicht abschließen (%1).")
                      .arg(germanFileReason(file.error(), file.errorString(), full ? ENOSPC : 0));
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace

QVector<ExportCurve> exportCurves(const CurveStore &store, const QString &xUnitShown, const QString &yUnitShown)
{
    QVector<ExportCurve> curves;
    const int n = qMin(store.x.size(), store.y.size());
    int start = 0;
    // A store without finished curves (a run in progress) is one curve.
    QVector<int> ends = store.curveEnds;
    // Values behind the last finished curve form one more: ends of 10 and 20 with n = 25 give a
    // third curve of 5 values. For an empty store this adds an end of 0, which the loop below
    // skips.
    if (ends.isEmpty() || ends.last() < n)
        ends.append(n);
    for (int k = 0; k < ends.size(); ++k) {
        const int end = qMin(ends.at(k), n);
        // An empty curve is left out, but k still counts it, so names, units and texts stay with
        // their curves: ends of 10, 10 and 15 export curves 1 and 3.
        if (end <= start)
            continue;
        ExportCurve c;
        c.name = CurveStore::curveCaption(k + 1);
        // The first curve's units are the captions beside the axes, as the
        // measurement file writer takes them (they follow a swap of X and Y).
        c.xUnit = k == 0 ? plainUnit(xUnitShown) : plainUnit(store.xUnits.value(k));
        c.yUnit = k == 0 ? plainUnit(yUnitShown) : plainUnit(store.yUnits.value(k));
        c.info = store.infoTexts.value(k);
        c.x = store.x.mid(start, end - start);
        c.y = store.y.mid(start, end - start);
        curves.append(c);
        start = end;
    }
    return curves;
}

QStringList exportColumnNames(const QVector<ExportCurve> &curves)
{
    QStringList names;
    for (int k = 0; k < curves.size(); ++k) {
        // The number is the place in the list passed in, and a single curve goes without one. Two
        // curves in ml and pH give "X1 (ml)", "Y1 (pH)", "X2 (ml)" and "Y2 (pH)".
        const QString number = curves.size() > 1 ? QString::number(k + 1) : QString();
        const ExportCurve &c = curves.at(k);
        names << QStringLiteral("X") + number + (c.xUnit.isEmpty() ? QString() : QStringLiteral(" (") + c.xUnit + QLatin1Char(')'));
        names << QStringLiteral("Y") + number + (c.yUnit.isEmpty() ? QString() : QStringLiteral(" (") + c.yUnit + QLatin1Char(')'));
    }
    return names;
}

QString tableText(const QVector<ExportCurve> &curves, TableStyle style, bool withHeader)
{
    // Separator and decimal mark must differ in each style, since the numbers below are written
    // without quotes: the decimal comma goes with semicolon or tab, the point with the comma.
    const QChar separator = style == TableStyle::German ? QLatin1Char(';')
                          : style == TableStyle::International ? QLatin1Char(',')
                                                               : QLatin1Char('\t');
    const DecimalMark mark = style == TableStyle::International ? DecimalMark::Point : DecimalMark::Comma;
    const QLatin1String eol("\r\n");
    QString text;
    if (withHeader) {
        QStringList names = exportColumnNames(curves);
        // Units are free text and may hold the separator or a quote, so the headings need quoting.
        for (QString &name : names)
            name = quoted(name, separator);
        text += names.join(separator) + eol;
    }
    int rows = 0;
    for (const ExportCurve &c : curves)
        rows = qMax(rows, qMin(c.x.size(), c.y.size()));
    // A rough guess of 20 characters per pair; a wrong guess costs time only, as the text grows
    // when needed.
    text.reserve(text.size() + rows * curves.size() * 20);
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < curves.size(); ++k) {
            const ExportCurve &c = curves.at(k);
            if (k > 0)
                text += separator;
            // A finished curve still gets the separator between its two empty cells, which keeps
            // later curves in their columns. With ";" and the second of two curves finished, a row
            // reads "1;2;;".
            if (r < c.x.size() && r < c.y.size())
                text += shortestNumberText(c.x.at(r), mark) + separator + shortestNumberText(c.y.at(r), mark);
            else
                text += separator;
        }
        text += eol;
    }
    return text;
}

WriteResult writeTableFile(const QString &path, const QVector<ExportCurve> &curves, TableStyle style)
{
    // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding of units such as "°C".
    return writeBytes(path, QByteArray("\xef\xbb\xbf") + tableText(curves, style).toUtf8());
}

WriteResult writeXlsxFile(const QString &path, const QVector<ExportCurve> &curves, const QDateTime &exported)
{
    WriteResult r;
    int rows = 0;
    for (const ExportCurve &c : curves)
        rows = qMax(rows, qMin(c.x.size(), c.y.size()));
    // The most rows a sheet holds, the header included.
    if (rows >= 1048576) {
        r.error = QStringLiteral("Eine Tabelle einer Arbeitsmappe fasst höchstens 1048575 Messwerte je Spalte.");
        return r;
    }
    // The library writes to a named file only: the workbook is built in a
    // folder of its own and then written to its place in one step, so that
    // a failure leaves no half file there.
    QTemporaryDir work;
    if (!work.isValid()) {
        r.error = QStringLiteral("Die Arbeitsmappe ließ sich nicht anlegen (%1).").arg(germanReason(work.errorString()));
        return r;
    }
    // Path and folder are kept in named arrays, so the pointers handed to the library stay valid
    // until this function ends.
    const QByteArray tempPath = QFile::encodeName(work.filePath(QStringLiteral("mappe.xlsx")));
    const QByteArray tempDir = QFile::encodeName(work.path());
    lxw_workbook_options options = {};
    // The library's own temporary files go into the same folder, which is removed with work on
    // every way out.
    options.tmpdir = const_cast<char *>(tempDir.constData());
    lxw_workbook *book = workbook_new_opt(tempPath.constData(), &options);
    if (!book) {
        r.error = QStringLiteral("Die Arbeitsmappe ließ sich nicht anlegen.");
        return r;
    }
    lxw_worksheet *values = workbook_add_worksheet(book, "Messwerte");
    lxw_worksheet *series = workbook_add_worksheet(book, "Messreihen");
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format *dateFormat = workbook_add_format(book);
    format_set_num_format(dateFormat, "dd.mm.yyyy hh:mm:ss");

    const QStringList names = exportColumnNames(curves);
    for (int c = 0; c < names.size(); ++c)
        worksheet_write_string(values, 0, lxw_col_t(c), names.at(c).toUtf8().constData(), bold);
    for (int k = 0; k < curves.size(); ++k) {
        const ExportCurve &c = curves.at(k);
        const int count = qMin(c.x.size(), c.y.size());
        for (int i = 0; i < count; ++i) {
            // Row 0 holds the headings, so value i goes to row i + 1. The curve with k = 1 fills
            // columns 2 and 3. Values are stored as numbers, so no decimal mark has to be chosen
            // here.
            worksheet_write_number(values, lxw_row_t(i + 1), lxw_col_t(2 * k), c.x.at(i), nullptr);
            worksheet_write_number(values, lxw_row_t(i + 1), lxw_col_t(2 * k + 1), c.y.at(i), nullptr);
        }
    }
    // Without curves there are no names, and qMax keeps the last column from becoming -1.
    worksheet_set_column(values, 0, lxw_col_t(qMax(0, names.size() - 1)), 12, nullptr);

    // The order must match the column numbers 0 to 4 in the rows written below.
    const char *heads[] = {"Kurve", "X-Einheit", "Y-Einheit", "Messwerte", "Informationen"};
    for (int c = 0; c < 5; ++c)
        worksheet_write_string(series, 0, lxw_col_t(c), heads[c], bold);
    for (int k = 0; k < curves.size(); ++k) {
        const ExportCurve &c = curves.at(k);
        const lxw_row_t row = lxw_row_t(k + 1);
        worksheet_write_string(series, row, 0, c.name.toUtf8().constData(), nullptr);
        worksheet_write_string(series, row, 1, c.xUnit.toUtf8().constData(), nullptr);
        worksheet_write_string(series, row, 2, c.yUnit.toUtf8().constData(), nullptr);
        worksheet_write_number(series, row, 3, qMin(c.x.size(), c.y.size()), nullptr);
        worksheet_write_string(series, row, 4, c.info.toUtf8().constData(), nullptr);
    }
    // Leaves one row blank below the list: two curves take rows 1 and 2, and the date goes to row
    // 4, counted from 0.
    const lxw_row_t dateRow = lxw_row_t(curves.size() + 2);
    worksheet_write_string(series, dateRow, 0, "Exportiert am", bold);
    const QDate d = exported.date();
    const QTime t = exported.time();
    // The seconds field is a double, but only whole seconds are passed, in line with the cell
    // format.
    lxw_datetime when = {d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second())};
    worksheet_write_datetime(series, dateRow, 1, &when, dateFormat);
    worksheet_set_column(series, 0, 0, 16, nullptr);
    worksheet_set_column(series, 1, 1, 20, nullptr);
    worksheet_set_column(series, 4, 4, 60, nullptr);

    // Closing is what writes the file, so it must come before the file is read back. It also frees
    // the workbook with its sheets and formats, even when it fails; none of them may be used
    // afterwards.
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        r.error = QStringLiteral("Die Arbeitsmappe ließ sich nicht erstellen (%1).")
                      .arg(germanReason(QString::fromUtf8(lxw_strerror(closed))));
        return r;
    }
    // Declared after work and therefore destroyed before it, so the file is closed by the time its
    // folder is removed.
    QFile built(work.filePath(QStringLiteral("mappe.xlsx")));
    if (!built.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("Die Arbeitsmappe ließ sich nicht lesen (%1).")
                      .arg(germanFileReason(built.error(), built.errorString()));
        return r;
    }
    return writeBytes(path, built.readAll());
}
