/*
 * Scans the table rows once, holding the smallest distance so far and the names that reach it; a
 * closer row replaces the names, an equal one joins them.
 */
#include "evaluation/core/tablematch.h"

#include "chemistry/core/substancetable.h"
#include "chemistry/core/titration.h"

#include <cmath>
#include <limits>

QString bestTableMatch(const QVector<QStringList> &rows, const QVector<double> &pK, const QVector<double> &pKSe,
                       double firstBelow)
{
    QStringList best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const QStringList &row : rows) {
        const QString name = row.value(0).trimmed();
        if (name.isEmpty() || name == chem::ownInputName())
            continue;
        const double table[3] = {chem::cellNumber(row.value(1)), chem::cellNumber(row.value(2)),
                                 chem::cellNumber(row.value(3))};
        if (chem::protolysisSteps(table[0], table[1], table[2]) != pK.size())
            continue;
        double distance = 0;
        for (int i = 0; i < pK.size(); ++i) {
            if (i == 0 && std::isfinite(firstBelow)) {
                // A substance whose first pK lies above the bound would
                // have shown it on the curve.
                if (table[0] > firstBelow)
                    distance = std::numeric_limits<double>::infinity();
                continue;
            }
            // A missing error reads as 0. A difference of 0.2 then adds 0.04 / 0.01 = 4, but with
            // an error of 0.3 only 0.04 / 0.10 = 0.4.
            const double se = pKSe.value(i);
            const double d = pK.at(i) - table[i];
            distance += d * d / (se * se + 0.01);
        }
        // Drops the rows the bound excluded and those whose sum became NaN.
        if (!std::isfinite(distance))
            continue;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = QStringList{name};
        } else if (distance == bestDistance && !best.isEmpty()) {
            // With a single step and a finite bound, admitted rows add nothing and tie at 0, so
            // all their names are listed.
            best << name;
        }
    }
    return best.join(QStringLiteral(" / "));
}
