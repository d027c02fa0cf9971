#include "chemistry/core/chemnumbers.h"

#include <cmath>

namespace chem {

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
    c.value = readNumber(c.text, &ok);
    c.valid = ok && std::isfinite(c.value) && c.value > 0.0;
    return c;
}

} // namespace chem
