// Benchmark of measurement files: writes a file of 100,000 values, parses
// it (and has numpy.loadtxt parse the same file, for comparison), then
// reads it into a main window's store (offscreen) and prints the times and
// the peak memory of the process after each step. Parsing times are the
// best of five runs.
//   build/tools/bench_measurementfile [values]
#include "app/gui/mywidget.h"
#include "plot/gui/plotcontroller.h"
#include "files/gui/filescontroller.h"
#include "files/core/measurementfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <sys/resource.h>

static long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;   // kilobytes on Linux
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? qMax(1, atoi(argv[1])) : 100000;
    QTextStream out(stdout);

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString path = dir.filePath(QStringLiteral("bench.mwx"));

    MeasurementSeries series;
    series.info = QStringLiteral("Benchmark: simulierte Titration");
    series.xUnit = QStringLiteral("sec");
    series.yUnit = QStringLiteral("pH");
    series.x.reserve(count);
    series.y.reserve(count);
    for (int i = 0; i < count; ++i) {
        series.x << i * 0.5;
        series.y << 7.0 + 5.5 * std::tanh((i - count / 2.0) / (count / 50.0)) + 0.01 * (i % 7);
    }
    const long startKiB = peakKiB();
    QElapsedTimer timer;
    timer.start();
    const WriteResult written = writeMeasurementFile(path, series);
    const qint64 writeMs = timer.elapsed();
    if (!written.ok) {
        out << "Schreiben fehlgeschlagen: " << written.error << '\n';
        return 1;
    }
    series = MeasurementSeries();

    // The format alone: every line through the value line parser.
    qint64 parseMs = -1;
    int parsed = 0;
    for (int run = 0; run < 5; ++run) {
        timer.restart();
        parsed = 0;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        ValueLineReader reader(f);
        while (reader.next())
            parsed += reader.value().has_value();
        const qint64 ms = timer.elapsed();
        parseMs = parseMs < 0 ? ms : qMin(parseMs, ms);
    }

    // numpy.loadtxt on the same file, timed inside Python (without the
    // start of the interpreter), best of five.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, time, numpy\n"
                                 "best = None\n"
                                 "for _ in range(5):\n"
                                 "    t = time.perf_counter()\n"
                                 "    a = numpy.loadtxt(sys.argv[1], skiprows=2, delimiter='\\t')\n"
                                 "    ms = (time.perf_counter() - t) * 1000\n"
                                 "    best = ms if best is None else min(best, ms)\n"
                                 "print('%.1f %d' % (best, len(a)))\n"),
                  path});
    QString numpyText = QStringLiteral("not measured (/usr/bin/python3 with numpy missing)");
    double numpyMs = -1;
    if (python.waitForFinished(120000) && python.exitCode() == 0) {
        const QStringList parts = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char(' '));
        numpyMs = parts.value(0).toDouble();
        numpyText = parts.value(0) + QStringLiteral(" ms, ") + parts.value(1).trimmed() + QStringLiteral(" values");
    }
    const long afterParseKiB = peakKiB();

    MyWidget mw(1280, 800);
    const long windowKiB = peakKiB();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    timer.restart();
    mw.filesController->readMeasurementFile(file, path);
    const qint64 readMs = timer.elapsed();
    const long afterReadKiB = peakKiB();

    // The same file again in two steps: value lines into store and list,
    // then finishing the curve with its redraw.
    MyWidget split(1280, 800);
    QFile again(path);
    if (!again.open(QIODevice::ReadOnly))
        return 1;
    timer.restart();
    split.filesController->readValueLines(again, false);
    const qint64 valueLinesMs = timer.elapsed();
    timer.restart();
    split.plotController->finishCurve();
    const qint64 finishMs = timer.elapsed();

    out << "values written:            " << count << " (" << QFileInfo(path).size() << " bytes)\n";
    out << "write (QSaveFile):         " << writeMs << " ms\n";
    out << "parse only (core):         " << parseMs << " ms, " << parsed << " values\n";
    out << "numpy.loadtxt, same file:  " << numpyText << '\n';
    if (numpyMs > 0)
        out << "  parse / numpy:           " << QString::number(parseMs / numpyMs, 'f', 2) << " (goal: at most 1.5)\n";
    out << "read into MyWidget:        " << readMs << " ms, store n = " << mw.store.n
        << ", list rows = " << mw.ui.listWidget->count() << '\n';
    out << "  of which value lines:    " << valueLinesMs << " ms (store and list rows)\n";
    out << "  finishing and redraw:    " << finishMs << " ms\n";
    out << "opening into the window:   " << readMs << " ms (goal: under 150 ms)\n";
    out << "peak memory (ru_maxrss):   start " << startKiB << " KiB, after parse " << afterParseKiB
        << " KiB, with window " << windowKiB << " KiB, after read " << afterReadKiB << " KiB\n";
    return mw.store.n == count ? 0 : 1;
}
