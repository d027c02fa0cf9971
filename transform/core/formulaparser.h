// The conversion formula "^a*(b)+(c)": checking the typed text with a
// state table, taking the exponent, factor and summand out of it, the text
// shown to the user, and the new values v^a + b*v + c.
#pragma once

#include <QChar>
#include <QString>
#include <QVector>

namespace transform {

// Result of running the state table over a formula text.
struct FormulaCheck
{
    QString state;            // "z0" ... "z15" or the error state "zf"
    QString errorCharacter;   // the character processed last (empty for an empty text)
    bool accepted = false;    // the check ended in an end state
};

// The formula text as checked: every blank removed.
QString removeBlanks(const QString &typed);

// One step of the state table; unknown states and characters lead to "zf".
QString formulaTransition(const QString &state, QChar c);

// Runs the table from "z0" over `formula` (blanks already removed).
FormulaCheck checkFormula(const QString &formula);

// The parts of an accepted formula and the text shown for it.
struct FormulaParts
{
    QString a, b, c;          // as typed; an absent part is empty
    double aValue = 0, bValue = 0, cValue = 0;  // fractions evaluated
    QString display;          // "Umrechnungsformel: X = X^2+(3)*X+(4)"
    QString caption;          // "X = X^2+(3)*X+(4)"
};

// Takes a, b and c out of an accepted formula for the axis letter 'X' or 'Y'.
FormulaParts takeFormulaApart(const QString &formula, QChar axis);

// A part read as a number: point and comma are decimal separators, a sign
// may lead, other text counts as 0. A fraction "p/q" or "p:q" becomes the
// quotient rounded to 6 significant digits (a zero divisor gives a value
// that is not finite).
double formulaPartValue(const QString &part);

// Text of the box for a rejected formula.
QString formulaErrorText(const QString &formula, const QString &errorCharacter);

// v^a + b*v + c for each value; absent parts contribute nothing.
QVector<double> applyFormula(const FormulaParts &parts, const QVector<double> &values);

} // namespace transform
