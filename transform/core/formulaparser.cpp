/*
 * Checks a typed conversion formula with a state table, cuts it into exponent, factor and summand,
 * and computes the new values from them. The calls build on each other: removeBlanks, then
 * checkFormula, then takeFormulaApart, then applyFormula. Only checkFormula judges the syntax. The
 * later steps find their delimiters by plain text search and depend on the order of parts that the
 * table enforces.
 */
#include "transform/core/formulaparser.h"

#include "chemistry/core/chemnumbers.h"

#include <cmath>

namespace transform {

namespace {

// Columns of the state table, one per class of character.
enum CharClass { Digit, Separator, Plus, Minus, Star, Slash, Open, Close, Caret, Other, ClassCount };

// The result is used as a column index into the state table. '/' and ':' share a class, as do ','
// and '.', so the table treats each pair alike.
CharClass classOf(QChar c)
{
    if (c.isDigit())
        return Digit;
    switch (c.unicode()) {
    case ',': case '.': return Separator;
    case '+': return Plus;
    case '-': return Minus;
    case '*': return Star;
    case '/': case ':': return Slash;
    case '(': return Open;
    case ')': return Close;
    case '^': return Caret;
    default: return Other;
    }
}

// One state with its successor for each character class. States z1 to z5 read the exponent, z6 to
// z10 the factor in parentheses and z11 to z15 the summand. "^2*(3)+(4)" runs z0, z1, z3, z6, z7,
// z8, z10, z11, z12, z13, z15.
struct Row
{
    const char *state;
    // The columns follow the order of CharClass, so a new class needs a new column in every row.
    const char *next[ClassCount];   // nullptr: the error state
};

constexpr const char *_ = nullptr;

// digit, ",.", "+", "-", "*", "/:", "(", ")", "^", other
const Row table[] = {
    {"z0",   {_,      _,      "z11",  _,      "z6", _,      _,     _,     "z1", _}},
    {"z1",   {"z3",   "z2a",  "z2",   "z2",   _,    _,      _,     _,     _,    _}},
    {"z2",   {"z3",   "z2a",  _,      _,      _,    _,      _,     _,     _,    _}},
    {"z2a",  {"z5",   _,      _,      _,      _,    _,      _,     _,     _,    _}},
    {"z3",   {"z3",   "z4",   "z11",  _,      "z6", "z3a",  _,     _,     _,    _}},
    {"z3a",  {"z3b",  "z3c",  "z3b",  "z3b",  _,    _,      _,     _,     _,    _}},
    {"z3b",  {"z3b",  "z3c",  _,      _,      "z6", _,      _,     _,     _,    _}},
    {"z3c",  {"z3d",  _,      _,      _,      _,    _,      _,     _,     _,    _}},
    {"z3d",  {"z3d",  _,      _,      _,      "z6", _,      _,     _,     _,    _}},
    {"z4",   {"z5",   _,      _,      _,      _,    _,      _,     _,     _,    _}},
    {"z5",   {"z5",   _,      "z11",  _,      "z6", "z3a",  _,     _,     _,    _}},
    {"z6",   {_,      _,      _,      _,      _,    _,      "z7",  _,     _,    _}},
    {"z7",   {"z8",   "z7a",  "z7b",  "z7b",  _,    _,      _,     _,     _,    _}},
    {"z7a",  {"z9",   _,      _,      _,      _,    _,      _,     _,     _,    _}},
    {"z7b",  {"z8",   "z7a",  _,      _,      _,    _,      _,     _,     _,    _}},
    {"z8",   {"z8",   "z9",   _,      _,      _,    "z8a",  _,     "z10", _,    _}},
    {"z8a",  {"z8b",  "z8c",  "z8b",  "z8b",  _,    _,      _,     _,     _,    _}},
    {"z8b",  {"z8b",  "z8d",  _,      _,      _,    _,      _,     "z10", _,    _}},
    {"z8c",  {"z8d",  _,      _,      _,      _,    _,      _,     _,     _,    _}},
    {"z8d",  {"z8d",  _,      _,      _,      _,    _,      _,     "z10", _,    _}},
    {"z9",   {"z9",   _,      _,      _,      _,    "z8a",  _,     "z10", _,    _}},
    {"z10",  {_,      _,      "z11",  _,      _,    _,      _,     _,     _,    _}},
    {"z11",  {_,      _,      _,      _,      _,    _,      "z12", _,     _,    _}},
    {"z12",  {"z13",  "z12a", "z12b", "z12b", _,    _,      _,     _,     _,    _}},
    {"z12a", {"z14",  _,      _,      _,      _,    _,      _,     _,     _,    _}},
    {"z12b", {"z13",  "z12a", _,      _,      _,    _,      _,     _,     _,    _}},
    {"z13",  {"z13",  "z14",  _,      _,      _,    "z13a", _,     "z15", _,    _}},
    {"z13a", {"z13b", "z13c", "z13b", "z13b", _,    _,      _,     _,     _,    _}},
    {"z13b", {"z13b", "z13d", _,      _,      _,    _,      _,     "z15", _,    _}},
    {"z13c", {"z13d", _,      _,      _,      _,    _,      _,     _,     _,    _}},
    {"z13d", {"z13d", _,      _,      _,      _,    _,      _,     "z15", _,    _}},
    {"z14",  {"z14",  _,      _,      _,      _,    "z13a", _,     "z15", _,    _}},
    {"z15",  {_,      _,      _,      _,      _,    _,      _,     _,     _,    _}},
};

// The text may stop only after a complete number in the exponent or after a closing parenthesis.
// "^2," ends in z4 and is not accepted.
const char *const endStates[] = {"z3", "z3b", "z3d", "z5", "z10", "z15"};

// No row bears this name, so formulaTransition stays in the error state once it is reached.
const QString errorState = QStringLiteral("zf");

// Text between position `from` (exclusive) and `to` (exclusive).
QString between(const QString &text, int from, int to)
{
    // A delimiter that was not found arrives as -1 and gives an empty text.
    if (from < 0 || to <= from)
        return QString();
    return text.mid(from + 1, to - from - 1);
}

bool holdsAsciiDigit(const QString &text)
{
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return true;
    }
    return false;
}

} // namespace

// Removes the space character only. A tab stays in the text, falls into the class Other and leads
// to the error state.
QString removeBlanks(const QString &typed)
{
    QString t = typed;
    t.remove(QLatin1Char(' '));
    return t;
}

QString formulaTransition(const QString &state, QChar c)
{
    for (const Row &row : table) {
        if (state == QLatin1String(row.state)) {
            const char *next = row.next[classOf(c)];
            return next ? QString::fromLatin1(next) : errorState;
        }
    }
    return errorState;
}

FormulaCheck checkFormula(const QString &formula)
{
    FormulaCheck check;
    check.state = QStringLiteral("z0");
    for (QChar c : formula) {
        check.state = formulaTransition(check.state, c);
        // Stored before the error test, so it names the offending character when the loop breaks.
        // If the text merely ends too early, it is the last valid one: "^2*(" reports "(".
        check.errorCharacter = QString(c);
        if (check.state == errorState)
            break;
    }
    // An empty formula stays in z0, which is no end state, and is therefore not accepted.
    for (const char *end : endStates) {
        if (check.state == QLatin1String(end))
            check.accepted = true;
    }
    return check;
}

// Both fraction signs are made one first, so "1:3" and "1/3" both give 0.333333.
double formulaPartValue(const QString &part)
{
    QString p = part;
    p.replace(QLatin1Char(':'), QLatin1Char('/'));
    const int slash = p.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return readNumber(p);
    const double quotient = readNumber(p.left(slash)) / readNumber(p.mid(slash + 1));
    // A zero divisor ends here, and the value is passed on as it is. With "+(1/0)" the summand is
    // infinite, and convertByFormula then refuses the first value.
    if (!std::isfinite(quotient))
        return quotient;
    // The quotient is used as it would be written with 6 significant digits.
    return QString::number(quotient, 'g', 6).toDouble();
}

// Works on a copy that grows into the shown formula. "^2*(3)+(4)" for X becomes "X^2*(3)*X+(4)",
// yields 2, 3 and 4, and is shown as "X^2+(3)*X+(4)". The parts are read before the signs are
// rewritten, so they keep their own signs.
FormulaParts takeFormulaApart(const QString &formula, QChar axis)
{
    FormulaParts parts;
    const QString letter(axis);
    QString f = formula;
    const QString starOpen = QStringLiteral("*("), plusOpen = QStringLiteral("+(");

    if (f.contains(QLatin1Char('^'))) {
        f.prepend(letter);
        const int caret = f.indexOf(QLatin1Char('^'));
        // The factor comes before the summand, so "*(" is tried first as the end of the exponent.
        // Searching for "+(" and not for "+" keeps the sign in "^+2+(4)" from being taken for the
        // end.
        if (f.contains(starOpen))
            parts.a = between(f, caret, f.indexOf(QLatin1Char('*')));
        else if (f.contains(plusOpen))
            parts.a = between(f, caret, f.indexOf(plusOpen));
        else
            parts.a = f.mid(caret + 1);
    }
    if (f.contains(starOpen)) {
        // The exponent has no parentheses, so the first closing one belongs to the factor. The
        // axis letter is inserted behind it, which leaves `close` valid for cutting out b.
        const int close = f.indexOf(QLatin1Char(')'));
        f.insert(close + 1, QLatin1Char('*') + letter);
        parts.b = between(f, f.indexOf(QLatin1Char('(')), close);
    }
    // Must run before the rewriting below, which turns "*(" into "+(" and would make a lone factor
    // look like a summand. The summand is the last part, hence the search from the end.
    if (f.contains(plusOpen))
        parts.c = between(f, f.lastIndexOf(QLatin1Char('(')), f.lastIndexOf(QLatin1Char(')')));

    // The shown formula writes signs of the factor and summand in front.
    if (f.contains(QLatin1String("*(-")))
        f.replace(QLatin1String("*(-"), QLatin1String("-("));
    else if (f.contains(QLatin1String("*(+")))
        f.replace(QLatin1String("*(+"), QLatin1String("+("));
    else if (f.contains(starOpen) && holdsAsciiDigit(f.mid(f.indexOf(QLatin1Char('*')) + 2)))
        f.replace(starOpen, plusOpen);
    // Does the same for the summand: "+(-4)" is shown as "-(4)".
    if (f.contains(QLatin1String("+(-")))
        f.replace(QLatin1String("+(-"), QLatin1String("-("));
    else if (f.contains(QLatin1String("+(+")))
        f.replace(QLatin1String("+(+"), plusOpen);

    parts.caption = letter + QStringLiteral(" = ") + f;
    parts.display = QStringLiteral("Umrechnungsformel: ") + parts.caption;
    parts.aValue = formulaPartValue(parts.a);
    parts.bValue = formulaPartValue(parts.b);
    parts.cValue = formulaPartValue(parts.c);
    return parts;
}

QString formulaErrorText(const QString &formula, const QString &errorCharacter)
{
    return QStringLiteral("Eingabefehler in  ") + formula + QStringLiteral("\n\nFehler:  ") + errorCharacter
        + QStringLiteral("  (bzw. ein Zeichen weiter/vorher)\n\nFormel neu eingeben!");
}

// With a = 2, b = 3 and c = 4 the value 2 becomes 4 + 6 + 4 = 14. Results are not tested here, so
// the caller must look for infinite or NaN entries.
QVector<double> applyFormula(const FormulaParts &parts, const QVector<double> &values)
{
    QVector<double> result;
    result.reserve(values.size());
    for (double v : values) {
        double r = 0;
        // Tests the text and not the number: an absent exponent has to add nothing, whereas a
        // power of 0 would add 1.
        if (!parts.a.isEmpty())
            r += std::pow(v, parts.aValue);
        if (!parts.b.isEmpty())
            r += parts.bValue * v;
        if (!parts.c.isEmpty())
            r += parts.cValue;
        result.append(r);
    }
    return result;
}

} // namespace transform
