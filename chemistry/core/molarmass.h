// Molar mass of a sum formula without brackets: an optional leading factor,
// then element symbols each with an optional count (H2SO4, 5H2O, NaCl).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace chem {

// Puts a "1" after every element symbol that has no count and accepts J
// for iodine: NaCl -> Na1Cl1, H2O -> H2O1, KJ -> K1I1.
QString normaliseFormula(const QString &formula);

struct FormulaParts
{
    enum class Error { None, Empty, InvalidCharacter, NumberTooLarge };
    QString displayFormula;     // as shown in titles: "2 H2O", "KJ"
    QString factorText;         // leading digits, may be empty
    int factor = 1;
    QStringList symbols;        // in the order written, repeats kept
    QList<int> counts;          // parallel to symbols
    Error error = Error::None;
    QString offending;          // the invalid character or the too large number
};

// Removes blanks, takes the factor, normalises and splits the formula.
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
QString unknownElementText(const QString &symbol);
QString numberTooLargeText(const QString &number);
QString molarMassText(const QString &displayFormula, double mass);

} // namespace chem
