// Which acid (or base) of a substance table fits fitted pK values best.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <cmath>

// Rows as read from the acid or base table: name, pK1, pK2, pK3 (an empty
// cell is an absent step). Only substances with as many steps as were
// fitted compete; the distance is the sum over the steps of the squared
// difference divided by (standard error² + 0.1²), so a pK the curve hardly
// fixes (a large standard error) hardly counts. Empty when no row has that
// many steps. A finite `firstBelow` stands for a first pK that the curve
// only bounds (a strong acid or base): table values below it fit exactly,
// those above it do not compete.
// Substances that fit equally well are all named, joined by " / ".
QString bestTableMatch(const QVector<QStringList> &rows, const QVector<double> &pK, const QVector<double> &pKSe,
                       double firstBelow = std::nan(""));
