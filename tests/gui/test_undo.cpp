// Undo and redo of every kind of change of the curves: the step gives back
// the store, the value list, the captions and the drawing style exactly as
// they were, and redo makes the change again exactly.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "plot/gui/plotcontroller.h"
#include "transform/gui/transformcontroller.h"
#include "chemistry/gui/chemistrycontroller.h"
#include "files/gui/filescontroller.h"
#include "chemistry/core/titration.h"
#include "evaluation/gui/evaluationcontroller.h"
#include "evaluation/gui/titrationevaluator.h"
#include "plot/core/storecompare.h"
#include "plot/gui/mylabel.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "support/filedialoghelper.h"
#include "support/windowdriver.h"
#include "support/workingdir.h"
#include "transform/core/conversions.h"
#include "transform/gui/transformdialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <memory>

using transform::ConversionKind;

// Qt Test runs the private slots one after another. Each test builds its own window, so no test
// sees the history of another, and each reaches the history through the stack and the two actions
// of the plot controller.
class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and also before each row of a table, so every row starts with
    // a working directory of its own.
    void init();
    void cleanup();
    // Qt Test finds the table by the suffix _data on the name of the test; rename the two
    // together, or the rows are no longer used.
    void everyKindOfChange_data();
    void everyKindOfChange();
    void tenDeletionsTenUndos();
    void aNewChangeDropsTheRedo();
    void measurementStartClearsTheHistory();
    void historyIsBounded();
    void undoEntriesNameTheirStep();

private:
    // Held by pointer because it lives from init() to cleanup(), not as long as the test object,
    // which serves all the tests.
    std::unique_ptr<ShippedWorkingDir> workDir;
};

namespace {

// What the window shows beside the store, compared after undo and redo.
struct Shown {
    // The texts of the value list from top to bottom, so a changed order counts as a difference
    // too.
    QStringList rows;
    QString xUnit, yUnit, xConversion, yConversion, countLabel;
    QString status;   // the status bar names the file shown or says the plot is empty
    bool pointsStyle = false, linesStyle = false;
    // Part of the comparison because undo has to give back the mark for unsaved changes as well as
    // the values.
    bool modified = false;
};

// Takes a snapshot by copying texts and flags out of the widgets, so the result stays as it was
// while the window goes on changing.
Shown shown(const MyWidget &mw)
{
    Shown s;
    for (int i = 0; i < mw.ui.listWidget->count(); ++i)
        s.rows << mw.ui.listWidget->item(i)->text();
    s.xUnit = mw.xUnitLabel->text();
    s.yUnit = mw.yUnitLabel->text();
    // The caption may not exist, and the pointer is then null. It is read as an empty text, so a
    // missing caption and an empty one compare as equal.
    s.xConversion = mw.transformController->state().xCaption ? mw.transformController->state().xCaption->text() : QString();
    s.yConversion = mw.transformController->state().yCaption ? mw.transformController->state().yCaption->text() : QString();
    s.countLabel = mw.ui.label->text();
    s.pointsStyle = mw.ui.rB_PunkteKurve->isChecked();
    s.linesStyle = mw.ui.rB_LinienKurve->isChecked();
    s.modified = mw.isWindowModified();
    s.status = mw.statusBar()->currentMessage();
    return s;
}

// Fails the test with the first difference.
void compareShown(const Shown &a, const Shown &b, const char *when)
{
    // Goes up to the longer of the two lists. Past the end value() gives an empty text, so with 9
    // rows instead of 10 the row of index 9 is compared with "" and reported, without reading out
    // of range.
    for (int i = 0; i < qMax(a.rows.size(), b.rows.size()); ++i) {
        // The two row texts go into one arg() call, so a percent sign with a digit inside the
        // first text cannot be taken for a placeholder. The row number in the message counts from
        // 0.
        QVERIFY2(a.rows.value(i) == b.rows.value(i),
                 qPrintable(QStringLiteral("%1, row %2: '%3' instead of '%4'")
                                .arg(QLatin1String(when)).arg(i).arg(a.rows.value(i), b.rows.value(i))));
    }
    QVERIFY2(a.xUnit == b.xUnit && a.yUnit == b.yUnit, when);
    QVERIFY2(a.xConversion == b.xConversion && a.yConversion == b.yConversion, when);
    QVERIFY2(a.countLabel == b.countLabel, when);
    QVERIFY2(a.pointsStyle == b.pointsStyle && a.linesStyle == b.linesStyle, when);
    QVERIFY2(a.modified == b.modified, when);
    QVERIFY2(a.status == b.status,
             qPrintable(QStringLiteral("%1: status '%2' instead of '%3'").arg(QLatin1String(when), a.status, b.status)));
}

// The axis is the letter 'X' or 'Y'. Conversions that need no number are called with 0, and only
// the formula conversion passes a text.
void convert(MyWidget &mw, ConversionKind kind, char axis, double number, const QString &formula = {})
{
    mw.transformController->applyConversion(kind, QLatin1Char(axis), number, formula);
}

// Makes the change of a table row.
void change(MyWidget &mw, const QString &kind)
{
    // The changes are chosen by name so that a table row can use the same names for the change
    // under test and for those made before it. An answer to a dialog has to be registered before
    // the call that opens the dialog, since a modal dialog holds up that call until it is closed.
    if (kind == QLatin1String("delete value")) {
        DialogHelper::answerNextModal(QStringLiteral("Ja"));
        // This index counts from 0, while the step text counts from 1: index 3 appears as
        // "Messwert 4".
        mw.transformController->askAndDeleteValue(3);
    } else if (kind == QLatin1String("delete range")) {
        DialogHelper::answerNextModal(QStringLiteral("OK"));
        // Unlike the single value above, the range is given as the step text names it: 3 and 5
        // become "Messwerte 3 bis 5".
        mw.transformController->deleteValueRange(3, 5);
    } else if (kind == QLatin1String("delete curve")) {
        mw.plotController->deleteCurve(2);
    } else if (kind == QLatin1String("delete all curves")) {
        DialogHelper::answerNextModal(QStringLiteral("alle Kurven"));
        mw.plotController->pB_loeschenClicked();
    } else if (kind == QLatin1String("hide curve")) {
        mw.plotController->hideCurve(1);
    } else if (kind == QLatin1String("factor")) {
        convert(mw, ConversionKind::Factor, 'X', 2.5);
    } else if (kind == QLatin1String("summand")) {
        convert(mw, ConversionKind::Summand, 'Y', -0.3);
    } else if (kind == QLatin1String("reciprocal")) {
        convert(mw, ConversionKind::Reciprocal, 'Y', 0);
    } else if (kind == QLatin1String("reciprocal square")) {
        convert(mw, ConversionKind::ReciprocalSquare, 'Y', 0);
    } else if (kind == QLatin1String("ln")) {
        convert(mw, ConversionKind::Ln, 'Y', 0);
    } else if (kind == QLatin1String("lg")) {
        convert(mw, ConversionKind::Lg, 'Y', 0);
    } else if (kind == QLatin1String("power of ten")) {
        convert(mw, ConversionKind::PowerOfTen, 'X', 0);
    } else if (kind == QLatin1String("formula")) {
        convert(mw, ConversionKind::Formula, 'Y', 0, QStringLiteral("^2"));
    } else if (kind == QLatin1String("swap")) {
        mw.transformController->vertauscheMesswerte();
    } else if (kind == QLatin1String("restore")) {
        mw.transformController->UrMesswerteHolen();
    } else if (kind == QLatin1String("time to volume")) {
        // This call has to come first, because the volume dialog whose field is filled in below is
        // looked up right after it.
        mw.transformController->sec2ml();
        auto *edit = mw.transformController->state().volumeDialog
            ? mw.transformController->state().volumeDialog->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::secondsEdit))
            : nullptr;
        // Leaves change() if the dialog or its field is missing, so the next line never works on a
        // null pointer. The calling test still runs on and then misses its step.
        QVERIFY(edit);
        edit->setText(QStringLiteral("50"));
        DialogHelper::answerNextModal(QStringLiteral("OK"));
        mw.transformController->xwerte2ml();
    } else if (kind == QLatin1String("simulation")) {
        chem::TitrationCurve curve;
        // Makes 21 points on a straight line, from 0 ml and pH 1.5 to 10 ml and pH 9.5. Undo only
        // needs recognisable values, not a real titration.
        for (int i = 0; i <= 20; ++i) {
            curve.volumeMl << 0.5 * i;
            curve.ph << 1.5 + 0.4 * i;
        }
        // Set before the curve is added, because the expected step text ends with this name.
        mw.chemistryController->substanceName = QStringLiteral("Essigsäure");
        mw.chemistryController->addSimulatedCurve(curve, QStringLiteral("Neutralis. von 10 ml Essigsäure (0.1 M) mit 0.1 M NaOHaq (simul. Werte)"));
    } else if (kind == QLatin1String("load beside")) {
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("neu.mwx"));
        // The file has to exist before it can be chosen in the dialog. Its name turns up again in
        // the expected step text, "Datei laden: neu.mwx".
        CurveFixtures::writeMeasurementFile(path, QStringLiteral("Neu"), QStringLiteral("ml"), QStringLiteral("mV"), 6, 200);
        CurveFixtures::loadThroughDialog(mw, path);
    } else if (kind == QLatin1String("load replacing")) {
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("neu.mwx"));
        CurveFixtures::writeMeasurementFile(path, QStringLiteral("Neu"), QStringLiteral("ml"), QStringLiteral("mV"), 6, 200);
        // The question depends on the number of curves: from two on the button is "alle Kurven",
        // with a single curve it is "ja". Both answers, to the question and to the file dialog,
        // are registered before the click.
        DialogHelper::answerNextModal(mw.store.curveCount >= 2 ? QStringLiteral("alle Kurven") : QStringLiteral("ja"));
        FileDialogHelper::chooseInNextFileDialog(path);
        mw.filesController->pB_einlesenClicked();
    } else if (kind == QLatin1String("titration")) {
        // The table uses this change only as preparation, for the rows that need a real titration
        // curve from the test data.
        CurveFixtures::loadThroughDialog(mw, QStringLiteral(TEST_DATA_DIR "/evaluation/essigsaeure_naoh.mwx"));
    } else if (kind == QLatin1String("derivative")) {
        // The callback picks the second derivative in the dialog, which is why the table expects
        // "2. Ableitung hinzufügen".
        DialogHelper::answerNextModal(QStringLiteral("hinzufügen"), [](QWidget *d) {
            d->findChild<QRadioButton *>(QStringLiteral("rB_zweite"))->setChecked(true);
        });
        mw.evaluationController->titrationEvaluator()->derivatives();
    } else if (kind == QLatin1String("gran")) {
        DialogHelper::answerNextModal(QStringLiteral("weiter"));
        mw.evaluationController->titrationEvaluator()->gran();
    } else if (kind == QLatin1String("fit")) {
        DialogHelper::answerNextModal(QStringLiteral("anpassen"), [](QWidget *d) {
            d->findChild<QLineEdit *>(QStringLiteral("lE_probevolumen"))->setText(QStringLiteral("10"));
            d->findChild<QLineEdit *>(QStringLiteral("lE_titratorkonzentration"))->setText(QStringLiteral("0.1"));
            d->findChild<QComboBox *>(QStringLiteral("cB_stufen"))->setCurrentIndex(0);
        });
        mw.evaluationController->titrationEvaluator()->fit();
    } else {
        // Catches a misspelt name in the table, which would otherwise change nothing and fail
        // later with a less clear message.
        QFAIL(qPrintable(QStringLiteral("unknown change ") + kind));
    }
}

} // namespace

void TestUndo::init()
{
    workDir = std::make_unique<ShippedWorkingDir>();
    // If this fails, Qt Test skips the test function, so no test runs in a directory that was not
    // set up.
    QVERIFY(workDir->isValid());
}

void TestUndo::cleanup()
{
    // The window is a local variable of each test and is already destroyed here, so it goes before
    // the directory does.
    workDir.reset();
}

void TestUndo::everyKindOfChange_data()
{
    // The column names and types have to match the QFETCH lines of the test exactly; a mismatch
    // shows only at run time.
    QTest::addColumn<QVector<int>>("curves");   // values per loaded curve
    QTest::addColumn<QString>("before");        // changes made first, separated by commas (empty: none)
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("stepText");

    QTest::newRow("deleting a value") << QVector<int>{10} << QString() << "delete value" << "Messwert 4 löschen";
    QTest::newRow("deleting a range") << QVector<int>{10} << QString() << "delete range"
                                      << "Messwerte 3 bis 5 löschen";
    // Three curves of different lengths, so that curves are left when one goes and a mix-up
    // between them would show in the number of values.
    QTest::newRow("deleting a curve") << QVector<int>{10, 5, 8} << QString() << "delete curve"
                                      << "Kurve 2 (grün) löschen";
    QTest::newRow("deleting all curves") << QVector<int>{10, 5} << QString() << "delete all curves"
                                         << "alle Messkurven löschen";
    QTest::newRow("hiding a curve") << QVector<int>{10, 5} << QString() << "hide curve"
                                    << "Kurve 1 (blau) verbergen";
    QTest::newRow("factor") << QVector<int>{10} << QString() << "factor" << "Umrechnung 2.5 * X";
    QTest::newRow("summand") << QVector<int>{10} << QString() << "summand" << "Umrechnung -0.3 + Y";
    QTest::newRow("reciprocal") << QVector<int>{10} << QString() << "reciprocal" << "Umrechnung 1/Y";
    QTest::newRow("reciprocal square") << QVector<int>{10} << QString() << "reciprocal square"
                                       << "Umrechnung 1/Y²";
    QTest::newRow("ln") << QVector<int>{10} << QString() << "ln" << "Umrechnung ln(Y)";
    QTest::newRow("lg") << QVector<int>{10} << QString() << "lg" << "Umrechnung lg10(Y)";
    QTest::newRow("power of ten") << QVector<int>{10} << QString() << "power of ten" << "Umrechnung 10^X";
    // Only the beginning of the text is given, which is enough because the test compares with
    // startsWith().
    QTest::newRow("formula") << QVector<int>{10} << QString() << "formula" << "Umrechnung ";
    // Undo has to take back the logarithm of Y alone and leave the earlier factor on X with its
    // caption.
    QTest::newRow("conversion on a conversion") << QVector<int>{10} << "factor" << "ln" << "Umrechnung ln(Y)";
    QTest::newRow("swap") << QVector<int>{10} << QString() << "swap" << "Messwerte vertauschen";
    QTest::newRow("swap after a conversion") << QVector<int>{10} << "summand" << "swap" << "Messwerte vertauschen";
    // The factor comes first so that there is a converted store to restore from.
    QTest::newRow("restore") << QVector<int>{10} << "factor" << "restore" << "ursprüngliche Messwerte";
    QTest::newRow("time to volume") << QVector<int>{10} << QString() << "time to volume"
                                    << "X-Werte in ml-Werte umrechnen";
    QTest::newRow("kept simulation") << QVector<int>{10} << QString() << "simulation"
                                     << "simulierte pH-Kurve Essigsäure";
    QTest::newRow("kept simulation, empty plot") << QVector<int>{} << QString() << "simulation"
                                                 << "simulierte pH-Kurve Essigsäure";
    QTest::newRow("loading beside a curve") << QVector<int>{10} << QString() << "load beside"
                                            << "Datei laden: neu.mwx";
    QTest::newRow("loading into an empty plot") << QVector<int>{} << QString() << "load beside"
                                                << "Datei laden: neu.mwx";
    QTest::newRow("loading in place of the curves") << QVector<int>{10, 5} << QString() << "load replacing"
                                                    << "Datei laden: neu.mwx";
    // The rows of a file as it wrote its numbers ("4.40"), not as the values print.
    QTest::newRow("deleting a value of a file") << QVector<int>{} << "titration" << "delete value"
                                                << "Messwert 4 löschen";
    QTest::newRow("derivative curve") << QVector<int>{} << "titration" << "derivative" << "2. Ableitung hinzufügen";
    QTest::newRow("Gran function") << QVector<int>{} << "titration" << "gran" << "Gran-Funktion hinzufügen";
    QTest::newRow("model fit with residuals") << QVector<int>{} << "titration" << "fit"
                                              << "Titrationsmodell anpassen";
    // Two preparations, made from left to right: the file is loaded, then the derivative is added.
    // Undoing the fit has to leave both.
    QTest::newRow("model fit beside a derivative") << QVector<int>{} << "titration,derivative" << "fit"
                                                   << "Titrationsmodell anpassen";
    // The second curve is deleted first, so the value is then taken from a plot that has already
    // lost a curve.
    QTest::newRow("deleting a value after a load") << QVector<int>{10, 5} << "delete curve" << "delete value"
                                                   << "Messwert 4 löschen";
}

void TestUndo::everyKindOfChange()
{
    QFETCH(QVector<int>, curves);
    QFETCH(QString, before);
    QFETCH(QString, kind);
    QFETCH(QString, stepText);

    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadCurves(mw, curves);
    // Without SkipEmptyParts an empty column would give one empty name, and change() would fail on
    // it as unknown.
    for (const QString &first : before.split(QLatin1Char(','), Qt::SkipEmptyParts))
        change(mw, first);
    // Seldom 0, since loading a file is a step as well: with one loaded curve the count is 1 here
    // and has to be 2 after the change.
    const int steps = mw.plotController->undoStack->count();

    // A copy by value, taken before the change, as the exact state that undo has to reach.
    const CurveStore storeBefore = mw.store;
    const Shown shownBefore = shown(mw);
    change(mw, kind);
    // Each change has to be exactly one step, even when it removes all curves or adds several
    // things at once.
    QCOMPARE(mw.plotController->undoStack->count(), steps + 1);
    QVERIFY2(mw.plotController->undoStack->undoText().startsWith(stepText), qPrintable(mw.plotController->undoStack->undoText()));
    QCOMPARE(mw.plotController->undoAction->statusTip(), QStringLiteral("Rückgängig: ") + mw.plotController->undoStack->undoText());
    QVERIFY(mw.plotController->undoAction->isEnabled());
    // If the store had not changed, the comparison after undo would prove nothing. Hiding a curve
    // is excepted, as it may leave the store as it is.
    QVERIFY(!storesIdentical(mw.store, storeBefore) || kind == QLatin1String("hide curve"));
    const CurveStore storeAfter = mw.store;
    const Shown shownAfter = shown(mw);

    mw.plotController->undoAction->trigger();
    QVERIFY2(storesIdentical(mw.store, storeBefore), qPrintable(firstStoreDifference(mw.store, storeBefore)));
    compareShown(shown(mw), shownBefore, "after undo");
    // Undo only moves the position in the stack. The undone step stays in it for redo, so the
    // count does not drop.
    QCOMPARE(mw.plotController->undoStack->count(), steps + 1);
    QCOMPARE(mw.plotController->redoAction->statusTip(), QStringLiteral("Wiederherstellen: ") + mw.plotController->undoStack->redoText());
    QVERIFY(mw.plotController->redoAction->isEnabled());

    mw.plotController->redoAction->trigger();
    QVERIFY2(storesIdentical(mw.store, storeAfter), qPrintable(firstStoreDifference(mw.store, storeAfter)));
    compareShown(shown(mw), shownAfter, "after redo");

    // And back once more: a step can be undone as often as it was redone.
    mw.plotController->undoAction->trigger();
    QVERIFY2(storesIdentical(mw.store, storeBefore), qPrintable(firstStoreDifference(mw.store, storeBefore)));
}

void TestUndo::tenDeletionsTenUndos()
{
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadCurves(mw, {20});
    const CurveStore original = mw.store;
    const Shown originalShown = shown(mw);
    for (int i = 0; i < 10; ++i) {
        DialogHelper::answerNextModal(QStringLiteral("Ja"));
        // Deletes at the start for i = 0, 3, 6 and 9 and in the middle otherwise: index 0 of 20
        // values, then 9 of 19, 9 of 18, and 0 of 17. The undos thus have to put values back at
        // different places.
        mw.transformController->askAndDeleteValue(i % 3 == 0 ? 0 : mw.store.x.size() / 2);
    }
    QCOMPARE(mw.store.x.size(), 10);
    // Loading the file is a step of its own, before the ten deletions.
    QCOMPARE(mw.plotController->undoStack->count(), 11);
    // Shortcuts reach the active window only.
    mw.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mw));
    // By the keys, as a user takes them back.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&mw, Qt::Key_Backspace, Qt::AltModifier);
    QVERIFY2(storesIdentical(mw.store, original), qPrintable(firstStoreDifference(mw.store, original)));
    compareShown(shown(mw), originalShown, "after ten undos");
    // From position 11 ten undos lead to 1: the loading of the file is still in effect, and so the
    // window counts as unmodified.
    QCOMPARE(mw.plotController->undoStack->index(), 1);
    QVERIFY(!mw.isWindowModified());
    // And all ten again.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&mw, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(mw.store.x.size(), 10);
    QVERIFY(mw.isWindowModified());
}

void TestUndo::aNewChangeDropsTheRedo()
{
    MyWidget mw(1280, 800);
    mw.show();
    CurveFixtures::loadCurves(mw, {10});
    change(mw, QStringLiteral("factor"));
    mw.plotController->undoAction->trigger();
    QVERIFY(mw.plotController->redoAction->isEnabled());
    // A new step takes the place of the undone one, so the factor can no longer be redone.
    change(mw, QStringLiteral("swap"));
    QVERIFY(!mw.plotController->redoAction->isEnabled());
    QCOMPARE(mw.plotController->redoAction->statusTip(), QStringLiteral("nichts wiederherzustellen"));
}

void TestUndo::historyIsBounded()
{
    // Each step keeps two copies of the store; the oldest steps go first.
    MyWidget mw(1280, 800);
    CurveFixtures::loadCurves(mw, {10});
    // Swapping opens no dialog and can be repeated without end. Loading and 105 swaps make 106
    // steps, of which the 6 oldest have to go.
    for (int i = 0; i < 105; ++i)
        change(mw, QStringLiteral("swap"));
    QCOMPARE(mw.plotController->undoStack->count(), 100);
    // The oldest and the newest step have the same text, so both are swaps and the loading step
    // has dropped out.
    QCOMPARE(mw.plotController->undoStack->text(0), mw.plotController->undoStack->text(99));
}

void TestUndo::measurementStartClearsTheHistory()
{
    MyWidget mw(1280, 800);
    mw.show();
    CurveFixtures::loadCurves(mw, {10});
    change(mw, QStringLiteral("delete value"));
    // One curve: the deletion question answers "ja"; the deleted value is
    // not in a file, so the values are discarded.
    DialogHelper::answerNextModal(QStringLiteral("ja"), [](QWidget *) {
        DialogHelper::answerNextModal(QStringLiteral("verwerfen"));
    });
    mw.plotController->pB_loeschenClicked();
    QVERIFY(mw.store.isEmpty());
    // Loading, deleting the value and deleting the curve: three steps that the start of a
    // measurement then has to clear.
    QCOMPARE(mw.plotController->undoStack->count(), 3);
    // The dialog is answered with "abbrechen", and the history has to be empty even so.
    DialogHelper::answerNextModal(QStringLiteral("abbrechen"));
    mw.measurementController->messen();
    QCOMPARE(mw.plotController->undoStack->count(), 0);
    QVERIFY(!mw.plotController->undoAction->isEnabled());
    QVERIFY(!mw.plotController->redoAction->isEnabled());
    // Triggering the action all the same must not bring the deleted curve back.
    mw.plotController->undoAction->trigger();
    QVERIFY(mw.store.isEmpty());
}

void TestUndo::undoEntriesNameTheirStep()
{
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(!mw.plotController->undoAction->isEnabled());
    // With nothing to undo, the status tip says so instead of naming a step.
    QCOMPARE(mw.plotController->undoAction->statusTip(), QStringLiteral("nichts rückgängig zu machen"));
    CurveFixtures::loadCurves(mw, {10});
    QCOMPARE(mw.plotController->undoAction->statusTip(), QStringLiteral("Rückgängig: Datei laden: kurve1.mwx"));
    change(mw, QStringLiteral("delete value"));
    QCOMPARE(mw.plotController->undoAction->statusTip(), QStringLiteral("Rückgängig: Messwert 4 löschen"));
    mw.plotController->undoAction->trigger();
    QCOMPARE(mw.plotController->redoAction->statusTip(), QStringLiteral("Wiederherstellen: Messwert 4 löschen"));
    // After the undo each action names its own neighbour in the stack: redo the deletion just
    // taken back, undo the loading before it.
    QCOMPARE(mw.plotController->undoAction->statusTip(), QStringLiteral("Rückgängig: Datei laden: kurve1.mwx"));
}

// Supplies main() with the application object that widgets need. The include below it is required
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestUndo)
#include "test_undo.moc"
