// The molar-mass calculator's sum formula: splitting any typed text into
// factor, symbols (with brackets and hydrate parts) and counts, and the mass
// with the shipped element table.
#include "chemistry/core/molarmass.h"
#include "chemistry/core/substancetable.h"
#include "fuzzcheck.h"

#include <QFile>

#include <cmath>

namespace {

// Typed text is split by splitFormula, its display form is split again for comparison, and the
// parts are then weighed by molarMass against an element table loaded from disk. A formula that
// fails to split leaves early, after a check that molarMass refuses it as well. The table is read
// on first use and shared by later inputs, so it must stay unchanged.
QVector<chem::ElementMass> elementTable()
{
    QFile file(QStringLiteral(APP_DATA_DIR "/datfiles/Elemente.dat"));
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    const chem::TableLayout layout = chem::tableLayout(chem::TableKind::Element);
    QVector<chem::ElementMass> elements;
    // Cell 1 becomes the symbol and cell 3 the mass; a row of three cells or fewer is skipped
    // because at(3) would be out of range.
    for (const QStringList &row : chem::readTableRows(file, layout.rows, layout.captions.size()))
        if (row.size() > 3)
            elements.append({row.at(1), chem::cellNumber(row.at(3))});
    // A missing or badly read table would make known symbols look unknown, so the run stops here
    // instead.
    FUZZ_CHECK(elements.size() > 90);
    return elements;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    static const QVector<chem::ElementMass> elements = elementTable();
    const QString typed = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));

    const chem::FormulaParts parts = chem::splitFormula(typed);
    // The formula as read reads the same again: what the title shows is
    // what was computed.
    const chem::FormulaParts again = chem::splitFormula(parts.displayFormula);
    // The display form must be a fixed point, for failed formulas as well: splitting it again
    // yields the same text, error, symbols and counts.
    FUZZ_CHECK(again.displayFormula == parts.displayFormula);
    FUZZ_CHECK(again.error == parts.error);
    FUZZ_CHECK(again.symbols == parts.symbols && again.counts == parts.counts);
    if (parts.error != chem::FormulaParts::Error::None) {
        // Empty is the one error that may come without an offending part, and the only one whose
        // error text is blank.
        FUZZ_CHECK(!parts.offending.isEmpty() || parts.error == chem::FormulaParts::Error::Empty);
        FUZZ_CHECK(parts.symbols.isEmpty() && parts.counts.isEmpty());
        FUZZ_CHECK(chem::formulaErrorText(parts).isEmpty() == (parts.error == chem::FormulaParts::Error::Empty));
        FUZZ_CHECK(!chem::molarMass(parts, elements).ok);
        return 0;
    }
    FUZZ_CHECK(parts.symbols.size() == parts.counts.size());
    FUZZ_CHECK(!parts.symbols.isEmpty());
    FUZZ_CHECK(parts.factor >= 0);
    for (const QString &symbol : parts.symbols) {
        // A symbol is one capital, optionally followed by one lowercase letter; a lone J is never
        // passed on as a symbol.
        FUZZ_CHECK(symbol.size() <= 2 && symbol.at(0).isUpper() && symbol != QLatin1String("J"));
        FUZZ_CHECK(symbol.size() == 1 || symbol.at(1).isLower());
    }
    // A count of 0 is allowed, which is why the mass below may be 0 too.
    for (int count : parts.counts)
        FUZZ_CHECK(count >= 0);
    const chem::MolarMass mass = chem::molarMass(parts, elements);
    if (mass.ok) {
        FUZZ_CHECK(std::isfinite(mass.value) && mass.value >= 0);
        FUZZ_CHECK(mass.unknownSymbol.isEmpty());
        FUZZ_CHECK(!chem::molarMassText(parts.displayFormula, mass.value).isEmpty());
    } else {
        // Once the split has succeeded, a failed mass must name the symbol it could not find.
        FUZZ_CHECK(!mass.unknownSymbol.isEmpty());
    }
    return 0;
}
