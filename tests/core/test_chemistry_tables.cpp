// The substance table reader on small fixtures, and the shipped tables.
#include "chemistry/core/substancetable.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>
#include <cmath>

namespace {

QVector<QStringList> readFile(const QString &path, int rows, int columns)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return chem::readTableRows(f, rows, columns);
}

QString fixture(const char *name)
{
    return QStringLiteral(TEST_DATA_DIR "/chemistry/") + QLatin1String(name);
}

QString shipped(chem::TableKind kind)
{
    return QStringLiteral(APP_DATA_DIR "/datfiles/") + chem::tableLayout(kind).fileName;
}

} // namespace

Q_DECLARE_METATYPE(chem::TableKind)

class TestChemistryTables : public QObject
{
    Q_OBJECT

private slots:
    void mixedLines_data();
    void mixedLines();
    void byteOrderMarkAndCrLf();
    void surplusLinesIgnored();
    void layouts_data();
    void layouts();
    void shippedTablesComplete_data();
    void shippedTablesComplete();
    void shippedAcidBaseTable();
    void shippedBufferPairs();
    void shippedElements();
};

void TestChemistryTables::mixedLines_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("name, pK and two empty fields") << 0 << QStringList{"Essigsäure", "4.76", "", ""};
    QTest::newRow("decimal comma kept as text") << 1 << QStringList{"Oxalsäure", "1,27", "4.27", ""};
    QTest::newRow("empty line") << 2 << QStringList{""};
    QTest::newRow("surplus fields dropped") << 3 << QStringList{"Phosphorsäure", "2.16", "7.21", "12.32"};
    QTest::newRow("name alone") << 4 << QStringList{"Kurz"};
    QTest::newRow("text ends at NUL") << 5 << QStringList{"Null"};
    QTest::newRow("own input row") << 6 << QStringList{"eigene Eingaben", "", "", ""};
    QTest::newRow("no line: no cells") << 7 << QStringList{};
}

void TestChemistryTables::mixedLines()
{
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    const QVector<QStringList> rows = readFile(fixture("gemischt.dat"), 9, 4);
    QCOMPARE(rows.size(), 9);
    QCOMPARE(rows.at(row), cells);
}

void TestChemistryTables::byteOrderMarkAndCrLf()
{
    const QVector<QStringList> rows = readFile(fixture("bom_crlf.dat"), 35, 4);
    QCOMPARE(rows.at(0), (QStringList{"Essigsäure", "4.76", "", ""}));
    QCOMPARE(rows.at(1), (QStringList{"Ameisensäure", "3.75", "", ""}));
    QCOMPARE(chem::cellNumber(rows.at(0).at(1)), 4.76);
    QCOMPARE(chem::cellNumber(rows.at(0).at(2)), 0.0);
    QCOMPARE(chem::cellNumber(QStringLiteral("1,27")), 0.0);
    QCOMPARE(chem::cellNumber(QStringLiteral(" -1.5e1 \n")), -15.0);
}

void TestChemistryTables::surplusLinesIgnored()
{
    const QVector<QStringList> rows = readFile(fixture("saeuren_40_zeilen.dat"), 35, 4);
    QCOMPARE(rows.size(), 35);
    QCOMPARE(rows.first().first(), QStringLiteral("Säure 1"));
    QCOMPARE(rows.last().first(), QStringLiteral("Säure 35"));
}

void TestChemistryTables::layouts_data()
{
    QTest::addColumn<chem::TableKind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("title");
    QTest::newRow("acid") << chem::TableKind::Acid << "Saeuren.dat" << 35
                          << QStringList{"Säure", "pKS1", "pKS2", "pKS3"} << "Säure-Tabelle";
    QTest::newRow("base") << chem::TableKind::Base << "Basen.dat" << 10
                          << QStringList{"Base", "pKB1", "pKB2", "pKB3"} << "Basen-Tabelle";
    QTest::newRow("acid/base") << chem::TableKind::AcidBase << "SaeurenBasen.dat" << 38
                               << QStringList{"Säure/Base", "pKS", "pKB", "g/mol", "Basizität"} << "Säuren und Basen";
    QTest::newRow("buffer") << chem::TableKind::Buffer << "Puffer.dat" << 19
                            << QStringList{"Pufferbase", "pKB", "Puffersäure", "pKS"} << "Pufferliste";
    QTest::newRow("element") << chem::TableKind::Element << "Elemente.dat" << 92
                             << QStringList{"Element", "Symbol", "Ordnungszahl", "Atommasse (u)"} << "Elementeliste";
}

void TestChemistryTables::layouts()
{
    QFETCH(chem::TableKind, kind);
    QFETCH(QString, file);
    QFETCH(int, rows);
    QFETCH(QStringList, captions);
    QFETCH(QString, title);
    const chem::TableLayout l = chem::tableLayout(kind);
    QCOMPARE(l.fileName, file);
    QCOMPARE(l.rows, rows);
    QCOMPARE(l.captions, captions);
    QCOMPARE(l.widths.size(), captions.size());
    QCOMPARE(l.failureTitle, title);
    QCOMPARE(chem::missingFileText(chem::tablePath(file)),
             QStringLiteral("<b>Die Datei './datfiles/") + file + QStringLiteral("'\nist nicht vorhanden!</b>"));
}

void TestChemistryTables::shippedTablesComplete_data()
{
    QTest::addColumn<chem::TableKind>("kind");
    QTest::newRow("acid") << chem::TableKind::Acid;
    QTest::newRow("base") << chem::TableKind::Base;
    QTest::newRow("acid/base") << chem::TableKind::AcidBase;
    QTest::newRow("buffer") << chem::TableKind::Buffer;
    QTest::newRow("element") << chem::TableKind::Element;
}

void TestChemistryTables::shippedTablesComplete()
{
    QFETCH(chem::TableKind, kind);
    const chem::TableLayout l = chem::tableLayout(kind);
    const int columns = l.captions.size();
    // One line per row, a field for every column, nothing beyond.
    QFile f(shipped(kind));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), l.rows + 1);
    QVERIFY(lines.last().isEmpty());
    const QVector<QStringList> rows = readFile(shipped(kind), l.rows, columns + 1);
    for (int r = 0; r < l.rows; ++r) {
        QCOMPARE(rows.at(r).size(), columns);
        QVERIFY2(!rows.at(r).first().isEmpty(), qPrintable(QString::number(r)));
    }
    const bool ownInput = kind != chem::TableKind::Element;
    QCOMPARE(rows.last().first() == chem::ownInputName(), ownInput);
    for (int r = 0; r < l.rows - 1; ++r)
        QVERIFY(rows.at(r).first() != chem::ownInputName());
}

void TestChemistryTables::shippedAcidBaseTable()
{
    const QVector<QStringList> rows = readFile(shipped(chem::TableKind::AcidBase), 38, 5);
    QStringList names;
    for (int r = 0; r < 37; ++r) {
        const QStringList &row = rows.at(r);
        names << row.at(0);
        // Exactly one of pKS and pKB, a molar mass and a whole basicity.
        QVERIFY2(row.at(1).isEmpty() != row.at(2).isEmpty(), qPrintable(row.at(0)));
        QVERIFY(chem::cellNumber(row.at(3)) > 1.0);
        bool ok = false;
        QVERIFY(row.at(4).toInt(&ok) >= 1 && ok);
    }
    for (const char *standard : {"Natronlauge", "Salzsäure", "Essigsäure", "Schwefelsäure"})
        QVERIFY(names.contains(QString::fromUtf8(standard)));
    const int acetic = names.indexOf(QStringLiteral("Essigsäure"));
    QCOMPARE(rows.at(acetic), (QStringList{"Essigsäure", "4.76", "", "60.05", "1"}));
}

void TestChemistryTables::shippedBufferPairs()
{
    const QVector<QStringList> rows = readFile(shipped(chem::TableKind::Buffer), 19, 4);
    for (int r = 0; r < 18; ++r) {
        // pKS of the acid and pKB of its corresponding base add up to pKw.
        const double sum = chem::cellNumber(rows.at(r).at(1)) + chem::cellNumber(rows.at(r).at(3));
        QVERIFY2(std::fabs(sum - 14.0) < 0.011, qPrintable(rows.at(r).join(QLatin1Char('|'))));
    }
}

void TestChemistryTables::shippedElements()
{
    const QVector<QStringList> rows = readFile(shipped(chem::TableKind::Element), 92, 4);
    QCOMPARE(rows.first(), (QStringList{"Wasserstoff", "H", "1", "1.008"}));
    QCOMPARE(rows.last(), (QStringList{"Uran", "U", "92", "238.03"}));
    double previousZ = 0;
    for (const QStringList &row : rows) {
        QCOMPARE(chem::cellNumber(row.at(2)), previousZ + 1);
        previousZ = chem::cellNumber(row.at(2));
        QVERIFY(chem::cellNumber(row.at(3)) > 0.0);
    }
}

QTEST_GUILESS_MAIN(TestChemistryTables)
#include "test_chemistry_tables.moc"
