#include "plot/core/numberformat.h"

QString formatGeneral(double value)
{
    return QString::number(value, 'g', 6);
}

QString valueRowText(int number, const QString &xText, const QString &yText)
{
    return QString::number(number) + QStringLiteral(".  ") + xText + QLatin1Char('/') + yText;
}

QString valueRowText(int number, double x, double y)
{
    return valueRowText(number, formatGeneral(x), formatGeneral(y));
}
