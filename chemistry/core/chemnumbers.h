// Reading numbers and concentrations typed with a decimal comma.
#pragma once

#include <QString>

namespace chem {

// Reads a typed number: blanks around it are ignored and commas become
// points. Text that is not a number gives 0 and *ok = false.
double readNumber(const QString &text, bool *ok = nullptr);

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
