// The conversion formula: the state table walked row by row with accepted
// and refused texts, the parts taken out, the text shown, and the values.
#include "transform/core/formulaparser.h"

#include <QTest>
#include <cmath>

using namespace transform;

// Checks conversion formulas such as ^2*(3)+(4), which turns x into x^2+3*x+4, from the typed text
// to the computed numbers. A typed text loses its blanks and runs through the state table; an
// accepted formula is then taken apart into exponent, factor and summand, which yield both the
// displayed formula and the new values. A slot ending in _data supplies the rows for the slot of
// the same name without the ending, and Qt Test calls that slot once per row. The other two slots
// use fixed texts.
class TestTransformFormula : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void unicodeDigitsPassTheCheck();
    void parts_data();
    void parts();
    void values_data();
    void values();
    void errorText();
};

namespace {

// The states the table passes through for a text, as "z1 z3 ...".
QString statePath(const QString &formula)
{
    // The start state z0 is left out, so an entry stands for one character read and an empty text
    // gives an empty path.
    QStringList path;
    QString state = QStringLiteral("z0");
    for (QChar c : formula) {
        state = formulaTransition(state, c);
        path << state;
        // zf is kept as the last entry and ends the walk, so X^2 gives a single zf and not three
        // of them.
        if (state == QLatin1String("zf"))
            break;
    }
    return path.join(QLatin1Char(' '));
}

} // namespace

void TestTransformFormula::check_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("path");
    // Filled for accepted texts too, since it holds the last character the check looked at: the
    // one that led to zf, or else the final one, as with ) for *(2).
    QTest::addColumn<QString>("errorCharacter");

    // Examples a user types, and further texts so that every row of the table is used.
    QTest::newRow("^2") << "^2" << true << "z1 z3" << "2";
    QTest::newRow("^0,5") << "^0,5" << true << "z1 z3 z4 z5" << "5";
    QTest::newRow("^0.5") << "^0.5" << true << "z1 z3 z4 z5" << "5";
    QTest::newRow("^-1") << "^-1" << true << "z1 z2 z3" << "1";
    QTest::newRow("*(2)") << "*(2)" << true << "z6 z7 z8 z10" << ")";
    QTest::newRow("+(5)") << "+(5)" << true << "z11 z12 z13 z15" << ")";
    QTest::newRow("^1+(5)") << "^1+(5)" << true << "z1 z3 z11 z12 z13 z15" << ")";
    QTest::newRow("blanks") << "^ 2 * ( 3 )" << true << "z1 z3 z6 z7 z8 z10" << ")";
    QTest::newRow("X^2") << "X^2" << false << "zf" << "X";
    QTest::newRow("x") << "x" << false << "zf" << "x";
    QTest::newRow("2^2") << "2^2" << false << "zf" << "2";
    QTest::newRow("^2*3") << "^2*3" << false << "z1 z3 z6 zf" << "3";
    // Refused without reaching zf: the text ends in z8, where the closing parenthesis is still
    // due. The reported character is the last one typed, 3.
    QTest::newRow("^2*(3") << "^2*(3" << false << "z1 z3 z6 z7 z8" << "3";
    QTest::newRow("empty") << "" << false << "" << "";
    // A summand cannot follow a divided exponent directly: z3 takes the + in ^1+(5), but z3b does
    // not. The next row reaches the summand through a factor, because z10 takes the +.
    QTest::newRow("^1/2+(3)") << "^1/2+(3)" << false << "z1 z3 z3a z3b zf" << "+";
    QTest::newRow("^1/2*(1)+(3)") << "^1/2*(1)+(3)" << true
                                  << "z1 z3 z3a z3b z6 z7 z8 z10 z11 z12 z13 z15" << ")";
    QTest::newRow("^+2+(1)") << "^+2+(1)" << true << "z1 z2 z3 z11 z12 z13 z15" << ")";
    QTest::newRow("*(1/3)") << "*(1/3)" << true << "z6 z7 z8 z8a z8b z10" << ")";
    QTest::newRow("exponent ,5") << "^,5" << true << "z1 z2a z5" << "5";
    QTest::newRow("exponent -,5") << "^-,5" << true << "z1 z2 z2a z5" << "5";
    // z4 is no accepting end, so an exponent may not stop at its decimal sign. In parentheses it
    // may, as *(5,) shows further down.
    QTest::newRow("exponent 5, ends early") << "^5," << false << "z1 z3 z4" << ",";
    QTest::newRow("exponent ,, refused") << "^,," << false << "z1 z2a zf" << ",";
    QTest::newRow("exponent divisor ,5") << "^1/,5*(2)" << true << "z1 z3 z3a z3c z3d z6 z7 z8 z10" << ")";
    QTest::newRow("exponent divisor -2,5") << "^1:-2,5" << true << "z1 z3 z3a z3b z3b z3c z3d" << "5";
    // The sign of a divisor leads to z3b, the same state as its digits, and a text may end there.
    // That is why a sign alone passes.
    QTest::newRow("exponent divisor bare sign") << "^1/-" << true << "z1 z3 z3a z3b" << "-";
    QTest::newRow("exponent 0,5/2") << "^0,5/2" << true << "z1 z3 z4 z5 z3a z3b" << "2";
    QTest::newRow("exponent 0,5 times") << "^0,5*(2)" << true << "z1 z3 z4 z5 z6 z7 z8 z10" << ")";
    QTest::newRow("exponent 0,5 plus") << "^0,5+(1)" << true << "z1 z3 z4 z5 z11 z12 z13 z15" << ")";
    QTest::newRow("exponent bad after divisor") << "^1/2/" << false << "z1 z3 z3a z3b zf" << "/";
    QTest::newRow("exponent divisor ,x") << "^1/,x" << false << "z1 z3 z3a z3c zf" << "x";
    QTest::newRow("exponent divisor ,5,") << "^1/,5," << false << "z1 z3 z3a z3c z3d zf" << ",";
    QTest::newRow("exponent ^^") << "^^" << false << "z1 zf" << "^";
    QTest::newRow("exponent sign then sign") << "^--1" << false << "z1 z2 zf" << "-";
    QTest::newRow("factor ,5") << "*(,5)" << true << "z6 z7 z7a z9 z10" << ")";
    QTest::newRow("factor -,5") << "*(-,5)" << true << "z6 z7 z7b z7a z9 z10" << ")";
    QTest::newRow("factor -2") << "*(-2)" << true << "z6 z7 z7b z8 z10" << ")";
    QTest::newRow("factor 5,") << "*(5,)" << true << "z6 z7 z8 z9 z10" << ")";
    QTest::newRow("factor 1,5/2") << "*(1,5/2)" << true << "z6 z7 z8 z9 z9 z8a z8b z10" << ")";
    QTest::newRow("factor 1/2,5") << "*(1/2,5)" << true << "z6 z7 z8 z8a z8b z8d z8d z10" << ")";
    QTest::newRow("factor 1/,5") << "*(1/,5)" << true << "z6 z7 z8 z8a z8c z8d z10" << ")";
    QTest::newRow("factor 1/-") << "*(1/-)" << true << "z6 z7 z8 z8a z8b z10" << ")";
    QTest::newRow("factor missing (") << "*2" << false << "z6 zf" << "2";
    QTest::newRow("factor ,,") << "*(,," << false << "z6 z7 z7a zf" << ",";
    QTest::newRow("factor sign sign") << "*(--" << false << "z6 z7 z7b zf" << "-";
    QTest::newRow("factor 1/,,") << "*(1/,," << false << "z6 z7 z8 z8a z8c zf" << ",";
    QTest::newRow("factor 1/(") << "*(1/(" << false << "z6 z7 z8 z8a zf" << "(";
    QTest::newRow("factor 1/2(") << "*(1/2(" << false << "z6 z7 z8 z8a z8b zf" << "(";
    QTest::newRow("factor 1/,5,") << "*(1/,5," << false << "z6 z7 z8 z8a z8c z8d zf" << ",";
    QTest::newRow("factor 1,5,") << "*(1,5," << false << "z6 z7 z8 z9 z9 zf" << ",";
    QTest::newRow("factor then exponent") << "*(2)^2" << false << "z6 z7 z8 z10 zf" << "^";
    QTest::newRow("factor ()") << "*()" << false << "z6 z7 zf" << ")";
    // The summand states z11 to z15 run parallel to the factor states z6 to z10, with the same
    // letters for sign, leading decimal sign and divisor.
    QTest::newRow("summand ,5") << "+(,5)" << true << "z11 z12 z12a z14 z15" << ")";
    QTest::newRow("summand -3") << "+(-3)" << true << "z11 z12 z12b z13 z15" << ")";
    QTest::newRow("summand -,5") << "+(-,5)" << true << "z11 z12 z12b z12a z14 z15" << ")";
    QTest::newRow("summand 1/3") << "+(1/3)" << true << "z11 z12 z13 z13a z13b z15" << ")";
    QTest::newRow("summand 1/2,5") << "+(1/2,5)" << true << "z11 z12 z13 z13a z13b z13d z13d z15" << ")";
    QTest::newRow("summand 1/,5") << "+(1/,5)" << true << "z11 z12 z13 z13a z13c z13d z15" << ")";
    QTest::newRow("summand 2,5/2") << "+(2,5/2)" << true << "z11 z12 z13 z14 z14 z13a z13b z15" << ")";
    QTest::newRow("summand 5,") << "+(5,)" << true << "z11 z12 z13 z14 z15" << ")";
    QTest::newRow("summand missing (") << "+5" << false << "z11 zf" << "5";
    QTest::newRow("summand ,,") << "+(,," << false << "z11 z12 z12a zf" << ",";
    QTest::newRow("summand sign sign") << "+(-+" << false << "z11 z12 z12b zf" << "+";
    QTest::newRow("summand ()") << "+()" << false << "z11 z12 zf" << ")";
    QTest::newRow("summand 1/(") << "+(1/(" << false << "z11 z12 z13 z13a zf" << "(";
    QTest::newRow("summand 1/2(") << "+(1/2(" << false << "z11 z12 z13 z13a z13b zf" << "(";
    QTest::newRow("summand 1/,,") << "+(1/,," << false << "z11 z12 z13 z13a z13c zf" << ",";
    QTest::newRow("summand 1/,5,") << "+(1/,5," << false << "z11 z12 z13 z13a z13c z13d zf" << ",";
    QTest::newRow("summand 5,,") << "+(5,," << false << "z11 z12 z13 z14 zf" << ",";
    QTest::newRow("summand 5(") << "+(5(" << false << "z11 z12 z13 zf" << "(";
    // Nothing may follow z15. The order exponent, factor, summand is fixed, and *(2)^2 is refused
    // for the same reason.
    QTest::newRow("after the summand") << "+(5)+(1)" << false << "z11 z12 z13 z15 zf" << "+";
    QTest::newRow("leading minus") << "-(5)" << false << "zf" << "-";
}

void TestTransformFormula::check()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, path);
    QFETCH(QString, errorCharacter);

    const QString formula = removeBlanks(typed);
    const FormulaCheck result = checkFormula(formula);
    QCOMPARE(result.accepted, accepted);
    QCOMPARE(statePath(formula), path);
    // Section -1 is the last state of the path. The empty text never leaves z0, which its empty
    // path cannot show.
    QCOMPARE(result.state, path.isEmpty() ? QStringLiteral("z0") : path.section(QLatin1Char(' '), -1));
    QCOMPARE(result.errorCharacter, errorCharacter);
}

void TestTransformFormula::unicodeDigitsPassTheCheck()
{
    // Arabic-Indic two: a decimal digit to the check.
    const QString formula = QStringLiteral("^") + QChar(0x0662);
    QVERIFY(checkFormula(formula).accepted);
    // A refused text stays refused: zf leads to itself even on a digit. A state name the table
    // does not know, here z99, also leads to zf.
    QCOMPARE(formulaTransition(QStringLiteral("zf"), QLatin1Char('1')), QStringLiteral("zf"));
    QCOMPARE(formulaTransition(QStringLiteral("z99"), QLatin1Char('1')), QStringLiteral("zf"));
}

void TestTransformFormula::parts_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("display");

    QTest::newRow("all three") << "^2*(3)+(4)" << "X" << "2" << "3" << "4"
                               << "Umrechnungsformel: X = X^2+(3)*X+(4)";
    // The display moves the sign in front of the parentheses, so -2 is shown as -(2)*X, while the
    // part taken out keeps its minus. A part missing from the formula is expected as an empty
    // text.
    QTest::newRow("negative factor") << "*(-2)" << "X" << "" << "-2" << ""
                                     << "Umrechnungsformel: X = -(2)*X";
    QTest::newRow("plus factor") << "*(+2)" << "Y" << "" << "+2" << "" << "Umrechnungsformel: Y = +(2)*Y";
    QTest::newRow("summand only") << "+(5)" << "Y" << "" << "" << "5" << "Umrechnungsformel: Y = +(5)";
    QTest::newRow("negative summand") << "^1+(-5)" << "X" << "1" << "" << "-5" << "Umrechnungsformel: X = X^1-(5)";
    QTest::newRow("plus summand") << "+(+5)" << "X" << "" << "" << "+5" << "Umrechnungsformel: X = +(5)";
    QTest::newRow("exponent fraction") << "^1/2*(1)+(3)" << "X" << "1/2" << "1" << "3"
                                       << "Umrechnungsformel: X = X^1/2+(1)*X+(3)";
    QTest::newRow("signed exponent") << "^+2+(1)" << "Y" << "+2" << "" << "1" << "Umrechnungsformel: Y = Y^+2+(1)";
    QTest::newRow("both negative") << "*(-2)+(-3)" << "X" << "" << "-2" << "-3" << "Umrechnungsformel: X = -(2)*X-(3)";
}

void TestTransformFormula::parts()
{
    QFETCH(QString, formula);
    QFETCH(QString, axis);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, display);

    const FormulaParts p = takeFormulaApart(formula, axis.at(0));
    QCOMPARE(p.a, a);
    QCOMPARE(p.b, b);
    QCOMPARE(p.c, c);
    QCOMPARE(p.display, display);
    // The caption is the display text without its German lead-in of 19 characters, so it needs no
    // column of its own.
    QCOMPARE(p.caption, display.mid(QStringLiteral("Umrechnungsformel: ").size()));
}

void TestTransformFormula::values_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVector<double>>("input");
    QTest::addColumn<QVector<double>>("expected");

    QTest::newRow("^2 squares") << "^2" << QVector<double>{1, 2, -3} << QVector<double>{1, 4, 9};
    QTest::newRow("^0,5 root") << "^0,5" << QVector<double>{4, 9} << QVector<double>{2, 3};
    QTest::newRow("^0.5 root") << "^0.5" << QVector<double>{4, 9} << QVector<double>{2, 3};
    QTest::newRow("^-1 reciprocal") << "^-1" << QVector<double>{2, 4} << QVector<double>{0.5, 0.25};
    QTest::newRow("*(2) doubles") << "*(2)" << QVector<double>{1.5, -2} << QVector<double>{3, -4};
    // Without exponent and factor no term depends on the input, so 5 replaces the values. To add
    // 5, the input has to come in through ^1, as in the next row.
    QTest::newRow("+(5) sets") << "+(5)" << QVector<double>{1, 2} << QVector<double>{5, 5};
    QTest::newRow("^1+(5) adds") << "^1+(5)" << QVector<double>{1, 2} << QVector<double>{6, 7};
    QTest::newRow("blanks ignored") << "^ 2 * ( 3 )" << QVector<double>{1, 2} << QVector<double>{4, 10};
    // The factor multiplies the input and not the power: 4 gives 2 + 1*4 + 3 = 9, and 9 gives 3 +
    // 1*9 + 3 = 15.
    QTest::newRow("root, factor 1 and 3") << "^1/2*(1)+(3)" << QVector<double>{4, 9} << QVector<double>{9, 15};
    // The factor 0 carries the formula from the divisor to the summand, since ^1/2+(3) is refused:
    // 4 gives 2 + 0 + 3 = 5.
    QTest::newRow("root plus 3") << "^1/2*(0)+(3)" << QVector<double>{4, 9} << QVector<double>{5, 6};
    QTest::newRow("^+2+(1)") << "^+2+(1)" << QVector<double>{3} << QVector<double>{10};
    // The quotient is shortened to 0.333333 before it is multiplied by 3, hence 0.999999 and not
    // 1.
    QTest::newRow("*(1/3) six digits") << "*(1/3)" << QVector<double>{3} << QVector<double>{0.999999};
    QTest::newRow("comma factor") << "*(2,5)" << QVector<double>{2} << QVector<double>{5};
    QTest::newRow("colon divisor") << "+(3:4)" << QVector<double>{0} << QVector<double>{0.75};
}

void TestTransformFormula::values()
{
    QFETCH(QString, typed);
    QFETCH(QVector<double>, input);
    QFETCH(QVector<double>, expected);

    const QString formula = removeBlanks(typed);
    QVERIFY(checkFormula(formula).accepted);
    const QVector<double> result = applyFormula(takeFormulaApart(formula, QLatin1Char('X')), input);
    QCOMPARE(result.size(), expected.size());
    // The tolerance is far below the 1e-6 lost by the shortened quotient, so an unshortened 1/3
    // would fail here.
    for (int i = 0; i < result.size(); ++i)
        QVERIFY2(std::abs(result.at(i) - expected.at(i)) < 1e-12,
                 qPrintable(QStringLiteral("%1: %2 instead of %3").arg(i).arg(result.at(i)).arg(expected.at(i))));
}

void TestTransformFormula::errorText()
{
    const FormulaCheck check = checkFormula(QStringLiteral("X^2"));
    // The bracketed words say that the mistake may also lie one character further on or back. This
    // fits texts such as ^2*(3, where the reported 3 stands just before the gap.
    QCOMPARE(formulaErrorText(QStringLiteral("X^2"), check.errorCharacter),
             QStringLiteral("Eingabefehler in  X^2\n\nFehler:  X  (bzw. ein Zeichen weiter/vorher)\n\nFormel neu eingeben!"));
    QCOMPARE(formulaPartValue(QStringLiteral("1/3")), 0.333333);
    // A sign without digits, which the check lets through in a divisor, counts as zero.
    QCOMPARE(formulaPartValue(QStringLiteral("-")), 0.0);
    // A division by zero is not replaced by a number; the caller can recognise it with
    // std::isfinite.
    QVERIFY(!std::isfinite(formulaPartValue(QStringLiteral("1/0"))));
}

QTEST_GUILESS_MAIN(TestTransformFormula)
#include "test_transform_formula.moc"
