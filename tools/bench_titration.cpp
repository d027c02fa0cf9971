// Benchmark of the titration simulation: computes the curve of phosphoric
// acid (three steps, 401 points) and of acetic acid (201 points) many times
// and prints the fastest and the median time of one curve.
//   build/tools/bench_titration [repetitions]
#include "chemistry/core/titration.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstdlib>

namespace {

struct Case
{
    const char *name;
    chem::TitrationSetup setup;
};

chem::TitrationSetup acid(double pK1, double pK2, double pK3)
{
    chem::TitrationSetup s;
    s.pK1 = pK1;
    s.pK2 = pK2;
    s.pK3 = pK3;
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QTextStream out(stdout);
    const Case cases[] = {{"Phosphorsäure (pKS 2.16, 7.21, 12.32)", acid(2.16, 7.21, 12.32)},
                          {"Essigsäure (pKS 4.76)", acid(4.76, 0, 0)}};
    for (const Case &c : cases) {
        QVector<double> ms;
        int points = 0;
        for (int r = 0; r < repetitions; ++r) {
            QElapsedTimer t;
            t.start();
            const chem::TitrationCurve curve = chem::simulateTitration(c.setup);
            ms << t.nsecsElapsed() / 1e6;
            points = curve.ph.size();
        }
        std::sort(ms.begin(), ms.end());
        out << QString::fromUtf8(c.name) << ": " << points << " points, fastest "
            << QString::number(ms.first(), 'f', 3) << " ms, median " << QString::number(ms.at(ms.size() / 2), 'f', 3)
            << " ms per curve (" << repetitions << " runs)\n";
    }
    return 0;
}
