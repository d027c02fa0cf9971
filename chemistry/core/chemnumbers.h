// Reading numbers and concentrations typed with a decimal comma.
#pragma once

#include "app/core/numberreader.h"

#include <QString>

namespace chem {

// The calculators handle pK values from -100 to 100: beyond about ±308 the
// constant 10^-pK is no longer a number of its own (0 or infinite) and the
// pH would read "nan".
constexpr double pKLimit = 100.0;

// A typed pK: readable and within the limit.
struct PkInput
{
    double value = 0.0;
    bool valid = false;
};
PkInput readPk(const QString &typed);

// The message that refuses a pK typed into the field `fieldName`.
QString pkRefusal(const QString &fieldName, const QString &typed);

// A concentration as typed: commas become points and a leading letter gets
// a "1" in front, so "e-3" means 1e-3. `valid` is false for text that is
// not a number and for values that are zero, negative or not finite.
struct Concentration
{
    QString text;       // the text after the replacements, shown in headers
    double value = 0.0;
    bool valid = false;
};
Concentration readConcentration(const QString &typed);

} // namespace chem
