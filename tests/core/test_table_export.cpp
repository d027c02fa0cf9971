// Tables for spreadsheets: the shortest number texts, the CSV and tab forms,
// round trips through the import, .xlsx workbooks read back from their XML
// with unzip, and writes that fail on a full or read-only file system.
#include "smallmount.h"
#include "app/core/numberreader.h"
#include "files/core/importtable.h"
#include "files/core/numbertext.h"
#include "files/core/tableexport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Two curves of different lengths whose values need all 17 digits.
QVector<ExportCurve> twoCurves()
{
    // The semicolon and the quotation marks in the info are there on purpose: they must survive
    // the XML of the workbook, where cell E2 is compared with this text.
    ExportCurve a;
    a.name = QStringLiteral("Kurve 1 (blau)");
    a.xUnit = QStringLiteral("ml");
    a.yUnit = QStringLiteral("pH");
    a.info = QStringLiteral("Titration; \"HCl\" mit NaOH");
    ExportCurve b;
    b.name = QStringLiteral("Kurve 2 (grün)");
    b.yUnit = QStringLiteral("°C");
    for (int i = 0; i < 7; ++i) {
        // Thirds have no finite binary form, and the Y values run from 1e-7 to about 6.7e-6, so
        // long digit strings and exponents both occur.
        a.x << i / 3.0;
        a.y << std::exp(i * 0.7) * 1e-7;
    }
    // Four points against seven: the last three rows of this curve's columns must stay empty in a
    // table. It also has no X unit, so its X column is headed by a bare X2.
    for (int i = 0; i < 4; ++i) {
        b.x << -i * 1234567.891;
        b.y << 20.0 + i / 7.0;
    }
    return {a, b};
}

QString unzipEntry(const QString &archive, const QString &entry)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, entry});
    // A missing program, a timeout and a failed extraction all end in an empty string, which
    // callers see as an empty sheet or missing cells.
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The cells of a sheet's XML: reference ("B3") -> value text, and the shared
// strings for string cells.
QHash<QString, QString> sheetCells(const QString &sheetXml, const QStringList &shared)
{
    // A cell gets an entry only when it has a v element, so contains() can tell an empty cell from
    // one holding 0.
    QHash<QString, QString> cells;
    QXmlStreamReader xml(sheetXml);
    QString ref, type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The reference and type stand on the c element, the value in the v element inside it, so
        // both are remembered until the v arrives.
        if (xml.name() == QLatin1String("c")) {
            ref = xml.attributes().value(QLatin1String("r")).toString();
            type = xml.attributes().value(QLatin1String("t")).toString();
        } else if (xml.name() == QLatin1String("v")) {
            const QString v = xml.readElementText();
            // For type "s" the v holds no text but an index: 0 means the first shared string. An
            // index out of range gives an empty string.
            cells.insert(ref, type == QLatin1String("s") ? shared.value(v.toInt()) : v);
        }
    }
    return cells;
}

QStringList sharedStrings(const QString &xmlText)
{
    // The position in this list is the index the cells refer to. That holds while each shared
    // string has a single t element; text split into several formatted runs would shift all later
    // indices.
    QStringList strings;
    QXmlStreamReader xml(xmlText);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("t"))
            strings << xml.readElementText();
    }
    return strings;
}

// Column and row count from zero: column 2 and row 4 give "C5". Only the single letters A to Z are
// covered, so the column must stay below 26.
QString cellName(int column, int row)
{
    return QString(QChar(QLatin1Char('A' + column))) + QString::number(row + 1);
}

} // namespace

// Follows exported numbers outwards in steps: first the text of a single number, then whole tables
// as text, then files read back by the import, by unzip and by LibreOffice, and last writes that
// must fail. The file tests share the curves of twoCurves(), while each uses a temporary folder of
// its own, so they can run in any order.
class TestTableExport : public QObject
{
    Q_OBJECT

private slots:
    void shortestNumbers_data();
    void shortestNumbers();
    void shortestNumbersReadBack();
    void tableForms_data();
    void tableForms();
    void roundTripThroughTheImport_data();
    void roundTripThroughTheImport();
    void workbookReadBack();
    void failedWritesLeaveNoFile_data();
    void failedWritesLeaveNoFile();
    void libreOfficeReadsTheWorkbook();
};

void TestTableExport::shortestNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.1") << 0.1 << false << "0.1";
    QTest::newRow("a third") << 1.0 / 3 << false << "0.3333333333333333";
    QTest::newRow("whole") << 12.0 << false << "12";
    QTest::newRow("small") << 1e-7 << false << "1e-07";
    QTest::newRow("large") << 1.5e300 << false << "1.5e+300";
    QTest::newRow("negative, comma") << -2.5 << true << "-2,5";
    // The sum is not the double nearest to 0.3, and it takes 17 digits to tell them apart; "0,3"
    // would read back as a different number.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << true << "0,30000000000000004";
    // Infinity has no number text in a table and is written as 0.
    QTest::newRow("not finite") << qInf() << false << "0";
}

void TestTableExport::shortestNumbers()
{
    QFETCH(double, value);
    QFETCH(bool, comma);
    QFETCH(QString, text);
    QCOMPARE(shortestNumberText(value, comma ? DecimalMark::Comma : DecimalMark::Point), text);
}

// Any double read back from its text is the same double.
void TestTableExport::shortestNumbersReadBack()
{
    // A fixed seed gives the same numbers in each run, so a failure can be repeated.
    QRandomGenerator random(20261218);
    for (int i = 0; i < 20000; ++i) {
        quint64 bits = random.generate64();
        double v = 0;
        // Random bits, not random values, spread the doubles over the whole range of exponents,
        // including very small ones. memcpy is the permitted way to view the bits as a double.
        std::memcpy(&v, &bits, sizeof v);
        // Some bit patterns are infinities or NaN; these have no text that reads back.
        if (!std::isfinite(v))
            continue;
        bool ok = false;
        const double back = readNumber(shortestNumberText(v, i % 2 ? DecimalMark::Comma : DecimalMark::Point), &ok);
        QVERIFY(ok);
        // Compared with == because QCOMPARE would let a tiny relative difference pass.
        QVERIFY2(back == v, qPrintable(shortestNumberText(v)));
    }
}

void TestTableExport::tableForms_data()
{
    // The style travels as an int and is cast back in tableForms(), so the enum needs no metatype
    // declaration.
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    // The decimal comma forces the semicolon as separator. In the last row 1 and 6,5 belong to the
    // first curve, and the two empty cells after them keep the column count at four.
    QTest::newRow("German") << int(TableStyle::German)
                            << "X1 (ml);Y1 (pH);X2;Y2 (°C)\r\n0,5;7;-1;2,25\r\n1;6,5;;\r\n";
    QTest::newRow("international") << int(TableStyle::International)
                                   << "X1 (ml),Y1 (pH),X2,Y2 (°C)\r\n0.5,7,-1,2.25\r\n1,6.5,,\r\n";
    // Tabs cannot clash with a decimal comma, so this form keeps the comma.
    QTest::newRow("tabs") << int(TableStyle::Tabs)
                          << "X1 (ml)\tY1 (pH)\tX2\tY2 (°C)\r\n0,5\t7\t-1\t2,25\r\n1\t6,5\t\t\r\n";
}

// One column pair per curve; the shorter curve leaves its cells empty.
void TestTableExport::tableForms()
{
    QFETCH(int, style);
    QFETCH(QString, text);
    ExportCurve a;
    a.xUnit = QStringLiteral("ml");
    a.yUnit = QStringLiteral("pH");
    a.x = {0.5, 1};
    a.y = {7, 6.5};
    ExportCurve b;
    b.yUnit = QStringLiteral("°C");
    b.x = {-1};
    b.y = {2.25};
    QCOMPARE(tableText({a, b}, TableStyle(style)), text);
}

void TestTableExport::roundTripThroughTheImport_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");
    QTest::newRow("CSV German") << int(TableStyle::German) << "reihe.csv";
    QTest::newRow("CSV international") << int(TableStyle::International) << "reihe.csv";
    QTest::newRow("tab-separated") << int(TableStyle::Tabs) << "reihe.tsv";
}

// Written, read by the import as a foreign file: every value exactly, and
// the units from the column names.
void TestTableExport::roundTripThroughTheImport()
{
    QFETCH(int, style);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QVector<ExportCurve> curves = twoCurves();
    const WriteResult r = writeTableFile(path, curves, TableStyle(style));
    QVERIFY2(r.ok, qPrintable(r.error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding; otherwise the
    // degree sign in the column names could be misread.
    QVERIFY(bytes.startsWith("\xef\xbb\xbf"));

    const ImportTable table = importTable(bytes);
    QVERIFY(table.delimited);
    QCOMPARE(table.columnCount, 4);
    for (int k = 0; k < curves.size(); ++k) {
        // Curve k lies in columns 2k and 2k + 1, so the second curve is read from columns 2 and 3.
        const TableCurve back = curveFromTable(table, 2 * k, 2 * k + 1);
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
        QCOMPARE(back.xUnit, curves.at(k).xUnit);
        QCOMPARE(back.yUnit, curves.at(k).yUnit);
        // The second curve must come back with 4 values, not 7: its empty cells may not turn into
        // points.
        QCOMPARE(back.values.size(), curves.at(k).x.size());
        for (int i = 0; i < back.values.size(); ++i) {
            QCOMPARE(back.values.at(i).x, curves.at(k).x.at(i));
            QCOMPARE(back.values.at(i).y, curves.at(k).y.at(i));
        }
    }
}

// The workbook's XML as another program reads it: numeric cells holding
// the same doubles, the column names, and the series sheet.
void TestTableExport::workbookReadBack()
{
    // Fails instead of skipping, because without unzip nothing of the workbook would be checked.
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        QFAIL("unzip is missing (tools/setup.sh installs it)");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reihe.xlsx"));
    const QVector<ExportCurve> curves = twoCurves();
    const QDateTime when(QDate(2026, 12, 18), QTime(9, 5, 30));
    const WriteResult r = writeXlsxFile(path, curves, when);
    QVERIFY2(r.ok, qPrintable(r.error));

    // Read before the sheets, whose text cells hold only indexes into this list.
    const QStringList shared = sharedStrings(unzipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
    const QString sheet1 = unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QString sheet2 = unzipEntry(path, QStringLiteral("xl/worksheets/sheet2.xml"));
    QVERIFY(!sheet1.isEmpty());
    QVERIFY(unzipEntry(path, QStringLiteral("xl/workbook.xml")).contains(QLatin1String("name=\"Messreihen\"")));
    const QHash<QString, QString> values = sheetCells(sheet1, shared);
    QCOMPARE(values.value(QStringLiteral("A1")), QStringLiteral("X1 (ml)"));
    QCOMPARE(values.value(QStringLiteral("D1")), QStringLiteral("Y2 (°C)"));
    int numbers = 0;
    for (int k = 0; k < curves.size(); ++k) {
        for (int i = 0; i < curves.at(k).x.size(); ++i) {
            // A missing cell would convert to 0 and so match the first X of both curves; only the
            // ok flags reveal it.
            bool xOk = false, yOk = false;
            // Row 0 holds the column names, so point i lies in row i + 1: the first X of the
            // second curve is in C2.
            QCOMPARE(values.value(cellName(2 * k, i + 1)).toDouble(&xOk), curves.at(k).x.at(i));
            QCOMPARE(values.value(cellName(2 * k + 1, i + 1)).toDouble(&yOk), curves.at(k).y.at(i));
            QVERIFY(xOk && yOk);
            numbers += 2;
        }
    }
    // Nothing below the shorter curve.
    QVERIFY(!values.contains(cellName(2, curves.at(1).x.size() + 1)));
    // 2 x (7 + 4) numbers: guards against loops that compare nothing because the curves are empty.
    QCOMPARE(numbers, 22);

    const QHash<QString, QString> series = sheetCells(sheet2, shared);
    QCOMPARE(series.value(QStringLiteral("A2")), QStringLiteral("Kurve 1 (blau)"));
    QCOMPARE(series.value(QStringLiteral("B2")), QStringLiteral("ml"));
    // Column D holds the number of points of the curve.
    QCOMPARE(series.value(QStringLiteral("D2")).toInt(), 7);
    QCOMPARE(series.value(QStringLiteral("E2")), curves.at(0).info);
    QCOMPARE(series.value(QStringLiteral("A3")), QStringLiteral("Kurve 2 (grün)"));
    QCOMPARE(series.value(QStringLiteral("D3")).toInt(), 4);
    QCOMPARE(series.value(QStringLiteral("A5")), QStringLiteral("Exportiert am"));
    // A date cell: days since 1899-12-30 with the time as fraction.
    const double serial = QDate(1899, 12, 30).daysTo(when.date()) + (9 * 3600 + 5 * 60 + 30) / 86400.0;
    // The expected serial is 46374 days plus 32730 / 86400, about 46374.3788. The tolerance of
    // 1e-6 days is less than a tenth of a second, so the seconds are checked too.
    QVERIFY(qAbs(series.value(QStringLiteral("B5")).toDouble() - serial) < 1e-6);
}

void TestTableExport::failedWritesLeaveNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("german");
    QTest::newRow("CSV, read-only") << "csv" << "size=64k,ro" << QStringLiteral("Datenträger nur lesbar");
    QTest::newRow("CSV, full") << "csv" << "size=16k" << QStringLiteral("kein Platz mehr auf dem Datenträger");
    QTest::newRow("xlsx, read-only") << "xlsx" << "size=64k,ro" << QStringLiteral("Datenträger nur lesbar");
    QTest::newRow("xlsx, full") << "xlsx" << "size=16k" << QStringLiteral("kein Platz mehr auf dem Datenträger");
}

void TestTableExport::failedWritesLeaveNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, options);
    QFETCH(QString, german);
    QTemporaryDir tmp;
    // Mounted over the temporary folder, so the file written below lands on the small file system;
    // as the later object it is also destroyed first.
    SmallMount mount(tmp.path(), options);
    if (!mount.isMounted())
        QSKIP("mounting a tmpfs needs root");
    // Large enough not to fit into 16 KiB, also compressed.
    ExportCurve big;
    // Random digits hardly compress, which keeps the zipped workbook above 16 KiB too; evenly
    // rising values might shrink enough to fit.
    QRandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
        big.x << i;
        big.y << random.generateDouble();
    }
    const QString path = tmp.filePath(QStringLiteral("reihe.") + kind);
    const WriteResult r = kind == QLatin1String("csv") ? writeTableFile(path, {big}, TableStyle::German)
                                                       : writeXlsxFile(path, {big}, QDateTime::currentDateTime());
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(german), qPrintable(r.error));
    // Hidden files are listed too, so a temporary file left by a broken-off write would also be
    // found, not just a partial target.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// LibreOffice, where installed, reads the workbook's numbers back.
void TestTableExport::libreOfficeReadsTheWorkbook()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice (soffice) is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reihe.xlsx"));
    QVector<ExportCurve> curves = twoCurves();
    // Makes sure that a failure further down comes from the conversion and not from a workbook
    // that was never written.
    QVERIFY(writeXlsxFile(path, curves, QDateTime::currentDateTime()).ok);
    QProcess p;
    p.setWorkingDirectory(dir.path());
    // A profile of its own: a running LibreOffice of the user is not disturbed.
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profil")),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"),
                      QStringLiteral("--outdir"), dir.path(), path});
    // Two minutes, because LibreOffice first has to set up the new profile.
    QVERIFY(p.waitForFinished(120000));
    QFile csv(dir.filePath(QStringLiteral("reihe.csv")));
    // If the conversion produced nothing, the file is missing here, and the program's error output
    // becomes the failure message.
    QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(p.readAllStandardError()));
    const ImportTable table = importTable(csv.readAll());
    QVERIFY(table.delimited);
    // Only the first curve is compared, from the first two columns of the converted sheet.
    const TableCurve back = curveFromTable(table, 0, 1);
    QCOMPARE(back.values.size(), curves.at(0).x.size());
    // LibreOffice writes the numbers as its cells show them, rounded.
    for (int i = 0; i < back.values.size(); ++i) {
        // The tolerance is relative but never below 1e-6, because the first X is 0 and a purely
        // relative one would leave no room there.
        QVERIFY(qAbs(back.values.at(i).x - curves.at(0).x.at(i)) <= 1e-6 * qMax(1.0, qAbs(curves.at(0).x.at(i))));
        // Purely relative: with a floor of 1e-6 a Y of 1e-7 would pass even if it came back as 0.
        // No Y of this curve is 0, so the bound never vanishes.
        QVERIFY(qAbs(back.values.at(i).y - curves.at(0).y.at(i)) <= 1e-6 * qAbs(curves.at(0).y.at(i)));
    }
}

// Supplies main() with a QCoreApplication, so the tests need no display. The moc file has to be
// included after the class, because Q_OBJECT stands in a .cpp file.
QTEST_GUILESS_MAIN(TestTableExport)
#include "test_table_export.moc"
