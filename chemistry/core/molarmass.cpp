/*
 * Turns a typed sum formula into element symbols with counts, adds up the molar mass and words the
 * message for a refused input. readFormula() normalises blanks and separators and cuts off the
 * leading factor; splitFormula() then runs one PartReader per hydrate part, and all of them append
 * to the same FormulaParts. The first error ends the reading and travels in that struct, so
 * molarMass() gives no result and formulaErrorText() picks its message from it. The leading factor
 * stays out of the counts and is applied to the final sum.
 */
#include "chemistry/core/molarmass.h"

#include "plot/core/numberformat.h"

#include <limits>

namespace chem {

namespace {

constexpr qint64 maxCount = std::numeric_limits<int>::max();

// Value of a string of decimal digits (any script); false if it does not
// fit into an int.
bool digitsValue(const QString &digits, int *value)
{
    qint64 v = 0;
    for (const QChar ch : digits) {
        v = v * 10 + ch.digitValue();
        // Testing after each digit keeps v far inside 64 bits however long the text is: 2147483647
        // passes, 2147483648 is refused at its tenth digit.
        if (v > maxCount)
            return false;
    }
    *value = int(v);
    return true;
}

bool isSeparator(QChar ch)
{
    // "·" as printed, "*" and "." as typed on a keyboard, and the dot
    // operator and bullet operator some programs put in their place.
    return ch == hydrateDot || ch == QLatin1Char('*') || ch == QLatin1Char('.') || ch == QChar(u'\u22C5')
        || ch == QChar(u'\u2219');
}

bool isOpening(QChar ch)
{
    return ch == QLatin1Char('(') || ch == QLatin1Char('[');
}

bool isClosing(QChar ch)
{
    return ch == QLatin1Char(')') || ch == QLatin1Char(']');
}

QChar closingOf(QChar opening)
{
    return opening == QLatin1Char('(') ? QLatin1Char(')') : QLatin1Char(']');
}

QString withRepeat(const QString &text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>")
        + QStringLiteral("\n<b>Eingabe wiederholen!</b>");
}

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// Reads one part of the formula (between separators): an optional factor
// (not in the first part, whose leading digits belong to the whole
// formula), then symbols and bracketed groups with their counts.
class PartReader
{
public:
    PartReader(const QString &text, FormulaParts &parts) : t(text), p(parts) {}

    bool read(bool mayHaveFactor)
    {
        int factor = 1;
        QString factorText;
        if (mayHaveFactor) {
            factorText = takeDigits();
            if (!factorText.isEmpty() && !digitsValue(factorText, &factor))
                return fail(FormulaParts::Error::NumberTooLarge, factorText);
            // A part of digits alone has nothing to multiply: "CuSO4·5" is refused at "5".
            if (i == t.size() && !factorText.isEmpty())
                return fail(FormulaParts::Error::MisplacedCharacter, factorText);
        }
        struct Group
        {
            QChar opening;
            QStringList symbols;
            QList<qint64> counts;
        };
        // The bottom group stands for the part itself and has no bracket; each opening bracket
        // puts a group on top, so the last one is where symbols go.
        QList<Group> stack;
        stack.append(Group());
        while (i < t.size()) {
            const QChar ch = t.at(i);
            if (ch.isUpper()) {
                ++i;
                QString symbol(ch == QLatin1Char('J') ? QLatin1Char('I') : ch);
                // A symbol takes one lower-case letter at most: in "Nacl" the N takes the a, and
                // the c is refused as an invalid character.
                if (i < t.size() && t.at(i).isLower())
                    symbol += t.at(i++);
                qint64 count = 1;
                if (!takeCount(&count, nullptr))
                    return false;
                stack.last().symbols.append(symbol);
                stack.last().counts.append(count);
            } else if (isOpening(ch)) {
                ++i;
                Group g;
                g.opening = ch;
                stack.append(g);
            } else if (isClosing(ch)) {
                // The size test must come first: closingOf() turns the bottom group's null opening
                // into ']', so a stray ']' would otherwise match and take that group away. A wrong
                // pair counts as unopened, so "(OH]" is refused at "]".
                if (stack.size() == 1 || closingOf(stack.last().opening) != ch)
                    return fail(FormulaParts::Error::UnopenedBracket, QString(ch));
                if (stack.last().symbols.isEmpty())
                    return fail(FormulaParts::Error::MisplacedCharacter, QString(ch));
                ++i;
                qint64 count = 1;
                QString countText;
                if (!takeCount(&count, &countText))
                    return false;
                // The closed group is folded into the one around it, so nested counts multiply
                // level by level: (SO4)3 adds S 3 and O 12.
                const Group inner = stack.takeLast();
                for (int k = 0; k < inner.symbols.size(); ++k) {
                    if (!multiplied(inner.counts.at(k), count, countText))
                        return false;
                    stack.last().symbols.append(inner.symbols.at(k));
                    stack.last().counts.append(inner.counts.at(k) * count);
                }
            } else if (ch.isDigit()) {
                // A count follows a symbol or a closing bracket and has been
                // taken with it: these digits stand where no count can.
                return fail(FormulaParts::Error::MisplacedCharacter, takeDigits());
            } else {
                return fail(FormulaParts::Error::InvalidCharacter, QString(ch));
            }
        }
        if (stack.size() > 1)
            return fail(FormulaParts::Error::UnclosedBracket, QString(stack.last().opening));
        const Group &top = stack.first();
        for (int k = 0; k < top.symbols.size(); ++k) {
            // The part factor works like a bracket count: "5H2O" after a separator gives H 10 and
            // O 5. The product fits the int cast below because multiplied() has checked it.
            if (!multiplied(top.counts.at(k), factor, factorText))
                return false;
            p.symbols.append(top.symbols.at(k));
            p.counts.append(int(top.counts.at(k) * factor));
        }
        return true;
    }

private:
    QString takeDigits()
    {
        const int start = i;
        while (i < t.size() && t.at(i).isDigit())
            ++i;
        return t.mid(start, i - start);
    }

    bool takeCount(qint64 *count, QString *text)
    {
        const QString digits = takeDigits();
        if (text)
            *text = digits;
        if (digits.isEmpty())
            return true;
        int value = 0;
        if (!digitsValue(digits, &value))
            return fail(FormulaParts::Error::NumberTooLarge, digits);
        *count = value;
        return true;
    }

    // A count times the count of its bracket or part must still fit; the
    // number that makes it too large is the one named.
    bool multiplied(qint64 count, qint64 by, const QString &byText)
    {
        // Both operands are at most maxCount, so the product stays below 2^62 and cannot overflow
        // before it is compared.
        if (count * by <= maxCount)
            return true;
        return fail(FormulaParts::Error::NumberTooLarge, byText);
    }

    bool fail(FormulaParts::Error error, const QString &offending)
    {
        p.error = error;
        p.offending = offending;
        return false;
    }

    // Held by reference, so the text must outlive the reader, and every reader of one formula
    // writes into the same parts.
    const QString &t;
    FormulaParts &p;
    int i = 0;
};

} // namespace

QString FormulaReading::display() const
{
    return factorText.isEmpty() ? body : factorText + QLatin1Char(' ') + body;
}

FormulaReading readFormula(const QString &typed)
{
    // A blank before a digit starts a hydrate part ("CuSO4 5H2O") once the
    // part before it holds more than digits; any other blank is dropped
    // ("2 H2O", "Na Cl").
    QString text;
    // True once the current part holds anything but digits; until then digits still form its
    // factor, so "1 0 H2O" reads as factor 10.
    bool partHasFormula = false;
    bool blankBefore = false;
    for (const QChar ch : typed) {
        if (ch.isSpace()) {
            blankBefore = true;
            continue;
        }
        // A point is thus never a decimal point: "0.5H2O" becomes factor 0 and body "·5H2O", which
        // splitFormula() refuses for its empty first part.
        if (isSeparator(ch)) {
            text += hydrateDot;
            partHasFormula = false;
        } else {
            // An explicit separator has reset partHasFormula, so "CuSO4 · 5H2O" gets one dot and
            // not two.
            if (blankBefore && ch.isDigit() && partHasFormula) {
                text += hydrateDot;
                partHasFormula = false;
            }
            text += ch;
            if (!ch.isDigit())
                partHasFormula = true;
        }
        blankBefore = false;
    }
    FormulaReading r;
    int n = 0;
    // The body thus never starts with a digit, so the first part needs no factor of its own.
    while (n < text.size() && text.at(n).isDigit())
        ++n;
    r.factorText = text.left(n);
    r.body = text.mid(n);
    return r;
}

FormulaParts splitFormula(const QString &typed)
{
    FormulaParts p;
    const FormulaReading reading = readFormula(typed);
    p.factorText = reading.factorText;
    // Set before any check, so a refused formula can still be shown in a title.
    p.displayFormula = reading.display();

    if (!p.factorText.isEmpty() && !digitsValue(p.factorText, &p.factor)) {
        p.error = FormulaParts::Error::NumberTooLarge;
        p.offending = p.factorText;
        return p;
    }
    // Nothing typed and a bare factor such as "5" both end here, and formulaErrorText() has no
    // message for them.
    if (reading.body.isEmpty()) {
        p.error = FormulaParts::Error::Empty;
        return p;
    }

    // Empty pieces are kept by split(), so a separator at an end or two in a row shows up as an
    // empty part.
    const QStringList partTexts = reading.body.split(hydrateDot);
    for (int k = 0; k < partTexts.size(); ++k) {
        if (partTexts.at(k).isEmpty()) {
            p.error = FormulaParts::Error::MisplacedCharacter;
            p.offending = QString(hydrateDot);
            break;
        }
        PartReader reader(partTexts.at(k), p);
        if (!reader.read(k > 0))
            break;
    }
    // Parts read before the error have already added their symbols: "H2O·5" leaves H and O behind
    // until they are cleared here.
    if (p.error != FormulaParts::Error::None) {
        p.symbols.clear();
        p.counts.clear();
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
            // Drops the partial sum, so that a failed result carries no plausible mass.
            m.value = 0.0;
            m.unknownSymbol = parts.symbols.at(k);
            return m;
        }
    }
    // Only the leading factor is applied here, because the counts already hold bracket and part
    // factors: 2 H2O with 1.008 and 15.999 gives 2 * 18.015 = 36.03.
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
    return withRepeat(quoted(character) + QStringLiteral(" ist kein gültiges Elementsymbol!"));
}

QString unclosedBracketText(const QString &bracket)
{
    return withRepeat(QStringLiteral("Die Klammer ") + quoted(bracket) + QStringLiteral(" wird nicht geschlossen!"));
}

QString unopenedBracketText(const QString &bracket)
{
    return withRepeat(QStringLiteral("Zur Klammer ") + quoted(bracket)
                      + QStringLiteral(" fehlt die öffnende Klammer!"));
}

QString misplacedCharacterText(const QString &character)
{
    return withRepeat(quoted(character) + QStringLiteral(" steht an falscher Stelle!"));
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

QString formulaErrorText(const FormulaParts &parts)
{
    using E = FormulaParts::Error;
    switch (parts.error) {
    case E::None:
    case E::Empty:
        // An empty text therefore does not prove a good formula; an empty formula gives it too.
        return QString();
    case E::InvalidCharacter:
        return invalidCharacterText(parts.offending);
    case E::NumberTooLarge:
        return numberTooLargeText(parts.offending);
    case E::UnclosedBracket:
        return unclosedBracketText(parts.offending);
    case E::UnopenedBracket:
        return unopenedBracketText(parts.offending);
    case E::MisplacedCharacter:
        return misplacedCharacterText(parts.offending);
    }
    return QString();
}

QString molarMassText(const QString &displayFormula, double mass)
{
    return QStringLiteral("\n<b>M(") + displayFormula + QStringLiteral(") = ") + formatGeneral(mass)
        + QStringLiteral(" [g/mol]</b>\n");
}

} // namespace chem
