// Formula normaliser, splitter and look-up of the molar-mass calculator.
#include "chemistry/core/molarmass.h"
#include "chemistry/core/substancetable.h"

#include <QFile>
#include <QtTest>
#include <cmath>

namespace {

QVector<chem::ElementMass> elementsFrom(const QString &path)
{
    QVector<chem::ElementMass> elements;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return elements;
    for (const QStringList &row : chem::readTableRows(f, 92, 4)) {
        if (row.size() == 4)
            elements.append({row.at(1), chem::cellNumber(row.at(3))});
    }
    return elements;
}

} // namespace

Q_DECLARE_METATYPE(chem::FormulaParts::Error)

class TestChemistryMolarMass : public QObject
{
    Q_OBJECT

private slots:
    void normalise_data();
    void normalise();
    void formulas_data();
    void formulas();
    void everydayFormulas_data();
    void everydayFormulas();
    void messages();
};

void TestChemistryMolarMass::normalise_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("NaCl") << "NaCl" << "Na1Cl1";
    QTest::newRow("H2O") << "H2O" << "H2O1";
    QTest::newRow("KJ") << "KJ" << "K1I1";
    QTest::newRow("CH3COOH") << "CH3COOH" << "C1H3C1O1O1H1";
    QTest::newRow("already counted") << "Na1Cl1" << "Na1Cl1";
}

void TestChemistryMolarMass::normalise()
{
    QFETCH(QString, formula);
    QFETCH(QString, normalised);
    QCOMPARE(chem::normaliseFormula(formula), normalised);
}

void TestChemistryMolarMass::formulas_data()
{
    using E = chem::FormulaParts::Error;
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("display");
    QTest::addColumn<E>("error");
    QTest::addColumn<QString>("offending");   // character, number or unknown symbol
    QTest::addColumn<double>("mass");
    const double water = 2 * 1.008 + 15.999;
    QTest::newRow("H2O") << "H2O" << "H2O" << E::None << "" << water;
    QTest::newRow("2 H2O") << "2 H2O" << "2 H2O" << E::None << "" << 2 * water;
    QTest::newRow("NaCl") << "NaCl" << "NaCl" << E::None << "" << 22.990 + 35.45;
    QTest::newRow("Na1Cl1") << "Na1Cl1" << "Na1Cl1" << E::None << "" << 22.990 + 35.45;
    QTest::newRow("CH3COOH") << "CH3COOH" << "CH3COOH" << E::None << "" << 2 * 12.011 + 4 * 1.008 + 2 * 15.999;
    QTest::newRow("KJ as KI") << "KJ" << "KJ" << E::None << "" << 39.098 + 126.90;
    QTest::newRow("H0") << "H0" << "H0" << E::None << "" << 0.0;
    QTest::newRow("factor 0") << "0H2O" << "0 H2O" << E::None << "" << 0.0;
    QTest::newRow("bracket") << "Ca(OH)2" << "Ca(OH)2" << E::InvalidCharacter << "(" << 0.0;
    QTest::newRow("lower case") << "h2o" << "h2o" << E::InvalidCharacter << "h" << 0.0;
    QTest::newRow("hydrate dot") << "CuSO4.5H2O" << "CuSO4.5H2O" << E::InvalidCharacter << "." << 0.0;
    QTest::newRow("unknown element") << "Xy2" << "Xy2" << E::None << "Xy" << 0.0;
    QTest::newRow("nothing after factor") << "123" << "123 " << E::Empty << "" << 0.0;
    QTest::newRow("empty") << " " << "" << E::Empty << "" << 0.0;
    QTest::newRow("factor too large") << "99999999999H2O" << "99999999999 H2O" << E::NumberTooLarge
                                      << "99999999999" << 0.0;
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
    if (error != chem::FormulaParts::Error::None) {
        QCOMPARE(parts.offending, offending);
        return;
    }
    QCOMPARE(parts.symbols.size(), parts.counts.size());
    const chem::MolarMass m = chem::molarMass(parts, elementsFrom(QStringLiteral(TEST_DATA_DIR "/chemistry/elemente_klein.dat")));
    QCOMPARE(m.ok, offending.isEmpty());
    QCOMPARE(m.unknownSymbol, offending);
    if (m.ok)
        QVERIFY2(std::fabs(m.value - mass) < 1e-9, qPrintable(QString::number(m.value, 'g', 12)));
}

void TestChemistryMolarMass::everydayFormulas_data()
{
    // Molar masses in g/mol as given in the CRC Handbook's table of
    // inorganic and organic compounds.
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("reference");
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
    QCOMPARE(elements.size(), 92);
    const chem::MolarMass m = chem::molarMass(chem::splitFormula(formula), elements);
    QVERIFY(m.ok);
    QVERIFY2(std::fabs(m.value - reference) <= 0.01, qPrintable(QString::number(m.value, 'g', 8)));
}

void TestChemistryMolarMass::messages()
{
    QCOMPARE(chem::formulaTitle(QStringLiteral("Ca(OH)2")), QStringLiteral("Formel: Ca(OH)2"));
    QCOMPARE(chem::invalidCharacterText(QStringLiteral("(")),
             QStringLiteral("<b>'(' ist kein gültiges Elementsymbol!</b>\n<b>Eingabe wiederholen!</b>"));
    QCOMPARE(chem::unknownElementText(QStringLiteral("Xy")),
             QStringLiteral("<b>Element 'Xy' gehört nicht zum Datenbestand!</b>\n<b>Eingabe wiederholen!</b>"));
    QCOMPARE(chem::molarMassText(QStringLiteral("H2O"), 2 * 1.008 + 15.999),
             QStringLiteral("\n<b>M(H2O) = 18.015 [g/mol]</b>\n"));
}

QTEST_GUILESS_MAIN(TestChemistryMolarMass)
#include "test_chemistry_molarmass.moc"
