/*
 * Turns one input file into a PDF report or an SVG plot from the command line. The suffix of the
 * output picks the target. The input is loaded into a local curve store, the scene and the title
 * are built from that store, and then one of the two writers runs. Failures leave through one
 * lambda that sets status 1 and the error text.
 */
#include "files/gui/convertdocument.h"

#include "files/core/report.h"
#include "files/core/seriesloader.h"
#include "files/gui/reportdocument.h"
#include "plot/core/curvestore.h"
#include "plot/core/plotscene.h"
#include "plot/core/valuelistrows.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

enum class Target { None, Report, Plot };

Target targetOf(const QString &output)
{
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return Target::Report;
    if (suffix == QLatin1String("svg"))
        return Target::Plot;
    return Target::None;
}

} // namespace

bool isDocumentConvert(const QStringList &arguments)
{
    // The count is tested first, so at() never reaches past the list. Suffixes compare without
    // case: "plot.SVG" is accepted, "plot.png" is not.
    return arguments.size() == 3 && arguments.at(0) == QLatin1String("--convert")
           && targetOf(arguments.at(2)) != Target::None;
}

DocumentConvertResult runDocumentConvert(const QStringList &arguments)
{
    DocumentConvertResult r;
    // Fills the captured result and returns a copy, so that a failing step can end with one return
    // statement. Line breaks become spaces to keep the error on one line.
    auto fail = [&r](const QString &reason) {
        r.status = 1;
        r.error = QString(reason).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return r;
    };
    if (!isDocumentConvert(arguments))
        return fail(QStringLiteral("Aufruf: lumetra --convert EINGABE AUSGABE.pdf|AUSGABE.svg"));
    const QString input = arguments.at(1), output = arguments.at(2);
    const LoadedSeries series = loadSeriesFile(input);
    if (!series.ok)
        return fail(series.error);

    CurveStore store;
    for (int i = 0; i < series.x.size(); ++i)
        store.appendValue(series.x.at(i), series.y.at(i));
    store.finishCurve();
    // The text and unit lists hold one entry per curve, so the single curve's entries land at
    // index 0.
    store.infoTexts << series.info;
    store.currentInfo = series.info;
    store.xUnits << series.xUnit;
    store.yUnits << series.yUnit;
    // Points joined by lines: the curve reads at a glance on paper.
    const PlotScene scene = storeScene(store, StoreSceneOptions());
    const QString title = defaultReportTitle(store);

    QString error;
    bool ok = false;
    if (targetOf(output) == Target::Plot) {
        ok = writePlotSvg(output, scene, title, &error);
    } else {
        ReportInput in;
        // The report input only points at the store, which must therefore live until the report is
        // built.
        in.store = &store;
        in.title = title;
        in.created = QDateTime::currentDateTime();
        const QFileInfo info(input);
        in.sourceFiles.append({info.fileName(), info.lastModified()});
        in.valueListRows = valueListRows(store, false);
        ok = writeReportPdf(output, buildReport(in), scene, &error);
    }
    if (!ok)
        return fail(QStringLiteral("%1: %2").arg(output, error));
    return r;
}
