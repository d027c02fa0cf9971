// The lab report and the vector exports of the plot, read back with the
// tools a user would use on them: pdfinfo, pdftotext and pdfimages of
// poppler-utils, xmllint of libxml2-utils. The command line conversion
// runs without a window; the window's report and SVG come through its
// menu entries, dialogs and file dialogs.
#include "app/gui/mywidget.h"
#include "plot/gui/plotcontroller.h"
#include "files/core/report.h"
#include "files/gui/convertdocument.h"
#include "plot/core/unitcaption.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/mypunkt.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "support/filedialoghelper.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// Drives the document output from two ends and reads the resulting files back. The conversion
// tests call convert() in this process with an input and an output path, while the window tests
// load a measurement into a MyWidget and go through its menu. PDFs are judged by the text, page
// count and image list that RUN_TOOL fetches, and by the drawing commands from pdfContents(); SVGs
// by the polylines that svgPolylines() collects and countLines() counts. A window test has to set
// up the answers to the coming dialogs before it triggers the menu entry, because a modal dialog
// holds up the test until it is closed. The class has no data members, and every test writes into
// its own temporary folder.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void reportOfTitrationFile();
    void plotSvgOfTitrationFile();
    void reportOfImportedTable_data();
    void reportOfImportedTable();
    void longSeriesPages_data();
    void longSeriesPages();
    void refusedConversion_data();
    void refusedConversion();
    void windowReportWithEvaluationLines();
    void windowSvgHasOnePolylinePerVisibleCurve();
    void printingGoesThroughThePrintDialog();
    void windowReportWithPeakAreas();
};

static const QString titrationFile = QStringLiteral(TEST_DATA_DIR "/evaluation/titration_essigsaeure.mwx");

// Qt Test calls this after every test function and data row, also after a failed or skipped one.
// The test's local MyWidget is already destroyed by then, so this is for windows that are still
// open and could be found by the next test.
void TestReport::cleanup()
{
    WindowDriver::closeTopLevels();
}

// Runs a tool of poppler-utils or libxml2-utils; skips when it is missing.
#define RUN_TOOL(output, program, ...)                                                                    \
    do {                                                                                                  \
        if (QStandardPaths::findExecutable(QStringLiteral(program)).isEmpty())                            \
            QSKIP(program " is not installed (tools/setup.sh installs it)");                                \
        QProcess p;                                                                                       \
        p.start(QStringLiteral(program), QStringList{__VA_ARGS__});                                       \
        QVERIFY(p.waitForFinished(20000));                                                                \
        QCOMPARE(p.exitCode(), 0);                                                                        \
        output = QString::fromUtf8(p.readAllStandardOutput());                                            \
    } while (false)

// Takes the page count from the output of pdfinfo: a line "Pages:   3" gives 3. Without such a
// line the result is -1, which equals no expected count, so the comparison in the caller fails.
static int pdfPages(const QString &info)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The output path is all that tells the converter which format is wanted: the tests pass names
// ending in .pdf or .svg and nothing else. The callers expect status 0 for success and 1 for a
// refusal with a text in error.
static DocumentConvertResult convert(const QString &input, const QString &output)
{
    return runDocumentConvert({QStringLiteral("--convert"), input, output});
}

// A polyline of an SVG file with the stroke of the group it stands in.
struct SvgLine {
    // The value as written in the file, such as "#000080"; empty when no enclosing group sets a
    // stroke.
    QString stroke;
    // Stays 0 when no enclosing group sets a stroke width.
    double width = 0;
    int points = 0;
};

// Reads the file as a stream and keeps a stack of the open groups, so that a polyline gets the
// stroke and width in force where it stands. A file that can't be opened or isn't well-formed
// gives an empty list. If the file can't be opened, *images is left as it was, which is why a
// caller should preset it to a value it doesn't expect.
static QVector<SvgLine> svgPolylines(const QString &path, int *images = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&f);
    QVector<QPair<QString, double>> groups;
    QVector<SvgLine> lines;
    int imageCount = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("g")) {
                // A group starts with the style of the group around it and then overrides only
                // what it sets itself. With stroke "#ff0000" outside and only a stroke-width of 2
                // inside, a polyline in the inner group counts as red and 2 wide.
                QPair<QString, double> style = groups.isEmpty() ? qMakePair(QString(), 0.0) : groups.last();
                if (a.hasAttribute(QLatin1String("stroke")))
                    style.first = a.value(QLatin1String("stroke")).toString();
                if (a.hasAttribute(QLatin1String("stroke-width")))
                    style.second = a.value(QLatin1String("stroke-width")).toDouble();
                // Pushed even if the group sets no style, because every closing tag below pops one
                // entry. Skipping plain groups would shift the styles of all that follow.
                groups.append(style);
            } else if (xml.name() == QLatin1String("polyline")) {
                const QString pts = a.value(QLatin1String("points")).toString().simplified();
                // Points are separated by spaces and their two coordinates by a comma, so "0,0
                // 10,5 20,7" counts as 3. simplified() has already turned line breaks and runs of
                // spaces into single spaces.
                const int count = pts.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
                lines.append(SvgLine{groups.isEmpty() ? QString() : groups.last().first,
                                     groups.isEmpty() ? 0.0 : groups.last().second, count});
            } else if (xml.name() == QLatin1String("image")) {
                ++imageCount;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g") && !groups.isEmpty()) {
            groups.removeLast();
        }
    }
    if (images)
        *images = imageCount;
    // After a parse error the lines found so far are dropped, so a truncated file can't pass with
    // the curves it happens to contain.
    return xml.hasError() ? QVector<SvgLine>() : lines;
}

// Both stroke and width must match: the tests tell a curve (2 wide) from evaluation lines and
// hatching (1 wide) by the width as well as the colour. The colour is compared as text, so it has
// to be given in the spelling of the file, lower-case "#rrggbb".
static int countLines(const QVector<SvgLine> &lines, const QString &stroke, double width)
{
    int n = 0;
    for (const SvgLine &l : lines)
        n += l.stroke == stroke && qFuzzyCompare(l.width, width) ? 1 : 0;
    return n;
}

// The compressed streams of a PDF file (the page contents), inflated.
static QByteArray pdfContents(const QString &path)
{
    QFile f(path);
    // An unreadable file gives empty contents, in which a search for a missing colour would
    // succeed. A caller that tests for absence must first make sure that something was read.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = f.readAll();
    QByteArray all;
    int pos = 0;
    while ((pos = pdf.indexOf("stream\n", pos)) >= 0) {
        // Skips the 7 characters of "stream" and its line feed, to the first byte of the data.
        const int start = pos + 7;
        const int end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        // The dictionary in front of the data names the filter. Streams that don't mention
        // /FlateDecode there are passed over, since qUncompress() can only handle zlib data.
        const int dict = pdf.lastIndexOf("<<", pos);
        if (dict < 0 || !pdf.mid(dict, pos - dict).contains("/FlateDecode")) {
            // Continues behind the 9 characters of "endstream". Stopping any earlier would let the
            // tail of that very word, followed by a line feed, match as the start of another
            // stream.
            pos = end + 9;
            continue;
        }
        QByteArray packed = pdf.mid(start, end - start);
        // qUncompress() expects the unpacked size as four bytes, highest first, in front of the
        // zlib data, and a PDF stream has no such header. The size isn't known here, so a generous
        // estimate is put in: 100 packed bytes give 100 * 20 + 1024 = 3024, written as 00 00 0B
        // D0.
        QByteArray sized(4, '\0');
        const quint32 guess = quint32(packed.size()) * 20 + 1024;
        for (int i = 0; i < 4; ++i)
            sized[i] = char((guess >> (24 - 8 * i)) & 0xff);
        all += qUncompress(sized + packed);
        pos = end + 9;
    }
    return all;
}

void TestReport::reportOfTitrationFile()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
    const DocumentConvertResult r = convert(titrationFile, pdf);
    QCOMPARE(r.status, 0);
    QVERIFY(r.error.isEmpty());

    // RUN_TOOL assigns to these, so they have to exist before it is used. It is a macro because
    // QSKIP and QVERIFY leave the function they stand in: with a tool missing, the test itself
    // ends as skipped, but the checks above have already run.
    QString info, text, images;
    RUN_TOOL(info, "pdfinfo", pdf);
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    // Page 1: facts, plot; 61 values at 50 rows a page: two more.
    QCOMPARE(pdfPages(info), 3);

    RUN_TOOL(text, "pdftotext", QStringLiteral("-layout"), pdf, QStringLiteral("-"));
    QVERIFY(text.contains(QStringLiteral("Titration von 20 ml Essigsäure (0,1 mol/l) mit Natronlauge")));
    QVERIFY(text.contains(QStringLiteral("X [ml]")));
    QVERIFY(text.contains(QStringLiteral("Y [pH]")));
    QVERIFY(text.contains(QStringLiteral("titration_essigsaeure.mwx")));
    // MultilineOption lets ^ and $ match at every line, so a pattern describes one whole table
    // row: number, X, Y and nothing else. pdftotext needs -layout for this, as it keeps the cells
    // of a row on one line.
    const auto row = [](const char *pattern) {
        return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::MultilineOption);
    };
    QVERIFY2(text.contains(row("^\\s*1\\s+0\\s+2\\.88\\s*$")), qPrintable(text));
    QVERIFY(text.contains(row("^\\s*61\\s+30\\s+12\\.32\\s*$")));

    // The plot is drawn, not pasted as a picture: no image at all.
    RUN_TOOL(images, "pdfimages", QStringLiteral("-list"), pdf);
    QCOMPARE(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);   // the two heading lines
}

void TestReport::plotSvgOfTitrationFile()
{
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("kurve.svg"));
    QCOMPARE(convert(titrationFile, svg).status, 0);
    QString out;
    RUN_TOOL(out, "xmllint", QStringLiteral("--noout"), svg);
    // Starts at -1 so that the comparison with 0 can only succeed if the file was really opened
    // and its images counted.
    int images = -1;
    const QVector<SvgLine> lines = svgPolylines(svg, &images);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(images, 0);
    // The curve is one polyline through all 61 values in curve 1's colour.
    QCOMPARE(countLines(lines, QStringLiteral("#000080"), 2), 1);
    // The count above has shown that there is exactly one such line, so the loop can't pass
    // without comparing the number of points.
    for (const SvgLine &l : lines) {
        if (l.stroke == QLatin1String("#000080") && qFuzzyCompare(l.width, 2.0))
            QCOMPARE(l.points, 61);
    }
    QFile f(svg);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // With the angle brackets the unit must be the complete text of an element, not part of a
    // longer caption.
    QVERIFY(text.contains(QStringLiteral(">pH<")));
    QVERIFY(text.contains(QStringLiteral(">ml<")));
}

// Tables of other programs go through the import: values from the first
// two columns, information and units from the file or its .par file.
void TestReport::reportOfImportedTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("firstRow");
    QTest::newRow("with .par file") << QStringLiteral("temperatur.mwo") << QStringLiteral("Erwaermung")
                                    << QStringLiteral("Nr. X [sec] Y [°C]") << QStringLiteral("1 0 18.5");
    QTest::newRow("line rule") << QStringLiteral("titration.WER") << QStringLiteral("Leitfähigkeitstitration HCl")
                               << QStringLiteral("Nr. X [sec] Y [mA]") << QStringLiteral("1 0 4.5");
    // The row checked here is the second one: its X is the plain number 10, although the table
    // holds times of day. The column heads carry no units in this case.
    QTest::newRow("times of day") << QStringLiteral("uhrzeit.txt") << QStringLiteral("Time pH")
                                  << QStringLiteral("Nr. X Y") << QStringLiteral("2 10 6.98");
}

void TestReport::reportOfImportedTable()
{
    QFETCH(QString, file);
    QFETCH(QString, info);
    QFETCH(QString, columns);
    QFETCH(QString, firstRow);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tabelle.pdf"));
    const DocumentConvertResult r = convert(QStringLiteral(TEST_DATA_DIR "/import/") + file, pdf);
    QVERIFY2(r.status == 0, qPrintable(r.error));
    QString text;
    RUN_TOOL(text, "pdftotext", QStringLiteral("-layout"), pdf, QStringLiteral("-"));
    // The width of the gaps between columns depends on the page layout. Reduced to single spaces,
    // the heads and rows can be compared with the plain strings of the data table.
    const QString flat = text.simplified();
    QVERIFY2(flat.contains(info), qPrintable(flat.left(300)));
    QVERIFY(flat.contains(columns));
    QVERIFY(flat.contains(firstRow));
}

// Page 1 holds the facts and the plot, and 50 values fit on a table page, so the count is 1 plus
// the number of values divided by 50, rounded up. 50 and 51 stand on both sides of a page break;
// 1000 gives 1 + 20 = 21.
void TestReport::longSeriesPages_data()
{
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("pages");
    QTest::newRow("50 values: one table page") << 50 << 2;
    QTest::newRow("51 values: a second one") << 51 << 3;
    QTest::newRow("1000 values") << 1000 << 21;
}

void TestReport::longSeriesPages()
{
    QFETCH(int, values);
    QFETCH(int, pages);
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("lang.mwx"));
    CurveFixtures::writeMeasurementFile(input, QStringLiteral("Abkühlung"), QStringLiteral("s"),
                                        QStringLiteral("°C"), values, 80);
    const QString pdf = dir.filePath(QStringLiteral("lang.pdf"));
    QCOMPARE(convert(input, pdf).status, 0);
    QString info, text;
    RUN_TOOL(info, "pdfinfo", pdf);
    // Comes before the text is fetched, because the expected number is also the page at which
    // pdftotext starts reading.
    QCOMPARE(pdfPages(info), pages);
    // The last page ends with the last value.
    RUN_TOOL(text, "pdftotext", QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(pages), pdf,
             QStringLiteral("-"));
    // Value number k has X = k - 1 and Y = 80 + (k - 1) / 10. For 51 values the last row is "51 50
    // 85", for 1000 it is "1000 999 179.9".
    const QString lastRow = QStringLiteral("%1 %2 %3").arg(values).arg(values - 1).arg(80 + (values - 1) / 10.0);
    // pdftotext ends a page with a form feed; simplified() removes it, so that endsWith() sees the
    // last value as the end of the text.
    QVERIFY2(text.simplified().endsWith(lastRow), qPrintable(text.simplified().right(60)));
}

void TestReport::refusedConversion_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("reason");
    // A relative input name is looked up in the empty temporary folder, so this file is certain
    // not to exist.
    QTest::newRow("missing input") << QStringLiteral("fehlt.mwx") << QStringLiteral("bericht.pdf")
                                   << QStringLiteral("fehlt.mwx");
    QTest::newRow("file without values") << QStringLiteral(TEST_DATA_DIR "/measurementfile/header_only.mwx")
                                         << QStringLiteral("kurve.svg") << QStringLiteral("keine Messwerte");
    QTest::newRow("folder of the output missing") << titrationFile << QStringLiteral("fehlt/bericht.pdf")
                                                   << QStringLiteral("bericht.pdf");
}

void TestReport::refusedConversion()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Fixture paths are absolute and stay as they are; a bare name is placed in the temporary
    // folder.
    const QString in = QFileInfo(input).isAbsolute() ? input : dir.filePath(input);
    const QString out = dir.filePath(output);
    const DocumentConvertResult r = convert(in, out);
    QCOMPARE(r.status, 1);
    QVERIFY2(r.error.contains(reason), qPrintable(r.error));
    // The reason has to fit on one line, as it is meant for a command line.
    QVERIFY(!r.error.contains(QLatin1Char('\n')));
    QVERIFY(!QFileInfo::exists(out));
    // Beyond the missing output, the folder must hold no file at all, so a half-written or
    // temporary file left behind by a refused conversion fails here too.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// A left click in the middle of the point of value `index`.
static void clickPoint(MyWidget &mw, int index)
{
    // The click goes to the window, not to the point's own widget. geometry() is relative to the
    // parent, so its centre serves directly as a position in the window.
    MyPunkt *target = WindowDriver::pointOf(mw, index);
    QVERIFY2(target, "the value has no point");
    QTest::mouseClick(&mw, Qt::LeftButton, {}, target->geometry().center());
}

// "Protokoll erstellen ..." with a group name, saved as `path`.
static void reportThroughMenu(MyWidget &mw, const QString &path, const QString &group)
{
    QString shownTitle;
    // Both answers are set up before the menu entry is triggered, since triggerMenu() returns only
    // after the dialogs are done. The title is copied out while the dialog exists and compared
    // afterwards; the lambda may hold references to locals because it runs before this function
    // returns.
    DialogHelper::answerNextModal(QStringLiteral("weiter"), [&](QWidget *dialog) {
        shownTitle = dialog->findChild<QLineEdit *>(QStringLiteral("lE_titel"))->text();
        dialog->findChild<QLineEdit *>(QStringLiteral("lE_gruppe"))->setText(group);
    });
    FileDialogHelper::chooseInNextFileDialog(path);
    WindowDriver::triggerMenu(mw, QStringLiteral("Protokoll erstellen ..."));
    QVERIFY(QFileInfo::exists(path));
    // The title field must come filled with the first information text of the measurement.
    // value(0) yields an empty string if there is none.
    QCOMPARE(shownTitle, mw.store.infoTexts.value(0));
}

// Qt's PDF writer sets a stroke colour in its pattern colour space.
static const QByteArray redStroke = "1 0 0 SCN";

void TestReport::windowReportWithEvaluationLines()
{
    QTemporaryDir dir;
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadThroughDialog(mw, titrationFile);
    // Makes sure the file is loaded before points are addressed by index; the highest one used
    // below is 48.
    QCOMPARE(mw.store.n, 61);

    // A report without any evaluation serves as the baseline: it contains no red stroke, so the
    // red found in the second report must come from the evaluation.
    const QString before = dir.filePath(QStringLiteral("vorher.pdf"));
    reportThroughMenu(mw, before, QStringLiteral("Anna und Ben"));
    const QByteArray plain = pdfContents(before);
    QVERIFY(plain.contains(" SCN"));   // the pages were read: they set stroke colours
    QVERIFY(!plain.contains(redStroke));

    // Three lines with the equivalence point, as a user chooses them.
    WindowDriver::triggerMenu(mw, QStringLiteral("Äquivalenzpunkt: &3-Geradenmethode"));
    QWidget *dialog = WindowDriver::topLevel(QStringLiteral("Ausgleichsgeraden, ÄP-Anzeige"));
    QVERIFY(dialog);
    QTest::mouseClick(WindowDriver::button(dialog, QStringLiteral("weiter")), Qt::LeftButton);
    // Six clicks for three lines, two ends each: values 32 to 38, 39 to 41 and 42 to 48.
    for (int index : {32, 38, 39, 41, 42, 48})
        clickPoint(mw, index);
    QCOMPARE(mw.plotController->regressionLines.size(), 3);

    const QString after = dir.filePath(QStringLiteral("nachher.pdf"));
    reportThroughMenu(mw, after, QStringLiteral("Anna und Ben"));
    QString text;
    RUN_TOOL(text, "pdftotext", QStringLiteral("-layout"), after, QStringLiteral("-"));
    QVERIFY(text.contains(QStringLiteral("Anna und Ben")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Datei:\\s+titration_essigsaeure.mwx"))));
    QVERIFY(text.contains(QStringLiteral("Auswertung")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Schnittpunkt:\\s+X = \\S+\\s+Y = \\S+"))));
    // Accepts any X from 20.00 to 29.99, so the test depends on the format and rough position of
    // the result but not on its exact digits.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Äquivalenzpunkt:\\s+X = 2\\d\\.\\d\\d"))));
    // The red regression lines (and the equivalence point's red outline)
    // are drawn into the page.
    QVERIFY(pdfContents(after).contains(redStroke));
    QString images;
    RUN_TOOL(images, "pdfimages", QStringLiteral("-list"), after);
    QCOMPARE(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);

    // The same plot as SVG: three red lines 1 pixel wide, as in the window.
    const QString svg = dir.filePath(QStringLiteral("auswertung.svg"));
    FileDialogHelper::chooseInNextFileDialog(svg);
    WindowDriver::triggerMenu(mw, QStringLiteral("Grafik als SVG speichern ..."));
    const QVector<SvgLine> lines = svgPolylines(svg);
    QCOMPARE(countLines(lines, QStringLiteral("#ff0000"), 1), 3);
}

void TestReport::windowSvgHasOnePolylinePerVisibleCurve()
{
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadCurves(mw, {12, 8, 5});
    mw.ui.rB_PunkteLinienKurve->setChecked(true);
    // Curves are numbered from 1 here. This has to happen before the export, which is expected to
    // leave the hidden curve out.
    mw.plotController->hideCurve(3);

    const QString svg = dir.filePath(QStringLiteral("drei.svg"));
    FileDialogHelper::chooseInNextFileDialog(svg);
    WindowDriver::triggerMenu(mw, QStringLiteral("Grafik als SVG speichern ..."));
    QString out;
    RUN_TOOL(out, "xmllint", QStringLiteral("--noout"), svg);
    const QVector<SvgLine> lines = svgPolylines(svg);
    // A count of 1 also rules out a curve drawn as many short pieces, since each piece would be a
    // polyline of its own.
    QCOMPARE(countLines(lines, QStringLiteral("#000080"), 2), 1);   // curve 1
    QCOMPARE(countLines(lines, QStringLiteral("#008000"), 2), 1);   // curve 2
    QCOMPARE(countLines(lines, QStringLiteral("#0000ff"), 2), 0);   // curve 3 is hidden
    // The unit captions, drawn by labels in the window, are in the file.
    QFile f(svg);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    for (const MyLabel *caption : {mw.xUnitLabel, mw.yUnitLabel}) {
        const QString unit = unitWithoutMarkup(caption->text());
        // An empty unit would turn the search below into "><", which nearly every SVG contains
        // between two tags.
        QVERIFY(!unit.isEmpty());
        QVERIFY2(text.contains(QLatin1Char('>') + unit + QLatin1Char('<')), qPrintable(unit));
    }

    // As PDF: one page of vector graphics.
    const QString pdf = dir.filePath(QStringLiteral("drei.pdf"));
    FileDialogHelper::chooseInNextFileDialog(pdf);
    WindowDriver::triggerMenu(mw, QStringLiteral("Grafik als PDF speichern ..."));
    QString info, images;
    RUN_TOOL(info, "pdfinfo", pdf);
    QCOMPARE(pdfPages(info), 1);
    RUN_TOOL(images, "pdfimages", QStringLiteral("-list"), pdf);
    QCOMPARE(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);
}

// "Drucken ..." prints the report: here on the dialog's PDF file printer,
// as a user without a printer would choose it.
void TestReport::printingGoesThroughThePrintDialog()
{
    QTemporaryDir dir;
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadThroughDialog(mw, titrationFile);
    const QString pdf = dir.filePath(QStringLiteral("gedruckt.pdf"));
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    bool printDialogSeen = false;
    // The print dialog runs its own event loop inside triggerMenu(), so the test can't act on it
    // in sequence. The timer keeps firing in that loop and looks every 50 ms for the active modal
    // window.
    QTimer poll;
    poll.setInterval(50);
    connect(&poll, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        // While the report's own dialog is in front, or none at all, the cast gives null and the
        // next tick tries again.
        if (!d)
            return;
        // Stopped before anything else, so that no later tick handles the same dialog twice.
        poll.stop();
        printDialogSeen = true;
        QCOMPARE(d->windowTitle(), QStringLiteral("Protokoll drucken"));
        // The dialog's own choice of a file: its name field.
        for (QLineEdit *e : d->findChildren<QLineEdit *>()) {
            if (e->objectName() == QLatin1String("filename"))
                e->setText(pdf);
        }
        // Only now, with the file name entered, is the dialog confirmed; the print job takes its
        // target from it.
        d->accept();
    });
    poll.start();
    // Ctrl+P stays with "über Lumetra".
    for (QAction *a : mw.findChildren<QAction *>()) {
        if (a->text() == QLatin1String("Drucken ..."))
            QCOMPARE(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    }
    WindowDriver::triggerMenu(mw, QStringLiteral("Drucken ..."));
    // Without this a menu entry that never opened a print dialog would go unnoticed, as the checks
    // inside the lambda would simply not run.
    QVERIFY(printDialogSeen);
    // size() is 0 for a file that doesn't exist, so this waits both for the file to appear and for
    // its first bytes.
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);
    QString info, text;
    RUN_TOOL(info, "pdfinfo", pdf);
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    QCOMPARE(pdfPages(info), 3);
    RUN_TOOL(text, "pdftotext", QStringLiteral("-layout"), pdf, QStringLiteral("-"));
    QVERIFY(text.contains(QStringLiteral("Titration von 20 ml Essigsäure")));
}

// Three peaks of a chromatogram: their hatching in the SVG, one line per
// value in each area's colour, and the areas with their shares in the PDF.
void TestReport::windowReportWithPeakAreas()
{
    QTemporaryDir dir;
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadThroughDialog(mw, QStringLiteral(TEST_DATA_DIR "/evaluation/chromatogramm_drei_peaks.mwx"));
    QCOMPARE(mw.store.n, 241);
    WindowDriver::triggerMenu(mw, QStringLiteral("&Flächeninhalte bestimmen"));
    QWidget *dialog = WindowDriver::topLevel(QStringLiteral("GC-Flächenbestimmung"));
    QVERIFY(dialog);
    QTest::mouseClick(WindowDriver::button(dialog, QStringLiteral("weiter")), Qt::LeftButton);
    // Two clicks bound each peak: values 35 to 65, 100 to 140 and 165 to 214. The hatching checks
    // below use the same numbers.
    for (int index : {35, 65, 100, 140, 165, 214})
        clickPoint(mw, index);
    QVERIFY(WindowDriver::topLevel(QStringLiteral("rel. Flächeneinheiten FE")));

    const QString svg = dir.filePath(QStringLiteral("peaks.svg"));
    FileDialogHelper::chooseInNextFileDialog(svg);
    WindowDriver::triggerMenu(mw, QStringLiteral("Grafik als SVG speichern ..."));
    const QVector<SvgLine> lines = svgPolylines(svg);
    // A value on the base line gives a line without length, written as a
    // dot: the outermost values of a peak may do that.
    const auto hatched = [&](const char *stroke, int values) {
        const int n = countLines(lines, QString::fromLatin1(stroke), 1);
        return n >= values - 2 && n <= values;
    };
    // Both ends belong to the area, hence the + 1: 65 - 35 + 1 = 31 values, so 29 to 31 lines
    // pass. The other two peaks have 41 and 50 values.
    QVERIFY(hatched("#ff0000", 65 - 35 + 1));
    QVERIFY(hatched("#00ff00", 140 - 100 + 1));
    QVERIFY(hatched("#ff00ff", 214 - 165 + 1));

    const QString pdf = dir.filePath(QStringLiteral("peaks.pdf"));
    reportThroughMenu(mw, pdf, QString());
    QString text;
    RUN_TOOL(text, "pdftotext", QStringLiteral("-layout"), pdf, QStringLiteral("-"));
    double percents = 0;
    for (int k = 1; k <= 3; ++k) {
        // The only capture is the share in percent; the area in front of it is checked for its two
        // decimals but not for its value.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("GC-Fläche %1: +\\d+\\.\\d\\d FE +\\((\\d+\\.\\d\\d)%\\)").arg(k)).match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text.left(1500)));
        percents += m.captured(1).toDouble();
    }
    // Each share is rounded to two decimals and can be off by 0.005, three of them by 0.015
    // together. Equal shares printed as 33.33 add up to 99.99, which must pass.
    QVERIFY(qAbs(percents - 100) < 0.02);
}

// Supplies main() with the application object that the windows need. The moc output is included
// below because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(TestReport)
#include "test_report.moc"
