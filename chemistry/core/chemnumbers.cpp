#include "chemistry/core/chemnumbers.h"

#include <cmath>
#include <limits>

namespace chem {

QString displayFormat(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const double scale = std::pow(10.0, decimals);
    double r = std::floor(value * scale + 0.5);
    // The rounded value is truncated to a 32-bit integer where it fits;
    // larger values keep their rounded double instead of overflowing.
    if (std::fabs(r) < double(std::numeric_limits<int>::max()))
        r = double(int(r));
    r /= scale;

    QString text;
    if (r < 10000.0)
        text = QStringLiteral("%1").arg(QString::number(r, 'g', 6), 2);
    else
        text = QString::number(r, 'E', 4);

    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0 && point == text.size() - 2)
        text += QLatin1Char('0');
    if (text.trimmed() == QLatin1String("0") || point < 0)
        text += QStringLiteral(".00");
    return text;
}

double readNumber(const QString &text, bool *ok)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool good = false;
    const double v = t.toDouble(&good);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

Concentration readConcentration(const QString &typed)
{
    Concentration c;
    c.text = typed.trimmed();
    c.text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!c.text.isEmpty() && c.text.at(0).isLetter())
        c.text.prepend(QLatin1Char('1'));
    bool ok = false;
    c.value = c.text.toDouble(&ok);
    if (!ok)
        c.value = 0.0;
    c.valid = ok && std::isfinite(c.value) && c.value > 0.0;
    return c;
}

} // namespace chem
