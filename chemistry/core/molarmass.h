// Molar mass of a sum formula: an optional leading factor, element symbols
// each with an optional count, brackets (nested, with a count after the
// closing one) and hydrate parts after "·", "*", "." or a blank
// (H2SO4, 2 H2O, Ca(OH)2, Al2(SO4)3, CuSO4·5H2O, CuSO4 5H2O).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace chem {

// The formula as read: blanks removed, every hydrate separator written as
// "·", and a leading factor set apart by a blank ("2 H2O"). The text after
// the factor is `body`.
struct FormulaReading
{
    QString factorText;         // leading digits, may be empty
    QString body;
    QString display() const;    // as shown in titles: "2 H2O", "CuSO4·5H2O"
};
FormulaReading readFormula(const QString &typed);

// The middle dot that separates the parts of a hydrate.
constexpr QChar hydrateDot = QChar(u'\u00B7');

struct FormulaParts
{
    enum class Error {
        None,
        Empty,
        InvalidCharacter,       // no element symbol starts or continues with it
        NumberTooLarge,
        UnclosedBracket,        // an opening bracket without its closing one
        UnopenedBracket,        // a closing bracket without its opening one
        MisplacedCharacter,     // a count or separator where none can stand
    };
    QString displayFormula;
    QString factorText;
    int factor = 1;
    QStringList symbols;        // in the order written, repeats kept
    QList<int> counts;          // parallel to symbols; brackets and hydrate factors multiplied in
    Error error = Error::None;
    QString offending;          // the character or number that is refused
};

// Reads the formula and splits it into symbols with their counts. "J" is
// taken for iodine (the older symbol).
FormulaParts splitFormula(const QString &typed);

struct ElementMass
{
    QString symbol;
    double mass = 0.0;
};

struct MolarMass
{
    bool ok = false;
    double value = 0.0;
    QString unknownSymbol;      // the first symbol not in the element list
};

// Adds mass x count for every symbol (each matching element row counts),
// then multiplies by the factor.
MolarMass molarMass(const FormulaParts &parts, const QVector<ElementMass> &elements);

// Texts of the calculator's message boxes.
QString formulaTitle(const QString &displayFormula);
QString invalidCharacterText(const QString &character);
QString unclosedBracketText(const QString &bracket);
QString unopenedBracketText(const QString &bracket);
QString misplacedCharacterText(const QString &character);
QString unknownElementText(const QString &symbol);
QString numberTooLargeText(const QString &number);
// The message for a refused formula; empty for Error::None and Error::Empty.
QString formulaErrorText(const FormulaParts &parts);
QString molarMassText(const QString &displayFormula, double mass);

} // namespace chem
