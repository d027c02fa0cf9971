// The number text used by value list rows, tool tips and measurement files:
// shortest general form with at most six significant digits, decimal point.
#pragma once

#include <QString>

QString formatGeneral(double value);

// One row of the value list: "n.  X/Y".
QString valueRowText(int number, const QString &xText, const QString &yText);
QString valueRowText(int number, double x, double y);
