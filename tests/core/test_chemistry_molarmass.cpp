// Formula normaliser, splitter and look-up of the molar-mass calculator.
#include "chemistry/core/molarmass.h"
#include "chemistry/core/substancetable.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

namespace {

// Takes the symbol from the second cell and the mass from the fourth. A file that cannot be opened
// gives an empty list, with which every symbol would be unknown.
QVector<chem::ElementMass> elementsFrom(const QString &path)
{
    QVector<chem::ElementMass> elements;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return elements;
    for (const QStringList &row : chem::readTableRows(f, 92, 4)) {
        // Shorter rows are passed over, so the cells read below exist.
        if (row.size() == 4)
            elements.append({row.at(1), chem::cellNumber(row.at(3))});
    }
    return elements;
}

} // namespace

// Needed for the error column of formulas_data(), which stores the enum in a test table.
Q_DECLARE_METATYPE(chem::FormulaParts::Error)

class TestChemistryMolarMass : public QObject
{
    Q_OBJECT

private slots:
    void symbols_data();
    void symbols();
    void formulas_data();
    void formulas();
    void everydayFormulas_data();
    void everydayFormulas();
    void iupacMolarMasses_data();
    void iupacMolarMasses();
    void messages();
};

void TestChemistryMolarMass::symbols_data()
{
    // Every symbol with its count, brackets and hydrate factors multiplied in.
    QTest::addColumn<QString>("formula");
    // symbols and counts run in parallel, in the order of the formula. A symbol that comes up
    // again gets a new entry instead of being added to the first, as C does in CH3COOH.
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<QList<int>>("counts");
    QTest::newRow("NaCl") << "NaCl" << QStringList{"Na", "Cl"} << QList<int>{1, 1};
    QTest::newRow("H2O") << "H2O" << QStringList{"H", "O"} << QList<int>{2, 1};
    QTest::newRow("KJ") << "KJ" << QStringList{"K", "I"} << QList<int>{1, 1};
    QTest::newRow("CH3COOH") << "CH3COOH" << QStringList{"C", "H", "C", "O", "O", "H"}
                             << QList<int>{1, 3, 1, 1, 1, 1};
    QTest::newRow("already counted") << "Na1Cl1" << QStringList{"Na", "Cl"} << QList<int>{1, 1};
    QTest::newRow("bracket") << "Ca(OH)2" << QStringList{"Ca", "O", "H"} << QList<int>{1, 2, 2};
    QTest::newRow("bracket first") << "(NH4)2SO4" << QStringList{"N", "H", "S", "O"} << QList<int>{2, 8, 1, 4};
    // The 6 belongs to the round bracket only. The square one has no count and so multiplies by 1:
    // Fe stays 1, C and N become 6.
    QTest::newRow("nested") << "K4[Fe(CN)6]" << QStringList{"K", "Fe", "C", "N"} << QList<int>{4, 1, 6, 6};
    // The counts multiply from the inside outwards: C is 1 * 2 * 3 = 6, H is 3 * 2 * 3 = 18.
    QTest::newRow("nested, counted outside") << "((CH3)2)3" << QStringList{"C", "H"} << QList<int>{6, 18};
    // The 5 covers what follows the dot: H is 2 * 5 = 10 and O is 1 * 5 = 5. The O4 before the dot
    // stays a separate entry.
    QTest::newRow("hydrate") << "CuSO4·5H2O" << QStringList{"Cu", "S", "O", "H", "O"}
                             << QList<int>{1, 1, 4, 10, 5};
    QTest::newRow("hydrate without count") << "CuSO4·H2O" << QStringList{"Cu", "S", "O", "H", "O"}
                                           << QList<int>{1, 1, 4, 2, 1};
}

void TestChemistryMolarMass::symbols()
{
    QFETCH(QString, formula);
    QFETCH(QStringList, symbols);
    QFETCH(QList<int>, counts);
    const chem::FormulaParts parts = chem::splitFormula(formula);
    // Checked first, so that a refused formula shows its error and not just a difference in the
    // lists.
    QCOMPARE(parts.error, chem::FormulaParts::Error::None);
    QCOMPARE(parts.symbols, symbols);
    QCOMPARE(parts.counts, counts);
}

void TestChemistryMolarMass::formulas_data()
{
    using E = chem::FormulaParts::Error;
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("display");
    QTest::addColumn<E>("error");
    // Serves two stages: with an error it is what the splitter objects to, without one it is the
    // symbol the look-up does not find.
    QTest::addColumn<QString>("offending");   // character, number or unknown symbol
    QTest::addColumn<double>("mass");
    // The masses here are summed from literal atomic weights, which must equal those of the small
    // table: formulas() allows a difference of less than 1e-9.
    const double water = 2 * 1.008 + 15.999;
    QTest::newRow("H2O") << "H2O" << "H2O" << E::None << "" << water;
    // A number in front multiplies the whole formula: 2 * 18.015 = 36.03.
    QTest::newRow("2 H2O") << "2 H2O" << "2 H2O" << E::None << "" << 2 * water;
    QTest::newRow("NaCl") << "NaCl" << "NaCl" << E::None << "" << 22.990 + 35.45;
    QTest::newRow("Na1Cl1") << "Na1Cl1" << "Na1Cl1" << E::None << "" << 22.990 + 35.45;
    QTest::newRow("CH3COOH") << "CH3COOH" << "CH3COOH" << E::None << "" << 2 * 12.011 + 4 * 1.008 + 2 * 15.999;
    // The display keeps the J as typed, although the mass is that of iodine.
    QTest::newRow("KJ as KI") << "KJ" << "KJ" << E::None << "" << 39.098 + 126.90;
    // A count of 0 is allowed and gives the mass 0, not an error. The same holds for the factor in
    // the next row.
    QTest::newRow("H0") << "H0" << "H0" << E::None << "" << 0.0;
    QTest::newRow("factor 0") << "0H2O" << "0 H2O" << E::None << "" << 0.0;
    // 63.546 + 32.06 + 63.996 + 90.075 = 249.677, the five waters being the last term.
    const double hydrate = 63.546 + 32.06 + 4 * 15.999 + 5 * water;
    QTest::newRow("bracket") << "Ca(OH)2" << "Ca(OH)2" << E::None << "" << 40.078 + 2 * (15.999 + 1.008);
    QTest::newRow("hydrate dot") << "CuSO4.5H2O" << "CuSO4·5H2O" << E::None << "" << hydrate;
    // A blank followed by a digit inside the formula becomes the hydrate dot. A blank before a
    // letter, as in Na Cl below, is simply dropped.
    QTest::newRow("hydrate after a blank") << "CuSO4 5H2O" << "CuSO4·5H2O" << E::None << "" << hydrate;
    QTest::newRow("hydrate, blanks round the dot") << "CuSO4 · 5 H2O" << "CuSO4·5H2O" << E::None << ""
                                                   << hydrate;
    // The factor in front covers the hydrate as well: 2 * 249.677 = 499.354.
    QTest::newRow("factor and hydrate") << "2 CuSO4*5H2O" << "2 CuSO4·5H2O" << E::None << "" << 2 * hydrate;
    QTest::newRow("blank inside a formula") << "Na Cl" << "NaCl" << E::None << "" << 22.990 + 35.45;
    // A symbol has to begin with a capital, so the first letter is already refused.
    QTest::newRow("lower case") << "h2o" << "h2o" << E::InvalidCharacter << "h" << 0.0;
    QTest::newRow("sign") << "Ca(OH)2+" << "Ca(OH)2+" << E::InvalidCharacter << "+" << 0.0;
    // The bracket reported is the one left open, not the place where the formula ends.
    QTest::newRow("unclosed bracket") << "Ca(OH2" << "Ca(OH2" << E::UnclosedBracket << "(" << 0.0;
    // The round bracket is still open when the square one closes, so the ] has no partner at that
    // point and is the one reported.
    QTest::newRow("unclosed inner bracket") << "K4[Fe(CN6]" << "K4[Fe(CN6]" << E::UnopenedBracket << "]" << 0.0;
    QTest::newRow("closing without opening") << "CaOH)2" << "CaOH)2" << E::UnopenedBracket << ")" << 0.0;
    QTest::newRow("empty bracket") << "Ca()2" << "Ca()2" << E::MisplacedCharacter << ")" << 0.0;
    QTest::newRow("count after opening") << "Ca(2OH)" << "Ca(2OH)" << E::MisplacedCharacter << "2" << 0.0;
    QTest::newRow("dot at the end") << "CuSO4·" << "CuSO4·" << E::MisplacedCharacter << "·" << 0.0;
    QTest::newRow("two dots") << "CuSO4..5H2O" << "CuSO4··5H2O" << E::MisplacedCharacter << "·" << 0.0;
    // The blank before the digit has become a dot, and a hydrate factor without a formula after it
    // is misplaced.
    QTest::newRow("number after a blank") << "H2O 5" << "H2O·5" << E::MisplacedCharacter << "5" << 0.0;
    // 999999999 fits a 32-bit int, but 4 * 999999999 = 3999999996 does not. The product has to be
    // checked too, and the number reported is the one typed.
    QTest::newRow("bracket count too large") << "(H4)999999999" << "(H4)999999999" << E::NumberTooLarge
                                             << "999999999" << 0.0;
    // The same for a hydrate factor: 3 * 999999999 = 2999999997 is too large, while the H4 before
    // the dot is not multiplied.
    QTest::newRow("hydrate factor too large") << "H4·999999999H3" << "H4·999999999H3" << E::NumberTooLarge
                                              << "999999999" << 0.0;
    // The splitter knows no elements, so Xy passes without an error and fails only in the look-up.
    QTest::newRow("unknown element") << "Xy2" << "Xy2" << E::None << "Xy" << 0.0;
    // Digits alone are taken as a factor, and the display puts its blank after them although no
    // formula follows.
    QTest::newRow("nothing after factor") << "123" << "123 " << E::Empty << "" << 0.0;
    QTest::newRow("empty") << " " << "" << E::Empty << "" << 0.0;
    QTest::newRow("factor too large") << "99999999999H2O" << "99999999999 H2O" << E::NumberTooLarge
                                      << "99999999999" << 0.0;
    // 4294967297 is 2^32 + 1: cut to 32 bits it would become 1 and pass for a plain H.
    QTest::newRow("count too large") << "H4294967297" << "H4294967297" << E::NumberTooLarge
                                     << "4294967297" << 0.0;
}

void TestChemistryMolarMass::formulas()
{
    QFETCH(QString, typed);
    QFETCH(QString, display);
    QFETCH(chem::FormulaParts::Error, error);
    QFETCH(QString, offending);
    QFETCH(double, mass);
    const chem::FormulaParts parts = chem::splitFormula(typed);
    QCOMPARE(parts.displayFormula, display);
    QCOMPARE(parts.error, error);
    // A refused formula has no mass to compare, so the row ends after the offending text.
    if (error != chem::FormulaParts::Error::None) {
        QCOMPARE(parts.offending, offending);
        return;
    }
    QCOMPARE(parts.symbols.size(), parts.counts.size());
    const chem::MolarMass m = chem::molarMass(parts, elementsFrom(QStringLiteral(TEST_DATA_DIR "/chemistry/elemente_klein.dat")));
    // No error is left here, so an offending text can only be an unknown symbol, and the look-up
    // must fail exactly when there is one.
    QCOMPARE(m.ok, offending.isEmpty());
    QCOMPARE(m.unknownSymbol, offending);
    // Without a successful look-up there is no mass to check.
    if (m.ok)
        QVERIFY2(std::fabs(m.value - mass) < 1e-9, qPrintable(QString::number(m.value, 'g', 12)));
}

void TestChemistryMolarMass::everydayFormulas_data()
{
    // Molar masses in g/mol as given in the CRC Handbook's table of
    // inorganic and organic compounds.
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("reference");
    // The reference values come rounded, and their atomic weights may differ slightly: 22.990 +
    // 35.45 gives 58.440 against 58.443. The test therefore allows 0.01.
    QTest::newRow("NaCl") << "NaCl" << 58.443;
    QTest::newRow("H2SO4") << "H2SO4" << 98.079;
    QTest::newRow("CaCO3") << "CaCO3" << 100.086;
    QTest::newRow("C6H12O6") << "C6H12O6" << 180.156;
    QTest::newRow("KMnO4") << "KMnO4" << 158.032;
    QTest::newRow("5 H2O") << "5H2O" << 5 * 18.015;
}

void TestChemistryMolarMass::everydayFormulas()
{
    QFETCH(QString, formula);
    QFETCH(double, reference);
    const auto elements = elementsFrom(QStringLiteral(APP_DATA_DIR "/datfiles/Elemente.dat"));
    // A missing or shortened table fails here, before it could show up as an unknown symbol.
    QCOMPARE(elements.size(), 92);
    const chem::MolarMass m = chem::molarMass(chem::splitFormula(formula), elements);
    QVERIFY(m.ok);
    QVERIFY2(std::fabs(m.value - reference) <= 0.01, qPrintable(QString::number(m.value, 'g', 8)));
}

void TestChemistryMolarMass::iupacMolarMasses_data()
{
    // Each formula with its composition written out; the expected molar
    // mass is summed from the IUPAC 2021 standard atomic weights
    // (abridged, as in school tables), independent of the shipped table
    // and of the parser.
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("composition");
    QTest::newRow("Ca(OH)2") << "Ca(OH)2" << "Ca1 O2 H2";
    QTest::newRow("(NH4)2SO4") << "(NH4)2SO4" << "N2 H8 S1 O4";
    QTest::newRow("Al2(SO4)3") << "Al2(SO4)3" << "Al2 S3 O12";
    QTest::newRow("Mg(NO3)2") << "Mg(NO3)2" << "Mg1 N2 O6";
    QTest::newRow("Ca3(PO4)2") << "Ca3(PO4)2" << "Ca3 P2 O8";
    // The bracket doubles all of its contents: C is 2 * 2, H is 3 * 2 and O is 2 * 2.
    QTest::newRow("Ca(CH3COO)2") << "Ca(CH3COO)2" << "Ca1 C4 H6 O4";
    QTest::newRow("CH3(CH2)2COOH") << "CH3(CH2)2COOH" << "C4 H8 O2";
    QTest::newRow("K4[Fe(CN)6]") << "K4[Fe(CN)6]" << "K4 Fe1 C6 N6";
    // H comes from both parts, 3 * 4 + 2 = 14, and so does O, 4 + 1 = 5.
    QTest::newRow("[Cu(NH3)4]SO4·H2O") << "[Cu(NH3)4]SO4·H2O" << "Cu1 N4 H14 S1 O5";
    QTest::newRow("CuSO4·5H2O") << "CuSO4·5H2O" << "Cu1 S1 O9 H10";
    QTest::newRow("CuSO4 5H2O") << "CuSO4 5H2O" << "Cu1 S1 O9 H10";
    QTest::newRow("CuSO4*5H2O") << "CuSO4*5H2O" << "Cu1 S1 O9 H10";
    QTest::newRow("CuSO4.5H2O") << "CuSO4.5H2O" << "Cu1 S1 O9 H10";
    QTest::newRow("Na2CO3·10H2O") << "Na2CO3·10H2O" << "Na2 C1 O13 H20";
    QTest::newRow("FeSO4·7H2O") << "FeSO4·7H2O" << "Fe1 S1 O11 H14";
    QTest::newRow("Ba(OH)2·8H2O") << "Ba(OH)2·8H2O" << "Ba1 O10 H18";
    QTest::newRow("CoCl2·6H2O") << "CoCl2·6H2O" << "Co1 Cl2 H12 O6";
    // O is 4 * 2 + 12 = 20, H is 2 * 12 = 24.
    QTest::newRow("KAl(SO4)2·12H2O") << "KAl(SO4)2·12H2O" << "K1 Al1 S2 O20 H24";
    QTest::newRow("K4[Fe(CN)6]·3H2O") << "K4[Fe(CN)6]·3H2O" << "K4 Fe1 C6 N6 H6 O3";
    QTest::newRow("ZnCl2") << "ZnCl2" << "Zn1 Cl2";
}

void TestChemistryMolarMass::iupacMolarMasses()
{
    QFETCH(QString, formula);
    QFETCH(QString, composition);
    const QHash<QString, double> iupac2021 = {
        {"H", 1.008},   {"C", 12.011},  {"N", 14.007}, {"O", 15.999}, {"Na", 22.990}, {"Mg", 24.305},
        {"Al", 26.982}, {"P", 30.974},  {"S", 32.06},  {"Cl", 35.45},  {"K", 39.098},  {"Ca", 40.078},
        {"Fe", 55.845}, {"Co", 58.933}, {"Cu", 63.546}, {"Zn", 65.38},  {"Ba", 137.33}};
    double expected = 0.0;
    // The digits are required, so a composition writes the 1 as well: Ca1, not Ca.
    const QRegularExpression term(QStringLiteral("([A-Z][a-z]?)(\\d+)"));
    for (const QString &t : composition.split(QLatin1Char(' '))) {
        const QRegularExpressionMatch m = term.match(t);
        // value() gives 0 for a symbol the hash lacks, which would make the expected mass too
        // small. A mistyped term has to stop the row here.
        QVERIFY2(m.hasMatch() && iupac2021.contains(m.captured(1)), qPrintable(t));
        expected += iupac2021.value(m.captured(1)) * m.captured(2).toInt();
    }
    const auto elements = elementsFrom(QStringLiteral(APP_DATA_DIR "/datfiles/Elemente.dat"));
    const chem::FormulaParts parts = chem::splitFormula(formula);
    QCOMPARE(parts.error, chem::FormulaParts::Error::None);
    const chem::MolarMass m = chem::molarMass(parts, elements);
    QVERIFY(m.ok);
    // The limit leaves room for floating-point rounding only. The shipped table must hold the very
    // weights listed above, so a weight changed in one place has to be changed in the other.
    QVERIFY2(std::fabs(m.value - expected) < 1e-9,
             qPrintable(QStringLiteral("%1 against %2").arg(m.value, 0, 'f', 4).arg(expected, 0, 'f', 4)));
}

// Compares whole strings, tags and line breaks included, so a change to the wording must be made
// here as well.
void TestChemistryMolarMass::messages()
{
    QCOMPARE(chem::formulaTitle(QStringLiteral("Ca(OH)2")), QStringLiteral("Formel: Ca(OH)2"));
    QCOMPARE(chem::invalidCharacterText(QStringLiteral("(")),
             QStringLiteral("<b>'(' ist kein gültiges Elementsymbol!</b>\n<b>Eingabe wiederholen!</b>"));
    QCOMPARE(chem::unknownElementText(QStringLiteral("Xy")),
             QStringLiteral("<b>Element 'Xy' gehört nicht zum Datenbestand!</b>\n<b>Eingabe wiederholen!</b>"));
    QCOMPARE(chem::molarMassText(QStringLiteral("H2O"), 2 * 1.008 + 15.999),
             QStringLiteral("\n<b>M(H2O) = 18.015 [g/mol]</b>\n"));
    chem::FormulaParts parts = chem::splitFormula(QStringLiteral("Ca(OH2"));
    // The text follows from the error kind and the offending character, both taken from the
    // splitter's result. Each call from here on uses a formula that fails in a different way.
    QCOMPARE(chem::formulaErrorText(parts),
             QStringLiteral("<b>Die Klammer '(' wird nicht geschlossen!</b>\n<b>Eingabe wiederholen!</b>"));
    parts = chem::splitFormula(QStringLiteral("CaOH)2"));
    QCOMPARE(chem::formulaErrorText(parts),
             QStringLiteral("<b>Zur Klammer ')' fehlt die öffnende Klammer!</b>\n<b>Eingabe wiederholen!</b>"));
    parts = chem::splitFormula(QStringLiteral("CuSO4·"));
    QCOMPARE(chem::formulaErrorText(parts),
             QStringLiteral("<b>'·' steht an falscher Stelle!</b>\n<b>Eingabe wiederholen!</b>"));
    parts = chem::splitFormula(QStringLiteral("Ca(OH)2&"));
    // An invalid character found by the splitter must read the same as the message built directly
    // for it.
    QCOMPARE(chem::formulaErrorText(parts), chem::invalidCharacterText(QStringLiteral("&")));
}

QTEST_GUILESS_MAIN(TestChemistryMolarMass)
#include "test_chemistry_molarmass.moc"
