// The titration simulation in the real program, as a user runs it: the tool
// button, the question for an acid or a base, the deletion question, the
// chooser with the shipped tables, the own input, the input window with its
// warnings, and the simulated curve in the store, the value list and the plot.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "plot/gui/plotcontroller.h"
#include "chemistry/gui/chemistrycontroller.h"
#include "chemistry/gui/simulationwindows.h"
#include "plot/gui/mylabel.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "support/workingdir.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// Drives a whole MyWidget through complete titration runs and compares windows, store, list rows
// and drawn points with values worked out beforehand. The windows of a run replace one another, so
// the helpers look each one up again by its title instead of keeping pointers from stage to stage.
// Modal questions are answered by callbacks that must be armed before the click that raises them;
// settle() then delivers pending events and deletions before anything is checked. Each test builds
// its own MyWidget in the working directory that init() creates and cleanup() drops. A failed
// check inside a void helper leaves only that helper, so the calling test runs on and can report
// further failures.
const QString acidTitle = QStringLiteral("pH-Simulation: Neutralisation einer Säure");
const QString baseTitle = QStringLiteral("pH-Simulation: Neutralisation einer Base");

// Matches the full title of a visible top-level window and returns the first hit or nullptr. The
// match is exact, so a trailing space such as the one in "Neutralisation: eigene Eingaben " must
// be kept. A window that is closed but not yet deleted is hidden and therefore counts as gone,
// which the many !findWindow checks rely on.
QWidget *findWindow(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

// Lets everything that a click has set off finish before the test looks at the result.
void settle()
{
    // Handling one event can post others, for example a close that schedules a deletion, so
    // several rounds are run. processEvents() alone does not carry out deleteLater() when called
    // from plain test code; the explicit DeferredDelete pass does that.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QApplication::processEvents();
}

// Returns false when the button could not be pressed, so callers wrap it in QVERIFY. It does not
// settle; callers do that themselves before checking the outcome.
bool press(QWidget *window, const QString &text)
{
    return DialogHelper::pressButton(window, text);
}

// Presses "pH-Kurve simulieren" and answers the question with `kind`
// ("Säure", "Base" or "Abbruch") and, if given, the deletion question.
void startSimulation(MyWidget &mw, const QString &kind, const QString &deletionAnswer = QString())
{
    // Armed before the click, because a modal question can hold up click() until it is answered.
    // The second answer is armed from inside the first, so the two are given in the order in which
    // the questions appear. The text is captured by value, so the callback has its own copy.
    DialogHelper::answerNextModal(kind, [deletionAnswer](QWidget *) {
        if (!deletionAnswer.isEmpty())
            DialogHelper::answerNextModal(deletionAnswer);
    });
    mw.toolButtons.at(3)->click();
    settle();
}

// Sends a real mouse click to the row whose first column reads `name`, so the table's own click
// handling is exercised and not just a slot call.
void clickRow(QTableWidget *table, const QString &name)
{
    int row = -1;
    // The loop stops at the first match, so with duplicate names the upper row is clicked. Cells
    // without an item are skipped, and row stays -1 when nothing fits, which the check below
    // reports with the name.
    for (int r = 0; r < table->rowCount() && row < 0; ++r) {
        if (table->item(r, 0) && table->item(r, 0)->text() == name)
            row = r;
    }
    QVERIFY2(row >= 0, qPrintable(name));
    const QModelIndex index = table->model()->index(row, 0);
    // A row further down may lie outside the visible part of the table. Without scrolling, its
    // rectangle would be outside the viewport and the click would miss it.
    table->scrollTo(index);
    // visualRect() is given in viewport coordinates, so the click has to go to the viewport and
    // not to the table widget.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
    settle();
}

// Clicks `name` in the open chooser.
void choose(const QString &chooserTitle, const QString &name)
{
    QWidget *chooser = findWindow(chooserTitle);
    QVERIFY2(chooser, qPrintable(chooserTitle));
    auto *table = chooser->findChild<QTableWidget *>();
    QVERIFY(table);
    clickRow(table, name);
    // A choice has to close the chooser. This also covers "eigene Eingaben", which leads to a
    // different window than a substance does.
    QVERIFY(!findWindow(chooserTitle));
}

// Picks "eigene Eingaben" in the open chooser; the own-input window, or
// nullptr when it did not open.
QWidget *openOwnInput(const QString &chooserTitle)
{
    // The own input is reached through a row of the same table, not through a button, so choose()
    // serves here as well.
    choose(chooserTitle, QStringLiteral("eigene Eingaben"));
    return findWindow(QStringLiteral("Neutralisation: eigene Eingaben "));
}

// The three entry fields of the input window, in their order on screen.
QList<QLineEdit *> entryFields(QWidget *input)
{
    QList<QLineEdit *> fields = input->findChildren<QLineEdit *>();
    // findChildren() follows the object tree, not the layout, so the fields are sorted by height.
    // The tests can then use fixed indexes: 0 to 2 in the input window, and in the own-input
    // window 0 for the name and 1 to 3 for the pK values.
    std::sort(fields.begin(), fields.end(), [](QLineEdit *a, QLineEdit *b) { return a->y() < b->y(); });
    return fields;
}

// Fills the input window of `substance` and presses "übernehmen".
void takeInputs(const QString &substance, const QString &step, const QStringList &entries = {})
{
    // The input window carries the substance name in its title, so finding it also shows that the
    // right row was taken.
    QWidget *input = findWindow(QStringLiteral("Auswahl: ") + substance);
    QVERIFY2(input, qPrintable(substance));
    const QList<QLineEdit *> fields = entryFields(input);
    QCOMPARE(fields.size(), 3);
    // Entries are filled from the top; fields without an entry keep their present text. That is
    // the default in a new window, or what was typed before if the window stayed open. More than
    // three entries would index past the field list.
    for (int i = 0; i < entries.size(); ++i)
        fields.at(i)->setText(entries.at(i));
    auto *box = input->findChild<QComboBox *>();
    QVERIFY(box);
    // setCurrentText() leaves a box that is not editable unchanged when no item has that text. The
    // comparison below turns a misspelt step such as "1" for "1.0" into a failure instead of a run
    // with another step.
    box->setCurrentText(step);
    QCOMPARE(box->currentText(), step);
    QVERIFY(press(input, QStringLiteral("übernehmen")));
    settle();
}

// The signals of these buttons are blocked while a run is under way, so that a change of style
// cannot redraw in the middle of it. Because of the "or", a negated check demands that both
// buttons are released again.
bool styleButtonsBlocked(MyWidget &mw)
{
    return mw.ui.rB_PunkteKurve->signalsBlocked() || mw.ui.rB_PunkteLinienKurve->signalsBlocked();
}

// `number` counts from 1, like the number printed in the row, while the widget counts from 0. A
// number outside the list gives an empty string, so the comparison fails with a readable message
// instead of crashing.
QString row(const MyWidget &mw, int number)
{
    const auto item = mw.ui.listWidget->item(number - 1);
    return item ? item->text() : QString();
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and for data-driven tests around
// each data row. No test depends on another having run; the working directory is the only member,
// and it is renewed each time.
class TestChemistrySimulation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void acidCurveFromTable();
    void simulatedRows_data();
    void simulatedRows();
    void secondCurveAfterNein();
    void replacingCurvesAfterJa();
    void baseFromOwnInput();
    void ownInputMissingPk_data();
    void ownInputMissingPk();
    void coarseStepAsks();
    void ownInputRefusesAnUnusablePk();
    void inputWarnings_data();
    void inputWarnings();
    void returnKeyTakesInputs();
    void cancelEndsRun_data();
    void cancelEndsRun();
    void oneCurveAnswerOpensDeletionChoice();
    void fifthCurveRefused();
    void missingTableEndsRun();
    void progressWindow();

private:
    // Held by pointer so that it can be made anew in init() and released in cleanup() at a
    // definite moment, after the windows are closed.
    std::unique_ptr<ShippedWorkingDir> workDir;
};

void TestChemistrySimulation::init()
{
    // Must exist before a MyWidget is built, because the tests use the shipped tables by relative
    // path. If the check below fails, Qt Test skips the test function.
    workDir = std::make_unique<ShippedWorkingDir>();
    QVERIFY(workDir->isValid());
}

void TestChemistrySimulation::cleanup()
{
    // A test may end, by a failure or on purpose, with windows of a run still open. They are
    // closed here so that findWindow() in the next test cannot pick up a leftover with the same
    // title.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            w->close();
    }
    // Deletions scheduled by the closing are carried out before the directory goes.
    settle();
    workDir.reset();
}

// Follows one run with the default inputs from the question to the drawn curve and checks each
// stop on the way, including when the style buttons are blocked and when they are released.
void TestChemistrySimulation::acidCurveFromTable()
{
    MyWidget mw(1280, 800);
    mw.show();
    QString title, text, informative;
    QStringList buttons;
    // The texts are copied while the question is open, since the box may no longer exist after the
    // click. A failed check in the lambda leaves only the lambda; the strings then stay empty and
    // the comparisons below fail.
    DialogHelper::answerNextModal(QStringLiteral("Säure"), [&](QWidget *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        informative = box->informativeText();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
    });
    // Clicked directly and not through startSimulation(), because this test needs its own callback
    // to read the question.
    mw.toolButtons.at(3)->click();
    settle();
    QCOMPARE(title, QStringLiteral(" Simulation"));
    QCOMPARE(text, QStringLiteral("<b>pH-Kurven-Simulation</b>"));
    QCOMPARE(informative, QStringLiteral("Neutralisation einer Säure oder Base?"));
    QCOMPARE(buttons, QStringList({QStringLiteral("Abbruch"), QStringLiteral("Säure"), QStringLiteral("Base")}));

    QWidget *chooser = findWindow(acidTitle);
    QVERIFY(chooser);
    QCOMPARE(chooser->size(), QSize(470, 423));
    QStringList captions;
    for (QLabel *l : chooser->findChildren<QLabel *>())
        captions << l->text();
    QVERIFY(captions.contains(QStringLiteral("Neutralisation mit <b>Natronlauge</b>;")));
    QVERIFY(captions.contains(QStringLiteral("<b>Säureauswahl</b> durch LMT-Klick.")));
    auto *table = chooser->findChild<QTableWidget *>();
    QCOMPARE(table->geometry(), QRect(40, 50, 390, 326));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("pKS1"));
    // The block starts as soon as the kind is chosen, not only when the curve is calculated.
    QVERIFY(styleButtonsBlocked(mw));
    QCOMPARE(mw.chemistryController->simulation.kindName, QStringLiteral("phsim_saeure"));

    choose(acidTitle, QStringLiteral("Essigsäure"));
    QWidget *input = findWindow(QStringLiteral("Auswahl: Essigsäure"));
    QVERIFY(input);
    QCOMPARE(input->size(), QSize(350, 240));
    QStringList labels;
    for (QLabel *l : input->findChildren<QLabel *>())
        labels << l->text();
    for (const QString &caption :
         {QStringLiteral("<b>Voreinstellungen:</b>"), QStringLiteral("c(NaOHaq)  [mol/l]: "),
          QStringLiteral("c(Essigsäure)  [mol/l]: "), QStringLiteral("V(Essigsäure)  [ml]: "),
          QStringLiteral("dV(NaOHaq)  [ml]: ")})
        QVERIFY2(labels.contains(caption), qPrintable(caption));
    // From the top: concentration of the sodium hydroxide solution, concentration of the acid,
    // volume of the acid. The tests that fill in values rely on this order.
    const QList<QLineEdit *> fields = entryFields(input);
    QCOMPARE(fields.at(0)->text(), QStringLiteral("0.1"));
    QCOMPARE(fields.at(1)->text(), QStringLiteral("0.1"));
    QCOMPARE(fields.at(2)->text(), QStringLiteral("10"));
    auto *box = input->findChild<QComboBox *>();
    QCOMPARE(box->count(), 10);
    QCOMPARE(box->currentText(), QStringLiteral("0.1"));
    QCOMPARE(box->itemText(9), QStringLiteral("3.0"));
    QVERIFY(styleButtonsBlocked(mw));

    QVERIFY(press(input, QStringLiteral("übernehmen")));
    settle();
    QVERIFY(!findWindow(QStringLiteral("Auswahl: Essigsäure")));
    QVERIFY(!findWindow(acidTitle));
    // The progress window of the calculation must have gone too, not just the windows the user
    // filled in.
    QVERIFY(!findWindow(QStringLiteral("Essigsäure: Neutralisation")));

    // 10 ml of 0.1 M acid need 10 ml of 0.1 M solution. The curve runs to twice that volume, so 20
    // / 0.1 = 200 steps and, with the starting point, 201 points.
    QCOMPARE(mw.store.x.size(), 201);
    // curveEnds holds, for each curve, the index just past its last point, counted over all curves
    // together.
    QCOMPARE(mw.store.curveEnds, QVector<int>({201}));
    QCOMPARE(mw.store.rawY, mw.store.y);
    QCOMPARE(mw.ui.listWidget->count(), 201);
    // Row n stands for (n - 1) * 0.1 ml. At 0 ml the weak acid gives (4.76 + 1) / 2 = 2.88, and at
    // 5 ml, half neutralised, the pH equals the pKS of 4.76. At 20 ml there is 1 mmol of excess
    // base in 30 ml, which gives 12.52.
    QCOMPARE(row(mw, 1), QStringLiteral("1.  0/2.88"));
    QCOMPARE(row(mw, 51), QStringLiteral("51.  5/4.76"));
    QCOMPARE(row(mw, 101), QStringLiteral("101.  10/8.73"));
    QCOMPARE(row(mw, 201), QStringLiteral("201.  20/12.52"));
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("pH"));
    QVERIFY(mw.xUnitLabel->isVisible() && mw.yUnitLabel->isVisible());
    QCOMPARE(mw.store.infoTexts,
             QStringList({QStringLiteral("Neutralis. von 10 ml Essigsäure (0.1 M) mit 0.1 M NaOHaq (simul. Werte)")}));
    QCOMPARE(mw.store.currentInfo, mw.store.infoTexts.first());
    QCOMPARE(mw.statusBar()->currentMessage(), QStringLiteral("Essigsäure: simulierte pH-Kurve"));
    QCOMPARE(mw.plotController->shownFileName, QStringLiteral("Essigsäure"));
    QCOMPARE(mw.chemistryController->pKS, 4.76);

    // Drawn as points, and the style buttons redraw again.
    QVERIFY(mw.ui.rB_PunkteKurve->isChecked());
    QCOMPARE(mw.plotController->punkte.size(), 201);
    QVERIFY(!styleButtonsBlocked(mw));
    // The pure line style has no point items, so the list empties; the next style brings all 201
    // back. With the signals still blocked, the first change would have left the list as it was.
    mw.ui.rB_LinienKurve->setChecked(true);
    QVERIFY(mw.plotController->punkte.isEmpty());
    mw.ui.rB_PunkteLinienKurve->setChecked(true);
    QCOMPARE(mw.plotController->punkte.size(), 201);
}

// Each data row names the kind, the substance, the step, the expected number of list rows and some
// of those rows in full. All use the default concentrations and volume, so the first equivalence
// volume is 10 ml throughout.
void TestChemistrySimulation::simulatedRows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("substance");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("hydrochloric acid at its equivalence volume")
        << "Säure" << "Salzsäure" << "0.1" << 201
        << QStringList({QStringLiteral("1.  0/1"), QStringLiteral("101.  10/7")});
    // The middle point is 9.9 ml here, not the equivalence volume.
    QTest::newRow("hydrochloric acid, dV 0.3")
        << "Säure" << "Salzsäure" << "0.3" << 67
        << QStringList({QStringLiteral("34.  9.9/3.3"), QStringLiteral("67.  19.8/12.52")});
    // 401 points at 0.1 ml reach 40 ml, twice as far as for the acids and bases with a single
    // step.
    QTest::newRow("phosphoric acid") << "Säure" << "Phosphorsäure" << "0.1" << 401
                                     << QStringList({QStringLiteral("1.  0/1.64"), QStringLiteral("401.  40/12.45")});
    // A base is titrated with acid, so its pH falls: 11.12 at the start, 9.25 = 14 - 4.75 at half
    // the equivalence volume, and 5.28 at 10 ml.
    QTest::newRow("ammonia") << "Base" << "Ammoniak" << "0.1" << 201
                             << QStringList({QStringLiteral("1.  0/11.12"), QStringLiteral("51.  5/9.25"),
                                             QStringLiteral("101.  10/5.28")});
    // 10 / 2.5 = 4 steps lead to the equivalence volume and 4 go beyond it, so there are 9 points.
    // The value at 10 ml is the same as with the fine step, so the step changes only the sampling.
    QTest::newRow("ammonia, dV 2.5") << "Base" << "Ammoniak" << "2.5" << 9
                                     << QStringList({QStringLiteral("5.  10/5.28"), QStringLiteral("9.  20/1.48")});
}

void TestChemistrySimulation::simulatedRows()
{
    QFETCH(QString, kind);
    QFETCH(QString, substance);
    QFETCH(QString, step);
    QFETCH(int, count);
    QFETCH(QStringList, rows);
    MyWidget mw(1280, 800);
    mw.show();
    startSimulation(mw, kind);
    choose(kind == QLatin1String("Base") ? baseTitle : acidTitle, substance);
    takeInputs(substance, step);
    QCOMPARE(mw.ui.listWidget->count(), count);
    for (const QString &r : rows) {
        // The row number is read from the expected text itself, up to the first dot: "34.
        // 9.9/3.3" gives 34. The dots of the decimal numbers come later and do not disturb this.
        const int number = r.left(r.indexOf(QLatin1Char('.'))).toInt();
        QCOMPARE(row(mw, number), r);
    }
}

// "nein" to the deletion question keeps the loaded curve, and the simulation is added as the
// second one with its own units, labels and info text.
void TestChemistrySimulation::secondCurveAfterNein()
{
    MyWidget mw(1280, 800);
    mw.show();
    CurveFixtures::loadCurves(mw, {7});
    QCOMPARE(mw.store.curveCount, 1);

    startSimulation(mw, QStringLiteral("Säure"), QStringLiteral("nein"));
    choose(acidTitle, QStringLiteral("Essigsäure"));
    takeInputs(QStringLiteral("Essigsäure"), QStringLiteral("0.1"));

    QCOMPARE(mw.store.curveCount, 2);
    // 7 measured points and 201 simulated ones end at 7 and 208.
    QCOMPARE(mw.store.curveEnds, QVector<int>({7, 208}));
    QCOMPARE(mw.store.xUnits, QStringList({QStringLiteral("x1"), QStringLiteral("ml")}));
    QCOMPARE(mw.store.yUnits, QStringList({QStringLiteral("y1"), QStringLiteral("pH")}));
    QVERIFY(mw.plotController->xUnitLabel2 && mw.plotController->yUnitLabel2);
    QCOMPARE(mw.plotController->xUnitLabel2->text(), QStringLiteral("<font color=darkGreen>ml</font>"));
    QCOMPARE(mw.plotController->yUnitLabel2->text(), QStringLiteral("<font color=darkGreen>pH</font>"));
    QVERIFY(mw.plotController->xUnitLabel2->isVisible() && mw.plotController->yUnitLabel2->isVisible());
    // The second pair of labels sits 22 pixels below the first, so that both curves' units can be
    // read.
    QCOMPARE(mw.plotController->yUnitLabel2->pos(), mw.yUnitLabel->pos() + QPoint(0, 22));
    QCOMPARE(mw.plotController->xUnitLabel2->pos(), mw.xUnitLabel->pos() + QPoint(0, 22));
    QCOMPARE(mw.store.infoTexts.value(1),
             QStringLiteral("Neutralis. von 10 ml Essigsäure (0.1 M) mit 0.1 M NaOHaq (simul. Werte)"));
    QCOMPARE(mw.store.infoTexts.value(0), QStringLiteral("Info 1"));
    // The rows are numbered on from the measured curve.
    QCOMPARE(row(mw, 8), QStringLiteral("8.  0/2.88"));
    // Row 108 is the simulated point 101 moved on by the 7 measured ones, so it lies at 10 ml.
    QCOMPARE(row(mw, 108), QStringLiteral("108.  10/8.73"));
    QCOMPARE(mw.plotController->punkte.size(), 208);
    QVERIFY(mw.infoToolButton->toolTip().startsWith(QStringLiteral("Anzahl Messkurven: 2\nAnzahl Messwerte: 208")));
    QVERIFY(!styleButtonsBlocked(mw));
}

// "ja" to the deletion question makes the simulation the only curve, so it gets the main unit
// labels and not the second pair.
void TestChemistrySimulation::replacingCurvesAfterJa()
{
    MyWidget mw(1280, 800);
    mw.show();
    CurveFixtures::loadCurves(mw, {7});
    startSimulation(mw, QStringLiteral("Base"), QStringLiteral("ja"));
    // The old curve is removed as soon as the question is answered, before a substance is chosen.
    QVERIFY(mw.store.isEmpty());
    QCOMPARE(mw.chemistryController->simulation.kindName, QStringLiteral("phsim_base"));
    choose(baseTitle, QStringLiteral("Ammoniak"));
    takeInputs(QStringLiteral("Ammoniak"), QStringLiteral("1.0"));

    QCOMPARE(mw.store.curveCount, 1);
    // 20 ml in steps of 1.0 ml give 21 points.
    QCOMPARE(mw.store.x.size(), 21);
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("pH"));
    QCOMPARE(mw.store.infoTexts,
             QStringList({QStringLiteral("Neutralis. von 10 ml Ammoniak (0.1 M) mit 0.1 M HClaq (simul. Werte)")}));
    QCOMPARE(mw.chemistryController->pKB, 4.75);
}

void TestChemistrySimulation::baseFromOwnInput()
{
    MyWidget mw(1280, 800);
    mw.show();
    startSimulation(mw, QStringLiteral("Base"));
    QWidget *own = openOwnInput(baseTitle);
    QVERIFY(own);
    QCOMPARE(own->size(), QSize(350, 220));
    QStringList labels;
    for (QLabel *l : own->findChildren<QLabel *>())
        labels << l->text();
    // Compared as a whole list, so a missing, additional or reordered label fails. The three
    // values are named pKB here because the run is for a base.
    QCOMPARE(labels, QStringList({QStringLiteral("Base:"), QStringLiteral("pKB1:"), QStringLiteral("pKB2:"),
                                  QStringLiteral("pKB3:")}));
    QList<QLineEdit *> fields = entryFields(own);
    QCOMPARE(fields.size(), 4);
    // pKB2 and pKB3 stay empty, which makes this a base with a single step.
    fields.at(0)->setText(QStringLiteral("Testbase"));
    fields.at(1)->setText(QStringLiteral("4,75"));   // a decimal comma
    QVERIFY(styleButtonsBlocked(mw));
    QVERIFY(press(own, QStringLiteral("weiter")));
    settle();
    QVERIFY(!findWindow(QStringLiteral("Neutralisation: eigene Eingaben ")));
    QWidget *input = findWindow(QStringLiteral("Auswahl: Testbase"));
    QVERIFY(input);
    QStringList inputLabels;
    for (QLabel *l : input->findChildren<QLabel *>())
        inputLabels << l->text();
    QVERIFY(inputLabels.contains(QStringLiteral("c(HClaq)  [mol/l]: ")));
    QVERIFY(inputLabels.contains(QStringLiteral("c(Testbase)  [mol/l]: ")));
    QVERIFY(inputLabels.contains(QStringLiteral("dV(HClaq)  [ml]: ")));
    // The block has to last through the change from one window to the next, not just while the
    // first is open.
    QVERIFY(styleButtonsBlocked(mw));

    takeInputs(QStringLiteral("Testbase"), QStringLiteral("0.5"));
    QCOMPARE(mw.chemistryController->simulation.pK1, 4.75);
    // 20 / 0.5 = 40 steps, so 41 points; row 11 is then at 5 ml and row 21 at 10 ml.
    QCOMPARE(mw.store.x.size(), 41);
    // 14 minus the values of an acid with pKS 4.75: 2.88, 4.75, 8.72.
    QCOMPARE(row(mw, 1), QStringLiteral("1.  0/11.12"));
    QCOMPARE(row(mw, 11), QStringLiteral("11.  5/9.25"));
    QCOMPARE(row(mw, 21), QStringLiteral("21.  10/5.28"));
    QCOMPARE(mw.store.infoTexts.first(),
             QStringLiteral("Neutralis. von 10 ml Testbase (0.1 M) mit 0.1 M HClaq (simul. Werte)"));
    QVERIFY(!styleButtonsBlocked(mw));
}

// An empty field and a 0 count alike as missing. `corrected` counts the pK values from 0, so 0
// means pK1 and 1 means pK2. The cases cover a missing first value, alone or before a later one,
// and a gap before the third.
void TestChemistrySimulation::ownInputMissingPk_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("typed");     // pK1 to pK3
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("corrected");         // the field to fill for a curve
    QTest::newRow("pKS2 alone") << "Säure" << QStringList{"", "7.2", ""}
                                << "pKS1 fehlt (leer oder 0): ohne pKS1 lässt sich keine Kurve berechnen.\n"
                                   "Eingabe wiederholen!" << 0;
    QTest::newRow("pKS1 0") << "Säure" << QStringList{"0", "", ""}
                            << "pKS1 fehlt (leer oder 0): ohne pKS1 lässt sich keine Kurve berechnen.\n"
                               "Eingabe wiederholen!" << 0;
    QTest::newRow("nothing") << "Base" << QStringList{"", "", ""}
                             << "pKB1 fehlt (leer oder 0): ohne pKB1 lässt sich keine Kurve berechnen.\n"
                                "Eingabe wiederholen!" << 0;
    QTest::newRow("pKS3 without pKS2") << "Säure" << QStringList{"2.16", "", "12.32"}
                                       << "pKS2 fehlt (leer oder 0): pKS3 zählt nur zusammen mit pKS2.\n"
                                          "Eingabe wiederholen!" << 1;
    QTest::newRow("pKS2 0 before pKS3") << "Säure" << QStringList{"2.16", "0", "12.32"}
                                        << "pKS2 fehlt (leer oder 0): pKS3 zählt nur zusammen mit pKS2.\n"
                                           "Eingabe wiederholen!" << 1;
}

void TestChemistrySimulation::ownInputMissingPk()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(int, corrected);
    MyWidget mw(1280, 800);
    mw.show();
    startSimulation(mw, kind);
    QWidget *own = openOwnInput(kind == QLatin1String("Base") ? baseTitle : acidTitle);
    QVERIFY(own);
    QList<QLineEdit *> fields = entryFields(own);
    fields.at(0)->setText(QStringLiteral("Ohne pK"));
    // Field 0 is the name, so the pK values start at field 1. The same shift is used when the
    // missing value is filled in.
    for (int i = 0; i < 3; ++i)
        fields.at(i + 1)->setText(typed.at(i));
    QString title, shown;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        shown = DialogHelper::messageText(d);
    });
    QVERIFY(press(own, QStringLiteral("weiter")));
    settle();
    // Said, and the entry stays open for the missing value.
    QCOMPARE(title, QStringLiteral("Neutralisation: eigene Eingaben "));
    QCOMPARE(shown, QStringLiteral("<b>") + message + QStringLiteral("</b>"));
    QVERIFY(findWindow(QStringLiteral("Neutralisation: eigene Eingaben ")));
    QVERIFY(!findWindow(QStringLiteral("Auswahl: Ohne pK")));
    QVERIFY(styleButtonsBlocked(mw));

    // The pointers still hold because the refusal left the same window open. Filling the one
    // missing value must be enough for the run to go on to a curve.
    fields.at(corrected + 1)->setText(QStringLiteral("4.75"));
    QVERIFY(press(own, QStringLiteral("weiter")));
    settle();
    takeInputs(QStringLiteral("Ohne pK"), QStringLiteral("0.1"));
    QVERIFY(!mw.store.isEmpty());
    QVERIFY(!styleButtonsBlocked(mw));
}

// Covers the question asked when the step is not smaller than the first equivalence volume:
// refused, accepted, and not asked at all for a finer step.
void TestChemistrySimulation::coarseStepAsks()
{
    MyWidget mw(1280, 800);
    mw.show();
    startSimulation(mw, QStringLiteral("Säure"));
    choose(acidTitle, QStringLiteral("Salzsäure"));
    // First equivalence volume 1.5 ml, dV 3.0: "nein" keeps the window open.
    QString title, shown;
    DialogHelper::answerNextModal(QStringLiteral("nein"), [&](QWidget *d) {
        title = d->windowTitle();
        shown = DialogHelper::messageText(d);
    });
    // 15 ml of 0.01 M acid need 15 * 0.01 / 0.1 = 1.5 ml of solution, so a step of 3.0 ml jumps
    // over the equivalence point.
    takeInputs(QStringLiteral("Salzsäure"), QStringLiteral("3.0"),
               {QStringLiteral("0.1"), QStringLiteral("0.01"), QStringLiteral("15")});
    QCOMPARE(title, QStringLiteral("pH-Simulation"));
    QCOMPARE(shown, QStringLiteral("<b>dV = 3.0 ml ist nicht kleiner als das Volumen am 1. Äquivalenzpunkt (1.5 ml):"
                                   "<br>die Kurve zeigt den Sprung am Äquivalenzpunkt nicht.<br>Trotzdem simulieren?</b>"));
    QVERIFY(mw.store.isEmpty());
    QVERIFY(findWindow(QStringLiteral("Auswahl: Salzsäure")));

    // "ja": the coarse curve, every step of it, up to and beyond 3 ml.
    DialogHelper::answerNextModal(QStringLiteral("ja"));
    // No entries are passed, so the values typed for the refused attempt are still in the fields.
    // Row 1 shows this: pH 2 belongs to 0.01 M acid, while the default 0.1 M would give 1.
    takeInputs(QStringLiteral("Salzsäure"), QStringLiteral("3.0"));
    QCOMPARE(mw.ui.listWidget->count(), 3);
    QCOMPARE(row(mw, 1), QStringLiteral("1.  0/2"));
    QVERIFY(row(mw, 3).startsWith(QLatin1String("3.  6/")));
    QVERIFY(!findWindow(QStringLiteral("Auswahl: Salzsäure")));

    // A step below the first equivalence volume asks nothing. The kept
    // simulation is not in a file: replacing it asks, and is discarded.
    DialogHelper::answerNextModal(QStringLiteral("Säure"), [](QWidget *) {
        // Three questions follow one another here, so each answer arms the next one.
        DialogHelper::answerNextModal(QStringLiteral("ja"), [](QWidget *) {
            DialogHelper::answerNextModal(QStringLiteral("verwerfen"));
        });
    });
    mw.toolButtons.at(3)->click();
    settle();
    choose(acidTitle, QStringLiteral("Salzsäure"));
    bool asked = false;
    // A question, if it came, would be answered and noted in `asked`. The flag is captured by
    // reference and must outlive the armed answer, so the wait below is longer than the 600 passed
    // here.
    DialogHelper::answerNextModal(QStringLiteral("nein"), [&](QWidget *) { asked = true; }, 600);
    takeInputs(QStringLiteral("Salzsäure"), QStringLiteral("1.0"),
               {QStringLiteral("0.1"), QStringLiteral("0.01"), QStringLiteral("15")});
    QTest::qWait(700);
    QVERIFY(!asked);
    // 1.5 / 1.0 rounds to 2 steps up to the middle point and as many after it: 0, 1, 2, 3 and 4
    // ml, which makes 5 rows.
    QCOMPARE(mw.ui.listWidget->count(), 5);
}

// A pK that can be read as a number but lies outside -100 to 100 is refused by name and value, and
// the window stays open for the correction.
void TestChemistrySimulation::ownInputRefusesAnUnusablePk()
{
    MyWidget mw(1280, 800);
    mw.show();
    startSimulation(mw, QStringLiteral("Säure"));
    QWidget *own = openOwnInput(acidTitle);
    QVERIFY(own);
    QList<QLineEdit *> fields = entryFields(own);
    fields.at(0)->setText(QStringLiteral("Testsäure"));
    fields.at(1)->setText(QStringLiteral("4.75"));
    fields.at(2)->setText(QStringLiteral("400"));   // 10^-400 is no number of its own
    QString message;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { message = DialogHelper::messageText(d); });
    QVERIFY(press(own, QStringLiteral("weiter")));
    settle();
    QCOMPARE(message, QStringLiteral("<b>pKS2 '400' Eingabe nicht korrekt (erlaubt: -100 bis 100).\nEingabe wiederholen!</b>"));
    QVERIFY(findWindow(QStringLiteral("Neutralisation: eigene Eingaben ")));
    QVERIFY(!findWindow(QStringLiteral("Auswahl: Testsäure")));

    // Only the refused field is changed. The other entries must have survived the refusal, which
    // the pK1 check below confirms, and the comma is read as a decimal point.
    fields.at(2)->setText(QStringLiteral("9,5"));
    QVERIFY(press(own, QStringLiteral("weiter")));
    settle();
    QVERIFY(findWindow(QStringLiteral("Auswahl: Testsäure")));
    QCOMPARE(mw.chemistryController->simulation.pK1, 4.75);
    QCOMPARE(mw.chemistryController->simulation.pK2, 9.5);
}

// `field` is the index from entryFields(): 0 for the titrator's concentration, 1 for the
// titrand's, 2 for its volume. The message repeats the field's caption and the text exactly as
// typed. For the point limit, 10 * 0.1 / 1e-9 is 1e9 ml; twice that in steps of 0.1 ml makes 2e10
// points.
void TestChemistrySimulation::inputWarnings_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("titrator zero") << 0 << "0" << "c(NaOHaq)  [mol/l]: '0' Eingabe nicht korrekt.\nVorgang wiederholen!";
    QTest::newRow("titrand zero")
        << 1 << "0" << "c(Essigsäure)  [mol/l]: '0' Eingabe nicht korrekt.\nVorgang wiederholen!";
    QTest::newRow("titrand a word")
        << 1 << "viel" << "c(Essigsäure)  [mol/l]: 'viel' Eingabe nicht korrekt.\nVorgang wiederholen!";
    QTest::newRow("volume empty") << 2 << "" << "V(Essigsäure)  [ml]: '' Eingabe nicht korrekt.\nVorgang wiederholen!";
    // The sign is dropped, but 2 * 10^10 points are refused.
    QTest::newRow("far too many points")
        << 0 << "-1e-9" << "Mit diesen Eingaben hätte die Kurve 2e+10 Punkte, möglich sind höchstens 20001.\n"
                           "Vorgang wiederholen!";
}

void TestChemistrySimulation::inputWarnings()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    MyWidget mw(1280, 800);
    mw.show();
    startSimulation(mw, QStringLiteral("Säure"));
    choose(acidTitle, QStringLiteral("Essigsäure"));
    QWidget *input = findWindow(QStringLiteral("Auswahl: Essigsäure"));
    QVERIFY(input);
    QList<QLineEdit *> fields = entryFields(input);
    fields.at(field)->setText(typed);
    QString title, shown;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        shown = DialogHelper::messageText(d);
    });
    QVERIFY(press(input, QStringLiteral("übernehmen")));
    settle();
    QCOMPARE(title, QStringLiteral("pH-Simulation"));
    QCOMPARE(shown, QStringLiteral("<b>") + message + QStringLiteral("</b>"));
    // A refused entry must leave no partial curve behind, and the run must still be open, with the
    // style buttons blocked.
    QVERIFY(mw.store.isEmpty());
    QVERIFY(findWindow(QStringLiteral("Auswahl: Essigsäure")));
    QVERIFY(styleButtonsBlocked(mw));

    // The window stays in the run: a corrected entry, negative, is taken.
    fields.at(field)->setText(field == 2 ? QStringLiteral("-10") : QStringLiteral("-0.1"));
    QVERIFY(press(input, QStringLiteral("übernehmen")));
    settle();
    // The corrected entry has the size of the default with a minus sign. The curve therefore has
    // the usual 201 points and the usual value at 10 ml, while the info text keeps the sign as it
    // was typed.
    QCOMPARE(mw.store.x.size(), 201);
    QCOMPARE(row(mw, 101), QStringLiteral("101.  10/8.73"));
    QVERIFY(mw.store.infoTexts.first().contains(QLatin1Char('-')));
    QVERIFY(!styleButtonsBlocked(mw));
}

// Return in an entry field has to do the same as the button "übernehmen".
void TestChemistrySimulation::returnKeyTakesInputs()
{
    MyWidget mw(1280, 800);
    mw.show();
    startSimulation(mw, QStringLiteral("Säure"));
    choose(acidTitle, QStringLiteral("Ameisensäure"));
    QWidget *input = findWindow(QStringLiteral("Auswahl: Ameisensäure"));
    QVERIFY(input);
    QList<QLineEdit *> fields = entryFields(input);
    fields.at(2)->setText(QStringLiteral("20"));
    QTest::keyClick(fields.at(2), Qt::Key_Return);
    settle();
    QVERIFY(!findWindow(QStringLiteral("Auswahl: Ameisensäure")));
    // 20 ml of acid double the equivalence volume to 20 ml, so the curve runs to 40 ml and has 401
    // points.
    QCOMPARE(mw.store.x.size(), 401);
    QCOMPARE(mw.store.infoTexts.first(),
             QStringLiteral("Neutralis. von 20 ml Ameisensäure (0.1 M) mit 0.1 M NaOHaq (simul. Werte)"));
}

// The stage names the point at which the run is cancelled. "own" and "ownEscape" share the way to
// the own-input window and differ only in how it is left; "input" is the last branch in the test.
void TestChemistrySimulation::cancelEndsRun_data()
{
    QTest::addColumn<QString>("stage");
    QTest::newRow("question") << "question";
    QTest::newRow("deletion question") << "deletion";
    QTest::newRow("chooser") << "chooser";
    QTest::newRow("own input") << "own";
    QTest::newRow("own input by Escape") << "ownEscape";
    QTest::newRow("input window") << "input";
}

void TestChemistrySimulation::cancelEndsRun()
{
    QFETCH(QString, stage);
    MyWidget mw(1280, 800);
    mw.show();
    CurveFixtures::loadCurves(mw, {5});
    // Taken before the run as the number of points that has to be drawn again at the end.
    const int points = mw.plotController->punkte.size();
    if (stage == QLatin1String("question")) {
        startSimulation(mw, QStringLiteral("Abbruch"));
    } else if (stage == QLatin1String("deletion")) {
        startSimulation(mw, QStringLiteral("Säure"), QStringLiteral("Abbruch"));
    } else {
        // "nein" keeps the loaded curve, so the checks below can show that a cancelled run has
        // left it alone.
        startSimulation(mw, QStringLiteral("Säure"), QStringLiteral("nein"));
        QVERIFY(styleButtonsBlocked(mw));
        if (stage == QLatin1String("chooser")) {
            QVERIFY(press(findWindow(acidTitle), QStringLiteral("abbrechen")));
        } else if (stage.startsWith(QLatin1String("own"))) {
            QWidget *own = openOwnInput(acidTitle);
            QVERIFY(own);
            if (stage == QLatin1String("own"))
                QVERIFY(press(own, QStringLiteral("abbrechen")));
            else
                QTest::keyClick(own, Qt::Key_Escape);
        } else {
            choose(acidTitle, QStringLiteral("Essigsäure"));
            QVERIFY(press(findWindow(QStringLiteral("Auswahl: Essigsäure")), QStringLiteral("abbrechen")));
        }
    }
    settle();
    QVERIFY(!findWindow(acidTitle));
    QVERIFY(!findWindow(QStringLiteral("Neutralisation: eigene Eingaben ")));
    QVERIFY(!findWindow(QStringLiteral("Auswahl: Essigsäure")));
    // Wherever the run was cancelled, the loaded curve must be the only one, with its 5 points,
    // and the block must be lifted.
    QCOMPARE(mw.store.x.size(), 5);
    QCOMPARE(mw.store.curveCount, 1);
    QVERIFY(!styleButtonsBlocked(mw));
    // The style buttons redraw again.
    mw.ui.rB_LinienKurve->setChecked(true);
    mw.ui.rB_PunkteLinienKurve->setChecked(true);
    QCOMPARE(mw.plotController->punkte.size(), points);
}

// "eine Kurve" neither deletes anything itself nor goes on to the chooser. It ends the simulation
// and opens the choice of the curve to delete, so both curves are still there and the style
// buttons are free.
void TestChemistrySimulation::oneCurveAnswerOpensDeletionChoice()
{
    MyWidget mw(1280, 800);
    mw.show();
    CurveFixtures::loadCurves(mw, {5, 6});
    startSimulation(mw, QStringLiteral("Säure"), QStringLiteral("eine Kurve"));
    QVERIFY(!findWindow(acidTitle));
    QVERIFY(mw.plotController->curveDialogs.choice && mw.plotController->curveDialogs.choice->isVisible());
    QCOMPARE(mw.store.curveCount, 2);
    QVERIFY(!styleButtonsBlocked(mw));
}

// With four curves loaded, the same button brings the refusal in place of the question for acid or
// base, and nothing is added: 4 * 3 = 12 points remain.
void TestChemistrySimulation::fifthCurveRefused()
{
    MyWidget mw(1280, 800);
    mw.show();
    CurveFixtures::loadCurves(mw, {3, 3, 3, 3});
    QCOMPARE(mw.store.curveCount, 4);
    QString title, text;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
    });
    mw.toolButtons.at(3)->click();
    settle();
    QCOMPARE(title, QStringLiteral("maximal 4 Messkurven"));
    QCOMPARE(text, QStringLiteral("Die maximale Anzahl von 4 Messkurven ist erreicht!"));
    QVERIFY(!findWindow(acidTitle));
    QCOMPARE(mw.store.x.size(), 12);
    QVERIFY(!styleButtonsBlocked(mw));
}

void TestChemistrySimulation::missingTableEndsRun()
{
    // Removed before the main window is built, so the table cannot have been read earlier. The
    // path is relative and depends on the working directory set up in init().
    QVERIFY(QFile::remove(QStringLiteral("datfiles/Basen.dat")));
    MyWidget mw(1280, 800);
    mw.show();
    QString title;
    DialogHelper::answerNextModal(QStringLiteral("Base"), [&](QWidget *) {
        // The message about the table comes only after "Base" has been chosen, so its answer is
        // armed inside the first callback. `title` belongs to the test function and is still valid
        // when the inner callback runs.
        DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { title = d->windowTitle(); });
    });
    mw.toolButtons.at(3)->click();
    settle();
    QCOMPARE(title, QStringLiteral("Basen-Tabelle"));
    QVERIFY(!findWindow(baseTitle));
    // The run had already begun when the table turned out to be missing, so this way out has to
    // lift the block as well.
    QVERIFY(!styleButtonsBlocked(mw));
}

// Builds the progress window directly, because in a real run it has gone again before a test could
// look at it.
void TestChemistrySimulation::progressWindow()
{
    MyWidget mw(1280, 800);
    mw.show();
    // Declared after mw, so it is destroyed first. If the shell is its parent, it has then been
    // removed from the shell and is not deleted twice.
    std::unique_ptr<MyFrame> f(chemgui::buildSimulationProgress(mw.shell(), QStringLiteral("Essigsäure"), 201));
    QCOMPARE(f->windowTitle(), QStringLiteral("Essigsäure: Neutralisation"));
    QCOMPARE(f->size(), QSize(320, 50));
    auto *bar = f->findChild<QProgressBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->size(), QSize(220, 18));
    QCOMPARE(bar->minimum(), 0);
    // The number of points passed in is the upper end of the bar, so one step of the bar stands
    // for one calculated point.
    QCOMPARE(bar->maximum(), 201);
}

// Supplies main() with a QApplication, which the widgets need. The moc include below is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestChemistrySimulation)
#include "test_chemistry_simulation.moc"
