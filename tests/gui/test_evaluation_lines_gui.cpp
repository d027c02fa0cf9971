// The three-line method as a user runs it: a recorded titration curve is
// loaded, the command chosen from the menu, the count confirmed in the
// dialog, the bounds clicked on the points; the lines, the markers and
// the value list show the result.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "plot/gui/plotcontroller.h"
#include "evaluation/gui/evaluationcontroller.h"
#include "files/core/report.h"
#include "files/gui/filescontroller.h"
#include "plot/gui/mylinie.h"
#include "plot/gui/mypunkt.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

// Drives the main widget as a user would, with simulated menu choices, dialog input and mouse
// clicks, and checks the resulting windows, list rows and plot objects. Each test builds its own
// MyWidget; all but the last load the same recorded curve through loadTitration. Most then go
// through startEvaluation and set bounds with clickPoint, in that order, because the points exist
// only after loading. Bounds are given as zero-based value indices, while the log window counts
// from one. This declaration lets QVector<int> serve as a test data column.
Q_DECLARE_METATYPE(QVector<int>)

class TestEvaluationLinesGui : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises this slot by its name and runs it after every test function and every
    // data row, also after a failed one, instead of counting it as a test.
    void cleanup();
    void equivalencePointOfRecordedTitration();
    // A slot with the suffix _data runs first and fills the table; the slot of the same name
    // without it then runs once per row.
    void invalidCountAsksAgain_data();
    void invalidCountAsksAgain();
    void cancelEndsTheSelection();
    void restartOrRedrawKeepsPointsClickable_data();
    void restartOrRedrawKeepsPointsClickable();
    void boundsClickedBeforeWeiter_data();
    void boundsClickedBeforeWeiter();
    void equationsOnRequest_data();
    void equationsOnRequest();
    void redrawRemovesTheEvaluation();
    void countZeroNeverCompletes();
    void noCurveGivesNotice();
};

using WindowDriver::button;
using WindowDriver::pointOf;
using WindowDriver::topLevel;
using WindowDriver::triggerMenu;

// TEST_DATA_DIR has to expand to a string literal, because it is joined with the path by literal
// concatenation inside QStringLiteral.
static const QString titrationFile = QStringLiteral(TEST_DATA_DIR "/evaluation/titration_essigsaeure.mwx");
static const QString menuText = QStringLiteral("Äquivalenzpunkt: &3-Geradenmethode");

void TestEvaluationLinesGui::cleanup()
{
    // The tests find windows by title alone, so a dialog or log left open by one test could be
    // mistaken for that of the next.
    WindowDriver::closeTopLevels();
}

// A left click in the middle of the point of value `index`, where the
// user sees it; the point must be the topmost object there.
static void clickPoint(MyWidget &mw, int index)
{
    // A failed check returns only from the function it stands in: it is recorded and ends this
    // helper, but the calling test goes on with its next line. The same holds for loadTitration
    // and startEvaluation.
    MyPunkt *target = pointOf(mw, index);
    QVERIFY2(target, "the value has no point");
    const QPoint pos = target->geometry().center();
    // Checked before the click because a neighbour lying on top would take the bound instead, and
    // the test would fail later with misleading numbers.
    QCOMPARE(mw.plotController->punktAt(pos), target);
    // The click is sent to the main widget, in its coordinates, and not to the point itself.
    QTest::mouseClick(&mw, Qt::LeftButton, {}, pos);
}

static void loadTitration(MyWidget &mw)
{
    mw.show();
    // The positions of the points become click positions later, so the window must be on screen
    // before the curve is drawn.
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadThroughDialog(mw, titrationFile);
    // 61 values in steps of 0.5 ml run from 0 to 30 ml, so index i stands for i * 0.5 ml; index 40
    // is 20 ml.
    QCOMPARE(mw.store.n, 61);
}

// Opens the dialog, sets the count and the two options, presses "weiter".
static void startEvaluation(MyWidget &mw, const QString &count, bool equivalence, bool equations)
{
    triggerMenu(mw, menuText);
    QWidget *dialog = topLevel(QStringLiteral("Ausgleichsgeraden, ÄP-Anzeige"));
    QVERIFY(dialog);
    auto *edit = dialog->findChild<QLineEdit *>();
    // The dialog must offer three lines as its preset; the text is replaced only after that is
    // checked.
    QCOMPARE(edit->text(), QStringLiteral("3"));
    edit->setText(count);
    const QList<QRadioButton *> radios = dialog->findChildren<QRadioButton *>();
    // The buttons are picked by position: 0 and 1 are yes and no for the equivalence point, 2 and
    // 3 yes and no for the equations. A button added or moved in the dialog shifts these indices.
    QCOMPARE(radios.size(), 4);
    QTest::mouseClick(radios.at(equivalence ? 0 : 1), Qt::LeftButton);
    QTest::mouseClick(radios.at(equations ? 2 : 3), Qt::LeftButton);
    QTest::mouseClick(button(dialog, QStringLiteral("weiter")), Qt::LeftButton);
}

static QStringList lastRows(MyWidget &mw, int count)
{
    QStringList rows;
    const int n = mw.ui.listWidget->count();
    // With fewer rows than asked for, the start is held at 0 and the result is shorter: 5 rows and
    // a count of 12 give 5 entries, not a negative index.
    for (int i = qMax(0, n - count); i < n; ++i)
        rows << mw.ui.listWidget->item(i)->text();
    return rows;
}

// Acetic acid (20 ml, 0.1 mol/l) titrated with sodium hydroxide solution
// (0.1 mol/l) in steps of 0.5 ml: the equivalence volume is 20.00 ml.
void TestEvaluationLinesGui::equivalencePointOfRecordedTitration()
{
    MyWidget mw(1280, 800);
    loadTitration(mw);
    startEvaluation(mw, QStringLiteral("3"), true, false);
    QWidget *hint = topLevel(QStringLiteral("Grenzen der Ausgleichsgeraden"));
    QVERIFY(hint);
    QVERIFY(!topLevel(QStringLiteral("Ausgleichsgeraden, ÄP-Anzeige")));

    // Buffer region 16..19 ml (clicked from right to left), the jump
    // 19.5..20.5 ml, the excess of base 21..24 ml.
    for (int index : {38, 32, 39, 41, 42, 48})
        clickPoint(mw, index);

    // The sixth click completes the selection by itself, two bounds for each of the three lines;
    // no further button is pressed.
    QCOMPARE(mw.plotController->regressionLines.size(), 3);
    QWidget *log = topLevel(QStringLiteral("6 Grenzen, 3 Geraden"));
    QVERIFY(log);
    const QString logText = log->findChild<QTextEdit *>()->toPlainText();
    // Bounds are logged in the order clicked, not sorted: index 38 comes first as value 39, then
    // index 32 as value 33.
    QVERIFY(logText.startsWith(QStringLiteral("1. Ausgleichsgerade:\n\t1. Grenze: Messwert 39\n\t2. Grenze: Messwert 33")));
    QVERIFY(logText.contains(QStringLiteral("3. Ausgleichsgerade:\n\t1. Grenze: Messwert 43\n\t2. Grenze: Messwert 49")));
    // The window stands beside the value list, not over it, and shows the
    // equivalence point.
    const QRect list(mw.ui.listWidget->mapToGlobal(QPoint(0, 0)), mw.ui.listWidget->size());
    // Both rectangles are in screen coordinates; the list was mapped to global for this, and
    // frameGeometry includes the title bar and borders.
    QVERIFY(!log->frameGeometry().intersects(list));
    QVERIFY(logText.contains(QStringLiteral("Äquivalenzpunkt:\n\tX = ")));

    // Twelve rows: the separator, two blocks of four rows for the crossings (1 to 4 and 5 to 8),
    // and three rows for the equivalence point.
    const QStringList rows = lastRows(mw, 12);
    const QString sep = QStringLiteral("----------------------");
    QCOMPARE(rows.at(0), sep);
    QCOMPARE(rows.at(1), QStringLiteral("Schnittpunkt:"));
    QCOMPARE(rows.at(5), QStringLiteral("Schnittpunkt:"));
    QCOMPARE(rows.at(9), QStringLiteral("Äquivalenzpunkt:"));
    QVERIFY(rows.at(10).startsWith(QStringLiteral(" X:  ")));
    // The prefix " X:  " is five characters long, so mid(5) leaves the number. Text that is no
    // number would give 0 and fail the range checks below.
    const double x1 = rows.at(2).mid(5).toDouble(), x2 = rows.at(6).mid(5).toDouble();
    const double xEq = rows.at(10).mid(5).toDouble();
    QVERIFY2(qAbs(xEq - 20.0) < 0.1, qPrintable(rows.at(10)));
    // The two crossings lie on either side of the jump, the point between them.
    QVERIFY(x1 > 19 && x1 < 20 && x2 > 20 && x2 < 21);
    // The values are read back from printed text, so the midpoint is compared with a small
    // tolerance that leaves room for rounding.
    QVERIFY(qAbs(xEq - (x1 + x2) / 2) <= 0.01);

    // Markers: two line ends per line, two crossings, the equivalence point
    // (blue, red outline) with its tool tip.
    QCOMPARE(mw.plotController->evaluationMarkers.size(), 3 * 2 + 2 + 1);
    // The equivalence point is taken as the last marker, so it has to be appended after the line
    // ends and the crossings.
    MyPunkt *ep = mw.plotController->evaluationMarkers.last();
    QVERIFY(ep->outlined);
    // The tool tip must repeat the numbers of the list character for character, so both need the
    // same number format.
    QCOMPARE(ep->toolTip(), QStringLiteral("Äquivalenzpunkt:\nX = ") + rows.at(10).mid(5)
                                + QStringLiteral("\nY = ") + rows.at(11).mid(5));
    // The selection is over: a click on a point adds no bound.
    for (MyPunkt *p : qAsConst(mw.plotController->punkte))
        QVERIFY(!p->regressionMode);

    const QImage image = mw.grab().toImage();
    // The red line of the buffer region crosses the plot.
    const QLineF first(mw.plotController->regressionLines.at(0)->x1, mw.plotController->regressionLines.at(0)->y1, mw.plotController->regressionLines.at(0)->x2,
                       mw.plotController->regressionLines.at(0)->y2);
    // 30 % of the way along the line lies clear of its ends, where markers would cover the red.
    const QPointF onLine = first.pointAt(0.3);
    bool red = false;
    // Rounding to whole pixels can miss a thin line by one, so the pixels above and below are
    // tried too; one exact red is enough.
    for (int dy = -1; dy <= 1; ++dy)
        red = red || image.pixelColor(onLine.toPoint() + QPoint(0, dy)) == QColor(Qt::red);
    QVERIFY(red);
    // The picture is kept only when the variable names a directory; otherwise the test writes no
    // file.
    if (qEnvironmentVariableIsSet("LUMETRA_EVALUATION_PNG"))
        image.save(qEnvironmentVariable("LUMETRA_EVALUATION_PNG") + QStringLiteral("/dreigeraden.png"));
}

void TestEvaluationLinesGui::invalidCountAsksAgain_data()
{
    QTest::addColumn<QString>("count");
    // A number, but not a whole one. Zero and a negative count do not belong here: other tests
    // show that they are accepted.
    QTest::newRow("two and a half") << QStringLiteral("2.5");
    QTest::newRow("empty") << QString();
    QTest::newRow("letters") << QStringLiteral("zwei");
}

void TestEvaluationLinesGui::invalidCountAsksAgain()
{
    QFETCH(QString, count);
    MyWidget mw(1280, 800);
    loadTitration(mw);
    QString title, text;
    // Set up before the click on "weiter", because a modal box runs its own event loop and would
    // hold up the test until something answers it.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
    });
    startEvaluation(mw, count, true, false);
    // Waits with the event loop running, since the box may open only after the click has returned.
    QTRY_COMPARE(title, QStringLiteral("Falsche Eingabe"));
    QCOMPARE(text, QStringLiteral("Eingabe wiederholen (1-3)"));
    QWidget *dialog = topLevel(QStringLiteral("Ausgleichsgeraden, ÄP-Anzeige"));
    QVERIFY(dialog);
    // The field comes back empty, neither with the wrong text nor with the preset 3.
    QVERIFY(dialog->findChild<QLineEdit *>()->text().isEmpty());
    QVERIFY(!topLevel(QStringLiteral("Grenzen der Ausgleichsgeraden")));
}

void TestEvaluationLinesGui::cancelEndsTheSelection()
{
    MyWidget mw(1280, 800);
    loadTitration(mw);
    triggerMenu(mw, menuText);
    // The points take bounds as soon as the dialog opens. Checking this first gives meaning to the
    // check after cancelling that the mode is off.
    QVERIFY(mw.plotController->punkte.first()->regressionMode);
    QWidget *dialog = topLevel(QStringLiteral("Ausgleichsgeraden, ÄP-Anzeige"));
    QTest::mouseClick(button(dialog, QStringLiteral("abbrechen")), Qt::LeftButton);
    QTRY_VERIFY(!topLevel(QStringLiteral("Ausgleichsgeraden, ÄP-Anzeige")));
    for (MyPunkt *p : qAsConst(mw.plotController->punkte))
        QVERIFY(!p->regressionMode);
    QVERIFY(!topLevel(QStringLiteral("Grenzen der Ausgleichsgeraden")));
}

// The area evaluation uses the same points and a similar count dialog, so one test body covers
// both commands.
static const QString areaMenuText = QStringLiteral("&Flächeninhalte bestimmen");

void TestEvaluationLinesGui::restartOrRedrawKeepsPointsClickable_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("dialogTitle");
    QTest::addColumn<bool>("redraw");
    // Qt Test stores the plain literals as QString, read as UTF-8, which fits the QString column.
    QTest::newRow("three lines started again") << menuText << "Ausgleichsgeraden, ÄP-Anzeige" << false;
    QTest::newRow("three lines, redraw") << menuText << "Ausgleichsgeraden, ÄP-Anzeige" << true;
    QTest::newRow("areas started again") << areaMenuText << "GC-Flächenbestimmung" << false;
    QTest::newRow("areas, redraw") << areaMenuText << "GC-Flächenbestimmung" << true;
}

// Starting again or a redraw while the count dialog is open: the points
// still take bounds, and the selection completes.
void TestEvaluationLinesGui::restartOrRedrawKeepsPointsClickable()
{
    QFETCH(QString, menu);
    QFETCH(QString, dialogTitle);
    QFETCH(bool, redraw);
    MyWidget mw(1280, 800);
    loadTitration(mw);
    triggerMenu(mw, menu);
    if (redraw)
        QTest::mouseClick(mw.ui.pB_zeichnen, Qt::LeftButton);
    else
        triggerMenu(mw, menu);
    // Handles events still queued by the restart or redraw, so that the modes are read in their
    // settled state.
    QCoreApplication::processEvents();
    const bool lines = menu == menuText;
    for (MyPunkt *p : qAsConst(mw.plotController->punkte))
        QVERIFY(lines ? p->regressionMode : p->areaMode);
    QWidget *dialog = topLevel(dialogTitle);
    QVERIFY(dialog);
    // One line or one area needs two bounds, so the two clicks below complete the selection.
    dialog->findChild<QLineEdit *>()->setText(QStringLiteral("1"));
    QTest::mouseClick(button(dialog, QStringLiteral("weiter")), Qt::LeftButton);
    clickPoint(mw, 10);
    clickPoint(mw, 30);
    QVERIFY(topLevel(lines ? QStringLiteral("2 Grenzen, 1 Gerade") : QStringLiteral("2 Grenzen, 1 GC-Fläche")));
    if (lines)
        QCOMPARE(mw.plotController->regressionLines.size(), 1);
    else
        QVERIFY(topLevel(QStringLiteral("rel. Flächeneinheiten FE")));
}

void TestEvaluationLinesGui::boundsClickedBeforeWeiter_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QVector<int>>("clicks");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("logTitle");
    QTest::newRow("six bounds, three lines") << "3" << QVector<int>{38, 32, 39, 41, 42, 48} << 3
                                             << "6 Grenzen, 3 Geraden";
    // One bound too many: a single line uses indices 10 and 30, and index 40 must be dropped.
    QTest::newRow("three bounds, one line") << "1" << QVector<int>{10, 30, 40} << 1 << "2 Grenzen, 1 Gerade";
}

// The dialog asks to click the bounds: those clicked before "weiter" count.
void TestEvaluationLinesGui::boundsClickedBeforeWeiter()
{
    QFETCH(QString, count);
    QFETCH(QVector<int>, clicks);
    QFETCH(int, lines);
    QFETCH(QString, logTitle);
    MyWidget mw(1280, 800);
    loadTitration(mw);
    triggerMenu(mw, menuText);
    for (int index : clicks)
        clickPoint(mw, index);
    // Even with six bounds clicked no line may appear, because the count is not known until
    // "weiter".
    QVERIFY(mw.plotController->regressionLines.isEmpty());
    QWidget *dialog = topLevel(QStringLiteral("Ausgleichsgeraden, ÄP-Anzeige"));
    QVERIFY(dialog);
    dialog->findChild<QLineEdit *>()->setText(count);
    QTest::mouseClick(button(dialog, QStringLiteral("weiter")), Qt::LeftButton);
    QCOMPARE(mw.plotController->regressionLines.size(), lines);
    // Nothing may stay behind for the next evaluation, neither the bounds used nor a surplus one.
    QVERIFY(mw.evaluationController->evaluation.state.bounds.isEmpty());
    // With enough bounds present, the window asking for them has no purpose and must not be open.
    QVERIFY(!topLevel(QStringLiteral("Grenzen der Ausgleichsgeraden")));
    QWidget *log = topLevel(logTitle);
    QVERIFY(log);
    const QString logText = log->findChild<QTextEdit *>()->toPlainText();
    QVERIFY2(logText.startsWith(QStringLiteral("1. Ausgleichsgerade:\n\t1. Grenze: Messwert %1\n\t2. Grenze: Messwert %2")
                                    .arg(clicks.at(0) + 1)
                                    .arg(clicks.at(1) + 1)),
             qPrintable(logText));
    // Two entries per line, so 6 or 2; in the second row this proves that the third click was not
    // logged.
    QCOMPARE(logText.count(QStringLiteral("Grenze: Messwert")), 2 * lines);
    for (MyPunkt *p : qAsConst(mw.plotController->punkte))
        QVERIFY(!p->regressionMode);
}

void TestEvaluationLinesGui::equationsOnRequest_data()
{
    QTest::addColumn<bool>("equations");
    QTest::newRow("ja") << true;
    QTest::newRow("nein") << false;
}

void TestEvaluationLinesGui::equationsOnRequest()
{
    QFETCH(bool, equations);
    MyWidget mw(1280, 800);
    loadTitration(mw);
    // Loading may already have put rows into the list, so only the growth is compared.
    const int rowsBefore = mw.ui.listWidget->count();
    // The sign is ignored: -2 gives two lines, completed by four bounds.
    startEvaluation(mw, QStringLiteral("-2"), true, equations);
    QVERIFY(topLevel(QStringLiteral("Grenzen der Ausgleichsgeraden")));
    for (int index : {32, 38, 39, 41})
        clickPoint(mw, index);
    QCOMPARE(mw.plotController->regressionLines.size(), 2);
    // Two lines: one crossing, no equivalence point although it was asked for.
    QCOMPARE(mw.ui.listWidget->count(), rowsBefore + 4);
    // The four new rows are the separator, the heading and one row each for X and Y.
    QCOMPARE(lastRows(mw, 4).at(1), QStringLiteral("Schnittpunkt:"));

    QString shown;
    // The menu command answers with a modal box in both cases, so the reply must be set up before
    // it is triggered.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { shown = DialogHelper::messageText(d); });
    triggerMenu(mw, QStringLiteral("&Geradengleichung/en anzeigen"));
    if (equations) {
        QVERIFY(shown.startsWith(QStringLiteral("    Y1 = ")));
        QVERIFY(shown.contains(QStringLiteral("\n    Y2 = ")));
        const QString logText = topLevel(QStringLiteral("4 Grenzen, 2 Geraden"))->findChild<QTextEdit *>()->toPlainText();
        QVERIFY(logText.contains(QStringLiteral("Geradengleichungen:\n    Y1 = ")));
    } else {
        QCOMPARE(shown, QStringLiteral("Es liegen keine Gleichungen von Ausgleichsgeraden vor!"));
    }
    // The report takes the equations that were asked for.
    const QStringList reported = mw.filesController->reportContent(QString(), QString()).evaluation;
    // The list is searched for an entry equal to the whole heading, not for a part of the text;
    // without the request it must be absent.
    QCOMPARE(reported.contains(QStringLiteral("Geradengleichungen:")), equations);
}

void TestEvaluationLinesGui::redrawRemovesTheEvaluation()
{
    MyWidget mw(1280, 800);
    loadTitration(mw);
    startEvaluation(mw, QStringLiteral("1"), true, false);
    clickPoint(mw, 10);
    clickPoint(mw, 30);
    QCOMPARE(mw.plotController->regressionLines.size(), 1);
    // Only the two ends of the line: a single line has no crossing.
    QCOMPARE(mw.plotController->evaluationMarkers.size(), 2);
    QVERIFY(topLevel(QStringLiteral("2 Grenzen, 1 Gerade")));
    QTest::mouseClick(mw.ui.pB_zeichnen, Qt::LeftButton);
    QVERIFY(mw.plotController->regressionLines.isEmpty());
    QVERIFY(mw.plotController->evaluationMarkers.isEmpty());
    // Lines and markers must be gone as soon as the click returns, whereas the log window may need
    // the event loop to close.
    QTRY_VERIFY(!topLevel(QStringLiteral("2 Grenzen, 1 Gerade")));
}

void TestEvaluationLinesGui::countZeroNeverCompletes()
{
    MyWidget mw(1280, 800);
    loadTitration(mw);
    const int rows = mw.ui.listWidget->count();
    // Zero passes the input check, but the number of bounds it asks for is already behind once the
    // first one is clicked.
    startEvaluation(mw, QStringLiteral("0"), true, false);
    QWidget *hint = topLevel(QStringLiteral("Grenzen der Ausgleichsgeraden"));
    QVERIFY(hint);
    QVERIFY(hint->findChild<QLabel *>()->text().startsWith(QStringLiteral("0 Grenzen durch LMT-Klick auf")));
    for (int index : {5, 10, 15})
        clickPoint(mw, index);
    QWidget *log = topLevel(QStringLiteral("0 Grenzen, 0 Gerade"));
    QVERIFY(log);
    // Bounds are still paired for the log: indices 5 and 10 fill the first line, and index 15
    // opens a second one as value 16.
    QVERIFY(log->findChild<QTextEdit *>()->toPlainText().endsWith(QStringLiteral("2. Ausgleichsgerade:\n\t1. Grenze: Messwert 16")));
    QVERIFY(mw.plotController->regressionLines.isEmpty());
    QCOMPARE(mw.ui.listWidget->count(), rows);
    // The selection stays active, unlike after a completed evaluation, where the points leave this
    // mode.
    QVERIFY(mw.plotController->punkte.first()->regressionMode);
}

void TestEvaluationLinesGui::noCurveGivesNotice()
{
    MyWidget mw(1280, 800);
    mw.show();
    QString title;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { title = d->windowTitle(); });
    triggerMenu(mw, menuText);
    // Compared without waiting: the notice must have opened and been answered before triggerMenu
    // returns.
    QCOMPARE(title, QStringLiteral("Es liegen keine Messwerte vor!"));
    QVERIFY(!topLevel(QStringLiteral("Ausgleichsgeraden, ÄP-Anzeige")));
}

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestEvaluationLinesGui)
#include "test_evaluation_lines_gui.moc"
