// Conversions, swap, restore, time to volume and deleting values as a
// teacher does them: series loaded from files through "Datei laden", the
// menu commands, the dialogs filled and answered, the values, rows and
// captions read afterwards.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "plot/gui/plotcontroller.h"
#include "files/core/textfile.h"
#include "transform/gui/transformcontroller.h"
#include "files/gui/filescontroller.h"
#include "evaluation/gui/evaluationcontroller.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/mypunkt.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "transform/gui/transformdialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <cmath>

// Drives the conversion, swap, restore, volume and deletion commands of a real MyWidget window and
// compares what the user would then see with fixed expectations. A test writes a small series into
// a temporary directory, loads it through the file dialog, calls TransformController, fills its
// dialogs and then reads mw.store, the list rows, the unit labels and the captions. An answer to a
// message box has to be registered before the step that opens the box, so calls to answer() stand
// ahead of their trigger. A failed check inside a helper ends only that helper, while the calling
// test runs on and reports what follows.
class TestTransform : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void teacherConvertsRecordedSeries();
    void conversion_data();
    void conversion();
    void notANumberIsRefused_data();
    void notANumberIsRefused();
    void refusalRestoresLoadedValues_data();
    void refusalRestoresLoadedValues();
    void conversionsAccumulate();
    void cancelledInputKeepsCaption();
    void rejectedFormulaOpensSelectionAgain();
    void moreThanOneCurve();
    void swapTwiceAndRestore();
    void restoreGivesBackCaptions_data();
    void restoreGivesBackCaptions();
    void swapInRightAxisMode();
    void restoreWithSeveralCurves();
    void volumeInputRefused_data();
    void volumeInputRefused();
    void volumeOverflowRefused();
    void doubleClickNoKeepsValues();
    void deleteInConvertedSeriesKeepsConversion();
    void deletingTheOnlyValueLeavesNoCurve();
    void twoChannelSingleDeletion_data();
    void twoChannelSingleDeletion();
    void rangeDeletion_data();
    void rangeDeletion();
    void numberingOfNextCurveFollowsInfos();

private:
    // Owned by the fixture: init() creates it, cleanup() deletes it and sets it back to null, so
    // no directory is carried from one test or data row to the next.
    QTemporaryDir *dir = nullptr;
    // The working directory from before the test. cleanup() returns to it, because the process
    // must not stand in a directory that is about to be removed.
    QString oldDir;
};

namespace {

using Pairs = QVector<QPointF>;

// A measurement file of the given values in the current directory.
QString writeSeries(const QString &name, const Pairs &values, const QString &info = QStringLiteral("Messreihe"),
                    const QString &xUnit = QStringLiteral("sec"), const QString &yUnit = QStringLiteral("pH"))
{
    // A bare name such as drei.mwx lands in the temporary directory that init() made current. The
    // absolute path is returned so that the load dialog can take it as it stands.
    const QString path = QDir::current().absoluteFilePath(name);
    QFile f(path);
    // qFatal ends the whole run. QVERIFY cannot be used here, since its plain return does not
    // compile in a function that returns a QString.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    // The text is first built as Unicode and encoded in one go below. QTextStream writes numbers
    // with six significant digits by default, so 0.1 * 3 goes into the file as 0.3 and not with
    // its binary rounding error.
    QString text;
    QTextStream out(&text);
    out << info << "\r\n" << xUnit << '\t' << yUnit << "\r\n";
    for (const QPointF &p : values)
        out << p.x() << '\t' << p.y() << "\r\n";
    out.flush();
    // The info text may hold umlauts, so the bytes go out in the Windows-1250 code page. The file
    // is closed when f leaves scope on return, so the content is complete before a test loads it.
    f.write(encodeText(text, CodePage::Windows1250));
    return path;
}

// Waits until the window is really on screen, because the tests check the visibility of dialogs
// and click at drawn positions, which need a laid-out window.
void showWindow(MyWidget &mw)
{
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
}

// Answers the next message box with `button`, keeping its title and text.
struct Answer
{
    QString title;
    QString text;
    // Filled only for a QMessageBox. For another kind of dialog it keeps its former content, which
    // is empty in a fresh Answer.
    QString informative;
    // Turns true when a dialog was met and is never set back, so a reused Answer cannot prove that
    // a second box came. Tests that need this proof take a new one.
    bool seen = false;
};

// The callback holds a reference to `a` and writes into it when the dialog appears, possibly well
// after this call has returned. The Answer must therefore live until the box has been handled.
void answer(Answer &a, const QString &button)
{
    DialogHelper::answerNextModal(button, [&a](QWidget *d) {
        a.seen = true;
        a.title = d->windowTitle();
        a.text = DialogHelper::messageText(d);
        if (auto *box = qobject_cast<QMessageBox *>(d))
            a.informative = box->informativeText();
    });
}

// Runs one conversion through the dialogs: kind row, axis button, typed text.
void convert(MyWidget &mw, int kind, QChar axis, const QString &typed = QString())
{
    // Goes the user's way: the command opens the selection dialog, a radio button picks the kind,
    // the axis button leads to the input dialog, and its Ok converts. A box raised by that Ok
    // needs its answer registered before convert() is called.
    mw.transformController->Messwerte_umrechnen();
    MyFrame *selection = mw.transformController->state().selectionDialog;
    QVERIFY(selection && selection->isVisible());
    // The radio buttons are found by object name, a common prefix followed by the kind number, so
    // kind 4 (ln) ends in "4". The numbers in the test tables depend on this naming.
    auto *radio = selection->findChild<QRadioButton *>(QLatin1String(TransformDialogNames::kindRadio)
                                                       + QString::number(kind));
    QVERIFY(radio);
    radio->click();
    // An axis other than 'X' is taken as Y. The button is found by its German caption, so a
    // changed caption makes this check fail.
    QVERIFY(DialogHelper::pressButton(selection, axis == QLatin1Char('X') ? QStringLiteral("X-Werte umrechnen")
                                                                          : QStringLiteral("Y-Werte umrechnen")));
    MyFrame *input = mw.transformController->state().inputDialog;
    QVERIFY(input && input->isVisible());
    auto *edit = input->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::valueEdit));
    QVERIFY(edit);
    // A null string leaves the preset of the field in place, while an empty but non-null one
    // clears it. The rows with QString() test the presets (factor 1, summand 0) and the row with
    // "" tests an empty entry.
    if (!typed.isNull())
        edit->setText(typed);
    QVERIFY(DialogHelper::pressButton(input, QStringLiteral("Ok")));
    // Lets events that are already queued run. The input dialog may still exist afterwards, which
    // is why the tests wait with QTRY_VERIFY for its pointer to become null.
    QCoreApplication::processEvents();
}

// The QPointer turns null once the label is destroyed. Mapping that to "(none)" lets a missing
// caption be compared like any other text in the data tables.
QString captionText(const QPointer<QLabel> &caption)
{
    return caption ? caption->text() : QStringLiteral("(none)");
}

// Clicks the point of value number `number` where it is drawn.
void clickPoint(MyWidget &mw, int number)
{
    for (MyPunkt *p : qAsConst(mw.plotController->punkte)) {
        if (p->number == number) {
            // The click is sent to the main window and not to the MyPunkt itself. The centre of
            // the point's geometry serves as the position in the window.
            QTest::mouseClick(&mw, Qt::LeftButton, {}, p->geometry().center());
            // The search must stop here: a confirmed deletion changes the list of points (21
            // become 20), so the loop may not go on over it.
            return;
        }
    }
    // Without this a missing point would go unnoticed, and the test would fail later at a check
    // that says nothing about the cause.
    QFAIL(qPrintable(QStringLiteral("no point %1").arg(number)));
}

// A double-click on a row as the mouse gives it: press and release, then
// the double-click event.
void doubleClickRow(ValueList *list, int row)
{
    // visualRect() gives viewport coordinates, therefore the clicks go to the viewport and not to
    // the list. Callers show the list first so that the row has a place on screen.
    const QPoint centre = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

QStringList rows(const MyWidget &mw)
{
    QStringList r;
    for (int i = 0; i < mw.ui.listWidget->count(); ++i)
        r << mw.ui.listWidget->item(i)->text();
    return r;
}

// The values (1, 10) to (10, 100). As y is 10 times x, a test can tell from an x value alone which
// row text must belong to it.
Pairs firstTen()
{
    Pairs v;
    for (int i = 1; i <= 10; ++i)
        v << QPointF(i, 10 * i);
    return v;
}

// Gives a braced list a definite type, which the conditional expressions need. Its parentheses
// also keep the commas from splitting the list into several arguments of QCOMPARE.
QVector<double> numbers(std::initializer_list<double> l)
{
    return QVector<double>(l);
}

// For results that go through a logarithm, where the last bits may differ. The tolerance is
// absolute (1e-9), and lists of different length are not near. Other value lists are compared
// exactly.
bool near(const QVector<double> &a, const QVector<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::abs(a.at(i) - b.at(i)) > 1e-9)
            return false;
    }
    return true;
}

} // namespace

// Qt Test calls this before every test function and again before every data row, so the series
// files of one row are not there for the next.
void TestTransform::init()
{
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    // Has to be read before the change of directory in the next step, otherwise cleanup() would
    // return to the temporary directory.
    oldDir = QDir::currentPath();
    QDir::setCurrent(dir->path());
}

void TestTransform::cleanup()
{
    // The order matters: first leave the directory, then delete it. The destructor of
    // QTemporaryDir removes the directory with the files the test wrote.
    QDir::setCurrent(oldDir);
    delete dir;
    dir = nullptr;
}

// One long session on the same window: volume, 1/Y, restore, deletion of a value, second restore.
// The steps build on each other, so their order cannot be changed without new expected numbers.
void TestTransform::teacherConvertsRecordedSeries()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadThroughDialog(mw, QStringLiteral(TEST_DATA_DIR "/plot/titration_sec.mwx"));
    QCOMPARE(mw.store.n, 21);
    // Copies taken before the first conversion. The restore further down must give back exactly
    // these numbers, without a tolerance.
    const QVector<double> loadedX = mw.store.x;
    const QVector<double> loadedY = mw.store.y;

    // Seconds into ml: the burette needs 50 s for 100 ml.
    mw.transformController->sec2ml();
    MyFrame *volume = mw.transformController->state().volumeDialog;
    QVERIFY(volume && volume->isVisible());
    auto *seconds = volume->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::secondsEdit));
    QCOMPARE(seconds->text(), QStringLiteral("Zeit in sec"));
    // The whole preset is selected, so that the first key typed by the user replaces it.
    QCOMPARE(seconds->selectedText(), QStringLiteral("Zeit in sec"));
    seconds->setText(QStringLiteral("50"));
    Answer done;
    answer(done, QStringLiteral("OK"));
    // Return in the field starts the conversion just as the button does, which the other volume
    // tests press. The answer stands ready because the closing message follows from this key.
    QTest::keyClick(seconds, Qt::Key_Return);
    QTRY_VERIFY(done.seen);
    QCOMPARE(done.title, QStringLiteral("X-Werte in ml-Werte umrechnen"));
    QCOMPARE(done.text, QStringLiteral("Die Umrechnung der X-Werte \nin ml-Werte ist abgeschlossen!"));
    // At 100 ml in 50 s a second is worth 2 ml, so 10 s become 20 ml.
    QCOMPARE(mw.store.x.at(2), 20.0);       // 10 s
    QCOMPARE(mw.store.x.last(), 200.0);     // 100 s
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));
    QCOMPARE(mw.ui.listWidget->item(2)->text(), QStringLiteral("3.  20/2.01"));
    QTRY_VERIFY(!mw.transformController->state().volumeDialog);

    // 1/Y of the pH values.
    convert(mw, 2, QLatin1Char('Y'));
    // The pH runs from 2 to 12, hence 1/2 at the start and 1/12 at the end.
    QCOMPARE(mw.store.y.first(), 0.5);
    QCOMPARE(mw.store.y.last(), 1.0 / 12);
    QCOMPARE(captionText(mw.transformController->state().yCaption), QStringLiteral("<font color=red>1/Y</font>"));
    QCOMPARE(mw.ui.listWidget->item(0)->text(), QStringLiteral("1.  0/0.5"));
    // The order is reversed by 1/Y: the smallest pH now gives the largest value, so the upper
    // bound comes from the first value.
    QCOMPARE(mw.store.bounds.yMax, 0.5);

    // Back to the values as loaded: seconds again, and the unit says so.
    mw.transformController->UrMesswerteHolen();
    // One restore takes back both steps, the volume on X and the reciprocal on Y.
    QCOMPARE(mw.store.x, loadedX);
    QCOMPARE(mw.store.y, loadedY);
    QTRY_VERIFY(!mw.transformController->state().yCaption);
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("sec"));
    QCOMPARE(mw.ui.listWidget->item(2)->text(), QStringLiteral("3.  10/2.01"));

    // A wrong reading: Ctrl+D, then a click on the fourth point.
    Answer hint;
    // Deleting by click takes two boxes in turn: this hint, which the command shows before it
    // returns, and the question after the click. Each one needs its own answer.
    answer(hint, QStringLiteral("OK"));
    mw.transformController->loesche_Messwert();
    QVERIFY(hint.seen);
    QCOMPARE(hint.title, QStringLiteral("Messwert löschen"));
    QCOMPARE(hint.text, QStringLiteral("Den zu löschenden Messwert\ndurch LMT-Klick auswählen!"));
    Answer question;
    answer(question, QStringLiteral("Ja"));
    // Point numbers count from 1, so number 4 is the value at index 3, here x = 15 after the
    // restore to seconds.
    clickPoint(mw, 4);
    QVERIFY(question.seen);
    QCOMPARE(question.text, QStringLiteral("<b>Soll der 4. Messwert</b>"));
    QCOMPARE(question.informative, QStringLiteral("<b>gelöscht werden?</b>"));
    QCOMPARE(mw.store.n, 20);
    QCOMPARE(mw.ui.listWidget->count(), 20);
    // The former fifth value (20, 2.07) has moved up and taken number 4, so the list is numbered
    // afresh after a deletion.
    QCOMPARE(mw.ui.listWidget->item(3)->text(), QStringLiteral("4.  20/2.07"));
    QCOMPARE(mw.ui.label->text(), QStringLiteral("20 Messwerte"));
    QVERIFY(!mw.store.x.contains(15.0));
    QCOMPARE(mw.plotController->punkte.size(), 20);
    // One click uses up the delete mode. If a point kept it, the next click would ask for a
    // deletion instead of showing the value.
    for (MyPunkt *p : qAsConst(mw.plotController->punkte))
        QVERIFY(!p->deleteMode);

    // The deletion is permanent: a restore keeps the 20 values.
    mw.transformController->UrMesswerteHolen();
    QCOMPARE(mw.store.n, 20);
    QVERIFY(!mw.store.x.contains(15.0));
}

void TestTransform::conversion_data()
{
    // The kinds are 0 factor, 1 summand, 2 reciprocal, 3 reciprocal square, 4 ln, 5 lg, 6 power of
    // ten and 7 formula. `values` is the expected list of the converted axis, `firstRow` the list
    // text of the first value pair.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("firstRow");

    // The series: (1, 2), (2, 4), (4, 8).
    QTest::newRow("factor 2 on X") << 0 << "X" << "2" << numbers({2, 4, 8}) << "2 * X" << "1.  2/2";
    QTest::newRow("factor preset on Y") << 0 << "Y" << QString() << numbers({2, 4, 8}) << "1 * Y" << "1.  1/2";
    // The comma is accepted as the decimal sign, but the caption shows the number with a point:
    // "1,5" becomes "1.5 * Y".
    QTest::newRow("factor with a decimal comma") << 0 << "Y" << "1,5" << numbers({3, 6, 12}) << "1.5 * Y"
                                                 << "1.  1/3";
    QTest::newRow("summand with a decimal comma") << 1 << "X" << "0,5" << numbers({1.5, 2.5, 4.5}) << "0.5 + X"
                                                  << "1.  1.5/2";
    QTest::newRow("summand preset") << 1 << "X" << QString() << numbers({1, 2, 4}) << "0 + X" << "1.  1/2";
    QTest::newRow("summand 0.5") << 1 << "Y" << "0.5" << numbers({2.5, 4.5, 8.5}) << "0.5 + Y" << "1.  1/2.5";
    QTest::newRow("1/X") << 2 << "X" << QString() << numbers({1, 0.5, 0.25}) << "1/X" << "1.  1/2";
    QTest::newRow("1/Y²") << 3 << "Y" << QString() << numbers({0.25, 0.0625, 0.015625}) << "1/Y²" << "1.  1/0.25";
    QTest::newRow("ln X") << 4 << "X" << QString() << numbers({0, std::log(2.0), std::log(4.0)}) << "ln(X)"
                          << "1.  0/2";
    // The store keeps the full value of lg 2, while the row shows it rounded to six significant
    // digits as 0.30103.
    QTest::newRow("lg Y") << 5 << "Y" << QString() << numbers({std::log10(2.0), std::log10(4.0), std::log10(8.0)})
                          << "lg10(Y)" << "1.  1/0.30103";
    QTest::newRow("10^X") << 6 << "X" << QString() << numbers({10, 100, 10000}) << "10^X" << "1.  10/2";
    // The typed text continues an X that stands before it, and the bracketed 3 is the factor of a
    // linear term. For 1, 2 and 4 this gives 1+3+4 = 8, 4+6+4 = 14 and 16+12+4 = 32.
    QTest::newRow("formula X") << 7 << "X" << "^2 * (3)+(4)" << numbers({8, 14, 32}) << "X = X^2+(3)*X+(4)"
                               << "1.  8/2";
    // The sign is drawn out of the bracket in the caption, so "*(-2)" reads "-(2)*Y". The value 2
    // becomes -4.
    QTest::newRow("formula Y negative factor") << 7 << "Y" << "*(-2)" << numbers({-4, -8, -16}) << "Y = -(2)*Y"
                                               << "1.  1/-4";
}

void TestTransform::conversion()
{
    QFETCH(int, kind);
    QFETCH(QString, axis);
    QFETCH(QString, typed);
    QFETCH(QVector<double>, values);
    QFETCH(QString, caption);
    QFETCH(QString, firstRow);

    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("drei.mwx"), {{1, 2}, {2, 4}, {4, 8}}));
    convert(mw, kind, axis.at(0), typed);
    // Chooses the converted axis for the checks below. The other axis must keep its values and
    // must have no caption.
    const bool x = axis == QLatin1String("X");
    QVERIFY2(near(x ? mw.store.x : mw.store.y, values), "converted values");
    QCOMPARE(x ? mw.store.y : mw.store.x, x ? numbers({2, 4, 8}) : numbers({1, 2, 4}));
    QCOMPARE(captionText(x ? mw.transformController->state().xCaption : mw.transformController->state().yCaption),
             QStringLiteral("<font color=red>") + caption + QStringLiteral("</font>"));
    QVERIFY(!(x ? mw.transformController->state().yCaption : mw.transformController->state().xCaption));
    QCOMPARE(mw.ui.listWidget->item(0)->text(), firstRow);
    // The raw values stay as loaded even if X was converted. A restore needs such an untouched
    // copy.
    QCOMPARE(mw.store.rawX, numbers({1, 2, 4}));
    // Only the formula kind is expected to repeat its text in the status bar.
    if (kind == 7)
        QCOMPARE(mw.statusBar()->currentMessage(), QStringLiteral("Umrechnungsformel: ") + caption);
    // The bounds follow the new values (a constant list gets a range around its value).
    const QVector<double> &changed = x ? mw.store.x : mw.store.y;
    // The series of the table rise or fall throughout, so comparing the first with the last value
    // is enough to recognise a constant list.
    if (changed.first() != changed.last())
        QCOMPARE(x ? mw.store.bounds.xMax : mw.store.bounds.yMax, *std::max_element(changed.begin(), changed.end()));
    QTRY_VERIFY(!mw.transformController->state().inputDialog);
}

void TestTransform::notANumberIsRefused_data()
{
    // The text quotes the entry as it was typed. "1,5x" shows that a number at the start is not
    // enough, since the whole entry must be one.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    const QString hint = QStringLiteral("\n\nBitte eine Zahl eingeben (z.B. 1,5 oder 1.5)!");
    QTest::newRow("factor abc") << 0 << "abc" << "\"abc\" ist keine Zahl." + hint;
    QTest::newRow("factor 1,5x") << 0 << "1,5x" << "\"1,5x\" ist keine Zahl." + hint;
    QTest::newRow("summand empty") << 1 << "" << "Es wurde keine Zahl eingegeben." + hint;
}

void TestTransform::notANumberIsRefused()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, text);

    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("drei.mwx"), {{1, 2}, {2, 4}, {4, 8}}));
    Answer box;
    // The box opens while convert() presses Ok, so this call cannot come after it.
    answer(box, QStringLiteral("OK"));
    convert(mw, kind, QLatin1Char('Y'), typed);
    QTRY_VERIFY(box.seen);
    QCOMPARE(box.title, QStringLiteral("Falsche Eingabe"));
    QCOMPARE(box.text, text);
    // A refused entry leaves the values as they were.
    QCOMPARE(mw.store.y, numbers({2, 4, 8}));
    QCOMPARE(mw.ui.listWidget->item(0)->text(), QStringLiteral("1.  1/2"));
    // The dialog stays for a new entry, which then converts.
    MyFrame *input = mw.transformController->state().inputDialog;
    QVERIFY(input && input->isVisible());
    input->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::valueEdit))->setText(QStringLiteral("2"));
    QVERIFY(DialogHelper::pressButton(input, QStringLiteral("Ok")));
    // Factor 2 gives 4, 8, 16 and summand 2 gives 4, 6, 10. Both start from 2, 4, 8, so the
    // refused attempt has left no trace in the values.
    QCOMPARE(mw.store.y, kind == 0 ? numbers({4, 8, 16}) : numbers({4, 6, 10}));
    QTRY_VERIFY(!mw.transformController->state().inputDialog);
}

void TestTransform::refusalRestoresLoadedValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // The series: (3, -1), (2, 1), (0, 5); before each refusal Y was doubled.
    const QString restore = QStringLiteral("Es werden die ursprünglichen Messwerte geladen!");
    // The zero stands last on purpose: the values before it could already be converted when it is
    // met, and the test then sees whether they come back too.
    QTest::newRow("1/X, 0 at the last position")
        << 2 << "X" << QString() << "Messwert = 0" << "Abbruch, da X-Wert = 0 ! [1/0 nicht definiert]\n" + restore;
    QTest::newRow("1/X², 0 at the last position")
        << 3 << "X" << QString() << "Messwert = 0" << "Abbruch, da X-Wert = 0 ! [1/0² nicht definiert]\n" + restore;
    // The first Y is -2 at this moment, as the doubling has been applied to the loaded -1. The
    // message names the axis and the limit but not the value.
    QTest::newRow("ln Y, negative first value")
        << 4 << "Y" << QString() << "Messwert <= 0" << "Abbruch, da Y-Wert <= 0 ! [ln(0) nicht definiert]\n" + restore;
    QTest::newRow("lg X, 0 at the last position")
        << 5 << "X" << QString() << "Messwert <= 0" << "Abbruch, da X-Wert <= 0 ! [lg(0) nicht definiert]\n" + restore;
    // The square root of -2 is not a number. The message counts from 1 and so names the first
    // value.
    QTest::newRow("root of a negative value")
        << 7 << "Y" << "^0,5" << "Ergebnis nicht definiert"
        << "Abbruch, da sich für den 1. Messwert kein endlicher Y-Wert ergibt!\n" + restore;
    QTest::newRow("factor after 10^X overflows") << 0 << "X" << "1e308" << "Ergebnis nicht definiert"
                                    << "Abbruch, da sich für den 1. Messwert kein endlicher X-Wert ergibt!\n" + restore;
}

void TestTransform::refusalRestoresLoadedValues()
{
    QFETCH(int, kind);
    QFETCH(QString, axis);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, text);

    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("null.mwx"), {{3, -1}, {2, 1}, {0, 5}}));
    // The doubling makes the two outcomes distinguishable: had the refusal merely left the values
    // alone, Y would stay at -2, 2, 10 instead of going back to -1, 1, 5.
    convert(mw, 0, QLatin1Char('Y'), QStringLiteral("2"));
    QCOMPARE(mw.store.y, numbers({-2, 2, 10}));
    // Kind 0 has a single row in this table, the overflow. It alone needs X to be raised to powers
    // of ten beforehand.
    if (kind == 0) {
        // Factor 1e308 after 10^X: 10^3 * 1e308 does not fit a double.
        convert(mw, 6, QLatin1Char('X'));
        QCOMPARE(mw.store.x, numbers({1000, 100, 1}));
    }

    Answer box;
    answer(box, QStringLiteral("OK"));
    convert(mw, kind, axis.at(0), typed);
    QTRY_VERIFY(box.seen);
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    // Everything converted before is undone; no caption is left.
    QCOMPARE(mw.store.x, numbers({3, 2, 0}));
    QCOMPARE(mw.store.y, numbers({-1, 1, 5}));
    QCOMPARE(mw.ui.listWidget->item(0)->text(), QStringLiteral("1.  3/-1"));
    QTRY_VERIFY(!mw.transformController->state().xCaption && !mw.transformController->state().yCaption);
    // An infinity or a NaN from the aborted calculation must not stay in the store.
    for (double v : mw.store.x + mw.store.y)
        QVERIFY(std::isfinite(v));
}

void TestTransform::conversionsAccumulate()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("drei.mwx"), {{1, 2}, {2, 4}, {4, 8}}));
    convert(mw, 0, QLatin1Char('X'), QStringLiteral("2"));
    convert(mw, 4, QLatin1Char('X'));
    // ln works on the doubled values 2, 4, 8 and not on the loaded 1, 2, 4.
    QVERIFY(near(mw.store.x, numbers({std::log(2.0), std::log(4.0), std::log(8.0)})));
    // The caption names just the latest conversion of its axis: "ln(X)" and not a chain with the
    // factor before it.
    QCOMPARE(captionText(mw.transformController->state().xCaption), QStringLiteral("<font color=red>ln(X)</font>"));
    convert(mw, 1, QLatin1Char('Y'), QStringLiteral("-2"));
    // With the summand -2 the values 2, 4, 8 become 0, 2, 6. The conversion of Y leaves the
    // caption of X standing.
    QCOMPARE(mw.store.y, numbers({0, 2, 6}));
    QCOMPARE(captionText(mw.transformController->state().yCaption), QStringLiteral("<font color=red>-2 + Y</font>"));
    QCOMPARE(captionText(mw.transformController->state().xCaption), QStringLiteral("<font color=red>ln(X)</font>"));
    // All three conversions are undone at once, because the restore does not go back step by step.
    mw.transformController->UrMesswerteHolen();
    QCOMPARE(mw.store.x, numbers({1, 2, 4}));
    QCOMPARE(mw.store.y, numbers({2, 4, 8}));
}

void TestTransform::cancelledInputKeepsCaption()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("drei.mwx"), {{1, 2}, {2, 4}, {4, 8}}));
    // A first conversion is needed so that there is a caption that the cancelled second one could
    // damage.
    convert(mw, 0, QLatin1Char('X'), QStringLiteral("2"));
    // The dialogs are worked by hand here, since convert() would press Ok in the input dialog.
    mw.transformController->Messwerte_umrechnen();
    QVERIFY(DialogHelper::pressButton(mw.transformController->state().selectionDialog, QStringLiteral("X-Werte umrechnen")));
    MyFrame *input = mw.transformController->state().inputDialog;
    QVERIFY(input && input->isVisible());
    QVERIFY(DialogHelper::pressButton(input, QStringLiteral("abbrechen")));
    QTRY_VERIFY(!mw.transformController->state().inputDialog);
    QCOMPARE(mw.store.x, numbers({2, 4, 8}));
    QCOMPARE(captionText(mw.transformController->state().xCaption), QStringLiteral("<font color=red>2 * X</font>"));
}

void TestTransform::rejectedFormulaOpensSelectionAgain()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("drei.mwx"), {{1, 2}, {2, 4}, {4, 8}}));
    // Changes Y beforehand. The check for 2, 4, 8 further down then shows that a rejected formula
    // also takes back earlier conversions, even on the other axis.
    convert(mw, 0, QLatin1Char('Y'), QStringLiteral("3"));
    Answer box;
    answer(box, QStringLiteral("OK"));
    // The entry is rejected because it begins with the X itself, while accepted formulas of this
    // suite begin with an operator such as "^2".
    convert(mw, 7, QLatin1Char('X'), QStringLiteral("X^2"));
    QTRY_VERIFY(box.seen);
    QCOMPARE(box.title, QStringLiteral("Fehler in Umrechnungsformel"));
    QCOMPARE(box.text, QStringLiteral("Eingabefehler in  X^2\n\nFehler:  X  (bzw. ein Zeichen weiter/vorher)"
                                      "\n\nFormel neu eingeben!"));
    QCOMPARE(mw.store.y, numbers({2, 4, 8}));
    QCOMPARE(mw.store.x, numbers({1, 2, 4}));
    // The selection dialog comes back by itself, so the user starts again with the choice of kind
    // and axis.
    QTRY_VERIFY(mw.transformController->state().selectionDialog && mw.transformController->state().selectionDialog->isVisible());
    // The status bar must not show a formula that was not applied.
    QVERIFY(mw.statusBar()->currentMessage().isEmpty());
}

void TestTransform::moreThanOneCurve()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    // Two curves with 4 and 5 values, which are the 9 values that must still be there at the end.
    CurveFixtures::loadCurves(mw, {4, 5});
    Answer box;
    answer(box, QStringLiteral("OK"));
    mw.transformController->Messwerte_umrechnen();
    QVERIFY(box.seen);
    QCOMPARE(box.title, QStringLiteral("mehr als eine Messkurve"));
    QCOMPARE(box.text, QStringLiteral("<b>Bei Umrechnungen darf nur\neine Messkurve vorliegen!</b>"));
    // After the refusal no selection dialog may have been opened.
    QVERIFY(!mw.transformController->state().selectionDialog);

    Answer several;
    answer(several, QStringLiteral("OK"));
    mw.transformController->sec2ml();
    QVERIFY(several.seen);
    QCOMPARE(several.title, QStringLiteral("X-Werte umrechnen"));
    QCOMPARE(several.text, QStringLiteral("<b>Es liegen 2 Messkurven vor. Die Umrechnung der 'X-Werte' ist nur mit "
                                          "<u>einer</u> Messkurve oder bei einer <u>2-Kanalmessung</u> möglich!</b>"));

    // Deleting by click and deleting a range are refused with the same title and text, so one loop
    // over the two member functions covers both.
    for (auto command : {&TransformController::loesche_Messwert, &TransformController::delete_messwerte}) {
        // A new Answer for each pass, so that `seen` starts at false and the box of the first
        // command cannot stand in for that of the second.
        Answer deletion;
        answer(deletion, QStringLiteral("OK"));
        (mw.transformController->*command)();
        QVERIFY(deletion.seen);
        QCOMPARE(deletion.title, QStringLiteral("Messwert löschen"));
        QCOMPARE(deletion.text, QStringLiteral("<b>Es liegen 2 Messkurven vor. Das Löschen von Messwerten ist nur bei\n"
                                               "<u>einer</u> Messkurve oder einer <u>2-Kanalmessung</u> (mit 'Strg+D') "
                                               "möglich!</b>"));
    }
    QCOMPARE(mw.store.n, 9);
}

void TestTransform::swapTwiceAndRestore()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("drei.mwx"), {{1, 2}, {2, 4}, {4, 8}}));
    // The units are read from the labels and kept, so the test depends on their exchange and not
    // on their wording.
    const QString xUnit = mw.xUnitLabel->text(), yUnit = mw.yUnitLabel->text();
    mw.transformController->vertauscheMesswerte();
    // X and Y change places, and with them the unit labels, the rows and the bounds: 8, formerly
    // the largest Y, is now the largest X.
    QCOMPARE(mw.store.x, numbers({2, 4, 8}));
    QCOMPARE(mw.store.y, numbers({1, 2, 4}));
    QCOMPARE(mw.xUnitLabel->text(), yUnit);
    QCOMPARE(mw.yUnitLabel->text(), xUnit);
    QCOMPARE(rows(mw), QStringList({"1.  2/1", "2.  4/2", "3.  8/4"}));
    QCOMPARE(mw.store.bounds.xMax, 8.0);
    mw.transformController->vertauscheMesswerte();
    QCOMPARE(mw.store.x, numbers({1, 2, 4}));
    QCOMPARE(mw.xUnitLabel->text(), xUnit);
    QCOMPARE(rows(mw), QStringList({"1.  1/2", "2.  2/4", "3.  4/8"}));

    // A restore returns to the values as loaded, not to the swapped ones.
    mw.transformController->vertauscheMesswerte();
    // The factor 10 works on the swapped X values 2, 4, 8 and gives 20, 40, 80. The restore after
    // it has to undo the swap as well as the factor.
    convert(mw, 0, QLatin1Char('X'), QStringLiteral("10"));
    QCOMPARE(mw.store.x, numbers({20, 40, 80}));
    mw.transformController->UrMesswerteHolen();
    QCOMPARE(mw.store.x, numbers({1, 2, 4}));
    QCOMPARE(mw.store.y, numbers({2, 4, 8}));

    // While a measurement runs only the list and the plot are rebuilt.
    mw.measurementController->measurementRunning = true;
    mw.transformController->vertauscheMesswerte();
    // The flag is set by hand around this one call and cleared before the checks, so a failing
    // check does not leave it on.
    mw.measurementController->measurementRunning = false;
    // X is still 1, 2, 4, so the values were not exchanged while the flag was set.
    QCOMPARE(mw.store.x, numbers({1, 2, 4}));
    QCOMPARE(rows(mw), QStringList({"1.  1/2", "2.  2/4", "3.  4/8"}));
}

void TestTransform::restoreGivesBackCaptions_data()
{
    // Steps before the restore: "ml" seconds into ml (50 s for 100 ml),
    // "2Y" factor 2 on Y, "lnX" ln of X, "swap", "del" deleting value 10.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("xUnit");
    QTest::addColumn<QString>("yUnit");
    QTest::addColumn<QString>("xCaption");
    QTest::addColumn<QString>("yCaption");
    // The last Y shows which stage the restore reached: 100 as loaded, 90 after deleting value 10,
    // 180 if Y had been doubled before that deletion.
    QTest::addColumn<double>("lastY");
    const QString none = QStringLiteral("(none)");
    const QString twoY = QStringLiteral("<font color=red>2 * Y</font>");
    QTest::newRow("seconds into ml") << QStringList{"ml"} << "sec" << "pH" << none << none << 100.0;
    QTest::newRow("ml and a conversion") << QStringList{"ml", "2Y"} << "sec" << "pH" << none << none << 100.0;
    QTest::newRow("swap") << QStringList{"swap"} << "sec" << "pH" << none << none << 100.0;
    QTest::newRow("ml, then swap") << QStringList{"ml", "swap"} << "sec" << "pH" << none << none << 100.0;
    // A deletion keeps what was done before it, captions included.
    QTest::newRow("conversion, deletion") << QStringList{"2Y", "del"} << "sec" << "pH" << none << twoY << 180.0;
    // A deletion makes the values of that moment the new base for a restore. The X values
    // therefore stay in ml, and the unit must say so.
    QTest::newRow("ml, deletion") << QStringList{"ml", "del"} << "ml" << "pH" << none << none << 90.0;
    // Only the step after the deletion is undone: ln of X goes, while the doubling of Y and its
    // caption remain.
    QTest::newRow("deletion, conversion") << QStringList{"2Y", "del", "lnX"} << "sec" << "pH" << none << twoY << 180.0;
    QTest::newRow("deletion, ml") << QStringList{"2Y", "del", "ml"} << "sec" << "pH" << none << twoY << 180.0;
}

void TestTransform::restoreGivesBackCaptions()
{
    QFETCH(QStringList, steps);
    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("zehn.mwx"), firstTen()));
    for (const QString &step : steps) {
        if (step == QLatin1String("ml")) {
            mw.transformController->sec2ml();
            QVERIFY(mw.transformController->state().volumeDialog);
            // Finds the field by its object name and enters 50 s, so X is doubled.
            mw.transformController->state().volumeDialog->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::secondsEdit))
                ->setText(QStringLiteral("50"));
            Answer done;
            answer(done, QStringLiteral("OK"));
            QVERIFY(DialogHelper::pressButton(mw.transformController->state().volumeDialog, QStringLiteral("umrechnen")));
            QTRY_VERIFY(done.seen);
            QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));
        } else if (step == QLatin1String("2Y")) {
            convert(mw, 0, QLatin1Char('Y'), QStringLiteral("2"));
        } else if (step == QLatin1String("lnX")) {
            convert(mw, 4, QLatin1Char('X'));
        } else if (step == QLatin1String("swap")) {
            mw.transformController->vertauscheMesswerte();
        } else if (step == QLatin1String("del")) {
            // Both live to the end of this branch, long enough for the two boxes. Separate objects
            // keep the hint from counting as the question.
            Answer hint, yes;
            answer(hint, QStringLiteral("OK"));
            mw.transformController->loesche_Messwert();
            answer(yes, QStringLiteral("Ja"));
            clickPoint(mw, 10);
            QVERIFY(yes.seen);
        }
        QCoreApplication::processEvents();
    }
    mw.transformController->UrMesswerteHolen();
    QCoreApplication::processEvents();
    // QTEST compares with the data column of the given name, so no variable has to be fetched for
    // it.
    QTEST(mw.xUnitLabel->text(), "xUnit");
    QTEST(mw.yUnitLabel->text(), "yUnit");
    QTEST(captionText(mw.transformController->state().xCaption), "xCaption");
    QTEST(captionText(mw.transformController->state().yCaption), "yCaption");
    QTEST(mw.store.y.last(), "lastY");

    // A file saved now names the units of the values it holds.
    const QString saved = QDir::current().absoluteFilePath(QStringLiteral("gespeichert.mwx"));
    Answer written;
    answer(written, QStringLiteral("OK"));
    mw.filesController->speichereDatei(saved);
    QVERIFY(written.seen);
    QFile f(saved);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Skips the info text. The second line of a measurement file holds the two units, separated by
    // a tab.
    f.readLine();
    QFETCH(QString, xUnit);
    QFETCH(QString, yUnit);
    QCOMPARE(QString::fromLatin1(f.readLine()).trimmed(), xUnit + QLatin1Char('\t') + yUnit);
}

void TestTransform::swapInRightAxisMode()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    Pairs small;
    for (int i = 1; i <= 10; ++i)
        small << QPointF(i, 0.1 * i);
    // The info texts mark the two files as first and second series of one two-channel measurement,
    // which makes the right axis available for the second curve.
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("k1.mwx"), firstTen(),
                                                     QStringLiteral("2-Kanalmessung vom 03.02.2026 10:15, 10 Messwerte: 1. Messreihe")));
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("k2.mwx"), small,
                                                     QStringLiteral("2-Kanalmessung vom 03.02.2026 10:15, 10 Messwerte: 2. Messreihe")));
    // Called only if loading has not already switched the right axis on.
    if (!mw.store.rightAxis)
        mw.plotController->daten_rechteY_Achse();
    QVERIFY(mw.store.rightAxis);
    QCOMPARE(mw.plotController->punkte.size(), 20);
    mw.transformController->vertauscheMesswerte();
    QVERIFY(mw.store.rightAxis);
    // Each curve is drawn against the bounds of its swapped values.
    QCOMPARE(mw.store.curve1Bounds.xMin, 10.0);
    // Curve 1 had Y from 10 to 100 and X from 1 to 10. After the swap these ranges belong to the
    // other axis.
    QCOMPARE(mw.store.curve1Bounds.xMax, 100.0);
    QCOMPARE(mw.store.curve1Bounds.yMax, 10.0);
    // Curve 2 had Y from 0.1 to 1, so its largest X is now 1. A bound of 100 here would mean that
    // it was taken from curve 1.
    QCOMPARE(mw.store.rightBounds.xMax, 1.0);
    QCOMPARE(mw.store.rightBounds.yMin, 1.0);
    QCOMPARE(mw.store.rightBounds.yMax, 10.0);
    // Two times ten points: the redraw neither loses points nor leaves old ones behind.
    QCOMPARE(mw.plotController->punkte.size(), 20);
}

void TestTransform::restoreWithSeveralCurves()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadCurves(mw, {3, 4});
    mw.store.x[0] = 99;   // as a later conversion would leave it
    Answer none;
    // No box is expected here. The wait after the command gives one time to appear, so `seen`
    // still being false means that nothing was shown.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&none](QWidget *) { none.seen = true; }, 500);
    mw.transformController->UrMesswerteHolen();
    QTest::qWait(600);
    QVERIFY(!none.seen);
    // With two independent curves the command does nothing, and the changed value stays.
    QCOMPARE(mw.store.x.at(0), 99.0);

    // A two-channel series is restored and says so.
    MyWidget two(1280, 800);
    showWindow(two);
    CurveFixtures::loadThroughDialog(two, writeSeries(QStringLiteral("k1.mwx"), firstTen(),
                                                      QStringLiteral("2-Kanalmessung vom 03.02.2026 10:15, 10 Messwerte: 1. Messreihe")));
    CurveFixtures::loadThroughDialog(two, writeSeries(QStringLiteral("k2.mwx"), firstTen(),
                                                      QStringLiteral("2-Kanalmessung vom 03.02.2026 10:15, 10 Messwerte: 2. Messreihe")));
    // Changes only the current value and not the raw one, so the 1 found later can only come from
    // the restore.
    two.store.x[0] = 99;
    Answer restored;
    answer(restored, QStringLiteral("OK"));
    two.transformController->UrMesswerteHolen();
    QVERIFY(restored.seen);
    QCOMPARE(restored.title, QStringLiteral("ursprünliche Werte"));
    QCOMPARE(restored.text, QStringLiteral("Die ursprünglichen X- und Y-Werte der 2-Kanalmessung wurden wieder hergestellt!"));
    QCOMPARE(two.store.x.at(0), 1.0);
    // The right axis is on after the restore although this test never switched it on itself.
    QVERIFY(two.store.rightAxis);
}

void TestTransform::volumeInputRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("preset") << "Zeit in sec";
    // A separator without a digit before it is refused, in either spelling.
    QTest::newRow(",5") << ",5";
    QTest::newRow(".5") << ".5";
    // The entry is the divisor of the conversion (x times 100 ml by the seconds), so zero has no
    // result.
    QTest::newRow("0") << "0";
}

void TestTransform::volumeInputRefused()
{
    QFETCH(QString, typed);
    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("drei.mwx"), {{1, 2}, {2, 4}, {4, 8}}));
    mw.transformController->sec2ml();
    MyFrame *volume = mw.transformController->state().volumeDialog;
    QVERIFY(volume);
    volume->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::secondsEdit))->setText(typed);
    Answer box;
    answer(box, QStringLiteral("OK"));
    QVERIFY(DialogHelper::pressButton(volume, QStringLiteral("umrechnen")));
    QTRY_VERIFY(box.seen);
    QCOMPARE(box.title, QStringLiteral("X-Werte in ml-Werte umrechnen"));
    QCOMPARE(box.text, QStringLiteral("<b>Eingabe nicht korrekt.\nVorgang wiederholen!</b>"));
    // Neither the values nor the unit may change after a refused entry.
    QCOMPARE(mw.store.x, numbers({1, 2, 4}));
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("sec"));
}

void TestTransform::volumeOverflowRefused()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    // A file holds its numbers written out: 1e307 is a 1 and 307 zeros.
    QFile f(QDir::current().absoluteFilePath(QStringLiteral("gross.mwx")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Written by hand because writeSeries() would put such a number out in exponent form as
    // 1e+307.
    f.write("Messreihe\r\nsec\tpH\r\n1\t2\r\n1" + QByteArray(307, '0') + "\t4\r\n");
    // Closed explicitly, since f stays in scope and the bytes must be on disk before the file is
    // loaded.
    f.close();
    CurveFixtures::loadThroughDialog(mw, f.fileName());
    QCOMPARE(mw.store.x, numbers({1, 1e307}));
    mw.transformController->sec2ml();
    MyFrame *volume = mw.transformController->state().volumeDialog;
    QVERIFY(volume);
    // One second for 100 ml multiplies by 100, and 1e307 becomes 1e309, which is above the largest
    // double of about 1.8e308.
    volume->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::secondsEdit))->setText(QStringLiteral("1"));
    Answer box;
    answer(box, QStringLiteral("OK"));
    QVERIFY(DialogHelper::pressButton(volume, QStringLiteral("umrechnen")));
    QTRY_VERIFY(box.seen);
    QCOMPARE(box.title, QStringLiteral("Ergebnis nicht definiert"));
    QCOMPARE(box.text, QStringLiteral("Abbruch, da sich für den 2. Messwert kein endlicher X-Wert ergibt!\n"
                                      "Die X-Werte bleiben unverändert."));
    // The first value alone could have been converted to 100, yet it is unchanged: either all X
    // values are converted or none.
    QCOMPARE(mw.store.x, numbers({1, 1e307}));
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("sec"));
}

void TestTransform::doubleClickNoKeepsValues()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("zehn.mwx"), firstTen()));
    ValueList *list = mw.ui.listWidget;
    list->show();
    Answer no;
    answer(no, QStringLiteral("Nein"));
    // Row 2 counts from 0 and is therefore value number 3 in the question.
    doubleClickRow(list, 2);
    QTRY_VERIFY(no.seen);
    QCOMPARE(no.text, QStringLiteral("<b>Soll der 3. Messwert</b>"));
    QCOMPARE(mw.store.n, 10);

    Answer yes;
    answer(yes, QStringLiteral("Ja"));
    doubleClickRow(list, 2);
    QTRY_VERIFY(yes.seen);
    QCOMPARE(mw.store.n, 9);
    // The value (3, 30) is gone and (4, 40) now carries number 3.
    QCOMPARE(rows(mw).at(2), QStringLiteral("3.  4/40"));
    QCOMPARE(mw.ui.label->text(), QStringLiteral("9 Messwerte"));

    // "Nein" after Ctrl+D clears delete mode: the next click shows the value.
    answer(no, QStringLiteral("OK"));
    mw.transformController->loesche_Messwert();
    // `no` is used again although its `seen` is already true, so the effect is checked through the
    // number of values and the next click.
    answer(no, QStringLiteral("Nein"));
    clickPoint(mw, 5);
    QCOMPARE(mw.store.n, 9);
    // A new Answer, because it must be shown that this click opens a box, and the title tells that
    // it is the value display and not the question.
    Answer valueBox;
    answer(valueBox, QStringLiteral("OK"));
    clickPoint(mw, 5);
    QVERIFY(valueBox.seen);
    QCOMPARE(valueBox.title, QStringLiteral("Messwerte: "));
}

void TestTransform::deletingTheOnlyValueLeavesNoCurve()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    // A series of a single value, the smallest one that can be deleted.
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("eins.mwx"), {{1, 2}}));
    ValueList *list = mw.ui.listWidget;
    list->show();
    Answer yes;
    answer(yes, QStringLiteral("Ja"));
    doubleClickRow(list, 0);
    QTRY_VERIFY(yes.seen);
    QVERIFY(mw.store.isEmpty());
    QCOMPARE(list->count(), 0);

    // The next file is the one curve: conversions are offered again.
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("drei.mwx"), {{1, 2}, {2, 4}, {4, 8}}));
    // The count has to start again from zero after the deletion. If the emptied curve still
    // counted, this would be 2 and the conversion below would be refused.
    QCOMPARE(mw.store.curveCount, 1);
    QCOMPARE(rows(mw), QStringList({"1.  1/2", "2.  2/4", "3.  4/8"}));
    QVERIFY(mw.plotController->curveSummaryText().startsWith(QStringLiteral("Anzahl Messkurven: 1\n")));
    convert(mw, 0, QLatin1Char('X'), QStringLiteral("2"));
    QCOMPARE(mw.store.x, numbers({2, 4, 8}));
}

void TestTransform::deleteInConvertedSeriesKeepsConversion()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("zehn.mwx"), firstTen()));
    convert(mw, 0, QLatin1Char('Y'), QStringLiteral("2"));
    Answer hint, yes;
    answer(hint, QStringLiteral("OK"));
    mw.transformController->loesche_Messwert();
    answer(yes, QStringLiteral("Ja"));
    clickPoint(mw, 10);
    QVERIFY(yes.seen);
    mw.transformController->UrMesswerteHolen();
    // Twice 10 to 90: the restore returns to the doubled values as they were at the deletion, not
    // to the loaded 10 to 90.
    QCOMPARE(mw.store.y, numbers({20, 40, 60, 80, 100, 120, 140, 160, 180}));
}

void TestTransform::twoChannelSingleDeletion_data()
{
    QTest::addColumn<int>("number");
    // splitEnd is the index of the last value of curve 1 and splitStart that of the first value of
    // curve 2, both from 0. With ten values each they are 9 and 10 before the deletion.
    QTest::addColumn<int>("splitEnd");
    QTest::addColumn<int>("splitStart");
    QTest::addColumn<QStringList>("infos");

    const QString info = QStringLiteral("2-Kanalmessung vom 03.02.2026 10:15, %1 Messwerte: %2. Messreihe");
    // A deletion in curve 1 moves both split positions down by one, to 8 and 9. The value count in
    // the info text of that curve falls to 9, while the other text stays.
    QTest::newRow("value 5 of curve 1") << 5 << 8 << 9 << QStringList{info.arg(9).arg(1), info.arg(10).arg(2)};
    // Numbers run on through both curves, so 16 is the sixth value of curve 2. The split keeps its
    // place, because only values behind it move.
    QTest::newRow("value 16 of curve 2") << 16 << 9 << 10 << QStringList{info.arg(10).arg(1), info.arg(9).arg(2)};
}

void TestTransform::twoChannelSingleDeletion()
{
    QFETCH(int, number);
    QFETCH(int, splitEnd);
    QFETCH(int, splitStart);
    QFETCH(QStringList, infos);

    const QString info = QStringLiteral("2-Kanalmessung vom 03.02.2026 10:15, 10 Messwerte: %1. Messreihe");
    MyWidget mw(1280, 800);
    showWindow(mw);
    // Falling, so that no point of curve 2 covers one of curve 1 on the right axis.
    Pairs second;
    for (int i = 1; i <= 10; ++i)
        second << QPointF(i, 20 - i);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("k1.mwx"), firstTen(), info.arg(1)));
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("k2.mwx"), second, info.arg(2)));
    QCOMPARE(mw.store.curveCount, 2);
    // A two-channel series is looked at with its right axis.
    mw.plotController->daten_rechteY_Achse();
    QVERIFY(mw.store.rightAxis);

    Answer hint, yes;
    answer(hint, QStringLiteral("OK"));
    mw.transformController->loesche_Messwert();
    QVERIFY(hint.seen);
    answer(yes, QStringLiteral("Ja"));
    clickPoint(mw, number);
    QVERIFY(yes.seen);
    QCOMPARE(mw.store.n, 19);
    QCOMPARE(mw.store.splitEnd, splitEnd);
    QCOMPARE(mw.store.splitStart, splitStart);
    // The info texts carry the number of values, so they must follow the deletion curve by curve.
    QCOMPARE(mw.store.infoTexts, infos);
    QCOMPARE(mw.store.curveCount, 2);
    QVERIFY(mw.store.rightAxis);
    QCOMPARE(mw.ui.label->text(), QStringLiteral("19 Messwerte"));

    // A double-click on a row of a two-channel series only tells why not.
    Answer several;
    answer(several, QStringLiteral("OK"));
    ValueList *list = mw.ui.listWidget;
    list->show();
    // Deletion through a row is refused here, though the click on a point after Ctrl+D has just
    // worked on the same series.
    doubleClickRow(list, 1);
    QTRY_VERIFY(several.seen);
    QCOMPARE(several.title, QStringLiteral("Messwert löschen"));
    QCOMPARE(mw.store.n, 19);
}

void TestTransform::rangeDeletion_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("boxTitle");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QVector<double>>("x");
    // Whether the display with points and lines is selected afterwards. It is expected after the
    // deletions of several values, but not after a refusal or the deletion of value 10 alone.
    QTest::addColumn<bool>("pointsAndLines");

    const QString question = QStringLiteral("lösche Messwerte");
    const QString limits = QStringLiteral("Grenzeneingabe beachten");
    const QVector<double> all = numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    QTest::newRow("3-5") << "3" << "5" << question << "lösche die Messwerte 3 bis 5"
                         << numbers({1, 2, 6, 7, 8, 9, 10}) << true;
    // Limits in reverse order are exchanged, and the question already names them in rising order.
    QTest::newRow("5-3") << "5" << "3" << question << "lösche die Messwerte 3 bis 5"
                         << numbers({1, 2, 6, 7, 8, 9, 10}) << true;
    // At least two values must remain: of ten at most eight may go, and 1 to 9 would be nine.
    QTest::newRow("1-9") << "1" << "9" << limits
                         << "Es dürfen maximal 8 Messwerte gelöscht werden!\n\nBitte neue Grenzen eingeben." << all
                         << false;
    // The largest range allowed, eight values, which leaves just the two ends.
    QTest::newRow("2-9") << "2" << "9" << question << "lösche die Messwerte 2 bis 9" << numbers({1, 10}) << true;
    QTest::newRow("10-10") << "10" << "10" << question << "lösche die Messwerte 10 bis 10"
                           << numbers({1, 2, 3, 4, 5, 6, 7, 8, 9}) << false;
    // The null strings leave the presets "<10" and "<=10" in the fields. They are hints and not
    // numbers, so the limits are refused.
    QTest::newRow("presets") << QString() << QString() << limits
                             << "Die Grenzen müssen zwischen 1 und 10 liegen!\n\nBitte neue Grenzen eingeben." << all
                             << false;
    QTest::newRow("upper past the end") << "8" << "12" << limits
                                        << "Die Grenzen müssen zwischen 1 und 10 liegen!\n\nBitte neue Grenzen eingeben."
                                        << all << false;
}

void TestTransform::rangeDeletion()
{
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QString, boxTitle);
    QFETCH(QString, boxText);
    QFETCH(QVector<double>, x);
    QFETCH(bool, pointsAndLines);

    MyWidget mw(1280, 800);
    showWindow(mw);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("zehn.mwx"), firstTen()));
    mw.transformController->delete_messwerte();
    MyFrame *dialog = mw.transformController->state().rangeDialog;
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Messwertbereich löschen"));
    auto *lowerEdit = dialog->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::lowerEdit));
    auto *upperEdit = dialog->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::upperEdit));
    QCOMPARE(lowerEdit->text(), QStringLiteral("<10"));
    QCOMPARE(upperEdit->text(), QStringLiteral("<=10"));
    // One check is enough for both fields, since the table leaves either both or neither
    // untouched.
    if (!lower.isNull()) {
        lowerEdit->setText(lower);
        upperEdit->setText(upper);
    }
    Answer box;
    answer(box, QStringLiteral("OK"));
    QVERIFY(DialogHelper::pressButton(dialog, QStringLiteral("Ok")));
    QVERIFY(box.seen);
    QCOMPARE(box.title, boxTitle);
    QCOMPARE(box.text, boxText);
    QCOMPARE(mw.store.x, x);
    // The raw values lose the same range, which is why a later restore does not bring the deleted
    // values back.
    QCOMPARE(mw.store.rawX, x);
    QCOMPARE(mw.ui.listWidget->count(), x.size());
    // The last row shows the new numbering together with the value: after deleting 3 to 5 it reads
    // "7.  10/100".
    QCOMPARE(mw.ui.listWidget->item(x.size() - 1)->text(),
             QStringLiteral("%1.  %2/%3").arg(x.size()).arg(x.last()).arg(10 * x.last()));
    QCOMPARE(mw.ui.rB_PunkteLinienKurve->isChecked(), pointsAndLines);
    // The range dialog closes after a refusal too, so new limits are entered in a freshly opened
    // one.
    QTRY_VERIFY(!mw.transformController->state().rangeDialog);
}

// After a range deletion and an evaluation whose rows stand in the list,
// the next curve's rows are numbered as "Infos" counts its values.
void TestTransform::numberingOfNextCurveFollowsInfos()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    Pairs thirty;
    for (int i = 1; i <= 30; ++i)
        thirty << QPointF(i, i * i);
    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("dreissig.mwx"), thirty));
    mw.transformController->delete_messwerte();
    MyFrame *range = mw.transformController->state().rangeDialog;
    QVERIFY(range);
    range->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::lowerEdit))->setText(QStringLiteral("3"));
    range->findChild<QLineEdit *>(QLatin1String(TransformDialogNames::upperEdit))->setText(QStringLiteral("5"));
    Answer confirm;
    answer(confirm, QStringLiteral("OK"));
    QVERIFY(DialogHelper::pressButton(range, QStringLiteral("Ok")));
    QTRY_VERIFY(confirm.seen);
    // Three of the thirty values are gone, so the next curve has to begin at number 28.
    QCOMPARE(mw.store.n, 27);
    mw.evaluationController->aep_steigung();
    // The evaluation has added rows, so the length of the list is no longer the number of values.
    // Numbering by that length would start too high.
    QVERIFY(mw.ui.listWidget->count() > 27);

    CurveFixtures::loadThroughDialog(mw, writeSeries(QStringLiteral("drei.mwx"), {{1, 2}, {2, 4}, {4, 8}}));
    QCOMPARE(mw.store.curveCount, 2);
    QVERIFY2(mw.plotController->curveSummaryText().contains(QStringLiteral("Kurve 2 (grün): Messwertnr. 28 bis 30")),
             qPrintable(mw.plotController->curveSummaryText()));
    // Only the last three rows belong to the new curve, as the rows of the evaluation stand before
    // them.
    QCOMPARE(rows(mw).mid(rows(mw).size() - 3),
             QStringList({"28.  1/2", "29.  2/4", "30.  4/8"}));
}

QTEST_MAIN(TestTransform)
#include "test_transform.moc"
