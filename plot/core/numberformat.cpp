#include "plot/core/numberformat.h"

QString formatGeneral(double value)
{
    return QString::number(value, 'g', 6);
}

QString valueRowText(int number, const QString &xText, const QString &yText)
{
    // One buffer for the whole row: a large file makes many of them.
    QString row = QString::number(number);
    row.reserve(row.size() + 3 + xText.size() + 1 + yText.size());
    row += QLatin1String(".  ");
    row += xText;
    row += QLatin1Char('/');
    row += yText;
    return row;
}

QString valueRowText(int number, double x, double y)
{
    return valueRowText(number, formatGeneral(x), formatGeneral(y));
}
