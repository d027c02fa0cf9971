// Measurement files: value lines, header and .par companion files, writing
// with CR LF in Windows-1250, atomic saves and files that are broken.
#include "files/core/measurementfile.h"
#include "plot/core/numberformat.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

// Tests how measurement files are parsed, written and read back, from single lines up to files of
// many megabytes. The first tests feed text straight to the parsing functions, others read
// prepared files found through the path built here, and the rest write into temporary folders.
// ValueLineReader is the main way in: it walks a device line by line and tells information line,
// unit line and values apart, while readHeaderFile and readParFile fetch only descriptions. The
// write tests close the circle by reading their own output, so writer and reader have to agree on
// number format, code page and line ends.
static QString fixture(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/measurementfile/") + name;
}

// The result of one pass over a device. Only the first two lines are kept as text, whatever they
// hold, while the values come from the whole device.
struct ReadResult {
    QStringList lines;          // trimmed lines as the reader saw them
    QVector<ValueLine> values;
};

// Runs the value line reader over a whole device.
static ReadResult readAll(QIODevice &device)
{
    ReadResult r;
    ValueLineReader reader(device);
    while (reader.next()) {
        if (reader.lineNumber() < 2)
            r.lines << reader.line();
        if (auto v = reader.value())
            r.values << *v;
    }
    return r;
}

static ReadResult readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty result; readerFixtures notices this by its check
    // that there are lines.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return readAll(f);
}

// Qt Test runs the private slots in the order declared here and calls a slot with the suffix _data
// before its test to fill the table. Files are written only to a temporary folder that the test
// makes for itself, so the order of the slots does not matter.
class TestMeasurementFile : public QObject
{
    Q_OBJECT

private slots:
    void valueLine_data();
    void valueLine();
    void unitSplit_data();
    void unitSplit();
    void readerFixtures_data();
    void readerFixtures();
    void splitLines();
    void zeroByteKeepsTheRest();
    void piecesPlainAndDecoded();
    void lineEnds_data();
    void lineEnds();
    void savedSeriesReadBackAlike();
    void headerFile_data();
    void headerFile();
    void parYUnit_data();
    void parYUnit();
    void parXUnit_data();
    void parXUnit();
    void parFile_data();
    void parFile();
    void missingCompanionFiles();
    void numberText_data();
    void numberText();
    void writeExactBytes();
    void codePages_data();
    void codePages();
    void roundTrip();
    void unitsRoundTrip_data();
    void unitsRoundTrip();
    void failedOpenReportsError_data();
    void failedOpenReportsError();
    void failedWriteKeepsOldFile();
    void emptyAndHeaderOnly();
    void binaryGarbage();
    void fiftyMegabytes();
    void oneVeryLongLine();
};

void TestMeasurementFile::valueLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("isValue");
    QTest::addColumn<QString>("xText");
    QTest::addColumn<QString>("yText");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("tab") << "0\t3.1" << true << "0" << "3.1" << 0.0 << 3.1;
    // The texts come back with a decimal point even where the file has a comma.
    QTest::newRow("comma decimals") << "1,5\t2,25" << true << "1.5" << "2.25" << 1.5 << 2.25;
    QTest::newRow("blanks between") << "1.5   2.25" << true << "1.5" << "2.25" << 1.5 << 2.25;
    QTest::newRow("two tabs between") << "1,5\t\t2" << true << "1.5" << "2" << 1.5 << 2.0;
    QTest::newRow("surrounding white space") << "  3\t4 \r" << true << "3" << "4" << 3.0 << 4.0;
    // A lone number serves as both X and Y.
    QTest::newRow("single number") << "7" << true << "7" << "7" << 7.0 << 7.0;
    // X ends at the first white space and the whole rest is Y. "2 3" is not a number, so y is 0
    // while its text is kept.
    QTest::newRow("three numbers") << "1 2 3" << true << "1" << "2 3" << 1.0 << 0.0;
    QTest::newRow("negative") << "-2.5\t-0.001" << true << "-2.5" << "-0.001" << -2.5 << -0.001;
    // What makes a value line is the absence of letters, not the presence of numbers. Dashes and
    // dates therefore pass with both values 0, and the reader has to tell such header lines apart
    // by other means.
    QTest::newRow("dashes of an empty unit line") << "---\t---" << true << "---" << "---" << 0.0 << 0.0;
    QTest::newRow("bare date") << "12.05.2013" << true << "12.05.2013" << "12.05.2013" << 0.0 << 0.0;
    QTest::newRow("degree sign is no letter") << "20\t°" << true << "20" << "°" << 20.0 << 0.0;
    // 400 nines exceed the range of a double, about 1.8e308. The value becomes 0 instead of
    // infinity, the text stays whole, and Y is not affected.
    QTest::newRow("overflowing digits") << QString(400, QLatin1Char('9')) + " 2" << true
                                        << QString(400, QLatin1Char('9')) << "2" << 0.0 << 2.0;
    // The "e" of an exponent counts as a letter and rules the line out. This is why fileNumberText
    // has to write numbers without exponents.
    QTest::newRow("exponent") << "1.0e-05\t3" << false << "" << "" << 0.0 << 0.0;
    QTest::newRow("upper exponent") << "1.5E+06\t3" << false << "" << "" << 0.0 << 0.0;
    QTest::newRow("unit line") << "sec\tpH" << false << "" << "" << 0.0 << 0.0;
    QTest::newRow("umlaut") << "5\tä" << false << "" << "" << 0.0 << 0.0;
    QTest::newRow("micro sign is a letter") << "5 µ" << false << "" << "" << 0.0 << 0.0;
    // This letter is stored as two UTF-16 units, and neither half is a letter by itself. The
    // parser has to join them to recognise it.
    QTest::newRow("letter beyond 16 bits") << QStringLiteral("5 \U0001D400") << false << "" << ""
                                           << 0.0 << 0.0;
    QTest::newRow("empty") << "" << false << "" << "" << 0.0 << 0.0;
    QTest::newRow("white space only") << " \t " << false << "" << "" << 0.0 << 0.0;
}

void TestMeasurementFile::valueLine()
{
    QFETCH(QString, line);
    QFETCH(bool, isValue);
    const std::optional<ValueLine> v = parseValueLine(line);
    QCOMPARE(v.has_value(), isValue);
    // The remaining columns of a refused line are only fillers, and reading through the empty
    // optional below would be undefined.
    if (!isValue)
        return;
    QFETCH(QString, xText);
    QFETCH(QString, yText);
    QFETCH(double, x);
    QFETCH(double, y);
    QCOMPARE(v->xText, xText);
    QCOMPARE(v->yText, yText);
    // QCOMPARE allows doubles a small relative difference, which shrinks to nothing at zero: an
    // expected 0.0 is met only by zero itself.
    QCOMPARE(v->x, x);
    QCOMPARE(v->y, y);
}

void TestMeasurementFile::unitSplit_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("atLast");
    QTest::addColumn<QStringList>("atFirst");
    QTest::newRow("one tab") << "sec\tpH" << QStringList{"sec", "pH"} << QStringList{"sec", "pH"};
    // Only a second tab shows the difference between the two functions: one leaves the extra tab
    // in the X unit, the other in the Y unit.
    QTest::newRow("two tabs") << "ml\tpH\tmV" << QStringList{"ml\tpH", "mV"}
                              << QStringList{"ml", "pH\tmV"};
    // Without a tab the whole line is the X unit and Y stays empty.
    QTest::newRow("no tab") << "sec" << QStringList{"sec", ""} << QStringList{"sec", ""};
    QTest::newRow("markup kept") << "<font color=darkBlue>sec</font>\tpH"
                                 << QStringList{"<font color=darkBlue>sec</font>", "pH"}
                                 << QStringList{"<font color=darkBlue>sec</font>", "pH"};
}

void TestMeasurementFile::unitSplit()
{
    QFETCH(QString, line);
    QFETCH(QStringList, atLast);
    QFETCH(QStringList, atFirst);
    const UnitPair last = splitUnitsAtLastTab(line);
    const UnitPair first = splitUnitsAtFirstTab(line);
    QCOMPARE((QStringList{last.x, last.y}), atLast);
    QCOMPARE((QStringList{first.x, first.y}), atFirst);
}

void TestMeasurementFile::readerFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("infoLine");
    QTest::addColumn<QStringList>("rows");   // "X/Y" texts of the value lines

    QTest::newRow("titration") << "titration.mwx" << "Titration HCl mit NaOH"
                               << QStringList{"0/3.1", "0.5/3.25", "1.0/3.4", "1.5/3.6", "2/2"};
    // parseValueLine would accept this date as a value, as the row "bare date" shows. The reader
    // must still report it as information and deliver only 1/2.
    QTest::newRow("information line without letters")
        << "date_info.mwx" << "12.05.2013" << QStringList{"1/2"};
    // A file written without information and unit lines: all values.
    QTest::newRow("values only") << "values_only.mwx" << "0\t1.5" << QStringList{"0/1.5", "2/2.5", "4/3"};
    QTest::newRow("CR line ends") << "cr_only.mwx" << "Titration" << QStringList{"0/3.1", "5/3.25"};
    QTest::newRow("LF line ends") << "lf_only.mwx" << "Zeilenende LF" << QStringList{"1/2", "3/4"};
    QTest::newRow("Windows-1250 text") << "umlaut.mwx" << "Säure über Nacht"
                                       << QStringList{"0/21.5", "60/22"};
    // The reader returns the line in full, here 94 characters; only readHeaderFile cuts the same
    // file's line at 80.
    QTest::newRow("long information line")
        << "long_info.mwx"
        << "Titration von 25 ml Salzsaeure (c = 0,1 mol/l) mit Natronlauge, Gruppe 4, Messung am Vormittag"
        << QStringList{"0/1.2", "5/1.5"};
}

void TestMeasurementFile::readerFixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, infoLine);
    QFETCH(QStringList, rows);
    const ReadResult r = readFile(fixture(file));
    QVERIFY(!r.lines.isEmpty());
    QCOMPARE(r.lines.first(), infoLine);
    QStringList got;
    // Texts are compared, not numbers, so "1.0" has to come back as "1.0" and not as "1".
    for (const ValueLine &v : r.values)
        got << v.xText + QLatin1Char('/') + v.yText;
    QCOMPARE(got, rows);
}

void TestMeasurementFile::splitLines()
{
    const QString text = QString(80, 'a') + "\r\n" + QString(100, 'b') + "\r\n\r\nc\r\n";
    // The leading colons reach the free function; inside the class the slot of the same name hides
    // it. The same goes for parYUnit and parXUnit below. With a width of 80, the 100 letters b
    // become pieces of 80 and 20.
    const QStringList lines = splitLongLines(::splitLines(text), 80, 10);
    // A line of exactly the width stays one line; an empty line is kept.
    const QStringList expected = {QString(80, 'a'), QString(80, 'b'), QString(20, 'b'), QString(),
                                  QStringLiteral("c")};
    QCOMPARE(lines, expected);
}

// A zero byte (a damaged file, another program's padding) is one character
// of its line: the lines after it and their values are still read.
void TestMeasurementFile::zeroByteKeepsTheRest()
{
    // The length 7 covers "Info", CR, LF and the "m" that begins the unit line.
    QByteArray bytes("Info\r\nm", 7);
    // The zero bytes are appended by count, because a zero inside a literal would end the string
    // there. The unit line becomes "m", three zeros, "l", tab, "pH".
    bytes += QByteArray(3, '\0') + QByteArray("l\tpH\r\n1\t2\r\n3\t4\r\n");
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    ValueLineReader reader(buffer);
    QVector<double> x;
    while (reader.next()) {
        if (const std::optional<ValueLine> v = reader.value())
            x << v->x;
    }
    QCOMPARE(x, (QVector<double>{1, 3}));
}

// A file longer than the reader's pieces: a short first piece, one with
// characters of the code page among its lines, plain ones, a shorter last
// one. Every value arrives in order and the texts are decoded.
void TestMeasurementFile::piecesPlainAndDecoded()
{
    // 0xE4 is ä in Windows-1250, so the very first piece already needs decoding.
    QByteArray bytes("Messung \xe4\r\nml\tpH\r\n");
    int count = 0;
    // 700000 bytes are more than ten pieces of 64 KB, so many lines lie across or next to a
    // boundary between pieces.
    while (bytes.size() < 700000) {
        bytes += QByteArray::number(count) + '\t' + QByteArray::number(count % 14) + ".25\r\n";
        // Past the first piece of 64 KB.
        if (++count == 9000)
            bytes += "L\xf6sung tr\xfc" "b\r\n";
    }
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    ValueLineReader reader(buffer);
    QStringList texts;
    QVector<double> x, y;
    while (reader.next()) {
        // Picks the two lines with umlauts: the first one and the one starting with "L". The unit
        // line starts with "m" and is left out.
        if (reader.lineNumber() == 0 || reader.line().startsWith(QLatin1Char('L')))
            texts << reader.line();
        if (const std::optional<ValueLine> v = reader.value()) {
            x << v->x;
            y << v->y;
        }
    }
    QCOMPARE(texts, QStringList({QStringLiteral("Messung ä"), QStringLiteral("Lösung trüb")}));
    QCOMPARE(x.size(), count);
    for (int i = 0; i < count; ++i) {
        // An exact comparison is possible because whole numbers of this size and quarters have
        // exact binary values.
        if (x.at(i) != i || y.at(i) != i % 14 + 0.25)
            QFAIL(qPrintable(QStringLiteral("value %1: %2/%3").arg(i).arg(x.at(i)).arg(y.at(i))));
    }
}

void TestMeasurementFile::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // A line end closes its line and opens no new one, so the CR LF after "b" adds no empty line.
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("CR alone") << QByteArray("1 2\r3 4\r5 6\r") << QStringList{"1 2", "3 4", "5 6"};
    QTest::newRow("no end at the end") << QByteArray("a\rb") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\rb\nc\r\nd") << QStringList{"a", "b", "c", "d"};
    // CR ends "a", CR LF ends an empty line, LF ends "b", LF ends another empty line, and "c"
    // needs no end.
    QTest::newRow("empty lines") << QByteArray("a\r\r\nb\n\nc") << QStringList{"a", "", "b", "", "c"};
    // The first CR is an end by itself and the following CR LF is one more, which makes two lines
    // and not three.
    QTest::newRow("CR LF split by a CR") << QByteArray("a\r\r\n") << QStringList{"a", ""};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
}

void TestMeasurementFile::lineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    // Both ways of splitting run on the same rows, so the function for whole texts and the reader
    // for devices cannot drift apart. The rows are plain ASCII, which Latin-1 and Windows-1250
    // decode alike.
    QCOMPARE(::splitLines(QString::fromLatin1(bytes)), lines);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    TextLineReader reader(buffer, CodePage::Windows1250);
    QStringList got;
    QString line;
    while (reader.next(line))
        got << line;
    QCOMPARE(got, lines);
}

// Series with random values of every size, and captions and information
// texts with and without letters, come back from the file as they went in:
// the same count, the same values at six significant digits, the same texts.
void TestMeasurementFile::savedSeriesReadBackAlike()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A fixed seed produces the same series in every run, so a failing round can be repeated.
    QRandomGenerator gen(140324);
    // Several of these look like values: "1 2" and "3,5 4,5" would pass parseValueLine, yet must
    // come back as the information line.
    const QStringList infos = {"14.03.2024", "---", "12:30", "1 2", "3,5 4,5", "Säure über Nacht",
                               "Titration HCl 0,1 mol/l", "", "2024", "1\t2", "-"};
    // Pairs drawn from "---", "1" and "-" give a unit line without letters, which must not be
    // counted as a value either.
    const QStringList units = {"sec", "pH", "---", "°C", "µS/cm", "mol/l", "1", "-", "Größe", "ml"};
    auto randomValue = [&gen]() {
        const double mantissa = gen.generateDouble() * 9 + 1;
        switch (gen.bounded(5)) {
        // The upper limit of bounded is exclusive, so the exponent goes down to -299 here and up
        // to 299 in the next case. With a mantissa from 1 to below 10, all results stay inside the
        // range of a double.
        case 0: return mantissa * std::pow(10.0, -gen.bounded(1, 300));   // tiny
        case 1: return mantissa * std::pow(10.0, gen.bounded(6, 300));    // huge
        case 2: return -mantissa * std::pow(10.0, gen.bounded(-20, 20));  // negative
        case 3: return double(gen.bounded(-100000, 100000));              // integer
        default: return mantissa;
        }
    };
    for (int round = 0; round < 60; ++round) {
        MeasurementSeries s;
        // 60 rounds over 11 texts use each text at least five times, while the units are drawn at
        // random.
        s.info = infos.at(round % infos.size());
        s.xUnit = units.at(gen.bounded(units.size()));
        s.yUnit = units.at(gen.bounded(units.size()));
        const int count = gen.bounded(1, 40);
        for (int i = 0; i < count; ++i) {
            s.x << randomValue();
            s.y << randomValue();
        }
        const QString path = dir.filePath(QStringLiteral("reihe%1.mwx").arg(round));
        const WriteResult w = writeMeasurementFile(path, s);
        QVERIFY2(w.ok, qPrintable(w.error));

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The reader below starts on this same open file, so looking for a value line must not
        // cost it the first lines.
        QVERIFY(holdsValueLine(f));
        ValueLineReader reader(f);
        QString info, unitLine;
        QVector<ValueLine> values;
        while (reader.next()) {
            // The three questions are asked independently for each line. A header line that also
            // counted as a value would make the number of values too large and fail below.
            if (reader.isInfoLine())
                info = reader.line();
            if (reader.isUnitLine())
                unitLine = reader.line();
            if (auto v = reader.value())
                values << *v;
        }
        const QString context = QStringLiteral("round %1, info '%2'").arg(round).arg(s.info);
        QString expectedInfo = s.info;
        // The writer turns a tab in the information text into a space, so "1", tab, "2" is
        // expected back as "1 2".
        expectedInfo.replace(QLatin1Char('\t'), QLatin1Char(' '));
        QCOMPARE(info, expectedInfo);
        const UnitPair u = splitUnitsAtLastTab(unitLine);
        QCOMPARE(u.x, s.xUnit);
        QCOMPARE(u.y, s.yUnit);
        QVERIFY2(values.size() == count, qPrintable(context));
        for (int i = 0; i < count; ++i) {
            // The file holds six significant digits, so both sides are formatted to that precision
            // before they are compared.
            QCOMPARE(formatGeneral(values.at(i).x), formatGeneral(s.x.at(i)));
            QCOMPARE(formatGeneral(values.at(i).y), formatGeneral(s.y.at(i)));
        }
        const HeaderFile h = readHeaderFile(path);
        // The header reader delivers at most HeaderLineWidth characters, so a longer text is
        // expected cut.
        QCOMPARE(h.info, expectedInfo.left(HeaderLineWidth));
    }
}

void TestMeasurementFile::headerFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("xUnit");
    QTest::addColumn<QString>("yUnit");
    QTest::newRow("plain") << "titration.mwx" << "Titration HCl mit NaOH" << "ml" << "pH";
    // The header is split at the first tab: X is "ml" and the second tab stays inside the Y unit.
    QTest::newRow("two tabs in the unit line") << "two_tabs.mwx" << "Spannung und pH" << "ml"
                                               << "pH\tmV";
    // The first 80 characters are the information; the rest of the first
    // line is taken as the unit line.
    QTest::newRow("long information line")
        << "long_info.mwx"
        << "Titration von 25 ml Salzsaeure (c = 0,1 mol/l) mit Natronlauge, Gruppe 4, Messun"
        << "g am Vormittag" << "";
    QTest::newRow("Windows-1250") << "umlaut.mwx" << "Säure über Nacht" << "sec" << "°C";
}

void TestMeasurementFile::headerFile()
{
    QFETCH(QString, file);
    QFETCH(QString, info);
    QFETCH(QString, xUnit);
    QFETCH(QString, yUnit);
    const HeaderFile h = readHeaderFile(fixture(file));
    QVERIFY(h.read);
    QCOMPARE(h.info, info);
    QVERIFY(h.hasUnits);
    QCOMPARE(h.units.x, xUnit);
    QCOMPARE(h.units.y, yUnit);
}

void TestMeasurementFile::parYUnit_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("unit");
    QTest::newRow("pH") << "Zeit sec pH-Wert" << "pH";
    QTest::newRow("ph") << "Volumen ml ph" << "pH";
    // With several units in the line a fixed order of preference decides, and pH comes before mV.
    QTest::newRow("pH before mV") << "pH mV" << "pH";
    QTest::newRow("GC") << "GC Signal" << "GC-Int.";
    QTest::newRow("degrees Celsius") << "Temp. °C" << "°C";
    // "mA" also contains "A", just as "mV" further down contains "V", so the longer unit has to
    // win over the shorter one.
    QTest::newRow("mA") << "Strom mA" << "mA";
    QTest::newRow("I") << "I in Milli" << "mA";
    QTest::newRow("A") << "Strom A" << "A";
    QTest::newRow("Trans") << "Transmission" << "Trans.";
    QTest::newRow("mV") << "Potential mV" << "mV";
    QTest::newRow("V") << "Spannung V" << "V";
    QTest::newRow("U") << "U in Volt" << "V";
    QTest::newRow("µS/cm") << "Leitwert µS/cm" << "µS/cm";
    // No known Y unit gives an empty text; the "sec" of the X axis is not taken instead.
    QTest::newRow("none") << "Zeit sec" << "";
}

void TestMeasurementFile::parYUnit()
{
    QFETCH(QString, line1);
    QFETCH(QString, unit);
    QCOMPARE(::parYUnit(line1), unit);
}

void TestMeasurementFile::parXUnit_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("unit");
    QTest::newRow("sec") << "Zeit sec" << "sec";
    QTest::newRow("sek") << "Zeit in sek" << "sec";
    QTest::newRow("( s )") << "t ( s ) pH" << "sec";
    QTest::newRow("ml") << "V in ml" << "ml";
    // The preference does not follow the position: "ml" stands first in the line, but "sec" wins.
    QTest::newRow("sec before ml") << "ml pro sec" << "sec";
    QTest::newRow("none") << "Zeit in Minuten" << "";
}

void TestMeasurementFile::parXUnit()
{
    QFETCH(QString, line1);
    QFETCH(QString, unit);
    QCOMPARE(::parXUnit(line1), unit);
}

void TestMeasurementFile::parFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("xUnit");
    QTest::addColumn<QString>("yUnit");
    // "sec" in line 1: the text after its first "c"; line 4 up to its last
    // lower-case letter or ")".
    QTest::newRow("IBM 850 degrees")
        << "abkuehlung.par"
        << " Temperatur/°CAbkuehlung von Wasser im Becherglas, 250 ml (Gruppe 3)" << "sec" << "°C";
    // A line 1 of more than 24 characters continues as line 2; without
    // "sec" the text from position 15 on is used.
    QTest::newRow("IBM 850 micro sign, split line")
        << "leitfaehigkeit.par" << "in µS/cm gegen Volumen in mlvon Essigsaeure(0,1 mol/l)" << ""
        << "µS/cm";
}

void TestMeasurementFile::parFile()
{
    QFETCH(QString, file);
    QFETCH(QString, info);
    QFETCH(QString, xUnit);
    QFETCH(QString, yUnit);
    // These files are in IBM 850, where the degree sign is 0xF8 and the micro sign 0xE6. Read as
    // Windows-1250 they would become ř and ć, and neither Y unit would be recognised.
    const ParFile p = readParFile(fixture(file));
    QVERIFY(p.read);
    QVERIFY(p.lineCount > 0);
    // The parts of the information text are joined without a separator, which is how "°C" and
    // "Abkuehlung" come to stand together.
    QCOMPARE(p.info, info);
    QCOMPARE(p.xUnit, xUnit);
    QCOMPARE(p.yUnit, yUnit);
}

void TestMeasurementFile::missingCompanionFiles()
{
    QVERIFY(!readParFile(fixture(QStringLiteral("fehlt.par"))).read);
    QVERIFY(!readHeaderFile(fixture(QStringLiteral("fehlt.txt"))).read);
    // A folder is not a header file.
    QVERIFY(!readHeaderFile(QStringLiteral(TEST_DATA_DIR)).read);
    // A .par file with fewer lines than used reads the missing ones as empty.
    const ParFile p = parseParLines({QStringLiteral("Kopf"), QStringLiteral("Zeit sec mV")});
    QCOMPARE(p.info, QStringLiteral(" mV"));
    QCOMPARE(p.xUnit, QStringLiteral("sec"));
    QCOMPARE(p.yUnit, QStringLiteral("mV"));
}

void TestMeasurementFile::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << 12.0 << "12";
    QTest::newRow("decimal") << 12.5 << "12.5";
    QTest::newRow("small") << 0.000123 << "0.000123";
    QTest::newRow("six digits") << 3.14159265 << "3.14159";
    QTest::newRow("negative") << -7.25 << "-7.25";
    // Rounding to six digits gives 123457, and a zero fills the last place so that the size of the
    // number is kept.
    QTest::newRow("large, rounded") << 1234567.0 << "1234570";
    // Written as 1e-05 the number would contain a letter, and the reader would skip its whole
    // line.
    QTest::newRow("tiny") << 1e-05 << "0.00001";
    QTest::newRow("tiny, rounded") << -2.345678e-07 << "-0.000000234568";
    QTest::newRow("zero") << 0.0 << "0";
    // Six significant digits, then zeros: no digits of the binary value.
    QTest::newRow("huge") << 1e300 << QStringLiteral("1") + QString(300, QLatin1Char('0'));
    QTest::newRow("huge, rounded") << -1.234567e20 << "-123457000000000000000";
    // A double cannot hold this number, which is 2 to the 53 plus 1, and stores its even
    // neighbour. Six digits of that are 900720, followed by ten zeros.
    QTest::newRow("2 to the 53") << 9007199254740993.0 << "9007200000000000";
    QTest::newRow("tiny, far") << 2.5e-300 << QStringLiteral("0.") + QString(299, QLatin1Char('0')) + QStringLiteral("25");
}

void TestMeasurementFile::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(fileNumberText(value), text);
    // Whatever is written is read again as a value line, as the same
    // value at six significant digits.
    const std::optional<ValueLine> back = parseValueLine(text + QStringLiteral("\t1"));
    QVERIFY(back.has_value());
    QCOMPARE(formatGeneral(back->x), formatGeneral(value));
}

void TestMeasurementFile::writeExactBytes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("titration.mwx"));
    MeasurementSeries s;
    s.info = QStringLiteral("Titration HCl\nSäure");
    s.xUnit = QStringLiteral("sec");
    s.yUnit = QStringLiteral("pH");
    s.x = {0, 5};
    s.y = {3.1, 3.25};
    const WriteResult r = writeMeasurementFile(path, s);
    QVERIFY2(r.ok, qPrintable(r.error));
    QFile f(path);
    // Opened without the text flag, so Qt translates no line ends and the comparison sees the
    // bytes as they are on disk.
    QVERIFY(f.open(QIODevice::ReadOnly));
    // CR LF on every system, Windows-1250 (ä is 0xE4), the line break of
    // the information text written as a space.
    QCOMPARE(f.readAll(), QByteArray("Titration HCl S\xe4ure\r\nsec\tpH\r\n0\t3.1\r\n5\t3.25\r\n"));
}

// The code pages of the files, both ways; a character a code page lacks is
// written as "?".
void TestMeasurementFile::codePages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The enum travels through the table as int, which QTest can store without a metatype, and is
    // cast back in the test.
    const int w1250 = int(CodePage::Windows1250), ibm850 = int(CodePage::Ibm850), utf8 = int(CodePage::Utf8);
    QTest::newRow("1250 umlauts") << w1250 << QStringLiteral("Säure Lösung Öl ß") << QByteArray("S\xe4ure L\xf6sung \xd6l \xdf");
    QTest::newRow("1250 czech, euro, micro, degree") << w1250 << QStringLiteral("čŠ€µ°") << QByteArray("\xe8\x8a\x80\xb5\xb0");
    // The last missing character takes two UTF-16 units but must give a single "?", or the text
    // would grow by one.
    QTest::newRow("1250 lacks") << w1250 << QStringLiteral("a→b中c\U0001F600d") << QByteArray("a?b?c?d");
    QTest::newRow("850 umlauts") << ibm850 << QStringLiteral("Äüµ°") << QByteArray("\x8e\x81\xe6\xf8");
    QTest::newRow("850 lacks") << ibm850 << QStringLiteral("č€x") << QByteArray("??x");
    QTest::newRow("utf-8") << utf8 << QStringLiteral("Säure µS") << QByteArray("S\xc3\xa4ure \xc2\xb5S");
}

void TestMeasurementFile::codePages()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeText(text, CodePage(page)), bytes);
    // Where a "?" was written the original character is gone, so only rows without one can be
    // decoded back to their text.
    if (!bytes.contains('?'))
        QCOMPARE(decodeText(bytes, CodePage(page)), text);
    // Only the bytes of a code page are read: the undefined 0x81 of
    // Windows-1250 is kept as the control character of its value.
    if (CodePage(page) == CodePage::Windows1250)
        QCOMPARE(decodeText(QByteArray("\x81"), CodePage::Windows1250), QString(QChar(0x81)));
}

void TestMeasurementFile::roundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("runde.mwx"));
    MeasurementSeries s;
    s.info = QStringLiteral("Rundreise mit Umlauten: Lösung");
    s.xUnit = QStringLiteral("ml");
    s.yUnit = QStringLiteral("µS/cm");
    QRandomGenerator gen(20130512);
    for (int i = 0; i < 500; ++i) {
        s.x << i * 0.1;
        // Spread over many magnitudes, exponent notation included.
        s.y << (gen.generateDouble() - 0.5) * std::pow(10.0, gen.bounded(-9, 9));
    }
    QVERIFY(writeMeasurementFile(path, s).ok);

    const HeaderFile h = readHeaderFile(path);
    QCOMPARE(h.info, s.info);
    QCOMPARE(h.units.x, s.xUnit);
    QCOMPARE(h.units.y, s.yUnit);
    const ReadResult r = readFile(path);
    QCOMPARE(r.values.size(), s.x.size());
    for (int i = 0; i < s.x.size(); ++i) {
        // Rounding to six significant digits changes a number by at most 5e-6 of its size; 1e-5
        // leaves twice that. The lower limit of 1e-300 matters for the first X, which is 0: the
        // tolerance is then 1e-305 and not 0.
        const double tolX = 1e-5 * qMax(1e-300, qAbs(s.x[i]));
        const double tolY = 1e-5 * qMax(1e-300, qAbs(s.y[i]));
        QVERIFY2(qAbs(r.values[i].x - s.x[i]) <= tolX, qPrintable(QString::number(i)));
        QVERIFY2(qAbs(r.values[i].y - s.y[i]) <= tolY,
                 qPrintable(QStringLiteral("%1: %2 read as %3").arg(i).arg(s.y[i]).arg(r.values[i].y)));
    }
}

void TestMeasurementFile::unitsRoundTrip_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QByteArray>("inFile");   // the unit line's Y part as written
    QTest::addColumn<QString>("readBack");
    // Windows-1250 has no superscript digits. Without the change to "^2" on writing, the unit
    // would end in "?", and reading has to turn the caret form back.
    QTest::newRow("second derivative") << QStringLiteral("pH/ml²") << QByteArray("pH/ml^2") << QStringLiteral("pH/ml²");
    QTest::newRow("cubic") << QStringLiteral("mol/dm³") << QByteArray("mol/dm^3") << QStringLiteral("mol/dm³");
    QTest::newRow("in the code page") << QStringLiteral("µS/cm") << QByteArray("\xb5S/cm") << QStringLiteral("µS/cm");
    // What other programs wrote: a power of ten stays, a squared unit reads as one.
    QTest::newRow("power of ten") << QStringLiteral("10^23 Teilchen") << QByteArray("10^23 Teilchen")
                                  << QStringLiteral("10^23 Teilchen");
    // The caret alone cannot decide: replacing each "^2" blindly would turn the "10^23" of the row
    // above into "10²3".
    QTest::newRow("caret square") << QStringLiteral("cm^2") << QByteArray("cm^2") << QStringLiteral("cm²");
    // Files saved before the superscripts were kept load as they did.
    QTest::newRow("older file") << QStringLiteral("pH/ml?") << QByteArray("pH/ml?") << QStringLiteral("pH/ml?");
}

void TestMeasurementFile::unitsRoundTrip()
{
    QFETCH(QString, unit);
    QFETCH(QByteArray, inFile);
    QFETCH(QString, readBack);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ableitung.mwx"));
    MeasurementSeries s;
    s.info = QStringLiteral("2. Ableitung");
    s.xUnit = QStringLiteral("ml");
    s.yUnit = unit;
    s.x = {0, 0.5, 1};
    s.y = {0.1, 0.2, -0.3};
    QVERIFY(writeMeasurementFile(path, s).ok);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Splitting at LF leaves the CR at the end of the piece, so it belongs to the expected bytes.
    // Should the line be absent, value(1) gives an empty array and a failed comparison instead of
    // an invalid access.
    QCOMPARE(lines.value(1), QByteArray("ml\t") + inFile + "\r");

    const HeaderFile h = readHeaderFile(path);
    QCOMPARE(h.units.y, readBack);
    // readAll left the file at its end; the reader needs it from the start.
    f.seek(0);
    ValueLineReader reader(f);
    QVERIFY(reader.next() && reader.next());
    QVERIFY(reader.isUnitLine());
    QCOMPARE(splitUnitsAtLastTab(reader.line()).y, readBack);
}

void TestMeasurementFile::failedOpenReportsError_data()
{
    QTest::addColumn<QString>("relativePath");
    // The writer does not create a missing folder but reports an error.
    QTest::newRow("folder missing") << "fehlt/messung.mwx";
    QTest::newRow("path is a folder") << "ordner.mwx";
}

void TestMeasurementFile::failedOpenReportsError()
{
    QFETCH(QString, relativePath);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Made for both rows: one uses it as the target path, the other needs only its own folder to
    // be absent.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner.mwx")));
    MeasurementSeries s;
    s.x = {1};
    s.y = {2};
    const WriteResult r = writeMeasurementFile(dir.filePath(relativePath), s);
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    // A failed write must not remove or replace the folder that stands in its way.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("ordner.mwx"))).isDir());
}

void TestMeasurementFile::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("alt.mwx"));
    const QByteArray old("Alte Messung\r\nsec\tpH\r\n1\t2\r\n");
    {
        // The inner block closes the file, so the old bytes are on disk before the writer gets to
        // work on the same path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    MeasurementSeries s;
    s.info = QStringLiteral("Neue Messung");
    // Even at five bytes a line, 20000 lines come to 100000 bytes, far beyond the limit of 4096
    // set below.
    for (int i = 0; i < 20000; ++i) {
        s.x << i;
        s.y << i * 0.5;
    }
    // A file size limit makes the write fail as a full disk would; tests
    // run as root, so permissions cannot.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once ignored, the
    // write call fails with an error that the writer can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const WriteResult r = writeMeasurementFile(path, s);
    // Limit and signal handler are restored before the result is checked: a failed check returns
    // from the function at once, and later tests would then run with the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.mwx")});
}

void TestMeasurementFile::emptyAndHeaderOnly()
{
    const ReadResult empty = readFile(fixture(QStringLiteral("empty.mwx")));
    QVERIFY(empty.lines.isEmpty());
    QVERIFY(empty.values.isEmpty());
    const HeaderFile emptyHeader = readHeaderFile(fixture(QStringLiteral("empty.mwx")));
    // An empty file counts as read, with a line count of 0, which distinguishes it from a file
    // that could not be opened.
    QVERIFY(emptyHeader.read);
    QCOMPARE(emptyHeader.lineCount, 0);
    QVERIFY(!emptyHeader.hasUnits);

    const ReadResult headerOnly = readFile(fixture(QStringLiteral("header_only.mwx")));
    QCOMPARE(headerOnly.lines, (QStringList{QStringLiteral("Nur Kopfzeilen"), QStringLiteral("sec\tpH")}));
    QVERIFY(headerOnly.values.isEmpty());
}

void TestMeasurementFile::binaryGarbage()
{
    QByteArray garbage(256 * 1024, '\0');
    // Fixed seed, so the same noise is tested in every run.
    QRandomGenerator gen(850);
    for (char &c : garbage)
        c = char(gen.bounded(256));
    QBuffer buffer(&garbage);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const ReadResult r = readAll(buffer);
    for (const ValueLine &v : r.values) {
        // Noise may contain lines without letters that pass as values. What they hold is not
        // tested, only that no infinity or NaN gets out.
        QVERIFY(qIsFinite(v.x));
        QVERIFY(qIsFinite(v.y));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("muell.par"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(garbage);
    // Closing flushes the bytes to disk before the two readers open the path for themselves.
    f.close();
    QVERIFY(readParFile(path).read);
    // Noise need not have a line end within the header width, so the length limit has to hold
    // without one.
    QVERIFY(readHeaderFile(path).info.size() <= HeaderLineWidth);
}

void TestMeasurementFile::fiftyMegabytes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("gross.mwx"));
    qint64 lines = 0;
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Grosse Datei\r\nsec\tmV\r\n");
        QByteArray chunk;
        // Bytes still waiting in chunk are counted too, or the file would overshoot the limit by
        // up to a whole chunk.
        while (f.size() + chunk.size() < 50LL * 1024 * 1024) {
            chunk += QByteArray::number(lines) + "\t" + QByteArray::number(lines % 1000) + ",5\r\n";
            ++lines;
            // Writing in pieces of just over 1 MB avoids both holding 50 MB in memory and one
            // write call for each line.
            if (chunk.size() > 1 << 20) {
                f.write(chunk);
                chunk.clear();
            }
        }
        f.write(chunk);
    }
    QVERIFY(QFileInfo(path).size() >= 49LL * 1024 * 1024);

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    ValueLineReader reader(f);
    qint64 count = 0;
    // -1 occurs nowhere in the file, so a reader that finds no values cannot pass by accident.
    double lastX = -1, lastY = -1;
    while (reader.next()) {
        if (auto v = reader.value()) {
            ++count;
            lastX = v->x;
            lastY = v->y;
        }
    }
    QCOMPARE(count, lines);
    QCOMPARE(lastX, double(lines - 1));
    // The last line has the number lines - 1. Its Y repeats every 1000 lines and ends in a half,
    // which proves that the comma was understood.
    QCOMPARE(lastY, double((lines - 1) % 1000) + 0.5);
    QCOMPARE(readHeaderFile(path).units.y, QStringLiteral("mV"));
}

void TestMeasurementFile::oneVeryLongLine()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // After information and unit lines, digits only, then text: one value
    // line (a number too large to be finite reads as 0) and one line that
    // is skipped.
    const QString digits = dir.filePath(QStringLiteral("ziffern.mwx"));
    const QString letters = dir.filePath(QStringLiteral("text.mwx"));
    {
        QFile a(digits), b(letters);
        QVERIFY(a.open(QIODevice::WriteOnly));
        QVERIFY(b.open(QIODevice::WriteOnly));
        // 10000 digits written 2000 times make one line of 20 million digits.
        const QByteArray block = QByteArray("1234567890").repeated(1000);
        const QByteArray words = QByteArray("Messwert ").repeated(1000);
        // Only the digits file gets header lines; the other is a single line of text from its
        // first byte.
        a.write("Ziffern\r\nsec\tmV\r\n");
        for (int i = 0; i < 2000; ++i) {
            a.write(block);
            b.write(words);
        }
    }
    const ReadResult d = readFile(digits);
    // The lone number stands for X and Y alike, and both overflow to 0.
    QCOMPARE(d.values.size(), 1);
    QCOMPARE(d.values.first().x, 0.0);
    QCOMPARE(d.values.first().y, 0.0);
    QVERIFY(readFile(letters).values.isEmpty());

    const HeaderFile h = readHeaderFile(letters);
    QCOMPARE(h.info.size(), HeaderLineWidth);
    // The second 80 characters are taken as the unit line. "Messwert " is 9 long and 80 = 8 * 9 +
    // 8, so they begin with the blank at its end, and trimming leaves 79. There is no tab, so all
    // of it is the X unit.
    QCOMPARE(h.units.x.size(), HeaderLineWidth - 1);  // its leading blank trimmed
}

QTEST_GUILESS_MAIN(TestMeasurementFile)
#include "test_measurementfile.moc"
