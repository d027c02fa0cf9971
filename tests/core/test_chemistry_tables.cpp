// The substance table reader on small fixtures, and the shipped tables.
#include "chemistry/core/molarmass.h"
#include "chemistry/core/substancetable.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>
#include <cmath>

namespace {

// Opens a file and hands it to the table reader with the wanted size. A file that cannot be opened
// gives an empty vector, so a size comparison such as the one in mixedLines reports it before a
// row is indexed.
QVector<QStringList> readFile(const QString &path, int rows, int columns)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Both numbers are limits set by the caller: surplus lines and surplus fields are dropped, and
    // missing lines come back as rows without cells.
    return chem::readTableRows(f, rows, columns);
}

QString fixture(const char *name)
{
    // The directory is a macro from the build and must expand to a string literal, because it is
    // joined with the text beside it at compile time.
    return QStringLiteral(TEST_DATA_DIR "/chemistry/") + QLatin1String(name);
}

QString shipped(chem::TableKind kind)
{
    // The file name is taken from the layout and not repeated here, so the tests open the file
    // whose rows and columns that layout describes.
    return QStringLiteral(APP_DATA_DIR "/datfiles/") + chem::tableLayout(kind).fileName;
}

} // namespace

// Lets the enum travel through QVariant, which addColumn and QFETCH need for the "kind" columns.
// It has to stand outside any namespace.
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
    void shippedBasicities_data();
    void shippedBasicities();
    void shippedBufferPairs();
    void shippedElements();
    void shippedMolarMassesFollowFormulas_data();
    void shippedMolarMassesFollowFormulas();
};

void TestChemistryTables::mixedLines_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("name, pK and two empty fields") << 0 << QStringList{"Essigsäure", "4.76", "", ""};
    // The reader does not interpret numbers. The comma survives as text here, and cellNumber later
    // reads such a cell as 0, as byteOrderMarkAndCrLf shows.
    QTest::newRow("decimal comma kept as text") << 1 << QStringList{"Oxalsäure", "1,27", "4.27", ""};
    // An empty line that exists yields one empty cell. Compare the row "no line: no cells", where
    // the file has ended and the list is empty.
    QTest::newRow("empty line") << 2 << QStringList{""};
    QTest::newRow("surplus fields dropped") << 3 << QStringList{"Phosphorsäure", "2.16", "7.21", "12.32"};
    QTest::newRow("name alone") << 4 << QStringList{"Kurz"};
    // Anything behind a NUL byte is cut off, and no empty cells are added for it.
    QTest::newRow("text ends at NUL") << 5 << QStringList{"Null"};
    // The last line of most tables is a placeholder for the user's own values and is read like an
    // ordinary row with empty fields.
    QTest::newRow("own input row") << 6 << QStringList{"eigene Eingaben", "", "", ""};
    QTest::newRow("no line: no cells") << 7 << QStringList{};
}

void TestChemistryTables::mixedLines()
{
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    // Nine rows are asked for, and nine must come back even though the file is shorter; otherwise
    // at(row) could run past the end.
    const QVector<QStringList> rows = readFile(fixture("gemischt.dat"), 9, 4);
    QCOMPARE(rows.size(), 9);
    QCOMPARE(rows.at(row), cells);
}

void TestChemistryTables::byteOrderMarkAndCrLf()
{
    const QVector<QStringList> rows = readFile(fixture("bom_crlf.dat"), 35, 4);
    // A byte order mark left in place would stick to the first name, and a carriage return left in
    // place would sit in the last cell, which must be empty here.
    QCOMPARE(rows.at(0), (QStringList{"Essigsäure", "4.76", "", ""}));
    QCOMPARE(rows.at(1), (QStringList{"Ameisensäure", "3.75", "", ""}));
    QCOMPARE(chem::cellNumber(rows.at(0).at(1)), 4.76);
    // An empty cell and a cell that is no number both give 0, so 0 has to be treated as "no value"
    // wherever cellNumber is used.
    QCOMPARE(chem::cellNumber(rows.at(0).at(2)), 0.0);
    // Unlike readConcentration, which accepts "0,05" as typed by a user, the cell reader knows the
    // decimal point alone.
    QCOMPARE(chem::cellNumber(QStringLiteral("1,27")), 0.0);
    // Blanks and the line end around the number are ignored, and sign and exponent are understood:
    // -1.5e1 is -15.
    QCOMPARE(chem::cellNumber(QStringLiteral(" -1.5e1 \n")), -15.0);
}

void TestChemistryTables::surplusLinesIgnored()
{
    const QVector<QStringList> rows = readFile(fixture("saeuren_40_zeilen.dat"), 35, 4);
    // The limit counts from the top of the file, so rows 1 to 35 stay and the rest is left out.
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
    // The row counts include the line for the user's own input, where the table has one. A row
    // added to a data file needs a new count in the layout and here.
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
    // There must be one width for each caption, or a column would be left without its size.
    QCOMPARE(l.widths.size(), captions.size());
    QCOMPARE(l.failureTitle, title);
    // The message is built from the path relative to the program's directory, so tablePath and
    // missingFileText are checked together. The line break inside the bold text is part of it.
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
    // Splitting at the line feed gives one piece more than there are lines: a table of 10 rows
    // ends in a line feed and splits into 11 pieces, the last one empty. A missing final line feed
    // or an extra blank line fails here.
    QCOMPARE(lines.size(), l.rows + 1);
    QVERIFY(lines.last().isEmpty());
    // One column more than the layout has is requested on purpose. The reader drops surplus
    // fields, so with the exact number a line with a field too many would look correct.
    const QVector<QStringList> rows = readFile(shipped(kind), l.rows, columns + 1);
    for (int r = 0; r < l.rows; ++r) {
        QCOMPARE(rows.at(r).size(), columns);
        QVERIFY2(!rows.at(r).first().isEmpty(), qPrintable(QString::number(r)));
    }
    // The list of elements has no line for own input; its last row is a real element.
    const bool ownInput = kind != chem::TableKind::Element;
    // Two truth values are compared, so the check works in both directions: the placeholder must
    // be there for four kinds and must be missing for the elements.
    QCOMPARE(rows.last().first() == chem::ownInputName(), ownInput);
    for (int r = 0; r < l.rows - 1; ++r)
        QVERIFY(rows.at(r).first() != chem::ownInputName());
}

void TestChemistryTables::shippedAcidBaseTable()
{
    const QVector<QStringList> rows = readFile(shipped(chem::TableKind::AcidBase), 38, 5);
    QStringList names;
    // Row 38 holds the user's own input and has empty cells, so the loop stops at 37.
    for (int r = 0; r < 37; ++r) {
        const QStringList &row = rows.at(r);
        names << row.at(0);
        // Exactly one of pKS and pKB, a molar mass and a whole basicity.
        QVERIFY2(row.at(1).isEmpty() != row.at(2).isEmpty(), qPrintable(row.at(0)));
        QVERIFY(chem::cellNumber(row.at(3)) > 1.0);
        bool ok = false;
        // toInt sets ok while the left side is evaluated, and && guarantees that this happens
        // before ok is read. Swapping the two sides would test the old false.
        QVERIFY(row.at(4).toInt(&ok) >= 1 && ok);
    }
    for (const char *standard : {"Natronlauge", "Salzsäure", "Essigsäure", "Schwefelsäure"})
        QVERIFY(names.contains(QString::fromUtf8(standard)));
    const int acetic = names.indexOf(QStringLiteral("Essigsäure"));
    // A whole row is compared once to pin the order of the columns: name, pKS, pKB, molar mass,
    // basicity.
    QCOMPARE(rows.at(acetic), (QStringList{"Essigsäure", "4.76", "", "60.05", "1"}));
}

void TestChemistryTables::shippedBasicities_data()
{
    // z of the equivalence point that shows in water and is usually
    // titrated to; a point that does not show has no use in the table.
    QTest::addColumn<int>("z");
    QTest::newRow("Phosphorsäure") << 2;         // 3rd point does not show
    QTest::newRow("Kohlensäure") << 1;           // 2nd point does not show
    QTest::newRow("Schwefelwasserstoff") << 1;   // 2nd point does not show
    QTest::newRow("Natriumcarbonat") << 2;       // with HCl to CO2 (methyl orange)
    QTest::newRow("Schwefelsäure") << 2;         // one jump for both protons
    QTest::newRow("Oxalsäure") << 2;             // one jump for both protons
    QTest::newRow("Citronensäure") << 3;         // one jump for all three
    QTest::newRow("Essigsäure") << 1;
    QTest::newRow("Natronlauge") << 1;
}

void TestChemistryTables::shippedBasicities()
{
    QFETCH(int, z);
    // The row's tag doubles as the name looked up in the table, so it has to match the table's
    // spelling, umlauts included.
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    for (const QStringList &row : readFile(shipped(chem::TableKind::AcidBase), 38, 5)) {
        // value() returns an empty text where a row has no such cell, while at() would stop the
        // program.
        if (row.value(0) == name) {
            QCOMPARE(row.value(4).toInt(), z);
            // Leaving at the match is what keeps the failure below for names that were not found.
            return;
        }
    }
    QFAIL(qPrintable(name + QStringLiteral(" is not in the table")));
}

void TestChemistryTables::shippedBufferPairs()
{
    const QVector<QStringList> rows = readFile(shipped(chem::TableKind::Buffer), 19, 4);
    for (int r = 0; r < 18; ++r) {
        // pKS of the acid and pKB of its corresponding base add up to pKw.
        const double sum = chem::cellNumber(rows.at(r).at(1)) + chem::cellNumber(rows.at(r).at(3));
        // Both values are rounded to two decimals, so the sum can miss 14 by 0.01; the extra 0.001
        // leaves room for the binary representation.
        QVERIFY2(std::fabs(sum - 14.0) < 0.011, qPrintable(rows.at(r).join(QLatin1Char('|'))));
    }
}

void TestChemistryTables::shippedElements()
{
    const QVector<QStringList> rows = readFile(shipped(chem::TableKind::Element), 92, 4);
    QCOMPARE(rows.first(), (QStringList{"Wasserstoff", "H", "1", "1.008"}));
    QCOMPARE(rows.last(), (QStringList{"Uran", "U", "92", "238.03"}));
    // Starts one below hydrogen, so the loop demands 1, 2, 3 and so on up to 92: a gap, a repeated
    // element or a wrong order fails.
    double previousZ = 0;
    for (const QStringList &row : rows) {
        QCOMPARE(chem::cellNumber(row.at(2)), previousZ + 1);
        previousZ = chem::cellNumber(row.at(2));
        // Also rejects a mass that cannot be read, since that would come back as 0.
        QVERIFY(chem::cellNumber(row.at(3)) > 0.0);
    }
}

// Every molar mass of the acid/base table is its sum formula computed with
// the shipped atomic masses, rounded to two decimals, so that the two
// tables a teacher compares never disagree.
void TestChemistryTables::shippedMolarMassesFollowFormulas_data()
{
    // The tag is the name in the acid/base table and the column its formula. A substance added to
    // that table is covered once it has a row here.
    QTest::addColumn<QString>("formula");
    QTest::newRow("Perchlorsäure") << "HClO4";
    QTest::newRow("Iodwasserstoffsäure") << "HI";
    QTest::newRow("Bromwasserstoffsäure") << "HBr";
    QTest::newRow("Salzsäure") << "HCl";
    QTest::newRow("Schwefelsäure") << "H2SO4";
    QTest::newRow("Salpetersäure") << "HNO3";
    // Formulas may name an element more than once, as C and O here, so the sum has to add up all
    // its places.
    QTest::newRow("Trichloressigsäure") << "CCl3COOH";
    QTest::newRow("Oxalsäure") << "HOOCCOOH";
    QTest::newRow("Schweflige Säure") << "H2SO3";
    // Ions are written without their charge; the mass of an electron is far below the two decimals
    // of the table.
    QTest::newRow("Hydrogensulfat-Ion") << "HSO4";
    QTest::newRow("Phosphorsäure") << "H3PO4";
    QTest::newRow("Chloressigsäure") << "CH2ClCOOH";
    QTest::newRow("Citronensäure") << "C6H8O7";
    QTest::newRow("Fluorwasserstoffsäure") << "HF";
    QTest::newRow("Salpetrige Säure") << "HNO2";
    QTest::newRow("Ameisensäure") << "HCOOH";
    QTest::newRow("Milchsäure") << "CH3CHOHCOOH";
    QTest::newRow("Benzoesäure") << "C6H5COOH";
    QTest::newRow("Essigsäure") << "CH3COOH";
    QTest::newRow("Propansäure") << "C2H5COOH";
    QTest::newRow("Kohlensäure") << "H2CO3";
    QTest::newRow("Schwefelwasserstoff") << "H2S";
    QTest::newRow("Hypochlorige Säure") << "HOCl";
    QTest::newRow("Blausäure") << "HCN";
    QTest::newRow("Borsäure") << "H3BO3";
    QTest::newRow("Ammonium-Ion") << "NH4";
    QTest::newRow("Phenol") << "C6H5OH";
    QTest::newRow("Natronlauge") << "NaOH";
    QTest::newRow("Kalilauge") << "KOH";
    QTest::newRow("Methylamin") << "CH3NH2";
    QTest::newRow("Ethylamin") << "C2H5NH2";
    QTest::newRow("Natriumcarbonat") << "Na2CO3";
    QTest::newRow("Trimethylamin") << "C3H9N";
    QTest::newRow("Ammoniak") << "NH3";
    QTest::newRow("Pyridin") << "C5H5N";
    QTest::newRow("Natriumacetat") << "CH3COONa";
    QTest::newRow("Anilin") << "C6H5NH2";
}

void TestChemistryTables::shippedMolarMassesFollowFormulas()
{
    QFETCH(QString, formula);
    QVector<chem::ElementMass> elements;
    // Column 1 is the symbol and column 3 the atomic mass, so the sum rests on the shipped values
    // and not on constants of the test.
    for (const QStringList &row : readFile(shipped(chem::TableKind::Element), 92, 4))
        elements.append({row.value(1), chem::cellNumber(row.value(3))});
    const chem::MolarMass m = chem::molarMass(chem::splitFormula(formula), elements);
    // Without this check a formula with an unknown symbol would show up later as a puzzling
    // difference in mass.
    QVERIFY(m.ok);

    const QString name = QString::fromUtf8(QTest::currentDataTag());
    // Stays negative if the name is not found, and becomes 0 if the cell is no number; the check
    // for listed > 0 catches both.
    double listed = -1;
    for (const QStringList &row : readFile(shipped(chem::TableKind::AcidBase), 38, 5))
        if (row.value(0) == name)
            listed = chem::cellNumber(row.value(3));
    QVERIFY2(listed > 0, qPrintable(name));
    // Half a unit of the last decimal, with room for the binary error of the sum.
    QVERIFY2(std::fabs(listed - m.value) <= 0.005 + 1e-9,
             qPrintable(QStringLiteral("%1: listed %2, formula %3").arg(name).arg(listed).arg(m.value, 0, 'f', 4)));
}

QTEST_GUILESS_MAIN(TestChemistryTables)
#include "test_chemistry_tables.moc"
