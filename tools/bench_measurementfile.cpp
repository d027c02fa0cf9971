// Benchmark of measurement files: writes a file of 100,000 values, parses
// it, then reads it into a main window's store (offscreen) and prints the
// times and the peak memory of the process after each step.
//   build/tools/bench_measurementfile [values]
#include "app/gui/mywidget.h"
#include "files/core/measurementfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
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
    timer.restart();
    int parsed = 0;
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        ValueLineReader reader(f);
        while (reader.next())
            parsed += reader.value().has_value();
    }
    const qint64 parseMs = timer.elapsed();
    const long afterParseKiB = peakKiB();

    MyWidget mw(1280, 800);
    const long windowKiB = peakKiB();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    timer.restart();
    mw.readMeasurementFile(file, path);
    const qint64 readMs = timer.elapsed();
    const long afterReadKiB = peakKiB();

    // The same file again in two steps: value lines into store and list,
    // then finishing the curve with its redraw.
    MyWidget split(1280, 800);
    QFile again(path);
    if (!again.open(QIODevice::ReadOnly))
        return 1;
    timer.restart();
    split.readValueLines(again, false);
    const qint64 valueLinesMs = timer.elapsed();
    timer.restart();
    split.finishCurve();
    const qint64 finishMs = timer.elapsed();

    out << "values written:            " << count << " (" << QFileInfo(path).size() << " bytes)\n";
    out << "write (QSaveFile):         " << writeMs << " ms\n";
    out << "parse only (core):         " << parseMs << " ms, " << parsed << " values\n";
    out << "read into MyWidget:        " << readMs << " ms, store n = " << mw.store.n
        << ", list rows = " << mw.ui.listWidget->count() << '\n';
    out << "  of which value lines:    " << valueLinesMs << " ms (store and list rows)\n";
    out << "  finishing and redraw:    " << finishMs << " ms\n";
    out << "peak memory (ru_maxrss):   start " << startKiB << " KiB, after parse " << afterParseKiB
        << " KiB, with window " << windowKiB << " KiB, after read " << afterReadKiB << " KiB\n";
    return mw.store.n == count ? 0 : 1;
}
