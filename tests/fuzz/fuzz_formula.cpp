// The conversion formula "^a*(b)+(c)": the state table over any text, the
// parts of an accepted formula and the new values they give.
#include "fuzzcheck.h"
#include "transform/core/formulaparser.h"

#include <QRegularExpression>

// The typed text loses its blanks first, and all later calls work on that stripped form.
// checkFormula then decides the path: a rejected formula ends after the checks on state and error
// text, an accepted one is taken apart for both axes and applied to five sample values.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    const QString typed = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QString formula = transform::removeBlanks(typed);
    FUZZ_CHECK(!formula.contains(QLatin1Char(' ')));

    const transform::FormulaCheck check = transform::checkFormula(formula);
    // Accepts "zf" or a numbered state with an optional letter, such as z3 or z12b; being static,
    // the expression is built once per process.
    static const QRegularExpression state(QStringLiteral("^(zf|z[0-9]+[a-d]?)$"));
    FUZZ_CHECK(state.match(check.state).hasMatch());
    FUZZ_CHECK(!check.accepted || check.state != QLatin1String("zf"));
    // This holds for accepted formulas too: errorCharacter is empty only when the formula itself
    // is.
    FUZZ_CHECK(formula.isEmpty() == check.errorCharacter.isEmpty());
    FUZZ_CHECK(transform::formulaErrorText(formula, check.errorCharacter).contains(formula));
    if (!check.accepted)
        return 0;

    for (const QChar axis : {QLatin1Char('X'), QLatin1Char('Y')}) {
        const transform::FormulaParts parts = transform::takeFormulaApart(formula, axis);
        FUZZ_CHECK(parts.caption.startsWith(QString(axis) + QStringLiteral(" = ")));
        FUZZ_CHECK(parts.display == QStringLiteral("Umrechnungsformel: ") + parts.caption);
        const QVector<double> values = {0.0, 1.0, -2.5, 1e-3, 1e6};
        const QVector<double> converted = transform::applyFormula(parts, values);
        // Only the count is compared; nothing is required of the converted values, not even that
        // they are finite.
        FUZZ_CHECK(converted.size() == values.size());
    }
    return 0;
}
