// Times one tick of a measurement run as the series grows: the logging of
// the current reading (curve store, value list, run entry list, journal),
// the live plot step and the repaint of the window. Prints the median cost
// of a tick around 100, 500, 1,000, 2,000 and 3,600 logged values, and the
// cost per logged value, which stays flat if a tick grows no faster than
// linearly with the count.
//
//   bench_measurementrun
#include "app/gui/mywidget.h"
#include "measurement/gui/mymess.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());   // the journal is written here

    MyWidget mw(1280, 800);
    mw.show();
    QApplication::processEvents();
    auto *mess = new MyMess(&mw);
    mw.mess = mess;
    mess->unit = QStringLiteral("pH");
    mess->setState(ControllerState::Running);
    mw.measurementRunning = true;
    mw.run.journal.start(dir.path(), QDateTime::currentDateTime(), QStringLiteral("sec"), QStringLiteral("pH"));

    const QVector<int> marks = {100, 500, 1000, 2000, 3600};
    const int window = 50;   // ticks measured around each mark
    std::printf("%8s %14s %18s\n", "values", "tick [ms]", "per value [us]");
    QVector<double> ticks;
    int next = 0;
    for (int i = 1; i <= marks.last(); ++i) {
        const double t = i - 1;
        mess->currentReading = 7 + 5 * std::tanh((i - 1800) / 180.0) + 0.05 * std::sin(i * 1.7);
        QElapsedTimer timer;
        timer.start();
        mw.store.x.append(t);   // the X of the tick, as the tick appends it
        mess->schreibe_werte2list();
        mw.repaint();           // the paint the event loop would do next
        const double ms = timer.nsecsElapsed() / 1e6;
        if (i > marks.at(next) - window)
            ticks.append(ms);
        if (i == marks.at(next)) {
            std::sort(ticks.begin(), ticks.end());
            const double median = ticks.at(ticks.size() / 2);
            std::printf("%8d %14.3f %18.3f\n", i, median, median * 1000.0 / i);
            std::fflush(stdout);
            ticks.clear();
            ++next;
        }
    }
    mw.run.journal.finish();
    return 0;
}
