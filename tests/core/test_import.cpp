// The import of foreign text tables: header rule, column count, the cells
// of the preview, value extraction with row offsets and times of day, the
// word-rule and line-rule files, and names proposed when saving.
#include "files/core/filenames.h"
#include "files/core/foreigninfo.h"
#include "files/core/importextract.h"
#include "files/core/importpreview.h"
#include "files/core/twochannelinfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks how foreign text files become number pairs, and the helpers around that import. Bytes
// from a fixture are decoded to text, the text gives the header flag and the column count, and
// that count decides how the words are laid out in rows; the value extraction then starts from two
// clicked cells of this table. Further tests cover units and remarks read by the word and line
// rules, proposed file names, and the pair of files with its shared remark file. A fixture that
// cannot be opened ends the whole run through qFatal, so a wrong data path cannot pass as an empty
// file.
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/import/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return f.readAll();
}

} // namespace

class TestImport : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills the rows for the slot of the same name without the suffix; the slots
    // without such a partner run once.
    void headerAndColumns_data();
    void headerAndColumns();
    void previewCells();
    void previewColumnLimit_data();
    void previewColumnLimit();
    void badFilesGiveHarmlessTables_data();
    void badFilesGiveHarmlessTables();
    void numberPairs_data();
    void numberPairs();
    void extraction_data();
    void extraction();
    void timeOfDay_data();
    void timeOfDay();
    void infoSource_data();
    void infoSource();
    void wordRule();
    void lineRule_data();
    void lineRule();
    void rulesKeepUnitsOfShortFiles();
    void names();
    void twoChannelPair_data();
    void twoChannelPair();
    void twoChannelInfoFile();
};

// The cases for whether a file holds at least something to import as X and Y. Pictures, binary
// data and text without numbers must answer false and not fail.
void TestImport::numberPairs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("pair");
    QTest::newRow("two columns") << "zweispalten.txt" << true;
    // One column: X and Y cells are taken from rows of the same column.
    QTest::newRow("one column with header") << "einspaltig.txt" << true;
    QTest::newRow("times of day") << "uhrzeit.txt" << true;
    QTest::newRow("empty") << "leer.txt" << false;
    QTest::newRow("picture") << "bild.png" << false;
    QTest::newRow("binary") << "binaer.bin" << false;
    QTest::newRow("text without numbers") << "ohnezahlen.txt" << false;
}

void TestImport::numberPairs()
{
    QFETCH(QString, file);
    QFETCH(bool, pair);
    const QByteArray bytes = fixture(qPrintable(file));
    const QString text = previewText(bytes);
    // The column count depends on the header flag, so the flag is worked out first and handed on,
    // as in the other tests of this file.
    const int columns = previewColumnCount(text, previewHasHeader(text));
    QCOMPARE(previewHoldsNumberPair(bytes, previewRows(bytes, columns)), pair);
}

void TestImport::headerAndColumns_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("columns");
    QTest::newRow("decimal commas, no header") << "zweispalten.txt" << false << 2;
    // Every tab of the whole text counts, not only those of one line.
    QTest::newRow("tab separated with Time") << "logger_tabs.txt" << true << 13;
    // Two tabs in the header give 3 columns, although the value lines hold no tabs.
    QTest::newRow("tabs only in the header") << "logger_kopf.txt" << true << 3;
    QTest::newRow("times of day") << "uhrzeit.txt" << true << 2;
    // Without a header the count is 2, even for an empty file.
    QTest::newRow("empty") << "leer.txt" << false << 2;
}

void TestImport::headerAndColumns()
{
    QFETCH(QString, file);
    QFETCH(bool, header);
    QFETCH(int, columns);
    const QString text = previewText(fixture(qPrintable(file)));
    QCOMPARE(previewHasHeader(text), header);
    QCOMPARE(previewColumnCount(text, previewHasHeader(text)), columns);
}

void TestImport::previewCells()
{
    const QVector<QStringList> plain = previewRows(fixture("zweispalten.txt"), 2);
    QCOMPARE(plain.size(), 5);
    // The file has decimal commas, while the cells come back with a decimal point.
    QCOMPARE(plain.first(), QStringList({"0.5", "3.2"}));

    // 16 words in rows of 13: the header and most of the values share row 0.
    const QVector<QStringList> tabs = previewRows(fixture("logger_tabs.txt"), 13);
    QCOMPARE(tabs.size(), 2);
    QCOMPARE(tabs.at(0).size(), 13);
    QCOMPARE(tabs.at(0).at(4), QStringLiteral("0"));
    // 16 words less the 13 of row 0 leave 3. A short last row keeps its own length and is not
    // padded, so code using the table must check each row's size.
    QCOMPARE(tabs.at(1), QStringList({"21.9", "6.80", "145"}));

    // Two columns are a case of their own: 2 * 120 + 10 = 250. From three on, 12 pixels a column
    // are taken off: 3 * 120 - 12 * 3 + 10 = 334.
    QCOMPARE(previewTableWidth(2), 250);
    QCOMPARE(previewTableWidth(3), 334);
    QCOMPARE(previewTableWidth(21), 21 * 120 - 12 * 21 + 10);
}

void TestImport::previewColumnLimit_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<bool>("refused");
    // n tabs make n + 1 columns, so one tab less than the limit is exactly the limit and still
    // accepted.
    QTest::newRow("at the limit") << maxPreviewColumns - 1 << false;
    QTest::newRow("one beyond") << maxPreviewColumns << true;
    // 120 pixels a column overflowed an int for this many columns.
    QTest::newRow("18 million columns") << 18000000 << true;
}

// A header line with many tabs: the column count, the refusal and a table
// width that stays a width.
void TestImport::previewColumnLimit()
{
    QFETCH(int, tabs);
    QFETCH(bool, refused);
    // The word "Time" makes this a header line, so its tabs are counted.
    const QString text = QStringLiteral("Time") + QString(tabs, QLatin1Char('\t'));
    const int columns = previewColumnCount(text, previewHasHeader(text));
    QCOMPARE(columns, tabs + 1);
    const QString refusal = previewRefusal(columns);
    QCOMPARE(!refusal.isEmpty(), refused);
    if (refused) {
        // The refusal is text for the user: it must name both the count found and the highest
        // count allowed.
        QVERIFY(refusal.contains(QString::number(columns) + QStringLiteral(" Spalten")));
        QVERIFY(refusal.contains(QStringLiteral("höchstens %1 Spalten").arg(maxPreviewColumns)));
    }
    const int width = previewTableWidth(columns);
    QVERIFY(width > 0);
    // The width is limited as well as the count, so a caller that asks for it despite a refusal
    // still gets a usable number.
    QVERIFY(width <= previewTableWidth(maxPreviewColumns));
}

void TestImport::badFilesGiveHarmlessTables_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lastRowSize");
    QTest::newRow("empty") << "leer.txt" << 0 << 0;
    QTest::newRow("ragged") << "ungleich.txt" << 6 << 1;
}

void TestImport::badFilesGiveHarmlessTables()
{
    QFETCH(QString, file);
    QFETCH(int, rows);
    QFETCH(int, lastRowSize);
    const QByteArray bytes = fixture(qPrintable(file));
    const QString text = previewText(bytes);
    const QVector<QStringList> table = previewRows(bytes, previewColumnCount(text, previewHasHeader(text)));
    QCOMPARE(table.size(), rows);
    // last() must not be called on an empty table, which the empty file gives.
    if (rows > 0)
        QCOMPARE(table.last().size(), lastRowSize);
    // Clicking anywhere, even outside, extracts without reading past the table.
    for (int r = -1; r <= rows; ++r)
        for (int c = -1; c <= 2; ++c)
            QVERIFY(extractValues(table, {r, c}, {r + 1, c + 1}).size() <= rows);
}

void TestImport::extraction_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QPoint>("xCell");   // (column, row)
    QTest::addColumn<QPoint>("yCell");
    QTest::addColumn<QVector<double>>("xs");
    QTest::addColumn<QVector<double>>("ys");
    QTest::newRow("two columns") << "zweispalten.txt" << 2 << QPoint(0, 0) << QPoint(1, 0)
                                 << QVector<double>{0.5, 1.0, 1.5, 2.0, 2.5}
                                 << QVector<double>{3.2, 3.4, 3.9, 4.6, 5.8};
    // X in row 2, Y in row 3: each X takes the Y of the following row; the
    // last X has no partner and is left out.
    QTest::newRow("row offset") << "zweispalten.txt" << 2 << QPoint(0, 2) << QPoint(1, 3)
                                << QVector<double>{1.5, 2.0} << QVector<double>{4.6, 5.8};
    QTest::newRow("header skipped by clicking below it") << "logger_kopf.txt" << 3 << QPoint(0, 1)
                                << QPoint(2, 1) << QVector<double>{0, 10, 20, 30}
                                << QVector<double>{7.01, 6.95, 6.80, 6.62};
    // The word-rule file's 11 header words shift the values: X stands in
    // column 1 and its Y one row further down in column 0.
    QTest::newRow("shifted pairs") << "probe.GCG" << 2 << QPoint(1, 5) << QPoint(0, 6)
                                   << QVector<double>{0.0, 0.5, 1.0, 1.5, 2.0}
                                   << QVector<double>{0.12, 0.15, 2.80, 0.20, 1.90};
    // The offset also works upwards: X from row 1 pairs with Y from row 0, so (1.0, 3.2) comes
    // first and Y = 5.8 is left without an X.
    QTest::newRow("Y above X") << "zweispalten.txt" << 2 << QPoint(0, 1) << QPoint(1, 0)
                               << QVector<double>{1.0, 1.5, 2.0, 2.5}
                               << QVector<double>{3.2, 3.4, 3.9, 4.6};
    // Starting at row 0 takes the header in as the pair (0, 0). It is not skipped, so the result
    // has 5 pairs instead of the 4 above.
    QTest::newRow("text cells read as 0") << "logger_kopf.txt" << 3 << QPoint(1, 0) << QPoint(2, 0)
                                 << QVector<double>{0, 21.5, 21.7, 21.9, 22.0}
                                 << QVector<double>{0, 7.01, 6.95, 6.80, 6.62};
}

void TestImport::extraction()
{
    QFETCH(QString, file);
    QFETCH(int, columns);
    QFETCH(QPoint, xCell);
    QFETCH(QPoint, yCell);
    QFETCH(QVector<double>, xs);
    QFETCH(QVector<double>, ys);
    const QVector<QStringList> table = previewRows(fixture(qPrintable(file)), columns);
    // The points hold (column, row), while extractValues takes {row, column}; hence y comes before
    // x.
    const QVector<ImportedValue> values =
        extractValues(table, {xCell.y(), xCell.x()}, {yCell.y(), yCell.x()});
    QCOMPARE(values.size(), xs.size());
    for (int i = 0; i < xs.size(); ++i) {
        QCOMPARE(values.at(i).x, xs.at(i));
        QCOMPARE(values.at(i).y, ys.at(i));
    }
}

void TestImport::timeOfDay_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QVector<double>>("seconds");
    // Seconds count from the first row and not from midnight: 10:16:00 less 10:15:00 is 60.
    QTest::newRow("uneven steps") << QStringList{"10:15:00", "10:15:10", "10:15:30", "10:16:00"}
                                  << QVector<double>{0, 10, 30, 60};
    // 00:00:05 lies 86385 s before 23:59:50 on the clock; adding a day of 86400 s gives 15.
    QTest::newRow("past midnight") << QStringList{"23:59:50", "00:00:05", "00:00:20"}
                                   << QVector<double>{0, 15, 30};
    QTest::newRow("one row") << QStringList{"08:00:00"} << QVector<double>{0};
    // An unreadable time gives 0 for its own row, and the next one is still measured from the
    // first row, which gives 30.
    QTest::newRow("unreadable time counts 0") << QStringList{"08:00:00", "8:xx:00", "08:00:30"}
                                              << QVector<double>{0, 0, 30};
}

void TestImport::timeOfDay()
{
    QFETCH(QStringList, times);
    QFETCH(QVector<double>, seconds);
    QVector<QStringList> table;
    for (int i = 0; i < times.size(); ++i)
        table.append({times.at(i), QString::number(7 - i)});
    const QVector<ImportedValue> values = extractValues(table, {0, 0}, {0, 1});
    QCOMPARE(values.size(), seconds.size());
    for (int i = 0; i < seconds.size(); ++i) {
        QCOMPARE(values.at(i).x, seconds.at(i));
        // The text that goes with X must be the converted seconds and not the time of day from the
        // cell.
        QCOMPARE(values.at(i).xText, QString::number(seconds.at(i)));
    }

    // The fixture, through the preview: the last row gets its own seconds.
    const QVector<QStringList> file = previewRows(fixture("uhrzeit.txt"), 2);
    // The extraction starts at row 1, as row 0 holds the header. Of 5 rows, 4 values remain.
    const QVector<ImportedValue> fromFile = extractValues(file, {1, 0}, {1, 1});
    QCOMPARE(fromFile.size(), 4);
    QCOMPARE(fromFile.last().x, 60.0);
    QCOMPARE(fromFile.last().y, 5.1);
}

void TestImport::infoSource_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("source");
    // The enum values are stored as int, so the column needs no metatype of its own.
    QTest::newRow("MWO") << "MWO" << int(ForeignInfoSource::CompanionFiles);
    QTest::newRow("TXT") << "TXT" << int(ForeignInfoSource::CompanionFiles);
    QTest::newRow("DAT") << "DAT" << int(ForeignInfoSource::CompanionFiles);
    QTest::newRow("GCG") << "GCG" << int(ForeignInfoSource::WordRule);
    QTest::newRow("RTK") << "RTK" << int(ForeignInfoSource::WordRule);
    // The type must match as a whole; beginning with the letters of a known type is not enough.
    QTest::newRow("GCG2 is no word-rule type") << "GCG2" << int(ForeignInfoSource::None);
    QTest::newRow("WER") << "WER" << int(ForeignInfoSource::LineRule);
    QTest::newRow("CSV") << "CSV" << int(ForeignInfoSource::None);
}

void TestImport::infoSource()
{
    QFETCH(QString, type);
    QFETCH(int, source);
    QCOMPARE(int(foreignInfoSource(type)), source);
}

void TestImport::wordRule()
{
    // The second and third arguments are the units used so far, returned when the file has none to
    // offer.
    const ForeignInfo info = readWordRuleInfo(fixture("probe.GCG"), QString(), QString());
    QCOMPARE(info.xUnit, QStringLiteral("sec"));
    QCOMPARE(info.yUnit, QStringLiteral("GC-Int."));
    // Counted from 0, word 1 is the X unit, word 2 the Y unit, and words 3 to 7 and word 10 form
    // the remark.
    QCOMPARE(info.info, QStringLiteral("Probe Benzin Toluol Xylol Gemisch Kurs12a"));

    // Word 10 as "-" is left out; a Y unit with "Leit" becomes "Leit. mS".
    const ForeignInfo dash = readWordRuleInfo("LFK min Leitwert a b c d e f g - 1 2", "x", "y");
    QCOMPARE(dash.xUnit, QStringLiteral("min"));
    QCOMPARE(dash.yUnit, QStringLiteral("Leit. mS"));
    // f and g are words 8 and 9, outside the remark. The blank at the end stays because each of
    // the five words brings one and word 10 does not follow.
    QCOMPARE(dash.info, QStringLiteral("a b c d e "));
}

void TestImport::lineRule_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("xUnit");
    QTest::addColumn<QString>("yUnit");
    QTest::newRow("mA") << "titration.WER"
                        << QStringLiteral("Leitfähigkeitstitration HCl, Stromstaerke in mA")
                        << "sec" << "mA";
    // The unit is found in the wording of the file, so the spelling "Celcius" has to be matched as
    // it stands; the remark keeps it while the unit becomes °C.
    QTest::newRow("Grad Celcius") << "erwaermung.WER"
                                  << QStringLiteral("Erwärmung von Ethanol, Temperatur in Grad Celcius")
                                  << "min" << QStringLiteral("°C");
}

void TestImport::lineRule()
{
    QFETCH(QString, file);
    QFETCH(QString, info);
    QFETCH(QString, xUnit);
    QFETCH(QString, yUnit);
    const ForeignInfo found = readLineRuleInfo(fixture(qPrintable(file)), QString(), QString());
    QCOMPARE(found.info, info);
    QCOMPARE(found.xUnit, xUnit);
    QCOMPARE(found.yUnit, yUnit);
}

// A file too short for a rule must not wipe out the units handed in, here "ml" and "pH".
void TestImport::rulesKeepUnitsOfShortFiles()
{
    const ForeignInfo words = readWordRuleInfo("GCG", "ml", "pH");
    QCOMPARE(words.xUnit, QStringLiteral("ml"));
    QCOMPARE(words.yUnit, QStringLiteral("pH"));
    QCOMPARE(words.info, QString());
    const ForeignInfo lines = readLineRuleInfo("nur eine Zeile\n", "ml", "pH");
    QCOMPARE(lines.xUnit, QStringLiteral("ml"));
    QCOMPARE(lines.yUnit, QStringLiteral("pH"));
    // The comma and blank stand between two parts of the remark; with one line in the file the
    // second part is empty and they stay at the end.
    QCOMPARE(lines.info, QStringLiteral("nur eine Zeile, "));
}

void TestImport::names()
{
    QCOMPARE(presetMeasurementName(QDate(2025, 1, 5)), QStringLiteral("Messung_05.01.25.mwx"));
    QCOMPARE(presetMeasurementName(QDate(2024, 3, 14)), QStringLiteral("Messung_14.03.24.mwx"));
    const QDateTime when(QDate(2025, 2, 3), QTime(9, 5));
    // The bitmap name contains a month name, so a fixed locale keeps the result independent of the
    // machine.
    const QLocale english(QLocale::English);
    QCOMPARE(defaultBitmapName(when, false, english), QStringLiteral("bitmap_3Feb2025_09.05"));
    QCOMPARE(defaultBitmapName(when, true, english), QStringLiteral("SW-bitmap_3Feb2025_09.05"));
    // The dot in 09.05 must not be taken for the start of a suffix.
    QCOMPARE(pngFileName("bitmap_3Feb2025_09.05"), QStringLiteral("bitmap_3Feb2025_09.05.png"));
    QCOMPARE(pngFileName("plot.PNG"), QStringLiteral("plot.PNG"));
    // Another picture suffix is kept and .png is added behind it; .PNG above counts as present
    // whatever its case.
    QCOMPARE(pngFileName("plot.jpg"), QStringLiteral("plot.jpg.png"));
    // The ending of the path alone is replaced; the folder b.par keeps its name.
    QCOMPARE(shownNameOfPath("/a/b.par/messung.par"), QStringLiteral("/a/b.par/messung.mwo"));
    QCOMPARE(shownNameOfPath("/a/b/MESSUNG.PAR"), QStringLiteral("/a/b/MESSUNG.mwo"));
    QCOMPARE(directoryOfPath("/a/b/c.mwx"), QStringLiteral("/a/b/"));
}

void TestImport::twoChannelPair_data()
{
    // Whichever of the three files is chosen, the result is the same pair with channel 1 first. An
    // empty list means that the name does not belong to such a set.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("pair");
    QTest::newRow("channel 1") << "/m/zweiKanal-1.mwx" << QStringList{"/m/zweiKanal-1.mwx", "/m/zweiKanal-2.mwx"};
    QTest::newRow("channel 2") << "/m/zweiKanal-2.mwx" << QStringList{"/m/zweiKanal-1.mwx", "/m/zweiKanal-2.mwx"};
    QTest::newRow("information file") << "/m/zweiKanal-Zusatzinfos.mwx"
                                      << QStringList{"/m/zweiKanal-1.mwx", "/m/zweiKanal-2.mwx"};
    QTest::newRow("no dash") << "/m/zweiKanal.mwx" << QStringList{};
    // A dash must be looked for in the file name, or this folder would be cut at x.
    QTest::newRow("dash only in the folder") << "/m/x-y/zweiKanal.mwx" << QStringList{};
    QTest::newRow("dash at the end") << "/m/zweiKanal-" << QStringList{};
}

void TestImport::twoChannelPair()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, pair);
    // The leading :: is needed because the test slot has the same name and hides the free
    // function.
    QCOMPARE(::twoChannelPair(QStringLiteral("/m/"), chosen), pair);
}

void TestImport::twoChannelInfoFile()
{
    QTemporaryDir dir;
    // A missing file reads as an empty text, so the separate exists call is what tells it from an
    // empty remark.
    QCOMPARE(readTwoChannelInfo(dir.path()), QString());
    QVERIFY(!twoChannelInfoExists(dir.path()));

    QVERIFY(writeTwoChannelInfo(dir.path(), QStringLiteral("Kanal 2: Leitfähigkeit")));
    QFile written(dir.filePath(QStringLiteral("zweiKanal-Zusatzinfos.mwx")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Windows-1250, no line end.
    QCOMPARE(written.readAll(), QByteArray("Kanal 2: Leitf\xe4higkeit"));
    written.close();
    // The folder is accepted with and without a slash at its end; the calls above leave it out.
    QVERIFY(twoChannelInfoExists(dir.path() + QLatin1Char('/')));
    QCOMPARE(readTwoChannelInfo(dir.path() + QLatin1Char('/')), QStringLiteral("Kanal 2: Leitfähigkeit"));

    // Reads take at most 81 characters; the last piece is the text.
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(QByteArray(81, 'a') + QByteArray(19, 'b'));
    written.close();
    // Of the 100 bytes the first read takes the 81 a, the second the 19 b, and the second replaces
    // the first.
    QCOMPARE(readTwoChannelInfo(dir.path()), QString(19, QLatin1Char('b')));

    // The parent folder does not exist, so the write must report failure.
    QVERIFY(!writeTwoChannelInfo(dir.filePath(QStringLiteral("fehlt/gibt-es-nicht")), QStringLiteral("x")));
}

QTEST_GUILESS_MAIN(TestImport)
#include "test_import.moc"
