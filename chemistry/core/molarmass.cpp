#include "chemistry/core/molarmass.h"

#include "plot/core/numberformat.h"

#include <limits>

namespace chem {

namespace {

// Value of a string of decimal digits (any script); false if it does not
// fit into an int.
bool digitsValue(const QString &digits, int *value)
{
    qint64 v = 0;
    for (const QChar ch : digits) {
        v = v * 10 + ch.digitValue();
        if (v > std::numeric_limits<int>::max())
            return false;
    }
    *value = int(v);
    return true;
}

QString withRepeat(const QString &text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>")
        + QStringLiteral("\n<b>Eingabe wiederholen!</b>");
}

} // namespace

QString normaliseFormula(const QString &formula)
{
    QString t = formula;
    t.replace(QLatin1Char('J'), QLatin1Char('I'));
    for (int i = 1; i < t.size(); ++i) {
        if (t.at(i - 1).isLetter() && t.at(i).isUpper()) {
            t.insert(i, QLatin1Char('1'));
            ++i;
        }
    }
    if (!t.isEmpty() && t.at(t.size() - 1).isLetter())
        t += QLatin1Char('1');
    return t;
}

FormulaParts splitFormula(const QString &typed)
{
    FormulaParts p;
    QString text = typed;
    text.remove(QLatin1Char(' '));

    int n = 0;
    while (n < text.size() && text.at(n).isDigit())
        ++n;
    p.factorText = text.left(n);
    text.remove(0, n);
    p.displayFormula = p.factorText.isEmpty() ? text : p.factorText + QLatin1Char(' ') + text;

    if (!p.factorText.isEmpty() && !digitsValue(p.factorText, &p.factor)) {
        p.error = FormulaParts::Error::NumberTooLarge;
        p.offending = p.factorText;
        return p;
    }
    if (text.isEmpty()) {
        p.error = FormulaParts::Error::Empty;
        return p;
    }

    const QString t = normaliseFormula(text);
    QString digits;
    auto flushDigits = [&]() {
        if (digits.isEmpty())
            return true;
        int count = 0;
        if (!digitsValue(digits, &count)) {
            p.error = FormulaParts::Error::NumberTooLarge;
            p.offending = digits;
            return false;
        }
        p.counts.append(count);
        digits.clear();
        return true;
    };
    for (int i = 0; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        if (ch.isUpper()) {
            if (!flushDigits())
                return p;
            QString symbol(ch);
            if (i + 1 < t.size() && t.at(i + 1).isLower())
                symbol += t.at(++i);
            p.symbols.append(symbol);
        } else if (ch.isDigit()) {
            digits += ch;
            if (i == t.size() - 1 && !flushDigits())
                return p;
        } else {
            p.error = FormulaParts::Error::InvalidCharacter;
            p.offending = QString(ch);
            return p;
        }
    }
    return p;
}

MolarMass molarMass(const FormulaParts &parts, const QVector<ElementMass> &elements)
{
    MolarMass m;
    if (parts.error != FormulaParts::Error::None || parts.symbols.size() != parts.counts.size())
        return m;
    for (int k = 0; k < parts.symbols.size(); ++k) {
        bool found = false;
        for (const ElementMass &e : elements) {
            if (e.symbol == parts.symbols.at(k)) {
                m.value += e.mass * parts.counts.at(k);
                found = true;
            }
        }
        if (!found) {
            m.value = 0.0;
            m.unknownSymbol = parts.symbols.at(k);
            return m;
        }
    }
    if (!parts.factorText.isEmpty())
        m.value *= parts.factor;
    m.ok = true;
    return m;
}

QString formulaTitle(const QString &displayFormula)
{
    return QStringLiteral("Formel: ") + displayFormula;
}

QString invalidCharacterText(const QString &character)
{
    return withRepeat(QLatin1Char('\'') + character + QLatin1Char('\'')
                      + QStringLiteral(" ist kein gültiges Elementsymbol!"));
}

QString unknownElementText(const QString &symbol)
{
    return withRepeat(QStringLiteral("Element '") + symbol
                      + QStringLiteral("' gehört nicht zum Datenbestand!"));
}

QString numberTooLargeText(const QString &number)
{
    return withRepeat(QStringLiteral("Die Zahl '") + number + QStringLiteral("' ist zu groß!"));
}

QString molarMassText(const QString &displayFormula, double mass)
{
    return QStringLiteral("\n<b>M(") + displayFormula + QStringLiteral(") = ") + formatGeneral(mass)
        + QStringLiteral(" [g/mol]</b>\n");
}

} // namespace chem
