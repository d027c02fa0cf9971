/*
 * Turns the value list of one axis into a new list by one of eight kinds of conversion, and
 * supplies the names, dialog texts and captions that go with each kind. A row index or a kind name
 * is first mapped to a kind through one constant table, and convertValues then works value by
 * value, while a typed formula takes its own path through the formula parser. The input list is
 * never changed. The first value that cannot be converted ends the run, and the result then
 * carries the abort texts and no values, so callers test `ok` before using the list.
 */
#include "transform/core/conversions.h"

#include "app/core/numberreader.h"
#include "transform/core/formulaparser.h"

#include <cmath>

namespace transform {

namespace {

struct KindRow
{
    ConversionKind kind;
    const char *rowName;
    const char *xName;
    const char *yName;
};

// The rows must stand in the order of the enumerators, because rowOf uses the enum value as the
// index. The X and Y names have to stay plain ASCII, since conversionByName compares them as
// Latin-1. The row names may hold characters such as "²", as they are read as UTF-8.
const KindRow kinds[ConversionKindCount] = {
    {ConversionKind::Factor, "f * Wert", "f_mal_x", "f_mal_y"},
    {ConversionKind::Summand, "a + Wert", "a_plus_x", "a_plus_y"},
    {ConversionKind::Reciprocal, "1/Wert", "Kehrwert_X", "Kehrwert_Y"},
    {ConversionKind::ReciprocalSquare, "1/(Wert)²", "Kehrwert_X*X", "Kehrwert_Y*Y"},
    {ConversionKind::Ln, "ln(Wert)", "ln_Xwert", "ln_Ywert"},
    {ConversionKind::Lg, "lg(Wert)", "lg10_Xwert", "lg10_Ywert"},
    {ConversionKind::PowerOfTen, "10^Wert", "10^Xwert", "10^Ywert"},
    {ConversionKind::Formula, "Formel X^a+b*X+c", "XFormel", "YFormel"},
};

const KindRow &rowOf(ConversionKind kind)
{
    return kinds[int(kind)];
}

// Six significant digits serve the caption only: a factor 1.2345678 is shown as 1.23457, while the
// conversion multiplies by the full number.
QString general6(double v)
{
    return QString::number(v, 'g', 6);
}

// The refusal of a value that the kind cannot convert, or an empty title.
struct ValueRefusal
{
    QString title;
    QString line;
};

// Tests the input value against the domain of the kind, and an empty title means that it may be
// converted. Overflow is not found here: 1e-200 passes for ReciprocalSquare because it is not 0,
// but its square underflows to 0, and the finite test in convertValues then refuses the infinite
// quotient.
ValueRefusal refusalFor(ConversionKind kind, const QString &v, double value)
{
    const QString start = QStringLiteral("Abbruch, da ") + v;
    switch (kind) {
    case ConversionKind::Reciprocal:
        if (value == 0)
            return {QStringLiteral("Messwert = 0"), start + QStringLiteral("-Wert = 0 ! [1/0 nicht definiert]\n")};
        break;
    case ConversionKind::ReciprocalSquare:
        if (value == 0)
            return {QStringLiteral("Messwert = 0"), start + QStringLiteral("-Wert = 0 ! [1/0² nicht definiert]\n")};
        break;
    case ConversionKind::Ln:
        if (value <= 0)
            return {QStringLiteral("Messwert <= 0"), start + QStringLiteral("-Wert <= 0 ! [ln(0) nicht definiert]\n")};
        break;
    case ConversionKind::Lg:
        if (value <= 0)
            return {QStringLiteral("Messwert <= 0"), start + QStringLiteral("-Wert <= 0 ! [lg(0) nicht definiert]\n")};
        break;
    default:
        break;
    }
    return {};
}

// A result that cannot be drawn or listed: overflow, a zero divisor in the
// formula, a root of a negative value.
ValueRefusal notFiniteRefusal(const QString &v, int index)
{
    // Messages count the values from 1, the list from 0, hence index + 1.
    return {QStringLiteral("Ergebnis nicht definiert"),
            QStringLiteral("Abbruch, da sich für den %1. Messwert kein endlicher %2-Wert ergibt!\n")
                .arg(index + 1)
                .arg(v)};
}

// Expects a value that refusalFor has let through. The result may still be infinite or NaN, which
// the caller has to test.
double convertOne(ConversionKind kind, double v, double number)
{
    switch (kind) {
    case ConversionKind::Factor: return number * v;
    case ConversionKind::Summand: return number + v;
    case ConversionKind::Reciprocal: return 1.0 / v;
    case ConversionKind::ReciprocalSquare: return 1.0 / (v * v);
    case ConversionKind::Ln: return std::log(v);
    // Dividing the natural logarithm by ln(10) gives the logarithm to base ten: for 100 that is
    // 4.60517 / 2.302585 = 2.
    case ConversionKind::Lg: return std::log(v) / 2.302585092994046;
    case ConversionKind::PowerOfTen: return std::pow(10.0, v);
    // convertValues hands formulas to convertByFormula before it gets here, so this case only
    // completes the switch.
    case ConversionKind::Formula: break;
    }
    return v;
}

QString captionFor(ConversionKind kind, const QString &v, double number)
{
    switch (kind) {
    case ConversionKind::Factor: return general6(number) + QStringLiteral(" * ") + v;
    case ConversionKind::Summand: return general6(number) + QStringLiteral(" + ") + v;
    case ConversionKind::Reciprocal: return QStringLiteral("1/") + v;
    case ConversionKind::ReciprocalSquare: return QStringLiteral("1/") + v + QStringLiteral("²");
    case ConversionKind::Ln: return QStringLiteral("ln(") + v + QLatin1Char(')');
    case ConversionKind::Lg: return QStringLiteral("lg10(") + v + QLatin1Char(')');
    case ConversionKind::PowerOfTen: return QStringLiteral("10^") + v;
    // The caption of a formula comes from takeFormulaApart instead.
    case ConversionKind::Formula: break;
    }
    return QString();
}

// Builds a fresh result, so `ok` stays false and values converted before the refused one are
// dropped. The refusal line ends with a line break, which puts the restore notice on a line of its
// own.
ConversionResult refused(const ValueRefusal &r, int index)
{
    ConversionResult result;
    result.refusedIndex = index;
    result.abortTitle = r.title;
    result.abortText = r.line + restoreNotice();
    return result;
}

// The order of steps matters: blanks are removed first because the state table has no transition
// for them, and the formula is taken apart only once it is accepted, since that step searches for
// delimiters without checking the syntax. A rejected formula leaves refusedIndex at -1, because no
// value is at fault.
ConversionResult convertByFormula(QChar axis, const QVector<double> &values, const QString &typed)
{
    const QString v(axis);
    const QString formula = removeBlanks(typed);
    const FormulaCheck check = checkFormula(formula);
    if (!check.accepted) {
        ConversionResult result;
        result.formulaRejected = true;
        result.formulaErrorCharacter = check.errorCharacter;
        result.abortTitle = QStringLiteral("Fehler in Umrechnungsformel");
        result.abortText = formulaErrorText(formula, check.errorCharacter);
        return result;
    }
    const FormulaParts parts = takeFormulaApart(formula, axis);
    ConversionResult result;
    result.caption = parts.caption;
    result.statusText = parts.display;
    const QVector<double> computed = applyFormula(parts, values);
    // The formula has no domain test of its own, so bad values show up only in the results: "^1/2"
    // on -4 gives NaN and refuses the first value.
    for (int i = 0; i < computed.size(); ++i) {
        if (!std::isfinite(computed.at(i))) {
            // refused() knows nothing of the formula, so caption and status text are carried over
            // by hand.
            ConversionResult r = refused(notFiniteRefusal(v, i), i);
            r.caption = result.caption;
            r.statusText = result.statusText;
            return r;
        }
    }
    result.ok = true;
    result.values = computed;
    return result;
}

} // namespace

ConversionKind conversionKindAt(int index)
{
    if (index < 0 || index >= ConversionKindCount)
        return ConversionKind::Factor;
    return kinds[index].kind;
}

QString conversionRowName(ConversionKind kind)
{
    return QString::fromUtf8(rowOf(kind).rowName);
}

ConversionDialogTexts conversionDialogTexts(ConversionKind kind, QChar axis)
{
    const QString v(axis);
    const QString value = v + QStringLiteral("-Wert");
    ConversionDialogTexts t;
    // Every axis letter other than 'Y' gets the X name.
    t.kindName = QString::fromUtf8(axis == QLatin1Char('Y') ? rowOf(kind).yName : rowOf(kind).xName);
    // The member defaults to true, so it is switched off here and on again for the kinds that need
    // typed input.
    t.showLineEdit = false;
    switch (kind) {
    case ConversionKind::Factor:
        t.title = QStringLiteral("f * ") + value;
        t.label = QStringLiteral("Faktor f: ");
        // The presets 1 for the factor and 0 for the summand are neutral: confirming them
        // unchanged gives the same values back.
        t.preset = QStringLiteral("1");
        t.showLineEdit = true;
        break;
    case ConversionKind::Summand:
        t.title = QStringLiteral("a + ") + value;
        t.label = QStringLiteral("Summand a: ");
        t.preset = QStringLiteral("0");
        t.showLineEdit = true;
        break;
    case ConversionKind::Reciprocal:
        t.title = QStringLiteral("1/") + value;
        t.label = QStringLiteral("<b>Berechne 1/(") + value + QStringLiteral(") !</b>");
        break;
    case ConversionKind::ReciprocalSquare:
        t.title = QStringLiteral("1/(") + value + QStringLiteral(")²");
        t.label = QStringLiteral("<b>Berechne 1/(") + value + QStringLiteral(")² !</b>");
        break;
    case ConversionKind::Ln:
        t.title = QStringLiteral("ln(") + value + QLatin1Char(')');
        t.label = QStringLiteral("<b>Berechne ln(") + value + QStringLiteral(")!</b>");
        break;
    case ConversionKind::Lg:
        t.title = QStringLiteral("lg10(") + value + QLatin1Char(')');
        // The Y text has its blank before the "!", as it always had.
        t.label = QStringLiteral("<b>Berechne lg(") + value
            + (axis == QLatin1Char('Y') ? QStringLiteral(") !</b>") : QStringLiteral(")!</b>"));
        break;
    case ConversionKind::PowerOfTen:
        t.title = QStringLiteral("10^(") + value + QLatin1Char(')');
        t.label = QStringLiteral("<b>Berechne 10^(") + value + QStringLiteral(")!</b>");
        break;
    case ConversionKind::Formula:
        t.title = v + QStringLiteral("-Werte: ") + v + QStringLiteral("^a + b*") + v + QStringLiteral(" + c ");
        t.label = QStringLiteral("<b>Eingabeschema (b und c in Klammern!)</b>");
        t.secondLabel = QStringLiteral("<b> ^a*(b)+(c) :</b>");
        t.showLineEdit = true;
        break;
    }
    return t;
}

// The names in the table are all different, so at most one row matches although the loop runs on.
// An unknown name leaves the defaults Factor and 'X', which look like a real answer unless `ok` is
// tested.
NamedConversion conversionByName(const QString &kindName)
{
    NamedConversion named;
    for (const KindRow &row : kinds) {
        if (kindName == QLatin1String(row.xName) || kindName == QLatin1String(row.yName)) {
            named.kind = row.kind;
            named.axis = kindName == QLatin1String(row.yName) ? QLatin1Char('Y') : QLatin1Char('X');
            named.ok = true;
        }
    }
    return named;
}

// `number` matters only for Factor and Summand, `formula` only for Formula. An empty list succeeds
// with an empty result.
ConversionResult convertValues(ConversionKind kind, QChar axis, const QVector<double> &values,
                               double number, const QString &formula)
{
    if (kind == ConversionKind::Formula)
        return convertByFormula(axis, values, formula);
    const QString v(axis);
    ConversionResult result;
    result.values.reserve(values.size());
    for (int i = 0; i < values.size(); ++i) {
        // This test comes before the calculation so that a zero or negative value gets its
        // specific message and not the general one about a result that is not finite.
        const ValueRefusal r = refusalFor(kind, v, values.at(i));
        if (!r.title.isEmpty())
            return refused(r, i);
        const double converted = convertOne(kind, values.at(i), number);
        // Catches overflow, such as 10^400, and NaN input, which passes the comparisons in
        // refusalFor.
        if (!std::isfinite(converted))
            return refused(notFiniteRefusal(v, i), i);
        result.values.append(converted);
    }
    result.ok = true;
    result.caption = captionFor(kind, v, number);
    return result;
}

TypedNumber readConversionNumber(const QString &typed)
{
    TypedNumber n;
    n.value = readNumber(typed, &n.ok, DecimalSeparator::PointOrComma);
    return n;
}

QString notANumberText(const QString &typed)
{
    // Trimming makes input of blanks alone count as nothing entered.
    const QString t = typed.trimmed();
    const QString what = t.isEmpty() ? QStringLiteral("Es wurde keine Zahl eingegeben.")
                                     : QStringLiteral("\"") + t + QStringLiteral("\" ist keine Zahl.");
    return what + QStringLiteral("\n\nBitte eine Zahl eingeben (z.B. 1,5 oder 1.5)!");
}

bool takesNumber(ConversionKind kind)
{
    return kind == ConversionKind::Factor || kind == ConversionKind::Summand;
}

QString restoreNotice()
{
    return QStringLiteral("Es werden die ursprünglichen Messwerte geladen!");
}

} // namespace transform
