// The content of the lab report: the evaluation results taken from the
// value list, the facts of a measured series and the value table.
#include "files/core/report.h"
#include "plot/core/curvestore.h"
#include "plot/core/valuelistrows.h"

#include <QTest>

// Checks the report as data, before any layout. The evaluation lines are derived from the rows of
// the value list alone, so they are tested with hand-written rows first. The later tests fill a
// ReportInput with a store, list rows made from that store and, for a measured series, the run
// settings, and then compare what buildReport returns. The store must have its ranges rebuilt
// before it is handed over, and it must outlive the input, which only points to it.
class TestReportContent : public QObject
{
    Q_OBJECT

private slots:
    void evaluationLines_data();
    void evaluationLines();
    void measuredSeriesFacts();
    void tableOfVisibleCurves_data();
    void tableOfVisibleCurves();
    void tablePages_data();
    void tablePages();
};

void TestReportContent::evaluationLines_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("lines");
    // Two lengths of dashes occur in the list: 22 before results and 33 before peak areas. Neither
    // appears in the report.
    const QString sep = QString(22, QLatin1Char('-'));
    const QString areaSep = QString(33, QLatin1Char('-'));
    // A heading followed by an X and a Y row becomes one line, with the colon after X and Y turned
    // into an equals sign.
    QTest::newRow("intersection and equivalence point")
        << QStringList{sep, "Schnittpunkt:", " X:  19.87", " Y:  8.02", sep, "Äquivalenzpunkt:", " X:  20.01",
                       " Y:  8.55"}
        << QStringList{"Schnittpunkt:  X = 19.87  Y = 8.02", "Äquivalenzpunkt:  X = 20.01  Y = 8.55"};
    QTest::newRow("slope method") << QStringList{sep, "ÄP (Steigung):", " X:  20.00", " Y:  8.70"}
                                  << QStringList{"ÄP (Steigung):  X = 20.00  Y = 8.70"};
    // Peak areas have no heading, so they get one and are numbered in list order; blanks at the
    // end are cut.
    QTest::newRow("peak areas numbered")
        << QStringList{areaSep, "12.50 FE  (25.00%)  ", areaSep, "37.50 FE  (75.00%)  "}
        << QStringList{"GC-Fläche 1: 12.50 FE  (25.00%)", "GC-Fläche 2: 37.50 FE  (75.00%)"};
    // The last row starts with X: but does not follow a heading directly, so it is not drawn into
    // a joined line.
    QTest::newRow("other results as they stand")
        << QStringList{sep, "Gran-Auswertung:", "V(ÄP) = 20.03 ml", "X: ohne Überschrift"}
        << QStringList{"Gran-Auswertung:", "V(ÄP) = 20.03 ml", "X: ohne Überschrift"};
    // Rows made of a number, a dot and two values with a slash are measured values and left out,
    // with one blank or two and also with an exponent. "1. ÄP:" starts the same way but has no
    // such pair, so it stays.
    QTest::newRow("values of a curve added after a result")
        << QStringList{"1.  0/2.88", "2.  0.5/3.25", sep, "ÄP (Steigung):", " X:  0.50", " Y:  3.25",
                       "3. 0.0/0.74", "4.  0.5/1e+06", "1. ÄP: V = 20.01 ml"}
        << QStringList{"ÄP (Steigung):  X = 0.50  Y = 3.25", "1. ÄP: V = 20.01 ml"};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
}

void TestReportContent::evaluationLines()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, lines);
    QCOMPARE(reportEvaluationLines(rows), lines);
}

// Makes one curve per count. X goes up by 0.5 and Y starts at 10 for curve 1 and 20 for curve 2,
// so a value shows its origin: the third value of curve 1 is 1 / 12.
static CurveStore storeOf(const QVector<int> &counts)
{
    CurveStore s;
    for (int k = 0; k < counts.size(); ++k) {
        for (int i = 0; i < counts.at(k); ++i)
            s.appendValue(i * 0.5, 10 * (k + 1) + i);
        s.finishCurve();
        s.infoTexts << QStringLiteral("Reihe %1").arg(k + 1);
        s.xUnits << QStringLiteral("ml");
        s.yUnits << QStringLiteral("pH");
    }
    s.rebuildRanges();   // as the redraw leaves it
    return s;
}

static QString factOf(const ReportContent &r, const QString &label)
{
    for (const auto &f : r.facts) {
        if (f.first == label)
            return f.second;
    }
    return QStringLiteral("<fehlt>");
}

void TestReportContent::measuredSeriesFacts()
{
    const CurveStore store = storeOf({4});
    RunSettings run;
    run.start = QDateTime(QDate(2026, 3, 14), QTime(10, 15));
    run.instrument = QStringLiteral("VC820");
    run.intervalSeconds = 2;
    run.runKind = QStringLiteral("zeitgesteuert");
    run.calibrated = true;
    run.displayedReadings = {4.1, 6.8};
    run.trueValues = {4, 7};
    // The line through both calibration points: (7 - 4) / (6.8 - 4.1) = 1.11111, and 7 - 1.11111 *
    // 6.8 = -0.555556.
    run.slope = 3.0 / 2.7;
    run.offset = 7 - run.slope * 6.8;
    ReportInput in;
    in.store = &store;
    in.group = QStringLiteral("  Anna, Ben ");
    in.created = QDateTime(QDate(2026, 3, 15), QTime(8, 0));
    in.run = run;
    in.valueListRows = valueListRows(store, false);
    const ReportContent r = buildReport(in);
    QCOMPARE(r.title, QStringLiteral("Reihe 1"));   // the information text, title left empty
    QCOMPARE(factOf(r, "Gruppe:"), QStringLiteral("Anna, Ben"));
    QCOMPARE(factOf(r, "Messung vom:"), QStringLiteral("14.03.2026, 10:15 Uhr"));
    QCOMPARE(factOf(r, "Messgerät:"), QStringLiteral("VC820"));
    QCOMPARE(factOf(r, "Messintervall:"), QStringLiteral("2 s"));
    QCOMPARE(factOf(r, "Kalibrierung:"), QStringLiteral("Anzeige 4.1 → 4, Anzeige 6.8 → 7"));
    QCOMPARE(factOf(r, "Kalibriergerade:"), QStringLiteral("Steigung 1.11111, Achsenabschnitt -0.555556"));
    QCOMPARE(factOf(r, "Kurve 1 (blau):"), QStringLiteral("Reihe 1; 4 Messwerte"));
    // No file was given in the input, so the report leaves the line out instead of showing it
    // empty.
    QCOMPARE(factOf(r, "Datei:"), QStringLiteral("<fehlt>"));
    // The list holds only measured values, none of which may be taken for a result.
    QVERIFY(r.evaluation.isEmpty());

    in.run->calibrated = false;
    // The flag alone decides: the readings and the line are still set but no longer shown.
    QCOMPARE(factOf(buildReport(in), "Kalibrierung:"), QStringLiteral("keine"));
}

void TestReportContent::tableOfVisibleCurves_data()
{
    QTest::addColumn<bool>("hideSecond");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("lastRow");
    QTest::addColumn<QStringList>("evaluation");
    // Curve 1's caption is empty, so its unit comes from the store; curve 2's caption is used
    // without its markup. Curve 2 has only two values, and its cells in the third row stay empty.
    QTest::newRow("both curves") << false
                                 << QStringList{"Nr.", "K1: X [ml]", "K1: Y [pH]", "K2: X [s]", "K2: Y [pH]"}
                                 << QStringList{"3", "1", "12", "", ""}
                                 << QStringList{"ÄP (Steigung):  X = 1.00  Y = 12.00"};
    // With a single visible curve the K1 prefix is dropped.
    QTest::newRow("curve 2 hidden") << true << QStringList{"Nr.", "X [ml]", "Y [pH]"}
                                    << QStringList{"3", "1", "12"}
                                    << QStringList{"ÄP (Steigung):  X = 1.00  Y = 12.00"};
}

void TestReportContent::tableOfVisibleCurves()
{
    QFETCH(bool, hideSecond);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, lastRow);
    QFETCH(QStringList, evaluation);
    CurveStore store = storeOf({3, 2});
    store.hidden[1] = hideSecond;
    ReportInput in;
    in.store = &store;
    // The time may differ from run to run, since none of the compared parts contain it.
    in.created = QDateTime::currentDateTime();
    // Curve 2's caption shows another unit than its list: the caption wins.
    in.xUnits = QStringList{QString(), QStringLiteral("<font color=darkGreen>s</font>")};
    // The value list shows the visible values, then a result.
    in.valueListRows = valueListRows(store, true)
                       << QString(22, QLatin1Char('-')) << QStringLiteral("ÄP (Steigung):")
                       << QStringLiteral(" X:  1.00") << QStringLiteral(" Y:  12.00");
    const ReportContent r = buildReport(in);
    QCOMPARE(r.columns, columns);
    // The longest visible curve sets the number of rows.
    QCOMPARE(r.rows.size(), 3);
    QCOMPARE(r.rows.first().first(), QStringLiteral("1"));
    QCOMPARE(r.rows.last(), lastRow);
    QCOMPARE(r.evaluation, evaluation);
}

void TestReportContent::tablePages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    // An empty table still takes one page.
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("full page") << ReportRowsPerPage << 1;
    QTest::newRow("one more") << ReportRowsPerPage + 1 << 2;
    // 20 pages for 1000 rows holds only for 50 to 52 rows per page, so this row also ties down the
    // constant that the rows above merely use.
    QTest::newRow("1000") << 1000 << 20;
}

void TestReportContent::tablePages()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    QCOMPARE(reportTablePages(rows), pages);
}

QTEST_GUILESS_MAIN(TestReportContent)
#include "test_report_content.moc"
