// Times the lab report of a series (default 1,000 values): building its
// content, the plot scene, painting the A4 PDF (facts, plot, value table),
// and the SVG of the plot. Goal: the whole report under 1 s.
//
//   bench_report          1,000 values
//   bench_report N        N values
#include "files/core/report.h"
#include "files/gui/reportdocument.h"
#include "plot/core/curvestore.h"
#include "plot/core/plotscene.h"
#include "plot/core/valuelistrows.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A titration-like series: pH over the volume with a little noise.
void fillStore(CurveStore &store, int n)
{
    // The curve rises from about pH 2 to about 12 around the middle index. For n = 1000 the centre
    // is i = 500 and the width 50 values, so i = 550 gives 7 + 5 * tanh(1), about 10.8 before the
    // noise.
    for (int i = 0; i < n; ++i) {
        const double ph = 7 + 5 * std::tanh((i - n / 2.0) / (n / 20.0)) + 0.05 * std::sin(i * 1.7);
        store.appendValue(i * 0.05, ph);
    }
    store.finishCurve();
    store.infoTexts << QStringLiteral("Benchmark-Messreihe");
    store.xUnits << QStringLiteral("ml");
    store.yUnits << QStringLiteral("pH");
}

// Takes the median so that single slow runs do not count. With 7 runs it is the sorted value at
// index 3; runs must be at least 1, or the final access has no element.
template <typename F>
double medianMs(int runs, F step)
{
    QVector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        step();
        ms.append(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to be set before the application object is constructed, because Qt picks its platform
    // plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // atoi returns 0 for text that is no number, so such an argument ends in the usage message and
    // exit code 2.
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (n <= 0) {
        std::fprintf(stderr, "Aufruf: bench_report [ANZAHL]\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
    const QString svg = dir.filePath(QStringLiteral("kurve.svg"));
    const int runs = 7;

    CurveStore store;
    fillStore(store, n);
    ReportContent content;
    PlotScene scene;
    ReportInput in;
    // The input holds only a pointer, so store must outlive every use of in.
    in.store = &store;
    in.created = QDateTime::currentDateTime();
    in.valueListRows = valueListRows(store, false);

    // This step and the next also leave their last result in content and scene, which the PDF and
    // SVG steps then write. The order therefore matters.
    const double contentMs = medianMs(runs, [&] { content = buildReport(in); });
    const double sceneMs = medianMs(runs, [&] { scene = storeScene(store, StoreSceneOptions()); });
    QString error;
    bool ok = true;
    // The write stands left of &&, so it runs in every repetition while an earlier failure still
    // keeps ok false.
    const double pdfMs = medianMs(runs, [&] { ok = writeReportPdf(pdf, content, scene, &error) && ok; });
    const double svgMs = medianMs(runs, [&] { ok = writePlotSvg(svg, scene, content.title, &error) && ok; });
    // Repeats the chain from an empty store to the finished PDF. The copied input is pointed at
    // the local store but keeps the value list rows made above, so building those rows is not part
    // of this time.
    const double totalMs = medianMs(runs, [&] {
        CurveStore s;
        fillStore(s, n);
        ReportInput i = in;
        i.store = &s;
        ok = writeReportPdf(pdf, buildReport(i), storeScene(s, StoreSceneOptions()), &error) && ok;
    });
    if (!ok) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("Protokoll von %d Messwerten (Median aus %d Laeufen)\n", n, runs);
    std::printf("  Inhalt (Tabelle, Texte)   %8.2f ms\n", contentMs);
    std::printf("  Grafik-Szene              %8.2f ms\n", sceneMs);
    std::printf("  PDF schreiben (%2d Seiten) %8.2f ms  %lld Bytes\n", 1 + reportTablePages(content.rows.size()),
                pdfMs, static_cast<long long>(QFileInfo(pdf).size()));
    std::printf("  SVG der Grafik            %8.2f ms  %lld Bytes\n", svgMs,
                static_cast<long long>(QFileInfo(svg).size()));
    // The verdict is also the exit code: a median of 1000 ms or more returns 1, as a failed write
    // does.
    std::printf("  zusammen (Laden bis PDF)  %8.2f ms  Ziel < 1000 ms: %s\n", totalMs,
                totalMs < 1000 ? "erreicht" : "VERFEHLT");
    return totalMs < 1000 ? 0 : 1;
}
