// The eight value conversions of one axis: factor, summand, reciprocal,
// reciprocal square, ln, lg, power of ten and the typed formula, each a
// plain function of the value list with its refusals, abort texts and the
// caption shown beside the axis.
#pragma once

#include <QChar>
#include <QString>
#include <QVector>

namespace transform {

// In the order of the selection dialog's rows.
enum class ConversionKind { Factor, Summand, Reciprocal, ReciprocalSquare, Ln, Lg, PowerOfTen, Formula };

constexpr int ConversionKindCount = 8;

// Kind for a row index 0 to 7 of the selection dialog (others give Factor).
ConversionKind conversionKindAt(int index);

// Name of a row of the selection dialog: "f * Wert", ..., "Formel X^a+b*X+c".
QString conversionRowName(ConversionKind kind);

// What the input dialog of a kind shows for the axis 'X' or 'Y'.
struct ConversionDialogTexts
{
    QString title;         // "f * X-Wert"
    QString label;         // "Faktor f: "
    QString secondLabel;   // formula only: the scheme in front of the line edit
    QString preset;        // text of the line edit
    bool showLineEdit = true;
    QString kindName;      // "f_mal_x"
};
ConversionDialogTexts conversionDialogTexts(ConversionKind kind, QChar axis);

// Kind of a kind name ("f_mal_x", "Kehrwert_Y*Y", "XFormel", ...); `ok`
// tells whether the name is known. The axis is 'X' or 'Y'.
struct NamedConversion
{
    ConversionKind kind = ConversionKind::Factor;
    QChar axis = QLatin1Char('X');
    bool ok = false;
};
NamedConversion conversionByName(const QString &kindName);

// The outcome of a conversion: the new values, or a refusal with the
// message to show. The caption is the text beside the axis, without markup.
struct ConversionResult
{
    bool ok = false;
    QVector<double> values;
    QString caption;       // "2 * X", "1/Y²", "X = X^2+(3)*X+(4)"
    QString statusText;    // formula only: "Umrechnungsformel: X = ..."
    int refusedIndex = -1; // index of the value that was refused
    QString abortTitle;    // "Messwert = 0", "Messwert <= 0", ...
    QString abortText;     // abort line + "Es werden die ursprünglichen Messwerte geladen!"
    bool formulaRejected = false;   // the formula text did not pass the check
    QString formulaErrorCharacter;
};

// Converts every value of one axis. `number` is the factor or summand;
// `formula` the typed formula text (blanks allowed). Values whose result
// would not be a finite number refuse the conversion as well.
ConversionResult convertValues(ConversionKind kind, QChar axis, const QVector<double> &values,
                               double number, const QString &formula = QString());

// The factor or summand typed into the input dialog, read by the one
// number reader: a comma or a point is the decimal separator. Text that is
// no number is refused, never taken as 0.
struct TypedNumber
{
    bool ok = false;
    double value = 0;
};
TypedNumber readConversionNumber(const QString &typed);
// Text of the box that refuses a factor or summand that is no number.
QString notANumberText(const QString &typed);
// Only the factor and the summand take a typed number.
bool takesNumber(ConversionKind kind);

// "Es werden die ursprünglichen Messwerte geladen!"
QString restoreNotice();

} // namespace transform
