/*
 * Turns text typed into the calculators' fields into checked numbers; bad input raises no
 * exception but clears `valid`, which callers test before using `value`.
 */
#include "chemistry/core/chemnumbers.h"

#include <cmath>

namespace chem {

PkInput readPk(const QString &typed)
{
    PkInput p;
    bool ok = false;
    p.value = readNumber(typed, &ok);
    // Exactly -100 and 100 are accepted, and NaN fails the comparison without a test of its own.
    p.valid = ok && std::fabs(p.value) <= pKLimit;
    return p;
}

QString pkRefusal(const QString &fieldName, const QString &typed)
{
    return fieldName + QStringLiteral(" '") + typed.trimmed()
        + QStringLiteral("' Eingabe nicht korrekt (erlaubt: -100 bis 100).\nEingabe wiederholen!");
}

Concentration readConcentration(const QString &typed)
{
    Concentration c;
    c.text = typed.trimmed();
    c.text.replace(QLatin1Char(','), QLatin1Char('.'));
    // The test for empty text must come first, because at(0) needs a character.
    if (!c.text.isEmpty() && c.text.at(0).isLetter())
        c.text.prepend(QLatin1Char('1'));
    bool ok = false;
    c.value = readNumber(c.text, &ok);
    c.valid = ok && std::isfinite(c.value) && c.value > 0.0;
    return c;
}

} // namespace chem
