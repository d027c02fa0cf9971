// The value conversions as functions of a value list: each kind on a
// small series, the refusals with their abort lines, results that are not
// finite, the dialog texts, and seconds into millilitres.
#include "transform/core/conversions.h"
#include "transform/core/timetovolume.h"

#include <QTest>
#include <cmath>

using namespace transform;

// Runs value lists, typed texts and dialog indexes through the conversion functions and compares
// results and German messages literally. A conversion either succeeds with a full list and a
// caption, or refuses with an empty list, a title and a text; a formula that cannot be read is a
// separate kind of refusal. Further tables cover the way from a row index to a kind, its dialog
// texts and its name and back, the reading of typed numbers, and seconds into millilitres. The
// metatype declaration has to stand outside the namespace and lets the kind be a table column.
Q_DECLARE_METATYPE(transform::ConversionKind)

class TestTransformConversions : public QObject
{
    Q_OBJECT

private slots:
    void convert_data();
    void convert();
    void refusals_data();
    void refusals();
    void formulaRejected();
    void dialogTexts_data();
    void dialogTexts();
    void kindNames();
    void typedNumber_data();
    void typedNumber();
    void hundredMlSeconds_data();
    void hundredMlSeconds();
    void secondsIntoMl_data();
    void secondsIntoMl();
};

// Each row carries all inputs, even those its kind has no use for: 0.0 and the empty formula are
// mere fillers from the reciprocal on, except in the formula row, which uses its formula. The
// expected caption names the axis that was passed in.
void TestTransformConversions::convert_data()
{
    QTest::addColumn<ConversionKind>("kind");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QVector<double>>("input");
    QTest::addColumn<QVector<double>>("expected");
    QTest::addColumn<QString>("caption");

    const QVector<double> series{1, 2, 4};
    QTest::newRow("factor") << ConversionKind::Factor << "X" << 2.0 << "" << series << QVector<double>{2, 4, 8} << "2 * X";
    // The preset factor 1 must leave the values as they are, yet still report a conversion with
    // its caption.
    QTest::newRow("factor preset") << ConversionKind::Factor << "Y" << 1.0 << "" << series << series << "1 * Y";
    QTest::newRow("factor 0") << ConversionKind::Factor << "X" << 0.0 << "" << series << QVector<double>{0, 0, 0} << "0 * X";
    // Only the caption matters here, since 0 times any finite factor is 0. The factor appears with
    // six significant digits, so 1.23456789 becomes 1.23457.
    QTest::newRow("factor 6 digits") << ConversionKind::Factor << "X" << 1.23456789 << "" << QVector<double>{0}
                                     << QVector<double>{0} << "1.23457 * X";
    QTest::newRow("summand") << ConversionKind::Summand << "Y" << -0.5 << "" << series
                             << QVector<double>{0.5, 1.5, 3.5} << "-0.5 + Y";
    QTest::newRow("summand preset") << ConversionKind::Summand << "X" << 0.0 << "" << series << series << "0 + X";
    QTest::newRow("reciprocal") << ConversionKind::Reciprocal << "Y" << 0.0 << "" << series
                                << QVector<double>{1, 0.5, 0.25} << "1/Y";
    QTest::newRow("reciprocal square") << ConversionKind::ReciprocalSquare << "Y" << 0.0 << "" << series
                                       << QVector<double>{1, 0.25, 0.0625} << "1/Y²";
    // The input is itself a rounded exp(2), so the logarithm may miss 2 by a rounding error.
    QTest::newRow("ln") << ConversionKind::Ln << "X" << 0.0 << "" << QVector<double>{1, std::exp(2.0)}
                        << QVector<double>{0, 2} << "ln(X)";
    QTest::newRow("lg") << ConversionKind::Lg << "X" << 0.0 << "" << QVector<double>{1, 10, 1000}
                        << QVector<double>{0, 1, 3} << "lg10(X)";
    QTest::newRow("power of ten") << ConversionKind::PowerOfTen << "Y" << 0.0 << "" << QVector<double>{0, 1, -2}
                                  << QVector<double>{1, 10, 0.01} << "10^Y";
    // The typed text continues the axis letter: ^2*(3)+(4) means X^2 + 3*X + 4. For 1 that is 1 +
    // 3 + 4 = 8, for 2 it is 4 + 6 + 4 = 14, for 4 it is 16 + 12 + 4 = 32. The caption writes the
    // hidden X of the middle term out.
    QTest::newRow("formula") << ConversionKind::Formula << "X" << 0.0 << "^2*(3)+(4)" << series
                             << QVector<double>{8, 14, 32} << "X = X^2+(3)*X+(4)";
}

void TestTransformConversions::convert()
{
    QFETCH(ConversionKind, kind);
    QFETCH(QString, axis);
    QFETCH(double, number);
    QFETCH(QString, formula);
    QFETCH(QVector<double>, input);
    QFETCH(QVector<double>, expected);
    QFETCH(QString, caption);

    // The table holds the axis as a string because the rows write it as a literal; the function
    // takes the single character.
    const ConversionResult r = convertValues(kind, axis.at(0), input, number, formula);
    QVERIFY(r.ok);
    QCOMPARE(r.caption, caption);
    // The sizes must agree before the loop, which reads both lists by the same index. QCOMPARE
    // leaves the slot when they differ.
    QCOMPARE(r.values.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY(std::abs(r.values.at(i) - expected.at(i)) < 1e-12);
}

// Two groups of refusals: an input for which the function is undefined, caught with a message
// about the value itself, and a result that is not finite, reported by position. refusedIndex
// counts from 0, the German text from 1, so index 1 reads as "2. Messwert".
void TestTransformConversions::refusals_data()
{
    QTest::addColumn<ConversionKind>("kind");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QVector<double>>("input");
    QTest::addColumn<int>("refusedIndex");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("line");

    // The bad value stands last, so two good results come before it; the returned list must still
    // be empty.
    QTest::newRow("1/X, 0 last") << ConversionKind::Reciprocal << "X" << 0.0 << "" << QVector<double>{1, 2, 0} << 2
                                 << "Messwert = 0" << "Abbruch, da X-Wert = 0 ! [1/0 nicht definiert]\n";
    QTest::newRow("1/Y²") << ConversionKind::ReciprocalSquare << "Y" << 0.0 << "" << QVector<double>{3, 0, 1} << 1
                          << "Messwert = 0" << "Abbruch, da Y-Wert = 0 ! [1/0² nicht definiert]\n";
    QTest::newRow("ln, negative first") << ConversionKind::Ln << "Y" << 0.0 << "" << QVector<double>{-1, 2} << 0
                                        << "Messwert <= 0" << "Abbruch, da Y-Wert <= 0 ! [ln(0) nicht definiert]\n";
    // The logarithm refuses 0 as well as negative values, with the same title and line for both.
    QTest::newRow("ln of 0") << ConversionKind::Ln << "X" << 0.0 << "" << QVector<double>{1, 0} << 1
                             << "Messwert <= 0" << "Abbruch, da X-Wert <= 0 ! [ln(0) nicht definiert]\n";
    QTest::newRow("lg") << ConversionKind::Lg << "X" << 0.0 << "" << QVector<double>{-5} << 0
                        << "Messwert <= 0" << "Abbruch, da X-Wert <= 0 ! [lg(0) nicht definiert]\n";
    // 10^400 lies far beyond the largest double, about 1.8e308, and would become infinite.
    QTest::newRow("10^ overflows") << ConversionKind::PowerOfTen << "Y" << 0.0 << "" << QVector<double>{1, 400} << 1
                                   << "Ergebnis nicht definiert"
                                   << "Abbruch, da sich für den 2. Messwert kein endlicher Y-Wert ergibt!\n";
    // The first product, 1e308, still fits; only 1e308 * 10 overflows, so the refusal names the
    // second value.
    QTest::newRow("factor overflows") << ConversionKind::Factor << "X" << 1e308 << "" << QVector<double>{1, 10} << 1
                                      << "Ergebnis nicht definiert"
                                      << "Abbruch, da sich für den 2. Messwert kein endlicher X-Wert ergibt!\n";
    // The input is tiny but not 0, so the message about a zero value does not apply. The result
    // would be 1e400, which no double can hold.
    QTest::newRow("1/tiny overflows") << ConversionKind::ReciprocalSquare << "X" << 0.0 << "" << QVector<double>{1e-200}
                                      << 0 << "Ergebnis nicht definiert"
                                      << "Abbruch, da sich für den 1. Messwert kein endlicher X-Wert ergibt!\n";
    // The formula is well formed and is therefore accepted; the division by 0 only shows in the
    // result. It must not be reported as a typing error.
    QTest::newRow("formula divisor 0") << ConversionKind::Formula << "X" << 0.0 << "*(1/0)" << QVector<double>{2} << 0
                                       << "Ergebnis nicht definiert"
                                       << "Abbruch, da sich für den 1. Messwert kein endlicher X-Wert ergibt!\n";
    // The exponent uses a decimal comma. The root of 4 is fine, that of -4 is not a number, so
    // index 1 is refused.
    QTest::newRow("formula root of negative") << ConversionKind::Formula << "Y" << 0.0 << "^0,5" << QVector<double>{4, -4}
                                              << 1 << "Ergebnis nicht definiert"
                                              << "Abbruch, da sich für den 2. Messwert kein endlicher Y-Wert ergibt!\n";
    // 0 to the power -1 is 1/0, again a failure of the result and not of the syntax.
    QTest::newRow("formula 0 to -1") << ConversionKind::Formula << "X" << 0.0 << "^-1" << QVector<double>{0} << 0
                                     << "Ergebnis nicht definiert"
                                     << "Abbruch, da sich für den 1. Messwert kein endlicher X-Wert ergibt!\n";
}

void TestTransformConversions::refusals()
{
    QFETCH(ConversionKind, kind);
    QFETCH(QString, axis);
    QFETCH(double, number);
    QFETCH(QString, formula);
    QFETCH(QVector<double>, input);
    QFETCH(int, refusedIndex);
    QFETCH(QString, title);
    QFETCH(QString, line);

    const ConversionResult r = convertValues(kind, axis.at(0), input, number, formula);
    QVERIFY(!r.ok);
    // Tells a refused value from a formula that could not be read; both have ok == false.
    QVERIFY(!r.formulaRejected);
    QVERIFY(r.values.isEmpty());
    QCOMPARE(r.refusedIndex, refusedIndex);
    QCOMPARE(r.abortTitle, title);
    // Each refusal ends with the same sentence about reloading the original values, so the table
    // leaves it out.
    QCOMPARE(r.abortText, line + QStringLiteral("Es werden die ursprünglichen Messwerte geladen!"));
}

// A factor without brackets breaks the input scheme, so the formula is refused before any value
// matters. The reported character is the 3 that stands where a bracket is expected, and the
// message quotes the formula without the blanks that were typed.
void TestTransformConversions::formulaRejected()
{
    const ConversionResult r = convertValues(ConversionKind::Formula, QLatin1Char('X'), {1, 2}, 0,
                                             QStringLiteral("^2 * 3"));
    QVERIFY(!r.ok);
    QVERIFY(r.formulaRejected);
    QCOMPARE(r.formulaErrorCharacter, QStringLiteral("3"));
    QCOMPARE(r.abortTitle, QStringLiteral("Fehler in Umrechnungsformel"));
    QCOMPARE(r.abortText, QStringLiteral("Eingabefehler in  ^2*3\n\nFehler:  3  (bzw. ein Zeichen weiter/vorher)"
                                         "\n\nFormel neu eingeben!"));
}

// The index column is the position of a kind, and the rows cover all positions from 0 to 7. Texts
// are compared character by character, including blanks and markup, so a change of wording has to
// be made here too.
void TestTransformConversions::dialogTexts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QString>("rowName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("lineEdit");
    QTest::addColumn<QString>("kindName");

    QTest::newRow("0 X") << 0 << "X" << "f * Wert" << "f * X-Wert" << "Faktor f: " << "1" << true << "f_mal_x";
    QTest::newRow("1 Y") << 1 << "Y" << "a + Wert" << "a + Y-Wert" << "Summand a: " << "0" << true << "a_plus_y";
    QTest::newRow("2 X") << 2 << "X" << "1/Wert" << "1/X-Wert" << "<b>Berechne 1/(X-Wert) !</b>" << "" << false << "Kehrwert_X";
    QTest::newRow("3 Y") << 3 << "Y" << "1/(Wert)²" << "1/(Y-Wert)²" << "<b>Berechne 1/(Y-Wert)² !</b>" << "" << false
                         << "Kehrwert_Y*Y";
    QTest::newRow("4 X") << 4 << "X" << "ln(Wert)" << "ln(X-Wert)" << "<b>Berechne ln(X-Wert)!</b>" << "" << false << "ln_Xwert";
    QTest::newRow("5 X") << 5 << "X" << "lg(Wert)" << "lg10(X-Wert)" << "<b>Berechne lg(X-Wert)!</b>" << "" << false
                         << "lg10_Xwert";
    // lg is listed for both axes because the labels differ: the Y text has a blank before the
    // exclamation mark, the X text has none.
    QTest::newRow("5 Y") << 5 << "Y" << "lg(Wert)" << "lg10(Y-Wert)" << "<b>Berechne lg(Y-Wert) !</b>" << "" << false
                         << "lg10_Ywert";
    QTest::newRow("6 Y") << 6 << "Y" << "10^Wert" << "10^(Y-Wert)" << "<b>Berechne 10^(Y-Wert)!</b>" << "" << false
                         << "10^Ywert";
    // The formula needs a line edit like the factor and the summand, but starts with an empty
    // preset.
    QTest::newRow("7 X") << 7 << "X" << "Formel X^a+b*X+c" << "X-Werte: X^a + b*X + c "
                         << "<b>Eingabeschema (b und c in Klammern!)</b>" << "" << true << "XFormel";
}

void TestTransformConversions::dialogTexts()
{
    QFETCH(int, index);
    QFETCH(QString, axis);
    QFETCH(QString, rowName);
    QFETCH(QString, title);
    QFETCH(QString, label);
    QFETCH(QString, preset);
    QFETCH(bool, lineEdit);
    QFETCH(QString, kindName);

    // The kind is reached through its index, so this also fixes the order of the kinds.
    const ConversionKind kind = conversionKindAt(index);
    QCOMPARE(conversionRowName(kind), rowName);
    const ConversionDialogTexts t = conversionDialogTexts(kind, axis.at(0));
    QCOMPARE(t.title, title);
    QCOMPARE(t.label, label);
    QCOMPARE(t.preset, preset);
    QCOMPARE(t.showLineEdit, lineEdit);
    QCOMPARE(t.kindName, kindName);
    // Only the formula dialog has a second label; for every other kind it must be empty.
    QCOMPARE(t.secondLabel.isEmpty(), kind != ConversionKind::Formula);
    // The way back: the name alone must yield both kind and axis, so no two combinations may share
    // a name. Comparing the number of the kind with the index ties the enum values to the row
    // positions.
    const NamedConversion named = conversionByName(kindName);
    QVERIFY(named.ok);
    QCOMPARE(int(named.kind), index);
    QCOMPARE(named.axis, axis.at(0));
}

// An unknown name is reported through ok, while an index outside 0 to 7 falls back to the factor
// without any error.
void TestTransformConversions::kindNames()
{
    QVERIFY(!conversionByName(QStringLiteral("f_mal_z")).ok);
    QCOMPARE(conversionKindAt(9), ConversionKind::Factor);
}

// Comma and point are both decimal separators, but the whole text must form one number: trailing
// letters or a second separator refuse it.
void TestTransformConversions::typedNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    QTest::newRow("decimal comma") << "1,5" << true << 1.5;
    QTest::newRow("decimal point") << "1.5" << true << 1.5;
    QTest::newRow("negative comma") << "-0,5" << true << -0.5;
    QTest::newRow("blanks around") << " 2 " << true << 2.0;
    QTest::newRow("leading comma") << ",25" << true << 0.25;
    QTest::newRow("exponent") << "2,5e3" << true << 2500.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("number and letters") << "1,5x" << false << 0.0;
    QTest::newRow("two separators") << "1,5.3" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    // Beyond the range of a double the text is refused, so that no infinite factor gets into a
    // conversion.
    QTest::newRow("too large") << "1e999" << false << 0.0;
}

void TestTransformConversions::typedNumber()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const TypedNumber n = readConversionNumber(typed);
    QCOMPARE(n.ok, ok);
    // The value is compared only for accepted input. Refused input must instead lead to a message
    // that says it is not a number.
    if (ok)
        QCOMPARE(n.value, value);
    else
        QVERIFY(notANumberText(typed).contains(QStringLiteral("keine Zahl")));
}

// The reader returns whole seconds cut off at the first separator, so 12,9 gives 12 and not 13.
// Anything without a usable positive number gives 0, which makes a typed 0 and the preset text
// look the same to a caller.
void TestTransformConversions::hundredMlSeconds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("seconds");

    QTest::newRow("50") << "50" << 50;
    QTest::newRow("12,9 comma") << "12,9" << 12;
    QTest::newRow("12.9 point") << "12.9" << 12;
    // The text ends for the reader at the point, so the second separator does no harm, unlike in
    // readConversionNumber.
    QTest::newRow("12.9,3") << "12.9,3" << 12;
    QTest::newRow(",5") << ",5" << 0;
    QTest::newRow(".5") << ".5" << 0;
    QTest::newRow("preset text") << "Zeit in sec" << 0;
    QTest::newRow("0") << "0" << 0;
    // A negative time also becomes 0 and does not keep its sign.
    QTest::newRow("negative") << "-20" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestTransformConversions::hundredMlSeconds()
{
    QFETCH(QString, typed);
    QFETCH(int, seconds);
    QCOMPARE(readHundredMlSeconds(typed), seconds);
}

// Each value becomes seconds * 100 / time for 100 ml: 10 s at 50 s per 100 ml is 20 ml. A refused
// column of -1 stands for success.
void TestTransformConversions::secondsIntoMl_data()
{
    QTest::addColumn<QVector<double>>("seconds");
    QTest::addColumn<int>("hundredMl");
    QTest::addColumn<QVector<double>>("ml");
    QTest::addColumn<int>("refused");
    QTest::newRow("time 50") << QVector<double>{0, 10, 25} << 50 << QVector<double>{0, 20, 50} << -1;
    // 1e307 * 100 exceeds the range of a double. The first value would convert, but the list stays
    // empty: either all values are converted or none.
    QTest::newRow("overflow at the second value") << QVector<double>{1, 1e307} << 1 << QVector<double>{} << 1;
    // -1e307 * 100 / 2 would be -5e308, below the lowest double, so negative values need the check
    // too.
    QTest::newRow("negative overflow") << QVector<double>{-1e307, 1} << 2 << QVector<double>{} << 0;
}

void TestTransformConversions::secondsIntoMl()
{
    QFETCH(QVector<double>, seconds);
    QFETCH(int, hundredMl);
    QFETCH(QVector<double>, ml);
    QFETCH(int, refused);
    const VolumeConversion c = convertSecondsToMl(seconds, hundredMl);
    QCOMPARE(c.ok, refused < 0);
    QCOMPARE(c.refusedIndex, refused);
    QCOMPARE(c.ml, ml);
    // The text counts from 1, hence refused + 1 for the placeholder.
    if (refused >= 0)
        QCOMPARE(c.refusalText, QStringLiteral("Abbruch, da sich für den %1. Messwert kein endlicher X-Wert ergibt!\n"
                                               "Die X-Werte bleiben unverändert.").arg(refused + 1));
}

QTEST_GUILESS_MAIN(TestTransformConversions)
#include "test_transform_conversions.moc"
