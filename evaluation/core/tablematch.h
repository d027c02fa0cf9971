// Which acid (or base) of a substance table fits fitted pK values best.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Rows as read from the acid or base table: name, pK1, pK2, pK3 (an empty
// cell is an absent step). Only substances with as many steps as were
// fitted compete; the distance is the sum over the steps of the squared
// difference divided by (standard error² + 0.1²), so a pK the curve hardly
// fixes (a large standard error) hardly counts. Empty when no row has that
// many steps.
QString bestTableMatch(const QVector<QStringList> &rows, const QVector<double> &pK, const QVector<double> &pKSe);
