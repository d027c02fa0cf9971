// The curves as tables for spreadsheets and other programs: CSV in the
// German form (semicolon, decimal comma) or the international one (comma,
// decimal point), tab-separated text (also the clipboard's form) and .xlsx
// workbooks. Values keep every digit (shortest round-trip form).
#pragma once

#include "files/core/measurementfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

class CurveStore;

struct ExportCurve {
    QString name;              // "Kurve 1 (blau)"
    QString xUnit, yUnit;      // without markup; "" for none
    QString info;              // the series information text
    QVector<double> x, y;
};

// The curves of the store with their units and information texts.
// `xUnitShown`/`yUnitShown`: the captions beside the axes, which are the
// first curve's units (as the measurement file writer takes them).
QVector<ExportCurve> exportCurves(const CurveStore &store, const QString &xUnitShown,
                                  const QString &yUnitShown);

enum class TableStyle {
    German,          // ';' between fields, decimal comma
    International,   // ',' between fields, decimal point
    Tabs,            // tab between fields, decimal comma (also the clipboard)
};

// Column names: "X (ml)", "Y (pH)", numbered "X1 (ml)" ... with several
// curves; without a unit just "X" / "X1".
QStringList exportColumnNames(const QVector<ExportCurve> &curves);

// The table as text: a header line with the column names, then one line per
// row, one column pair per curve; a shorter curve leaves its cells empty.
// Lines end with CR LF.
QString tableText(const QVector<ExportCurve> &curves, TableStyle style, bool withHeader = true);

// Writes the table as UTF-8 with a byte order mark (spreadsheets take the
// file's umlauts and "°C" for UTF-8 only then) through QSaveFile.
WriteResult writeTableFile(const QString &path, const QVector<ExportCurve> &curves, TableStyle style);

// Writes an .xlsx workbook: sheet "Messwerte" with the column names and
// numeric cells, sheet "Messreihen" with each curve's name, units, number
// of values and information text, and the date of the export.
WriteResult writeXlsxFile(const QString &path, const QVector<ExportCurve> &curves,
                          const QDateTime &exported);
