/*
 * Converts one input file into one output file without a window. runConvertCommand turns the
 * arguments into ConvertOptions, picks a writer by the extension of the output, reads the input
 * into a single ExportCurve and hands that curve to the writer. The steps report through a QString
 * that is empty on success, so the first text that is not empty ends the run with status 1. The
 * list of output kinds feeds the choice of the writer, the usage text and the message about an
 * unknown extension alike.
 */
#include "files/core/convertcommand.h"

#include "app/core/systemerror.h"
#include "files/core/importextract.h"
#include "files/core/importpreview.h"
#include "files/core/importtable.h"
#include "files/core/measurementfile.h"
#include "plot/core/curvestore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

// Only the first curve goes into the file. With an empty list the series keeps its initial state
// and is still written.
QString writeMwx(const QString &path, const QVector<ExportCurve> &curves, const ConvertOptions &)
{
    MeasurementSeries series;
    if (!curves.isEmpty()) {
        const ExportCurve &c = curves.first();
        series.info = c.info;
        // A caption without a unit is written as the window shows it.
        series.xUnit = c.xUnit.isEmpty() ? QStringLiteral("---") : c.xUnit;
        series.yUnit = c.yUnit.isEmpty() ? QStringLiteral("---") : c.yUnit;
        series.x = c.x;
        series.y = c.y;
    }
    return writeMeasurementFile(path, series).error;
}

// The only one of the four writers that looks at the options.
QString writeCsv(const QString &path, const QVector<ExportCurve> &curves, const ConvertOptions &options)
{
    return writeTableFile(path, curves, options.csvStyle).error;
}

QString writeTsv(const QString &path, const QVector<ExportCurve> &curves, const ConvertOptions &)
{
    return writeTableFile(path, curves, TableStyle::Tabs).error;
}

QString writeXlsx(const QString &path, const QVector<ExportCurve> &curves, const ConvertOptions &)
{
    return writeXlsxFile(path, curves, QDateTime::currentDateTime()).error;
}

QString usage()
{
    // Built from the list of kinds, so a new entry there shows up here without a change to the
    // text.
    QStringList kinds;
    for (const ConvertOutputKind &k : convertOutputKinds())
        kinds << QLatin1Char('.') + QLatin1String(k.extension);
    return QStringLiteral("Aufruf: lumetra --convert EINGABE AUSGABE [--csv-style german|intl] [--x N --y M]"
                          " (AUSGABE: %1)")
        .arg(kinds.join(QStringLiteral(", ")));
}

// A 1-based column number; 0 if the text is none.
int columnNumber(const QString &text)
{
    // Text such as "abc" fails in toInt, while "0" and "-2" parse and are turned away by n >= 1.
    // That leaves 0 free to mean "no column".
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 1 ? n : 0;
}

// Goes through the arguments once. Options and file names may be mixed, and a repeated option
// overwrites its earlier value. When an error text comes back, `o` may already be partly filled.
QString parse(const QStringList &arguments, ConvertOptions &o)
{
    QStringList files;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // Takes the argument after the current one and moves i onto it, so the loop does not meet
        // it again as a file name. It is taken whatever it looks like: in "--x --y 3" the text
        // "--y" becomes the value of --x and fails as a column number.
        auto value = [&](QString *out) {
            if (i + 1 >= arguments.size())
                return false;
            *out = arguments.at(++i);
            return true;
        };
        QString v;
        if (a == QLatin1String("--convert")) {
            continue;
        } else if (a == QLatin1String("--csv-style")) {
            if (!value(&v))
                return usage();
            if (v == QLatin1String("intl"))
                o.csvStyle = TableStyle::International;
            else if (v == QLatin1String("german"))
                o.csvStyle = TableStyle::German;
            else
                return QStringLiteral("Unbekannte Form '%1' bei --csv-style: möglich sind german und intl.").arg(v);
        } else if (a == QLatin1String("--x") || a == QLatin1String("--y")) {
            if (!value(&v))
                return usage();
            const int n = columnNumber(v);
            if (n == 0)
                return QStringLiteral("Die Spalte bei %1 muss eine Zahl ab 1 sein, nicht '%2'.").arg(a, v);
            (a == QLatin1String("--x") ? o.xColumn : o.yColumn) = n;
        } else if (a.startsWith(QLatin1String("--"))) {
            return QStringLiteral("Unbekannte Angabe %1. ").arg(a) + usage();
        } else {
            files << a;
        }
    }
    if (files.size() != 2)
        return usage();
    // 0 means "not given", so the two sides differ when just one option was used. A single column
    // must stop here, because curveFromTable chooses both columns itself as soon as one is
    // missing.
    if ((o.xColumn == 0) != (o.yColumn == 0))
        return QStringLiteral("--x und --y gehören zusammen: beide Spalten angeben.");
    o.input = files.at(0);
    o.output = files.at(1);
    return QString();
}

// Lines that are neither information, units nor a value pair are passed over, and the result is
// always empty. A file without values is caught later by readConvertInput.
QString readMeasurementInput(QFile &file, ExportCurve *curve)
{
    ValueLineReader reader(file);
    while (reader.next()) {
        if (reader.isInfoLine()) {
            curve->info = reader.line();
        } else if (reader.isUnitLine()) {
            const UnitPair units = splitUnitsAtLastTab(reader.line());
            // writeMwx stores "---" for a missing unit; turning it back into an empty text lets a
            // curve without units come through reading and writing unchanged.
            curve->xUnit = units.x == QLatin1String("---") ? QString() : units.x;
            curve->yUnit = units.y == QLatin1String("---") ? QString() : units.y;
        } else if (const auto v = reader.value()) {
            curve->x << v->x;
            curve->y << v->y;
        }
    }
    return QString();
}

QString readTableInput(const QByteArray &bytes, const ConvertOptions &o, ExportCurve *curve)
{
    const ImportTable table = importTable(bytes);
    // Checked before the columns are looked for. When the word rules find too many columns,
    // importTable leaves the rows empty, and curveFromTable would complain about missing numbers
    // instead of the width.
    const QString refusal = previewRefusal(table.columnCount);
    if (!refusal.isEmpty())
        return QString(refusal).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The options count columns from 1, the table from 0: --x 1 --y 3 becomes 0 and 2. Options
    // left at 0 become -1, which makes curveFromTable pick the columns.
    const TableCurve found = curveFromTable(table, o.xColumn - 1, o.yColumn - 1);
    if (!found.error.isEmpty())
        return found.error;
    for (const ImportedValue &v : found.values) {
        curve->x << v.x;
        curve->y << v.y;
    }
    curve->xUnit = found.xUnit;
    curve->yUnit = found.yUnit;
    return QString();
}

} // namespace

bool isConvertCommand(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--convert"));
}

const QVector<ConvertOutputKind> &convertOutputKinds()
{
    // Static, so the pointer to an entry that runConvertCommand keeps stays valid.
    static const QVector<ConvertOutputKind> kinds = {
        {"mwx", &writeMwx},
        {"csv", &writeCsv},
        {"tsv", &writeTsv},
        {"xlsx", &writeXlsx},
    };
    return kinds;
}

// The values are appended to `curve`, so it has to be empty on entry. After a failure it may hold
// part of the input.
QString readConvertInput(const ConvertOptions &options, ExportCurve *curve)
{
    QFile file(options.input);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(options.input, germanFileReason(file.error(), file.errorString()));
    curve->name = CurveStore::curveCaption(1);
    // The extension alone decides, in upper or lower case; the content is not looked at.
    const bool measurementFile =
        QFileInfo(options.input).suffix().compare(QLatin1String("mwx"), Qt::CaseInsensitive) == 0;
    const QString problem =
        measurementFile ? readMeasurementInput(file, curve) : readTableInput(file.readAll(), options, curve);
    if (!problem.isEmpty())
        return QStringLiteral("%1: %2").arg(options.input, problem);
    // Mainly for measurement files, since curveFromTable already reports a table without values.
    if (curve->x.isEmpty())
        return QStringLiteral("%1: In der Datei stehen keine Messwerte.").arg(options.input);
    return QString();
}

CommandResult runConvertCommand(const QStringList &arguments)
{
    CommandResult r;
    auto fail = [&r](const QString &reason) {
        // One line, whatever the reason holds.
        r.err = QString(reason).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8() + '\n';
        r.status = 1;
        return r;
    };
    ConvertOptions o;
    const QString problem = parse(arguments, o);
    if (!problem.isEmpty())
        return fail(problem);

    // Settled before the input is opened, so an unknown extension is reported without reading
    // anything. suffix() takes what follows the last dot: "run.1.CSV" gives "csv".
    const QString extension = QFileInfo(o.output).suffix().toLower();
    const ConvertOutputKind *kind = nullptr;
    for (const ConvertOutputKind &k : convertOutputKinds()) {
        if (extension == QLatin1String(k.extension))
            kind = &k;
    }
    if (!kind) {
        QStringList known;
        for (const ConvertOutputKind &k : convertOutputKinds())
            known << QLatin1Char('.') + QLatin1String(k.extension);
        return fail(QStringLiteral("%1: unbekannte Dateiart '%2'; möglich sind %3.")
                        .arg(o.output, extension.isEmpty() ? QStringLiteral("ohne Endung") : QLatin1Char('.') + extension,
                             known.join(QStringLiteral(", "))));
    }

    ExportCurve curve;
    const QString readProblem = readConvertInput(o, &curve);
    if (!readProblem.isEmpty())
        return fail(readProblem);
    // The writer runs only after the input was read completely, so an unreadable input leaves an
    // existing output file as it was.
    const QString writeProblem = kind->write(o.output, {curve}, o);
    if (!writeProblem.isEmpty())
        return fail(QStringLiteral("%1: %2").arg(o.output, writeProblem));
    return r;
}
