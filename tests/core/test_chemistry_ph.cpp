// pH of acids, bases and buffers and the reading of typed concentrations.
#include "chemistry/core/chemnumbers.h"
#include "chemistry/core/phcalc.h"
#include "chemistry/core/substancetable.h"
#include "plot/core/displayformat.h"

#include <QtTest>
#include <cmath>

// Checks the pH functions by feeding rows of inputs and expected texts to QtTest, which runs a
// slot once for each row that the slot of the same name ending in _data adds. Typed text is read
// into numbers first, then reports for single substances and for buffers are compared down to
// their wording. Root finding is judged by putting the root back into its equation, and the
// buffer's exact pH by a second solver written here. The slots share no state, so their order does
// not matter. A failed check leaves the current row at once, which later checks in the same slot
// rely on.
class TestChemistryPh : public QObject
{
    Q_OBJECT

private slots:
    void concentration_data();
    void concentration();
    void numbersThatAreNoNumbers_data();
    void numbersThatAreNoNumbers();
    void acidBase_data();
    void acidBase();
    void reportLines();
    void cubicRootSolvesEquation_data();
    void cubicRootSolvesEquation();
    void bisectionFallback();
    void buffer_data();
    void buffer();
    void bufferHint_data();
    void bufferHint();
    void resultTitle_data();
    void resultTitle();
};

void TestChemistryPh::concentration_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("default") << "0.1" << "0.1" << 0.1 << true;
    QTest::newRow("comma") << "0,05" << "0.05" << 0.05 << true;
    // A missing mantissa is completed with 1, so "e-2" becomes "1e-2" and reads as 0.01.
    QTest::newRow("bare exponent") << "e-2" << "1e-2" << 0.01 << true;
    QTest::newRow("zero") << "0" << "0" << 0.0 << false;
    QTest::newRow("negative") << "-0.1" << "-0.1" << -0.1 << false;
    // The returned text may differ from the typed one even when the entry is invalid: here a 1
    // stands in front of the word.
    QTest::newRow("word") << "viel" << "1viel" << 0.0 << false;
    QTest::newRow("empty") << "" << "" << 0.0 << false;
    QTest::newRow("infinite") << "1e999" << "1e999" << 0.0 << false;
}

void TestChemistryPh::concentration()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, valid);
    const chem::Concentration c = chem::readConcentration(typed);
    QCOMPARE(c.text, text);
    QCOMPARE(c.valid, valid);
    // The value column of the invalid rows is not compared; -0.1 in the row "negative" is there
    // for the reader.
    if (valid)
        QCOMPARE(c.value, value);
}

void TestChemistryPh::numbersThatAreNoNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("nan") << "nan";
    QTest::newRow("NaN") << "NaN";
    QTest::newRow("inf") << "inf";
    QTest::newRow("-inf") << "-inf";
    QTest::newRow("+inf") << "+inf";
    QTest::newRow("1e999") << "1e999";
    QTest::newRow("-1e999") << "-1e999";
    QTest::newRow("blanks around nan") << " nan ";
}

// Whatever the double parser accepts as a word or as too large a number is
// no pK, no concentration and no table cell value.
void TestChemistryPh::numbersThatAreNoNumbers()
{
    QFETCH(QString, typed);
    QVERIFY(!chem::readPk(typed).valid);
    const chem::Concentration c = chem::readConcentration(typed);
    QVERIFY(!c.valid);
    // An invalid entry must still leave a finite number behind, so that a caller who overlooks the
    // flag does not carry nan or infinity into a calculation.
    QVERIFY(std::isfinite(c.value));
    // QCOMPARE on doubles uses a relative tolerance, so against 0.0 nothing but zero passes.
    QCOMPARE(chem::cellNumber(typed), 0.0);
}

void TestChemistryPh::acidBase_data()
{
    QTest::addColumn<double>("pKS");
    QTest::addColumn<double>("pKB");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("approximation");
    QTest::addColumn<QString>("quadratic");
    QTest::addColumn<QString>("cubic");
    // These two constants stand for "no such pK" and select whether the report treats the
    // substance as acid, base or neither.
    const double noS = chem::noPkS;
    const double noB = chem::noPkB;
    // The approximation is (pK - lg c) / 2, here (4.76 + 1) / 2 = 2.88, while the two equations
    // agree on 2.883.
    QTest::newRow("acetic acid 0.1") << 4.76 << noB << 0.1 << "2.88" << "2.883" << "2.883";
    // Far outside its range the approximation is still printed: (-6 + 2) / 2 = -2.00. The blank
    // before 2.00 is part of the expected text.
    QTest::newRow("strong acid 0.01") << -6.0 << noB << 0.01 << "-2.00" << " 2.00" << " 2.00";
    // At 1e-6 mol/l the ions of water begin to count. The quadratic equation leaves them out and
    // gives 6.023, the cubic one includes them and gives 6.019.
    QTest::newRow("dilute weak acid") << 4.76 << noB << 1e-6 << "5.38" << "6.023" << "6.019";
    // For a base the same formula gives the pOH: (4.75 + 0.699) / 2 = 2.72, and 14 - 2.72 = 11.28.
    QTest::newRow("ammonia 0.2") << noS << 4.75 << 0.2 << "11.28" << "11.273" << "11.273";
    QTest::newRow("very strong acid") << -10.0 << noB << 0.1 << "-4.50" << " 1.00" << " 1.00";
    // Without water the quadratic equation puts an acid at pH 9. With it x = 1e-9 + 1e-14 / x, so
    // x is about 1.005e-7 and the pH 6.998.
    QTest::newRow("extremely dilute strong acid") << -6.0 << noB << 1e-9 << "1.50" << " 9.00" << "6.998";
    // A row with both values shows the base.
    QTest::newRow("both: base wins") << 9.25 << 4.75 << 0.2 << "11.28" << "11.273" << "11.273";
    // 10^400 does not fit a double, so both equations end in nan, while the approximation works on
    // the logarithm and stays finite: (-400 + 1) / 2 = -199.50.
    QTest::newRow("pK beyond the double range") << -400.0 << noB << 0.1 << "-199.50" << "nan" << "nan";
    // With neither pK the two equations have nothing to show, yet their lines remain, with an
    // empty number.
    QTest::newRow("neither") << noS << noB << 0.1 << " 0.00" << "" << "";
}

void TestChemistryPh::acidBase()
{
    QFETCH(double, pKS);
    QFETCH(double, pKB);
    QFETCH(double, c);
    QFETCH(QString, approximation);
    QFETCH(QString, quadratic);
    QFETCH(QString, cubic);
    // The substance name and the concentration text do not turn up in the result lines, so
    // placeholders are enough here; reportLines covers the header they go into.
    const chem::PhReport r = chem::acidBaseReport(QStringLiteral("X"), QStringLiteral("c"), c, pKS, pKB);
    const QStringList lines = r.result.split(QLatin1Char('\n'));
    // The size is checked before the lines are indexed, since a shorter result would make at()
    // fail without a useful message.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("pH = ") + approximation + QStringLiteral("  (Näherung)"));
    QCOMPARE(lines.at(1), QStringLiteral("pH = ") + quadratic + QStringLiteral("  (quadratische Gleichung)"));
    QCOMPARE(lines.at(2), QStringLiteral("pH = ") + cubic + QStringLiteral("  (Gleichung 3. Grades)"));
}

void TestChemistryPh::reportLines()
{
    const chem::PhReport acid = chem::acidBaseReport(QStringLiteral("Essigsäure"), QStringLiteral("0.1"), 0.1,
                                                     4.76, chem::noPkB);
    QCOMPARE(acid.header, QStringLiteral("Essigsäure: c = 0.1 mol/l,  pKS = 4.76\n"));
    // The text "1e-2" and the number 0.01 are passed side by side: the header repeats the text as
    // typed, and the number is for the calculation.
    const chem::PhReport base = chem::acidBaseReport(QStringLiteral("Ammoniak"), QStringLiteral("1e-2"), 0.01,
                                                     chem::noPkS, 4.75);
    QCOMPARE(base.header, QStringLiteral("Ammoniak: c = 1e-2 mol/l,  pKB = 4.75\n"));
    // Base results are written without padding of decimals.
    // A strong base: pOH 2.000 to three decimals, so the pH is 12 exactly
    // and is written "12", not "12.000".
    const chem::PhReport padded = chem::acidBaseReport(QStringLiteral("B"), QStringLiteral("0.01"), 0.01,
                                                       chem::noPkS, -1.74);
    // The blanks and the bracket after 12 belong to the pattern. Searching for "pH = 12" alone
    // would also accept "pH = 12.000".
    QVERIFY2(padded.result.contains(QLatin1String("pH = 12  (quadratische Gleichung)")), qPrintable(padded.result));
    QVERIFY2(padded.result.contains(QLatin1String("pH = 12  (Gleichung 3. Grades)")), qPrintable(padded.result));
}

void TestChemistryPh::cubicRootSolvesEquation_data()
{
    QTest::addColumn<double>("pK");
    QTest::addColumn<double>("c");
    // The grid of 11 pK values and 6 concentrations makes 66 rows, from very strong to hardly
    // dissociated substances and down to concentrations far below the 1e-7 mol/l of water itself.
    for (double pK : {-10.0, -6.0, -1.32, 0.66, 2.16, 4.76, 7.05, 9.25, 11.62, 14.0, 19.0})
        for (double c : {1.0, 0.1, 1e-3, 1e-6, 1e-9, 1e-12})
            QTest::newRow(qPrintable(QStringLiteral("pK %1 c %2").arg(pK).arg(c))) << pK << c;
}

void TestChemistryPh::cubicRootSolvesEquation()
{
    QFETCH(double, pK);
    QFETCH(double, c);
    const chem::CubicRoot r = chem::cubicRoot(pK, c);
    QVERIFY(std::isfinite(r.x));
    // Must come before the balance below, which divides by x. It also rejects a negative solution
    // of the cubic equation, which would be no concentration.
    QVERIFY(r.x > 0.0);
    QVERIFY(r.secantSteps <= 200);
    // Charge balance: x = c*K/(x+K) + Kw/x, to a relative 1e-6.
    const double K = std::pow(10.0, -pK);
    // For pK 4.76 and c = 0.1 the root is about 1.31e-3: 1.738e-6 / (1.31e-3 + 1.74e-5) gives
    // 1.31e-3 back, and the water term of some 8e-12 vanishes beside it.
    const double rhs = c * K / (r.x + K) + 1e-14 / r.x;
    QVERIFY2(std::fabs(r.x - rhs) <= 1e-6 * r.x,
             qPrintable(QStringLiteral("x %1 rhs %2 secant %3").arg(r.x).arg(rhs).arg(r.bySecant)));
}

void TestChemistryPh::bisectionFallback()
{
    // With a single secant step allowed the iteration cannot settle; the
    // bisection still gives the root the secant method finds.
    const chem::CubicRoot bounded = chem::cubicRoot(4.76, 1e-6, 1);
    // Left to the default limit, the same equation is expected to settle by the secant method,
    // which makes it the yardstick for the bounded call.
    const chem::CubicRoot free = chem::cubicRoot(4.76, 1e-6);
    QVERIFY(!bounded.bySecant);
    QVERIFY(free.bySecant);
    QVERIFY(std::fabs(bounded.x - free.x) < 1e-6 * free.x);
}

void TestChemistryPh::buffer_data()
{
    QTest::addColumn<double>("pKS");
    QTest::addColumn<double>("cBase");
    QTest::addColumn<double>("cAcid");
    QTest::addColumn<QString>("pH");
    QTest::newRow("equal") << 4.76 << 0.1 << 0.1 << "4.76";
    // pH = pKS + lg(base / acid) = 4.76 + lg 2 = 5.06.
    QTest::newRow("2:1") << 4.76 << 0.2 << 0.1 << "5.06";
    QTest::newRow("1:10") << 9.25 << 0.01 << 0.1 << "8.25";
}

void TestChemistryPh::buffer()
{
    QFETCH(double, pKS);
    QFETCH(double, cBase);
    QFETCH(double, cAcid);
    QFETCH(QString, pH);
    // The pKB of 9.24 is the same for all rows and goes into the header alone. In the row "1:10"
    // it does not match pKS 9.25, and the pH still is 9.25 - 1 = 8.25.
    const chem::PhReport r = chem::bufferReport(QStringLiteral("Acetat-Ion"), 9.24, QStringLiteral("b"), cBase,
                                                QStringLiteral("Essigsäure"), pKS, QStringLiteral("a"), cAcid);
    // These rows keep to the range of the buffer equation, so the result is this one line;
    // bufferHint covers the longer form.
    QCOMPARE(r.result, QStringLiteral("pH(Puffer) = ") + pH + QStringLiteral("  (Puffergleichung)"));
    QCOMPARE(r.header, QStringLiteral("Acetat-Ion: c = b mol/l, pKB = 9.24\nEssigsäure: c = a mol/l, pKS = ")
                           + QString::number(pKS) + QLatin1Char('\n'));
}

void TestChemistryPh::bufferHint_data()
{
    // Where the buffer equation does not hold, the result carries a hint
    // and the pH from the charge balance.
    QTest::addColumn<double>("pKS");
    QTest::addColumn<double>("cBase");
    QTest::addColumn<double>("cAcid");
    QTest::addColumn<QString>("reason");    // empty: no hint
    const QString ratio = QStringLiteral("Verhältnis außerhalb 1:10 … 10:1");
    const QString dilute = QStringLiteral("Konzentration unter 0.001 mol/l");
    QTest::newRow("equal") << 4.76 << 0.1 << 0.1 << "";
    // Both limits of the ratio and the lowest concentration still count as valid; the hint starts
    // beyond them.
    QTest::newRow("10:1 still holds") << 4.76 << 1.0 << 0.1 << "";
    QTest::newRow("1:10 still holds") << 9.25 << 0.01 << 0.1 << "";
    QTest::newRow("1e-3 still holds") << 4.76 << 0.001 << 0.001 << "";
    // The ratio of 1:100000 is out of range as well, but the concentration is the reason that gets
    // named. The row "base far in excess" shows the same for the other side.
    QTest::newRow("acetate 1e-6") << 4.76 << 1e-6 << 0.1 << dilute;
    QTest::newRow("11:1") << 4.76 << 1.1 << 0.1 << ratio;
    QTest::newRow("1:20") << 7.21 << 0.005 << 0.1 << ratio;
    QTest::newRow("both 1e-4") << 4.76 << 1e-4 << 1e-4 << dilute;
    QTest::newRow("ammonia 1e-5") << 9.25 << 1e-5 << 1e-5 << dilute;
    QTest::newRow("base far in excess") << 4.76 << 0.1 << 1e-6 << dilute;
}

// [H3O+] of the buffer found independently: HA at c(acid) + c(base) and
// Na+ at c(base), h + Na+ = Kw/h + [A-], by bisection in lg h.
static double exactBufferPh(double pKS, double cBase, double cAcid)
{
    const double Ka = std::pow(10.0, -pKS);
    const double total = cBase + cAcid;
    double lo = -15.0, hi = 1.0;   // lg h
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        const double h = std::pow(10.0, mid);
        // Grows steadily with h, because h rises while hydroxide and [A-] fall, so there is a
        // single root. A positive excess means h is too large and the upper bound moves down.
        const double excess = h + cBase - 1e-14 / h - total * Ka / (Ka + h);
        (excess > 0 ? hi : lo) = mid;
    }
    // The bounds hold lg h, so the negated midpoint is the pH.
    return -0.5 * (lo + hi);
}

void TestChemistryPh::bufferHint()
{
    QFETCH(double, pKS);
    QFETCH(double, cBase);
    QFETCH(double, cAcid);
    QFETCH(QString, reason);
    const chem::PhReport r = chem::bufferReport(QStringLiteral("Base"), 14 - pKS, QStringLiteral("b"), cBase,
                                                QStringLiteral("Säure"), pKS, QStringLiteral("a"), cAcid);
    // The expected number passes through displayFormat, so that sign, padding and decimals follow
    // the program's own formatting and the test compares the pH and the wording.
    QString expected = QStringLiteral("pH(Puffer) = ") + displayFormat(pKS + std::log10(cBase / cAcid), 2)
        + QStringLiteral("  (Puffergleichung)");
    if (!reason.isEmpty())
        expected += QStringLiteral("\nDie Puffergleichung gilt hier nicht (") + reason
            + QStringLiteral(").\npH = ") + displayFormat(exactBufferPh(pKS, cBase, cAcid), 2)
            + QStringLiteral("  (exakt, Ladungsbilanz)");
    QCOMPARE(r.result, expected);
    // The simulation's titrator has Kb = 1000, not an infinite one: with the
    // base far in excess that moves the pH by some 1e-5.
    QVERIFY(std::fabs(chem::bufferExactPh(pKS, cBase, cAcid) - exactBufferPh(pKS, cBase, cAcid)) < 1e-4);
    // A buffer's title comes from the report, not from the name handed in.
    QCOMPARE(chem::resultTitle(r, QString()), QStringLiteral("pH(Puffersystem)"));
    // 0.1 mol/l acetic acid alone has pH 2.88.
    if (QByteArray(QTest::currentDataTag()) == "acetate 1e-6")
        QVERIFY(r.result.endsWith(QLatin1String("pH = 2.88  (exakt, Ladungsbilanz)")));
}

void TestChemistryPh::resultTitle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("buffer");
    QTest::addColumn<QString>("title");
    QTest::newRow("acid") << "Essigsäure" << false << "pH(Essigsäure)";
    // A name like Ammonium-Ion is set in quotes with blanks inside the brackets, whereas
    // Essigsäure stands bare.
    QTest::newRow("ion") << "Ammonium-Ion" << false << "pH( 'Ammonium-Ion' )";
    QTest::newRow("buffer") << "Acetat-Ion" << true << "pH(Puffersystem)";
}

void TestChemistryPh::resultTitle()
{
    QFETCH(QString, name);
    QFETCH(bool, buffer);
    QFETCH(QString, title);
    const chem::PhReport r = buffer
        ? chem::bufferReport(name, 9.24, QStringLiteral("0.1"), 0.1, QStringLiteral("S"), 4.76, QStringLiteral("0.1"), 0.1)
        : chem::acidBaseReport(name, QStringLiteral("0.1"), 0.1, 9.25, chem::noPkB);
    QCOMPARE(chem::resultTitle(r, name), title);
}

// Starts the test with a QCoreApplication, so it runs without a display. The moc file has to be
// included after it or at least after the class, because the Q_OBJECT class lives in a source file
// and not in a header.
QTEST_GUILESS_MAIN(TestChemistryPh)
#include "test_chemistry_ph.moc"
