// Times the plot's redraw: loads a measurement file of N values, then
// measures a full redraw (pB_zeichnenClicked until the window is painted)
// in the point style and in the point-and-line style, and one X slider step.
// Without arguments it runs itself for 1,000, 10,000 and 100,000 values,
// each in its own process so that the peak memory belongs to one size.
//
//   bench_redraw            table for the three sizes
//   bench_redraw N          one size, one result line
#include "app/gui/mywidget.h"
#include "plot/gui/plotcontroller.h"
#include "files/gui/filescontroller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>

namespace {

long peakRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A titration-like series: pH over time with a little noise.
bool writeSeries(const QString &path, int n)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&f);
    out << "Benchmark-Messreihe\nsec\tpH\n";
    for (int i = 0; i < n; ++i) {
        const double t = i * 0.5;
        const double ph = 7 + 5 * std::tanh((i - n / 2.0) / (n / 20.0)) + 0.05 * std::sin(i * 1.7);
        out << QString::number(t, 'f', 1) << '\t' << QString::number(ph, 'f', 3) << '\n';
    }
    return true;
}

// Median of `runs` timings of `step`, in milliseconds.
template <typename F>
double medianMs(int runs, F step)
{
    QVector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        step(i);
        ms.append(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}

int runOne(int n)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.mwx"));
    if (!writeSeries(path, n))
        return 1;

    MyWidget mw(1280, 800);
    mw.show();
    QApplication::processEvents();
    const long rssBefore = peakRssKb();

    QElapsedTimer load;
    load.start();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    mw.filesController->readMeasurementFile(f, path);
    mw.repaint();
    const double loadMs = load.nsecsElapsed() / 1e6;

    const int runs = n >= 100000 ? 5 : 11;
    auto redraw = [&mw](int) {
        mw.plotController->pB_zeichnenClicked();
        mw.repaint();
    };
    const double pointsMs = medianMs(runs, redraw);
    const int shownPoints = mw.plotController->punkte.size();
    {
        const QSignalBlocker b(mw.ui.rB_PunkteLinienKurve);
        mw.ui.rB_PunkteLinienKurve->setChecked(true);
    }
    const double linesMs = medianMs(runs, redraw);
    // Slider steps alternate narrower and wider, as a user drags back and forth.
    const double sliderMs = medianMs(runs, [&mw](int i) {
        mw.ui.slider_Xachse->setValue(i % 2 == 0 ? 2 : 1);
        mw.repaint();
    });

    std::printf("%d\t%.1f\t%.1f\t%.1f\t%.1f\t%d\t%ld\t%ld\n", n, loadMs, pointsMs, linesMs, sliderMs,
                shownPoints, rssBefore, peakRssKb());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1)
        return runOne(QString::fromLocal8Bit(argv[1]).toInt());

    std::printf("values   load+draw ms  redraw points ms  redraw points+lines ms  slider step ms  points  "
                "peak RSS MB (window alone)\n");
    for (int n : {1000, 10000, 100000}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {QString::number(n)});
        if (!p.waitForFinished(600000) || p.exitCode() != 0) {
            std::printf("%d: failed\n", n);
            continue;
        }
        const QStringList v = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().split(QLatin1Char('\t'));
        if (v.size() < 8)
            continue;
        std::printf("%7s  %12s  %16s  %22s  %14s  %6s  %6.1f (%.1f)\n", qPrintable(v[0]), qPrintable(v[1]),
                    qPrintable(v[2]), qPrintable(v[3]), qPrintable(v[4]), qPrintable(v[5]),
                    v[7].toDouble() / 1024, v[6].toDouble() / 1024);
    }
    return 0;
}
