// Times one tick of a measurement run as the series grows: the logging of
// the current reading (curve store, value list, run entry list, journal),
// the live plot step and the repaint of the window. Prints the median cost
// of a tick around 100, 500, 1,000, 2,000 and 3,600 logged values: wall
// time, CPU time of the GUI thread (logging with the plot step, and the
// repaint), and the CPU time per logged value, which does not grow if a
// tick grows no faster than linearly with the count.
//
//   bench_measurementrun
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/mymess.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// CPU time of this thread: what a tick costs, whatever else the machine runs.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());   // the journal is written here

    MyWidget mw(1280, 800);
    mw.show();
    QApplication::processEvents();
    auto *mess = new MyMess(*mw.measurementController);
    mw.measurementController->mess = mess;
    mess->unit = QStringLiteral("pH");
    mess->setState(ControllerState::Running);
    mess->mywidget_fuer_Messung_vorbereiten();
    mw.measurementController->run.journal.start(dir.path(), QDateTime::currentDateTime(), QStringLiteral("sec"), QStringLiteral("pH"));

    const QVector<int> marks = {100, 500, 1000, 2000, 3600};
    const int window = 50;   // ticks measured around each mark
    std::printf("%8s %12s %12s %12s %12s %16s\n", "values", "tick [ms]", "cpu [ms]", "logging", "repaint",
                "cpu/value [us]");
    QVector<double> wall, cpu, logging, paint;
    int next = 0;
    for (int i = 1; i <= marks.last(); ++i) {
        const double t = i - 1;
        mess->currentReading = 7 + 5 * std::tanh((i - 1800) / 180.0) + 0.05 * std::sin(i * 1.7);
        QElapsedTimer timer;
        timer.start();
        const double cpu0 = threadCpuMs();
        mw.store.x.append(t);   // the X of the tick, as the tick appends it
        mess->schreibe_werte2list();
        const double cpu1 = threadCpuMs();
        mw.repaint();           // the paint the event loop would do next
        const double cpu2 = threadCpuMs();
        if (i > marks.at(next) - window) {
            wall.append(timer.nsecsElapsed() / 1e6);
            cpu.append(cpu2 - cpu0);
            logging.append(cpu1 - cpu0);
            paint.append(cpu2 - cpu1);
        }
        if (i == marks.at(next)) {
            const double c = median(cpu);
            std::printf("%8d %12.3f %12.3f %12.3f %12.3f %16.3f\n", i, median(wall), c, median(logging),
                        median(paint), c * 1000.0 / i);
            std::fflush(stdout);
            wall.clear();
            cpu.clear();
            logging.clear();
            paint.clear();
            ++next;
        }
    }
    mw.measurementController->run.journal.finish();
    return 0;
}
