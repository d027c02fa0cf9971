// Content determination: sample concentration, content and the kind check.
#include "chemistry/core/contentcalc.h"

#include <QtTest>

// Each function ending in _data fills a table, and Qt Test calls the function of the same name
// once per row.
class TestChemistryContent : public QObject
{
    Q_OBJECT

private slots:
    void content_data();
    void content();
    void kinds_data();
    void kinds();
    void basicity_data();
    void basicity();
};

void TestChemistryContent::content_data()
{
    // The two basicities are the only input that changes; volumes, concentration and molar mass
    // are fixed in content().
    QTest::addColumn<int>("zStandard");
    QTest::addColumn<int>("zSample");
    QTest::addColumn<QString>("concentration");
    QTest::addColumn<QString>("content");
    // 12.5 ml of 0.1 mol/l standard solution against 10 ml acetic acid (60.05 g/mol).
    QTest::newRow("monoprotic") << 1 << 1 << "c(Probe) = 0.125 [mol/l]" << "   Gehalt = 7.50625 [g/l]";
    // 3.753125 lies just below the half in binary and is written 3.75312.
    QTest::newRow("diprotic sample halves") << 1 << 2 << "c(Probe) = 0.0625 [mol/l]" << "   Gehalt = 3.75312 [g/l]";
    // 2 * 12.5 * 0.1 / (1 * 10) = 0.25 mol/l, and 0.25 * 60.05 = 15.0125 g/l.
    QTest::newRow("diprotic standard doubles") << 2 << 1 << "c(Probe) = 0.25 [mol/l]" << "   Gehalt = 15.0125 [g/l]";
}

void TestChemistryContent::content()
{
    QFETCH(int, zStandard);
    QFETCH(int, zSample);
    QFETCH(QString, concentration);
    QFETCH(QString, content);
    // With both basicities 1 this is 12.5 * 0.1 / 10 = 0.125 mol/l.
    const double c = chem::sampleConcentration(zStandard, 12.5, 0.1, zSample, 10.0);
    QCOMPARE(chem::concentrationLine(c), concentration);
    // The content is worked out from the number c itself, not from the rounded text of the line
    // above.
    QCOMPARE(chem::contentLine(chem::sampleContent(60.05, c)), content);
}

// A text with a value stands for an acid and an empty one for a base. Only the kinds are compared,
// so -6 and 4.76 count as alike.
void TestChemistryContent::kinds_data()
{
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<bool>("differ");
    QTest::newRow("base and acid") << "" << "4.76" << true;
    QTest::newRow("acid and base") << "-6" << "" << true;
    QTest::newRow("two acids") << "-6" << "4.76" << false;
    QTest::newRow("two bases") << "" << "" << false;
    // The blank is read as empty, so this is a pair of bases.
    QTest::newRow("blank counts as empty") << " " << "" << false;
}

void TestChemistryContent::kinds()
{
    QFETCH(QString, standard);
    QFETCH(QString, sample);
    QFETCH(bool, differ);
    QCOMPARE(chem::kindsDiffer(standard, sample), differ);
}

void TestChemistryContent::basicity_data()
{
    // z is what the variable holds after the call: the number read, or the 7 it started with when
    // the text is refused.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("z");
    QTest::newRow("1") << "1" << true << 1;
    // White space at the end does not spoil the number.
    QTest::newRow("3 with line end") << "3\n" << true << 3;
    QTest::newRow("0") << "0" << false << 7;
    QTest::newRow("negative") << "-2" << false << 7;
    QTest::newRow("word") << "zwei" << false << 7;
    // Eleven digits do not fit a 32-bit int; the text must be refused instead of giving a wrapped
    // number.
    QTest::newRow("too large") << "99999999999" << false << 7;
}

void TestChemistryContent::basicity()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, z);
    int value = 7;   // left alone when the text is refused
    QCOMPARE(chem::readBasicity(text, &value), ok);
    QCOMPARE(value, z);
}

QTEST_GUILESS_MAIN(TestChemistryContent)
#include "test_chemistry_content.moc"
