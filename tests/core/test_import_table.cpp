// Delimited tables of other programs in the import: detection of the
// separator, quotes, decimal marks, header captions, date-time columns,
// and the files of the older shapes that keep their word rules.
#include "files/core/importextract.h"
#include "files/core/importpreview.h"
#include "files/core/importtable.h"

#include <QFile>
#include <QTest>

namespace {

// Checks that importTable tells delimited tables from the files that belong to the older word
// rules, and that both kinds come out with the right cells. For a delimited file the test follows
// the route of a user: separator, header and captions are detected, the numeric columns are found,
// and pairs are extracted from the first row below the header. For the other files the result is
// compared with the preview functions, which must agree with it. The parts underneath, splitting
// into records, reading date-times and finding the unit in a column name, are tested alone with
// short texts. A missing fixture aborts the run.
QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/import/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

} // namespace

class TestImportTable : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot supplies the rows for the test slot that carries its name without the
    // suffix.
    void filesOfOtherPrograms_data();
    void filesOfOtherPrograms();
    void olderShapesKeepTheirRules_data();
    void olderShapesKeepTheirRules();
    void splitting_data();
    void splitting();
    void isoDateTimes_data();
    void isoDateTimes();
    void columnNames_data();
    void columnNames();
};

// Captions are the units shown for X and Y, and an empty one means that the column name has no
// unit, as with "Time". The count leaves the header out.
void TestImportTable::filesOfOtherPrograms_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("xCaption");
    QTest::addColumn<QString>("yCaption");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("last");
    const QChar tab(QLatin1Char('\t'));
    // The separator column holds QChar, and Qt Test checks the type of each value streamed in, so
    // a plain QLatin1Char would not fit.
    QTest::newRow("phone app: comma, E-notation, quoted header")
        << "sensor_app.csv" << QChar(QLatin1Char(',')) << 2 << "s" << "pH" << 8 << QPointF(0, 7) << QPointF(3.5, 5.25);
    QTest::newRow("tabs, decimal comma, E-notation, quoted header")
        << "spannung_tab.txt" << tab << 2 << "s" << "V" << 8 << QPointF(0, 0.125) << QPointF(14, 0.5625);
    QTest::newRow("spreadsheet: semicolon, decimal comma, byte order mark")
        << "titration_tabelle.csv" << QChar(QLatin1Char(';')) << 2 << "ml" << "pH" << 8 << QPointF(0, 2.1)
        << QPointF(3.5, 4.55);
    QTest::newRow("Time and pH") << "zeit_ph.txt" << tab << 2 << "" << "pH" << 8 << QPointF(0, 4) << QPointF(35, 4.07);
    // 1000 tabs in all: the older rule asked for 1002 columns and refused the file.
    QTest::newRow("Time and pH, 1000 rows")
        << "zeit_ph_1000.txt" << tab << 2 << "" << "pH" << 1000 << QPointF(0, 4) << QPointF(4995, 4.99);
    // Date-times across midnight with milliseconds; lines ended by CR alone.
    QTest::newRow("meter logger with ISO date-times")
        << "messgeraet_log.csv" << QChar(QLatin1Char(';')) << 6 << "s" << "pH" << 8 << QPointF(0, 6.5)
        << QPointF(10.5, 7.2);
    QTest::newRow("Volumen and pH") << "volumen_ph.txt" << tab << 2 << "" << "pH" << 8 << QPointF(0, 3) << QPointF(7, 6.5);
}

// Each file is recognised with its real columns, and the two value columns
// below the header come in completely.
void TestImportTable::filesOfOtherPrograms()
{
    QFETCH(QString, file);
    QFETCH(QChar, separator);
    QFETCH(int, columns);
    QFETCH(QString, xCaption);
    QFETCH(QString, yCaption);
    QFETCH(int, count);
    QFETCH(QPointF, first);
    QFETCH(QPointF, last);

    const ImportTable table = importTable(fixture(file));
    QVERIFY(table.delimited);
    QCOMPARE(table.separator, separator);
    QVERIFY(table.hasHeader);
    QCOMPARE(table.columnCount, columns);
    QVERIFY(previewRefusal(table.columnCount).isEmpty());
    // The header line stays in the rows as row 0, hence one more than the values.
    QCOMPARE(table.rows.size(), count + 1);
    // In a delimited table the rows all have the full number of columns, unlike the rows of the
    // word rules.
    for (const QStringList &row : table.rows)
        QCOMPARE(row.size(), columns);
    const QVector<int> numeric = numericColumns(table);
    // at(0) and at(1) below need two entries; QVERIFY leaves the function before they could read
    // past the end.
    QVERIFY(numeric.size() >= 2);
    QCOMPARE(numeric.at(0), 0);
    QCOMPARE(numeric.at(1), 1);
    QCOMPARE(table.caption(0), xCaption);
    QCOMPARE(table.caption(1), yCaption);

    // The user clicks the first value of each column, below the header.
    const QVector<ImportedValue> values = extractValues(table.rows, {1, 0}, {1, 1});
    QCOMPARE(values.size(), count);
    QCOMPARE(QPointF(values.first().x, values.first().y), first);
    QCOMPARE(QPointF(values.last().x, values.last().y), last);
    // Evenly spaced X in every file: no row lost or shifted.
    const double step = (last.x() - first.x()) / (count - 1);
    for (int i = 0; i < count; ++i)
        QVERIFY2(qAbs(values.at(i).x - (first.x() + i * step)) < 1e-9, qPrintable(QString::number(i)));
}

// A row count of -1 means that the number of rows is not checked for this file.
void TestImportTable::olderShapesKeepTheirRules_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("blank-separated decimal commas") << "zweispalten.txt" << 2 << 5;
    QTest::newRow("tabs only in the header") << "logger_kopf.txt" << 3 << 5;
    QTest::newRow("times of day after a Time header") << "uhrzeit.txt" << 2 << 5;
    QTest::newRow("word rule file") << "probe.GCG" << 2 << -1;
    QTest::newRow("line rule file") << "titration.WER" << 2 << -1;
    QTest::newRow("picture") << "bild.png" << 2 << -1;
    QTest::newRow("empty") << "leer.txt" << 2 << 0;
}

// Files of the older shapes are no delimited tables: their preview is the
// one of the word rules, cell for cell.
void TestImportTable::olderShapesKeepTheirRules()
{
    QFETCH(QString, file);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const QByteArray bytes = fixture(file);
    const ImportTable table = importTable(bytes);
    // Tabs in the header alone, or decimal commas between blanks, must not be taken for a
    // separator.
    QVERIFY(!table.delimited);
    QCOMPARE(table.columnCount, columns);
    QVERIFY(table.captions.isEmpty());
    const QString text = previewText(bytes);
    QCOMPARE(table.hasHeader, previewHasHeader(text));
    // The whole tables are compared, so a change to either route that moves a single cell shows up
    // here.
    QCOMPARE(table.rows, previewRows(bytes, previewColumnCount(text, previewHasHeader(text))));
    if (rows >= 0)
        QCOMPARE(table.rows.size(), rows);
}

void TestImportTable::splitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QVector<QStringList>>("records");
    // Inside quotes a doubled quote stands for one, so "say ""hi""" gives say "hi", and a line end
    // there does not close the record.
    QTest::newRow("quotes keep separators and line ends")
        << "\"a,b\",\"say \"\"hi\"\"\"\r\n\"x\ny\",2\n" << ","
        << QVector<QStringList>{{"a,b", "say \"hi\""}, {"x\ny", "2"}};
    // An empty line gives no record, but in the next case a line of two tabs does: it has three
    // empty fields.
    QTest::newRow("CR alone, empty lines left out, blanks trimmed")
        << "1; 2\r\r 3 ;4\r" << ";" << QVector<QStringList>{{"1", "2"}, {"3", "4"}};
    QTest::newRow("empty fields kept") << "1\t\t3\n\t\t\n" << "\t"
                                       << QVector<QStringList>{{"1", "", "3"}, {"", "", ""}};
    // A quote opens a quoted field at its start; after the 5 it is an ordinary character and the
    // semicolon still separates.
    QTest::newRow("quote inside a field is text") << "5\" tube;2" << ";" << QVector<QStringList>{{"5\" tube", "2"}};
}

void TestImportTable::splitting()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QVector<QStringList>, records);
    QCOMPARE(splitDelimited(text, separator.at(0)), records);
}

void TestImportTable::isoDateTimes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("seconds");
    // Seconds count from the start of 1970: one day of 86400 s and 1 s more. A text without an
    // offset is read as UTC, so the result does not depend on the time zone of the machine.
    QTest::newRow("T") << "1970-01-02T00:00:01" << true << 86401.0;
    QTest::newRow("blank, milliseconds") << "1970-01-01 00:01:00.250" << true << 60.25;
    QTest::newRow("Z") << "1970-01-01T00:00:00Z" << true << 0.0;
    // 01:00 at one hour ahead of UTC is 00:00 UTC, so the offset is subtracted.
    QTest::newRow("offset") << "1970-01-01T01:00:00+01:00" << true << 0.0;
    QTest::newRow("minutes only") << "1970-01-01T00:02" << true << 120.0;
    QTest::newRow("leap day") << "2024-02-29 00:00:00" << true << 1709164800.0;
    QTest::newRow("no such day") << "2023-02-29 00:00:00" << false << 0.0;
    // Both a date and a time are required; either one alone is refused.
    QTest::newRow("time of day alone") << "10:15:00" << false << 0.0;
    QTest::newRow("date alone") << "2024-03-05" << false << 0.0;
}

void TestImportTable::isoDateTimes()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, seconds);
    // The start value of -1 occurs in no row, so a reader that reports success without setting the
    // seconds is noticed.
    double s = -1;
    QCOMPARE(readIsoDateTime(text, &s), ok);
    if (ok)
        QCOMPARE(s, seconds);
}

void TestImportTable::columnNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::newRow("round brackets") << "Time (s)" << "s";
    QTest::newRow("square brackets") << "U [V]" << "V";
    QTest::newRow("in") << "Volumen in ml" << "ml";
    QTest::newRow("slash") << "V / ml" << "ml";
    // A name that is itself a unit counts as one, while "Time" further down does not.
    QTest::newRow("a unit itself") << "pH" << "pH";
    QTest::newRow("degrees") << QStringLiteral("Temperatur (°C)") << QStringLiteral("°C");
    QTest::newRow("no unit") << "Time" << "";
    // With nothing after the "in" there is no unit to take.
    QTest::newRow("word with in") << "Zeit in" << "";
    // Brackets do not make a unit by themselves: a longer remark is turned down even though it
    // ends in ml.
    QTest::newRow("a remark in brackets") << "Y (Äquivalenzpunkt bei 20,00 ml)" << "";
}

void TestImportTable::columnNames()
{
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QCOMPARE(unitOfColumnName(name), unit);
}

// The tests need no GUI, so the main function is made with a core application.
QTEST_GUILESS_MAIN(TestImportTable)
#include "test_import_table.moc"
