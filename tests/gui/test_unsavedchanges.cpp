// Values that are in no file are not lost by a click: quitting and closing
// ask to save them, loading chooses its file before the curves go, the end
// of a run keeps an unsaved series marked, the text offered when saving is
// the saved curve's own, and a file without values is refused.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "plot/gui/plotcontroller.h"
#include "transform/gui/transformcontroller.h"
#include "files/gui/filescontroller.h"
#include "chemistry/core/titration.h"
#include "chemistry/gui/chemistrycontroller.h"
#include "evaluation/gui/evaluationcontroller.h"
#include "evaluation/gui/titrationevaluator.h"
#include "files/core/measurementfile.h"
#include "plot/gui/mylabel.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "support/filedialoghelper.h"
#include "support/rundriver.h"
#include "support/windowdriver.h"
#include "support/workingdir.h"
#include "transform/core/conversions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

// Qt Test runs init and cleanup around each row of a data-driven test, so each row works in a
// ShippedWorkingDir of its own. The tests arm the answers to dialogs before the action that opens
// them, because a modal dialog holds the calling code in its own event loop until it is answered.
class TestUnsavedChanges : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void leavingTheProgram_data();
    void leavingTheProgram();
    void loadChoosesTheFileFirst_data();
    void loadChoosesTheFileFirst();
    void escapeAtTheSaveQuestionOfARun();
    void savedTextIsTheSavedCurvesOwn();
    void filesWithoutValuesAreRefused_data();
    void filesWithoutValuesAreRefused();
    void unitsComeFromTheOwnFile();

private:
    std::unique_ptr<ShippedWorkingDir> workDir;
};

namespace {

// Copies a file of the test data into the current directory and returns the absolute path of the
// copy. The name has to be new there, since QFile::copy does not overwrite.
QString fixture(const QString &name)
{
    const QString target = QDir::current().absoluteFilePath(name);
    QFile::copy(QStringLiteral(TEST_DATA_DIR "/import/") + name, target);
    return target;
}

void deleteValue(MyWidget &mw, int index)
{
    // Armed before the call, as the question comes up inside it.
    DialogHelper::answerNextModal(QStringLiteral("Ja"));
    mw.transformController->askAndDeleteValue(index);
}

// Makes the change named in a table row; "none" leaves a loaded file as it is.
void makeChange(MyWidget &mw, const QString &change)
{
    // A name that is not listed changes nothing either. leavingTheProgram notices that, because it
    // expects a modified window for every name but "none".
    if (change == QLatin1String("deletion"))
        deleteValue(mw, 3);
    else if (change == QLatin1String("conversion"))
        mw.transformController->applyConversion(transform::ConversionKind::Factor, QLatin1Char('X'), 2.0, QString());
    else if (change == QLatin1String("swap"))
        mw.transformController->vertauscheMesswerte();
    else if (change == QLatin1String("derivative")) {
        DialogHelper::answerNextModal(QStringLiteral("hinzufügen"));
        mw.evaluationController->titrationEvaluator()->derivatives();
    }
}

// The X values of a saved measurement file (lines 2 and following).
QVector<double> savedX(const QString &path)
{
    // A file that cannot be opened gives an empty vector, which then fails the comparison with the
    // expected values.
    QFile f(path);
    QVector<double> x;
    if (!f.open(QIODevice::ReadOnly))
        return x;
    // Latin-1 is enough although the text may hold other characters, since only the numbers are
    // read. Empty parts are dropped, so both heading lines must hold something, or the values
    // would start before index 2.
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (int i = 2; i < lines.size(); ++i) {
        // A line that does not parse adds nothing, so a damaged value shows up as a shorter
        // vector.
        if (const std::optional<ValueLine> v = parseValueLine(lines.at(i)))
            x << v->x;
    }
    return x;
}

void clickCell(QTableWidget *table, int row, int column)
{
    const QModelIndex index = table->model()->index(row, column);
    // Scrolling comes first: visualRect is relative to the viewport, and a cell outside the
    // visible part could not be hit by the click. The click goes to the viewport because that is
    // the widget of an item view that receives the mouse.
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
}

} // namespace

void TestUnsavedChanges::init()
{
    // The tests build their paths from QDir::current(), so the directory has to be in place before
    // the test body. If the check below fails, Qt Test does not run the test function.
    workDir = std::make_unique<ShippedWorkingDir>();
    QVERIFY(workDir->isValid());
}

void TestUnsavedChanges::cleanup()
{
    // A failed check leaves its test function at once and may leave dialogs open. They are closed
    // while the working directory still exists.
    WindowDriver::closeTopLevels();
    workDir.reset();
}

void TestUnsavedChanges::leavingTheProgram_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("via");         // button, menu or close (the window's close button)
    QTest::addColumn<QStringList>("answers"); // the message boxes in their order (a button or "Escape")
    QTest::addColumn<QString>("firstTitle");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<bool>("saved");          // the series is written to a file

    // Unsaved values replace the plain quit question by the save question, so the title tells
    // which of the two was asked first.
    const QString question = QStringLiteral("Änderungen speichern?");
    const QString quitQuestion = QStringLiteral("Programmende ...");
    QTest::newRow("unchanged file, button") << "none" << "button" << QStringList{"abbrechen"} << quitQuestion
                                            << false << false;
    // Closing an unchanged window asks nothing: no answers, an empty title, and the program ends.
    QTest::newRow("unchanged file, close button") << "none" << "close" << QStringList{} << QString() << true
                                                  << false;
    // Three ways out times two answers give six rows. For example "deletion, menu, verwerfen" must
    // quit without writing a file, while "deletion, menu, abbrechen" must keep the program
    // running.
    for (const char *via : {"button", "menu", "close"}) {
        QTest::addRow("deletion, %s, abbrechen", via) << "deletion" << via << QStringList{"abbrechen"}
                                                      << question << false << false;
        QTest::addRow("deletion, %s, verwerfen", via) << "deletion" << via << QStringList{"verwerfen"}
                                                      << question << true << false;
    }
    // Escape is "abbrechen": the program goes on, nothing is lost.
    QTest::newRow("deletion, close button, Escape") << "deletion" << "close" << QStringList{"Escape"} << question
                                                    << false << false;
    // Two message boxes are answered here, the save question and the message after saving. The
    // file dialog is not in the list because FileDialogHelper handles it.
    QTest::newRow("conversion, speichern") << "conversion" << "button" << QStringList{"speichern", "OK"}
                                           << question << true << true;
    // A curve added by an evaluation is a change of its own.
    QTest::newRow("derivative, close button, abbrechen") << "derivative" << "close" << QStringList{"abbrechen"}
                                                         << question << false << false;
    QTest::newRow("derivative, menu, verwerfen") << "derivative" << "menu" << QStringList{"verwerfen"} << question
                                                 << true << false;
    // The expected values are read after the swap, so the file has to contain the swapped X
    // values.
    QTest::newRow("swap, close button, speichern") << "swap" << "close" << QStringList{"speichern", "OK"}
                                                   << question << true << true;
}

void TestUnsavedChanges::leavingTheProgram()
{
    QFETCH(QString, change);
    QFETCH(QString, via);
    QFETCH(QStringList, answers);
    QFETCH(QString, firstTitle);
    QFETCH(bool, quits);
    QFETCH(bool, saved);

    // The program is left from within a real event loop, and the exit code of that loop tells what
    // happened. Timers play the user meanwhile: one triggers the way out, one answers the boxes,
    // and two end the loop if the program does not.
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadCurves(mw, {10});
    QCOMPARE(mw.store.x.size(), 10);
    QVERIFY(!mw.isWindowModified());
    makeChange(mw, change);
    const bool changed = change != QLatin1String("none");
    // Checked before leaving, so that a change which fails to mark the window is reported here and
    // not as a missing question later.
    QCOMPARE(mw.isWindowModified(), changed);
    // Qt shows the modified mark in place of "[*]", so without this placeholder the user would not
    // see that values are unsaved.
    QVERIFY(mw.windowTitle().endsWith(QLatin1String("[*]")));
    // Taken after the change: in the deletion rows these are the nine remaining values, not the
    // ten loaded ones.
    const QVector<double> xBefore = mw.store.x;
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("gesichert.mwx"));
    if (saved)
        FileDialogHelper::chooseInNextFileDialog(path);

    // The program's own event loop runs; it returns 0 when the program
    // quits, 1 when it was still running a moment after the last answer.
    enum { StillRunning = 1 };
    // Started only after the last answer, which gives the program half a second to quit by itself.
    // If it does, exec() returns 0 before this timer fires.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(StillRunning); });
    // Code 2 matches neither expected result, so a program that hangs on an unexpected dialog
    // fails after 15 seconds and does not block the test run.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    giveUp.start(15000);
    // Without answers the answering timer never gets to start the countdown, so it starts here.
    if (answers.isEmpty())
        stillRunning.start(500);

    QStringList titles;
    QStringList pending = answers;
    QTimer answering;
    answering.setInterval(20);
    // Polling keeps working while a message box is open, because the nested event loop of the box
    // delivers timer events too.
    connect(&answering, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(DialogHelper::activeDialog());
        // The cast gives null for a file dialog, which is thereby left to FileDialogHelper. A box
        // that is not yet visible is tried again at the next tick.
        if (!box || !box->isVisible() || pending.isEmpty())
            return;
        // Title and answer are taken before the button is pressed, since pressing closes the box.
        titles << box->windowTitle();
        const QString answer = pending.takeFirst();
        if (answer == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            DialogHelper::pressButton(box, answer);
        // With "speichern" and "OK" the countdown starts after "OK", so the time needed for saving
        // does not count.
        if (pending.isEmpty())
            stillRunning.start(500);
    });
    answering.start();
    // Queued so that it runs inside exec(). Called directly, a quit would come before the loop
    // exists and have no effect.
    QTimer::singleShot(0, &mw, [&] {
        if (via == QLatin1String("menu"))
            WindowDriver::triggerMenu(mw, QStringLiteral("Beenden"));
        else if (via == QLatin1String("close"))
            mw.close();
        else
            mw.ui.pB_beenden->click();
    });
    const int result = QApplication::exec();

    QCOMPARE(titles.value(0), firstTitle);
    // An answer left over means that an expected box never appeared, even if the exit code happens
    // to be right.
    QVERIFY2(pending.isEmpty(), qPrintable(pending.join(',')));
    QCOMPARE(result, quits ? 0 : int(StillRunning));
    QCOMPARE(QFile::exists(path), saved);
    if (saved) {
        QCOMPARE(savedX(path), xBefore);
        QVERIFY(!mw.isWindowModified());
    } else {
        // Discarding does not clear the mark: after "verwerfen" the program quits with the window
        // still modified.
        QCOMPARE(mw.isWindowModified(), changed);
    }
    // Nothing answered with "abbrechen" loses a value.
    QCOMPARE(mw.store.x, xBefore);
}

void TestUnsavedChanges::loadChoosesTheFileFirst_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QString>("saveAnswer");   // empty: no save question expected
    QTest::addColumn<bool>("chooseFile");      // false: the file dialog is cancelled
    QTest::addColumn<int>("valuesAfter");

    // The expected counts follow from the files: 10 values are loaded, 9 remain after the deletion
    // that makes them unsaved, and 4 come from the newly chosen file.
    QTest::newRow("file dialog cancelled") << false << QString() << false << 10;
    QTest::newRow("file chosen") << false << QString() << true << 4;
    // The value true for chooseFile has no effect here, since no file dialog may open after
    // "abbrechen".
    QTest::newRow("unsaved, save question cancelled") << true << "abbrechen" << true << 9;
    QTest::newRow("unsaved, discarded, file dialog cancelled") << true << "verwerfen" << false << 9;
    QTest::newRow("unsaved, discarded, file chosen") << true << "verwerfen" << true << 4;
}

void TestUnsavedChanges::loadChoosesTheFileFirst()
{
    QFETCH(bool, unsaved);
    QFETCH(QString, saveAnswer);
    QFETCH(bool, chooseFile);
    QFETCH(int, valuesAfter);

    MyWidget mw(1280, 800);
    mw.show();
    CurveFixtures::loadCurves(mw, {10});
    if (unsaved)
        deleteValue(mw, 0);
    QCOMPARE(mw.isWindowModified(), unsaved);
    const QString other = QDir::current().absoluteFilePath(QStringLiteral("andere.mwx"));
    CurveFixtures::writeMeasurementFile(other, QStringLiteral("Andere"), QStringLiteral("sec"),
                                        QStringLiteral("pH"), 4);

    QString saveTitle;
    bool fileDialogShown = false;
    // The save question comes after the one answered with "ja", so its answer is armed from the
    // callback of the first. The captured locals outlive both dialogs, as these run within
    // pB_einlesenClicked.
    DialogHelper::answerNextModal(QStringLiteral("ja"), [&](QWidget *) {
        if (!saveAnswer.isEmpty())
            DialogHelper::answerNextModal(saveAnswer, [&](QWidget *d) { saveTitle = d->windowTitle(); });
    });
    // "abbrechen" in the save question opens no file dialog.
    const bool dialogExpected = saveAnswer != QLatin1String("abbrechen");
    if (dialogExpected && chooseFile)
        FileDialogHelper::chooseInNextFileDialog(other, [&](QFileDialog *) { fileDialogShown = true; });
    else if (dialogExpected)
        FileDialogHelper::cancelNextFileDialog([&](QFileDialog *) { fileDialogShown = true; });
    mw.filesController->pB_einlesenClicked();

    if (!saveAnswer.isEmpty())
        QCOMPARE(saveTitle, QStringLiteral("Änderungen speichern?"));
    // In the "abbrechen" row nothing is armed for a file dialog and the flag has to stay false. In
    // the other rows the dialog must have appeared, even if it was cancelled.
    QCOMPARE(fileDialogShown, dialogExpected);
    // Store and list must agree in each row. The curve count stays 1 because the new file replaces
    // the old curve and is not added to it.
    QCOMPARE(mw.store.x.size(), valuesAfter);
    QCOMPARE(mw.ui.listWidget->count(), valuesAfter);
    QCOMPARE(mw.store.curveCount, 1);
    if (valuesAfter == 4) {
        QCOMPARE(mw.store.infoTexts, QStringList{QStringLiteral("Andere")});
        QVERIFY(!mw.isWindowModified());
    }
}

void TestUnsavedChanges::escapeAtTheSaveQuestionOfARun()
{
    // Declared before the window and therefore destroyed after it, so the device exists as long as
    // the window may use it.
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("4.5"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    // The result is an error text, empty on success.
    const QString failure = RunDriver::prepareRun(mw, QStringLiteral("vcme42"), emulator.device(),
                                                  QStringLiteral("V"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(mw.ui.listWidget->count() >= 3, 10000);

    // Escape in the main window ends the run, and the message that follows is confirmed with "OK".
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QTest::keyClick(&mw, Qt::Key_Escape);
    QTRY_VERIFY(!mw.measurementController->measurementRunning);
    // Copied only after the run has stopped, so that no late reading can change what the later
    // comparisons expect.
    const QVector<double> measured = mw.store.y;
    QVERIFY(measured.size() >= 3);
    // This question does not hold the caller, so it is looked up among the open windows and not
    // answered through answerNextModal.
    QWidget *question = WindowDriver::topLevel(QStringLiteral("Speicherung der Messreihe"));
    QVERIFY(question);
    QTest::keyClick(question, Qt::Key_Escape);
    QTRY_VERIFY(!WindowDriver::topLevel(QStringLiteral("Speicherung der Messreihe")));

    // The series stays, marked as not saved, and is not left without asking.
    QCOMPARE(mw.store.y, measured);
    QCOMPARE(mw.ui.listWidget->count(), measured.size());
    QVERIFY(mw.isWindowModified());
    QTRY_COMPARE(mw.statusBar()->currentMessage(), QStringLiteral("Die Messwerte wurden nicht gespeichert!"));
    QString title;
    DialogHelper::answerNextModal(QStringLiteral("abbrechen"), [&](QWidget *d) { title = d->windowTitle(); });
    // Called directly without an event loop of the application: the answer "abbrechen" must bring
    // control back here with the values intact.
    mw.pB_beendenClicked();
    QCOMPARE(title, QStringLiteral("Änderungen speichern?"));
    QCOMPARE(mw.store.y, measured);
}

void TestUnsavedChanges::savedTextIsTheSavedCurvesOwn()
{
    MyWidget mw(1280, 800);
    mw.show();
    CurveFixtures::loadCurves(mw, {10});
    // A simulated curve beside the measured one, then deleted again.
    chem::TitrationCurve simulated;
    // Five points, with volumes 0 to 4 and pH 1 to 5.
    for (int i = 0; i < 5; ++i) {
        simulated.volumeMl << i;
        simulated.ph << 1.0 + i;
    }
    const QString simulatedText = QStringLiteral("Neutralis. von 10 ml Salzsäure (0.1 M) mit 0.1 M NaOHaq (simul. Werte)");
    mw.chemistryController->addSimulatedCurve(simulated, simulatedText);
    QCOMPARE(mw.store.curveCount, 2);
    QVERIFY(mw.isWindowModified());
    // Curves are numbered from 1, so 2 is the simulated curve and the measured one stays.
    mw.plotController->deleteCurve(2);
    QCOMPARE(mw.store.curveCount, 1);

    mw.filesController->infos_speichern();
    QWidget *question = WindowDriver::topLevel(QStringLiteral("Speicherung der Messreihe"));
    QVERIFY(question);
    QVERIFY(DialogHelper::pressButton(question, QStringLiteral("weiter")));
    QWidget *input = WindowDriver::topLevel(QStringLiteral("Messreihen-Infos"));
    QVERIFY(input);
    // "Info 1" is the text loadCurves wrote into the first file. The text of the deleted simulated
    // curve must not turn up here.
    QCOMPARE(input->findChild<QLineEdit *>()->text(), QStringLiteral("Info 1"));

    // What is saved is the text offered again next time.
    input->findChild<QLineEdit *>()->setText(QStringLiteral("Titration mit neuer Beschriftung"));
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("beschriftet.mwx"));
    // File dialog and closing message both follow from the button press below, so both are armed
    // before it.
    FileDialogHelper::chooseInNextFileDialog(path);
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QVERIFY(DialogHelper::pressButton(input, QStringLiteral("weiter")));
    QTRY_VERIFY(QFile::exists(path));
    QVERIFY(!mw.isWindowModified());
    // The second round goes only as far as the input window, to see which text is offered now.
    mw.filesController->infos_speichern();
    question = WindowDriver::topLevel(QStringLiteral("Speicherung der Messreihe"));
    QVERIFY(question);
    QVERIFY(DialogHelper::pressButton(question, QStringLiteral("weiter")));
    input = WindowDriver::topLevel(QStringLiteral("Messreihen-Infos"));
    QVERIFY(input);
    QCOMPARE(input->findChild<QLineEdit *>()->text(), QStringLiteral("Titration mit neuer Beschriftung"));
}

void TestUnsavedChanges::filesWithoutValuesAreRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("curveBefore");
    // Rows with a curve also check that a refused file leaves the existing values alone.
    QTest::newRow("picture") << "bild.png" << false;
    QTest::newRow("picture beside a curve") << "bild.png" << true;
    QTest::newRow("binary") << "binaer.bin" << false;
    QTest::newRow("empty") << "leer.txt" << false;
    QTest::newRow("text without numbers") << "ohnezahlen.txt" << true;
}

void TestUnsavedChanges::filesWithoutValuesAreRefused()
{
    QFETCH(QString, file);
    QFETCH(bool, curveBefore);
    MyWidget mw(1280, 800);
    mw.show();
    if (curveBefore)
        CurveFixtures::loadCurves(mw, {10});
    // Empty in the rows without a curve, where the refusal must not add anything.
    const QVector<double> before = mw.store.x;
    QString title, text;
    const QString path = fixture(file);
    // The program asks about the present curve only if there is one. "nein" keeps it.
    if (curveBefore)
        DialogHelper::answerNextModal(QStringLiteral("nein"));
    // The answer to the refusal is armed once the file dialog is up, because the file dialog is a
    // dialog itself and comes first.
    FileDialogHelper::chooseInNextFileDialog(path, [&](QFileDialog *) {
        DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
            title = d->windowTitle();
            text = DialogHelper::messageText(d);
        });
    });
    mw.filesController->pB_einlesenClicked();
    QCOMPARE(title, QStringLiteral("Keine Messwerte übernommen"));
    QVERIFY2(text.contains(file), qPrintable(text));
    QVERIFY(!mw.filesController->previewDialog);
    QCOMPARE(mw.store.x, before);
    // One end is kept per curve: 1 with the earlier curve, 0 without.
    QCOMPARE(mw.store.curveEnds.size(), curveBefore ? 1 : 0);
}

void TestUnsavedChanges::unitsComeFromTheOwnFile()
{
    MyWidget mw(1280, 800);
    mw.show();
    CurveFixtures::loadCurves(mw, {10});
    // The unit "x1" comes from the first file of loadCurves and must not survive into the next
    // one.
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("x1"));
    // All curves deleted, then a table without units: its captions are its own.
    const QString path = fixture(QStringLiteral("zweispalten.txt"));
    DialogHelper::answerNextModal(QStringLiteral("ja"));
    FileDialogHelper::chooseInNextFileDialog(path);
    mw.filesController->pB_einlesenClicked();
    // A table without units is not taken over directly but opens a preview in which the columns
    // are picked.
    QVERIFY(mw.filesController->previewDialog);
    auto *table = mw.filesController->previewDialog->findChild<QTableWidget *>();
    QVERIFY(table);
    // Armed before the clicks, since the message comes up while they are being handled.
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    // One click in each column takes both over, which gives a single curve of five values.
    clickCell(table, 0, 0);
    clickCell(table, 0, 1);
    QCOMPARE(mw.store.curveCount, 1);
    QCOMPARE(mw.store.x.size(), 5);
    // The dashes exist only in the labels. The store keeps an empty unit for the curve.
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("---"));
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("---"));
    QCOMPARE(mw.store.xUnits, QStringList{QString()});
}

// Supplies main() with a QApplication, which leavingTheProgram needs for exec(). The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestUnsavedChanges)
#include "test_unsavedchanges.moc"
