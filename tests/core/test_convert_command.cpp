// Converting files on the command line: the command as a function (kinds
// by extension, columns, refusals with one German line and no output file)
// and the real program started without a display.
#include "smallmount.h"
#include "files/core/convertcommand.h"
#include "files/core/importtable.h"
#include "files/core/measurementfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// TEST_DATA_DIR has to be a plain string literal from the build, because it is joined to
// "/import/" at compile time. The names passed in are ASCII, which QLatin1String takes without
// conversion.
QString fixture(const char *name)
{
    return QStringLiteral(TEST_DATA_DIR "/import/") + QLatin1String(name);
}

// Gives an empty array when the file cannot be opened, so a missing output fails the caller's
// startsWith() or contains() check. Opening without QIODevice::Text keeps "\r\n" as written, which
// the checks on CSV bytes rely on.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Most tests call runConvertCommand() in this process and look at status, out, err and the files
// left in a temporary folder; successful outputs other than workbooks are read back through
// readConvertInput(). The last test starts the real program, because only that shows that no
// display is needed.
class TestConvertCommand : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows by name: a slot ending in _data runs before the slot of the same name
    // without it and is not a test itself. Renaming one means renaming the other.
    void converts_data();
    void converts();
    void measurementFileToTables();
    void refuses_data();
    void refuses();
    void folderThatCannotBeWritten();
    void realProgramWithoutDisplay();
};

// Each row must stream its values in the order of these columns. The expected result is the number
// of points, the last point and both units; the last point shows that reading reached the end of
// the table.
void TestConvertCommand::converts_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("options");
    // Only a file name: its extension picks the output kind, and converts() places it in a fresh
    // folder.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("xUnit");
    QTest::addColumn<QString>("yUnit");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("lastX");
    QTest::addColumn<double>("lastY");
    QTest::newRow("phone CSV to measurement file") << fixture("sensor_app.csv") << QStringList() << "reihe.mwx"
                                                   << "s" << "pH" << 8 << 3.5 << 5.25;
    // The one row with an explicit CSV style; converts() looks for "intl" in the options and then
    // checks the raw bytes too.
    QTest::newRow("spreadsheet CSV to international CSV")
        << fixture("titration_tabelle.csv") << QStringList{"--csv-style", "intl"} << "reihe.csv" << "ml" << "pH" << 8
        << 3.5 << 4.55;
    // Column numbers count from 1, so this takes the first and fifth columns. The fifth yields
    // values but no unit, hence the empty yUnit.
    QTest::newRow("logger, columns named, to tab text")
        << fixture("messgeraet_log.csv") << QStringList{"--x", "1", "--y", "5"} << "reihe.tsv" << "s" << "" << 8 << 10.5
        << 20.0;
    QTest::newRow("1000 rows to workbook") << fixture("zeit_ph_1000.txt") << QStringList() << "reihe.xlsx" << ""
                                           << "pH" << 1000 << 4995.0 << 4.99;
    // Blank-separated words of the older shape: the first two number columns.
    QTest::newRow("header keywords and blanks") << fixture("logger_kopf.txt") << QStringList() << "reihe.csv" << ""
                                                << "" << 4 << 30.0 << 22.0;
}

// The output read back: by the measurement file reader or the import.
void TestConvertCommand::converts()
{
    QFETCH(QString, input);
    QFETCH(QStringList, options);
    QFETCH(QString, output);
    QFETCH(QString, xUnit);
    QFETCH(QString, yUnit);
    QFETCH(int, count);
    QFETCH(double, lastX);
    QFETCH(double, lastY);
    // A new folder for each row, so a file found at the output path can only come from this run.
    QTemporaryDir dir;
    const QString out = dir.filePath(output);
    // The order is fixed here as --convert, input, output, then the options.
    const CommandResult r = runConvertCommand(QStringList{"--convert", input, out} + options);
    // The status comes first with err as its message, so a failed conversion shows the command's
    // own reason in the test log.
    QVERIFY2(r.status == 0, r.err.constData());
    QVERIFY(r.err.isEmpty());
    QVERIFY(QFile::exists(out));

    // A workbook is a ZIP archive, and those begin with the letters PK.
    if (output.endsWith(QLatin1String(".xlsx"))) {
        QVERIFY(fileBytes(out).startsWith("PK"));
        return;   // read back in the export test
    }
    ExportCurve back;
    // An empty string means success; otherwise it holds the problem. The request names the German
    // style even for the file written with "intl", so the reader has to cope with both forms.
    const QString problem = readConvertInput({out, QString(), TableStyle::German, 0, 0}, &back);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Must stay before the last() calls: QCOMPARE leaves the function on a mismatch, and last()
    // needs a list that is not empty.
    QCOMPARE(back.x.size(), count);
    QCOMPARE(back.x.last(), lastX);
    QCOMPARE(back.y.last(), lastY);
    QCOMPARE(back.xUnit, xUnit);
    QCOMPARE(back.yUnit, yUnit);
    // Here the comma separates columns and the point marks decimals: "0,2.1" is x = 0 and y = 2.1.
    // Units stand in brackets after the column name, and lines end in "\r\n".
    if (options.contains(QStringLiteral("intl")))
        QVERIFY(fileBytes(out).contains("X (ml),Y (pH)\r\n0,2.1\r\n"));
}

// A measurement file to every table kind: all values, in every form.
void TestConvertCommand::measurementFileToTables()
{
    QTemporaryDir dir;
    MeasurementSeries s;
    s.info = QStringLiteral("Titration HCl");
    s.xUnit = QStringLiteral("ml");
    s.yUnit = QStringLiteral("pH");
    // For i = 1 this gives x = 0.2 and y = 2.125, the row looked for in the German CSV at the end.
    // The last point, i = 49, is x = 9.8 and y = 8.125.
    for (int i = 0; i < 50; ++i) {
        s.x << i * 0.2;
        s.y << 2.0 + i * 0.125;
    }
    const QString mwx = dir.filePath(QStringLiteral("titration.mwx"));
    QVERIFY(writeMeasurementFile(mwx, s).ok);
    // The values as the measurement file holds them (six digits).
    ExportCurve read;
    // This reading is the reference for the loop below. Products such as 3 * 0.2 are not exactly
    // 0.6 in memory, so comparing with s would mix the rounding of the measurement file with
    // errors of the conversion.
    QVERIFY(readConvertInput({mwx, QString(), TableStyle::German, 0, 0}, &read).isEmpty());
    QCOMPARE(read.x.size(), 50);
    QCOMPARE(read.info, s.info);
    // "mwx" is included so that writing the same kind again is covered too; the output is named
    // aus, so the source titration.mwx stays untouched.
    for (const char *kind : {"csv", "tsv", "mwx"}) {
        const QString out = dir.filePath(QStringLiteral("aus.") + QLatin1String(kind));
        const CommandResult r = runConvertCommand({QStringLiteral("--convert"), mwx, out});
        QVERIFY2(r.status == 0, r.err.constData());
        ExportCurve back;
        QVERIFY(readConvertInput({out, QString(), TableStyle::German, 0, 0}, &back).isEmpty());
        QCOMPARE(back.x, read.x);
        QCOMPARE(back.y, read.y);
        QCOMPARE(back.xUnit, s.xUnit);
        QCOMPARE(back.yUnit, s.yUnit);
    }
    // The German CSV: semicolons and decimal commas.
    QVERIFY(fileBytes(dir.filePath(QStringLiteral("aus.csv"))).contains("\r\n0,2;2,125\r\n"));
}

// The reason is only a part of the expected message, since the full text may hold the path of the
// temporary folder.
void TestConvertCommand::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");   // %1: a folder for output files
    QTest::addColumn<QString>("reason");
    QTest::newRow("unreadable input") << QStringList{"--convert", "%1/fehlt.mwx", "%1/aus.csv"}
                                      << "fehlt.mwx: Datei oder Gerät nicht vorhanden";
    QTest::newRow("folder as input") << QStringList{"--convert", "%1", "%1/aus.csv"}
                                     << "ist ein Ordner, keine Datei";
    QTest::newRow("unknown extension") << QStringList{"--convert", fixture("sensor_app.csv"), "%1/aus.doc"}
                                       << "aus.doc: unbekannte Dateiart '.doc'; möglich sind .mwx, .csv, .tsv, .xlsx";
    QTest::newRow("no extension") << QStringList{"--convert", fixture("sensor_app.csv"), "%1/aus"}
                                  << "unbekannte Dateiart 'ohne Endung'";
    // The picture is refused for its content, not its extension: the input is tried as a table and
    // no two number columns are found.
    QTest::newRow("no values") << QStringList{"--convert", fixture("bild.png"), "%1/aus.csv"}
                               << "bild.png: In der Tabelle stehen keine zwei Spalten mit Zahlen.";
    QTest::newRow("column beyond the table") << QStringList{"--convert", fixture("sensor_app.csv"), "%1/aus.csv", "--x", "1", "--y", "3"}
                                             << "Die Spalte 3 gibt es nicht: die Tabelle hat 2 Spalten.";
    // Column 4 exists, unlike in the row above, but holds no numbers. The same file converts with
    // columns 1 and 5 in converts_data().
    QTest::newRow("text column") << QStringList{"--convert", fixture("messgeraet_log.csv"), "%1/aus.csv", "--x", "1", "--y", "4"}
                                 << "In den Spalten 1 und 4 stehen keine Messwerte.";
    QTest::newRow("--x alone") << QStringList{"--convert", fixture("sensor_app.csv"), "%1/aus.csv", "--x", "1"}
                               << "--x und --y gehören zusammen";
    QTest::newRow("column zero") << QStringList{"--convert", fixture("sensor_app.csv"), "%1/aus.csv", "--x", "0", "--y", "1"}
                                 << "Die Spalte bei --x muss eine Zahl ab 1 sein, nicht '0'.";
    QTest::newRow("unknown CSV style") << QStringList{"--convert", fixture("sensor_app.csv"), "%1/aus.csv", "--csv-style", "us"}
                                       << "Unbekannte Form 'us' bei --csv-style";
    QTest::newRow("output missing") << QStringList{"--convert", fixture("sensor_app.csv")} << "Aufruf: lumetra --convert";
}

// Status 1, one German line, and no output file.
void TestConvertCommand::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Runs over every argument because "%1" may stand for the input, the output or both; arguments
    // without it stay as they are.
    for (QString &a : arguments)
        a.replace(QStringLiteral("%1"), dir.path());
    const CommandResult r = runConvertCommand(arguments);
    QCOMPARE(r.status, 1);
    QVERIFY(r.out.isEmpty());
    const QString err = QString::fromUtf8(r.err);
    QVERIFY2(err.contains(reason), qPrintable(err));
    QVERIFY(err.endsWith(QLatin1Char('\n')));
    // Together with the check for a final newline this means exactly one line.
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    // Hidden files are listed as well, so a leftover temporary file would also fail the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestConvertCommand::folderThatCannotBeWritten()
{
    QTemporaryDir tmp;
    // Declared after tmp and therefore destroyed before it, while the folder underneath still
    // exists.
    SmallMount mount(tmp.path(), QStringLiteral("size=64k,ro"));
    if (!mount.isMounted())
        QSKIP("mounting a tmpfs needs root");
    // All four output kinds are tried, since each must report the failed write in the same way.
    for (const char *kind : {"mwx", "csv", "tsv", "xlsx"}) {
        const QString out = tmp.filePath(QStringLiteral("aus.") + QLatin1String(kind));
        const CommandResult r = runConvertCommand({QStringLiteral("--convert"), fixture("sensor_app.csv"), out});
        QCOMPARE(r.status, 1);
        const QString err = QString::fromUtf8(r.err);
        // The message must name the output path the user gave, at its very start.
        QVERIFY2(err.startsWith(out + QStringLiteral(": ")), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("Datenträger nur lesbar")), qPrintable(err));
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY(!QFile::exists(out));
    }
}

// The installed program converts without a display, and refuses in German.
void TestConvertCommand::realProgramWithoutDisplay()
{
    QTemporaryDir dir;
    // Returns the exit code, or -1 if the program did not start, crashed or ran for more than 60
    // seconds. As -1 matches neither 0 nor 1, each of these fails the comparison.
    auto run = [&dir](const QStringList &arguments, QByteArray *err) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // A window or a QGuiApplication would abort on xcb without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        p.setProcessEnvironment(env);
        // Relative names such as "reihe.xlsx" then land in the temporary folder, and messages show
        // the bare name, which allows the exact comparison below.
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(LUMETRA_PROGRAM), arguments);
        if (!p.waitForFinished(60000))
            return -1;
        *err = p.readAllStandardError();
        // exitCode() means something only after a normal exit, so a crash is told apart first.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QByteArray err;
    QCOMPARE(run({"--convert", fixture("titration_tabelle.csv"), "reihe.xlsx"}, &err), 0);
    QVERIFY2(err.isEmpty(), err.constData());
    QVERIFY(fileBytes(dir.filePath(QStringLiteral("reihe.xlsx"))).startsWith("PK"));

    QCOMPARE(run({"--convert", "fehlt.csv", "reihe.csv"}, &err), 1);
    QCOMPARE(QString::fromUtf8(err), QStringLiteral("fehlt.csv: Datei oder Gerät nicht vorhanden\n"));
    // The extension .txt is refused for output although converts_data() reads .txt files as input.
    QCOMPARE(run({"--convert", fixture("titration_tabelle.csv"), "reihe.txt"}, &err), 1);
    QVERIFY(QString::fromUtf8(err).startsWith(QStringLiteral("reihe.txt: unbekannte Dateiart '.txt'")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("reihe.txt"))));
}

// Runs the tests with a QCoreApplication, so this test program needs no display either.
QTEST_GUILESS_MAIN(TestConvertCommand)
#include "test_convert_command.moc"
