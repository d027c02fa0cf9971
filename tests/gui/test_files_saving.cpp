// Saving a series: the information question and input, the save dialog with
// its preset name, and the information texts of the loaded curves.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "files/gui/filescontroller.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "support/filedialoghelper.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// Walks through the windows that save a series: the question whether to add information, the input
// window if the answer is yes, then the save dialog and a confirmation box. The question and input
// windows stay open after the call that shows them, so the tests look them up by title; answers to
// file dialogs and message boxes are registered before the step that opens them. The two-channel
// variant, started by openInfoQuestion(true), has no save dialog and writes a file of fixed name
// into the current folder.
class TestFilesSaving : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answerNoSavesWithoutInformation();
    void informationIsCutTo80Characters();
    void saveDialog();
    void cancelledInputSavesNothing();
    void informationOfTwoCurves();
    void informationOfOneCurveWithoutText();
    void savingWithoutValues();
    void twoChannelInformationFile();
    void twoChannelWithoutTextWritesThePreset_data();
    void twoChannelWithoutTextWritesThePreset();

private:
    QTemporaryDir *dir = nullptr;
    QString oldDir;
};

namespace {

// Returns the first visible top-level window with this title, or null if there is none or it is no
// MyFrame. Visibility is tested because Qt also lists hidden windows that still exist.
MyFrame *visibleFrame(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return qobject_cast<MyFrame *>(w);
    }
    return nullptr;
}

// A file that cannot be opened gives an empty list, and value(n) on that is an empty string. A
// line end at the end of the file adds one empty element.
QStringList linesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

// Answers the question with "ja  " or "nein" and presses "weiter"; the save
// dialog that follows chooses `name` and the confirmation box is confirmed.
void answerQuestion(const QString &radio, bool expectSaveDialog, const QString &name)
{
    // A failed QVERIFY leaves only this helper; the calling test goes on with its next line,
    // although it already counts as failed.
    MyFrame *question = visibleFrame(QStringLiteral("Speicherung der Messreihe"));
    QVERIFY(question);
    // The text has to match to the last space, as in "ja  "; one that fits no button leaves the
    // present choice in place.
    for (QRadioButton *r : question->findChildren<QRadioButton *>())
        if (r->text() == radio)
            r->setChecked(true);
    // False means that no save dialog follows, or that the caller has registered its own answer,
    // as saveDialog() does.
    if (expectSaveDialog) {
        FileDialogHelper::chooseInNextFileDialog(name);
        DialogHelper::answerNextModal(QStringLiteral("OK"));
    }
    QVERIFY(DialogHelper::pressButton(question, QStringLiteral("weiter")));
}

} // namespace

// A new folder for each test and each data row. It becomes the working directory because the
// fixtures and the two-channel file use names without a path.
void TestFilesSaving::init()
{
    dir = new QTemporaryDir;
    oldDir = QDir::currentPath();
    QDir::setCurrent(dir->path());
}

void TestFilesSaving::cleanup()
{
    QDir::setCurrent(oldDir);
    delete dir;
    dir = nullptr;
}

void TestFilesSaving::answerNoSavesWithoutInformation()
{
    MyWidget mw(1280, 800);
    CurveFixtures::writeMeasurementFile("quelle.mwx", "Titration HCl", "ml", "pH", 4);
    CurveFixtures::loadThroughDialog(mw, dir->filePath("quelle.mwx"));
    QCOMPARE(mw.store.currentInfo, QStringLiteral("Titration HCl"));

    mw.filesController->infos_speichern();
    MyFrame *question = visibleFrame(QStringLiteral("Speicherung der Messreihe"));
    QVERIFY(question);
    QCOMPARE(question->size(), QSize(500, 170));
    QVERIFY(question->findChild<QRadioButton *>(QStringLiteral("rB_infos_ja"))->isChecked());
    answerQuestion(QStringLiteral("nein"), true, dir->filePath("ohne.mwx"));

    const QStringList lines = linesOf(dir->filePath("ohne.mwx"));
    QCOMPARE(lines.value(0), QString());
    // Index 2 is the first pair of values. It also shows that the file was read at all, as a
    // missing file would give the empty string expected at index 0 too.
    QCOMPARE(lines.value(2), QStringLiteral("0\t1"));
    QCOMPARE(mw.store.currentInfo, QString());
}

void TestFilesSaving::informationIsCutTo80Characters()
{
    MyWidget mw(1280, 800);
    CurveFixtures::loadCurves(mw, {3});
    mw.filesController->infos_speichern();
    answerQuestion(QStringLiteral("ja  "), false, QString());

    MyFrame *input = visibleFrame(QStringLiteral("Messreihen-Infos"));
    QVERIFY(input);
    auto *edit = input->findChild<QLineEdit *>();
    QCOMPARE(edit->text(), QStringLiteral("Info 1"));
    // 60 a and 40 b: cut to 80 characters, 60 a and 20 b remain, so the start is kept and the end
    // dropped.
    const QString hundred = QString(60, QLatin1Char('a')) + QString(40, QLatin1Char('b'));
    edit->setText(hundred);
    FileDialogHelper::chooseInNextFileDialog(dir->filePath("lang.mwx"));
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QVERIFY(DialogHelper::pressButton(input, QStringLiteral("weiter")));

    QCOMPARE(linesOf(dir->filePath("lang.mwx")).value(0), hundred.left(80));
    QCOMPARE(mw.store.currentInfo, hundred.left(80));
}

void TestFilesSaving::saveDialog()
{
    MyWidget mw(1280, 800);
    CurveFixtures::loadCurves(mw, {3});
    mw.filesController->infos_speichern();
    QString title, preset, filter, accept, suffix, tip, directory;
    // The texts are read while the dialog is open, and the preset name before "ohneendung" takes
    // its place.
    FileDialogHelper::chooseInNextFileDialog(QStringLiteral("ohneendung"), [&](QFileDialog *d) {
        title = d->windowTitle();
        // fileNameEdit is the input line inside Qt's own file dialog; a native system dialog has
        // no such child.
        preset = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        filter = d->nameFilters().join(';');
        accept = d->labelText(QFileDialog::Accept);
        suffix = d->defaultSuffix();
        tip = d->toolTip();
        directory = d->directory().absolutePath();
    });
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    answerQuestion(QStringLiteral("nein"), false, QString());

    QCOMPARE(title, QStringLiteral("Dateinamen eingeben"));
    QCOMPARE(preset, QStringLiteral("Messung_") + QDate::currentDate().toString("dd.MM.yy") + ".mwx");
    QCOMPARE(filter, QStringLiteral("Lumetra (*.mwx)"));
    QCOMPARE(accept, QStringLiteral("speichern"));
    QCOMPARE(suffix, QStringLiteral("mwx"));
    QCOMPARE(tip, QStringLiteral("Dateinamen ohne Endung 'mwx' eingeben!"));
    // Compared as canonical paths, because a temporary folder reached through a symbolic link has
    // two spellings.
    QCOMPARE(QDir(directory).canonicalPath(), QDir(dir->path()).canonicalPath());
    // A name typed without extension gets "mwx".
    QVERIFY(QFile::exists(dir->filePath("ohneendung.mwx")));
}

void TestFilesSaving::cancelledInputSavesNothing()
{
    MyWidget mw(1280, 800);
    CurveFixtures::loadCurves(mw, {3});
    // Counted rather than expected to be zero, so files that are in the folder after loading the
    // curves do not disturb the check.
    const int filesBefore = QDir::current().entryList(QDir::Files).size();
    mw.filesController->infos_speichern();
    answerQuestion(QStringLiteral("ja  "), false, QString());
    MyFrame *input = visibleFrame(QStringLiteral("Messreihen-Infos"));
    QVERIFY(input);
    QVERIFY(DialogHelper::pressButton(input, QStringLiteral("abbrechen")));
    QVERIFY(!FileDialogHelper::visibleFileDialog());
    QCOMPARE(QDir::current().entryList(QDir::Files).size(), filesBefore);
}

// With two curves each text gets a line with the curve's number and colour, and the title is in
// the plural; with one curve, as in the next test, it is in the singular.
void TestFilesSaving::informationOfTwoCurves()
{
    MyWidget mw(1280, 800);
    CurveFixtures::writeMeasurementFile("a.mwx", "A", "s", "pH", 3);
    CurveFixtures::writeMeasurementFile("b.mwx", "B", "s", "pH", 3);
    CurveFixtures::loadThroughDialog(mw, dir->filePath("a.mwx"));
    CurveFixtures::loadThroughDialog(mw, dir->filePath("b.mwx"));
    QString title, text;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
    });
    mw.filesController->Infos_Messreihe();
    QCOMPARE(title, QStringLiteral("Informationen zu den Messreihen"));
    QCOMPARE(text, QStringLiteral("Kurve 1 (blau): A\nKurve 2 (grün): B"));
}

void TestFilesSaving::informationOfOneCurveWithoutText()
{
    MyWidget mw(1280, 800);
    CurveFixtures::writeMeasurementFile("leer.mwx", "", "s", "pH", 3);
    CurveFixtures::loadThroughDialog(mw, dir->filePath("leer.mwx"));
    QString title, text;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
    });
    mw.filesController->Infos_Messreihe();
    QCOMPARE(title, QStringLiteral("Informationen zur Messreihe"));
    QCOMPARE(text, QStringLiteral("Es liegen keine Informationen\nzur Messreihe vor!"));
}

void TestFilesSaving::savingWithoutValues()
{
    MyWidget mw(1280, 800);
    QString title;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { title = d->windowTitle(); });
    mw.filesController->infos_speichern();
    QCOMPARE(title, QStringLiteral("Es liegen keine Messwerte vor!"));
    QVERIFY(!visibleFrame(QStringLiteral("Speicherung der Messreihe")));
}

void TestFilesSaving::twoChannelInformationFile()
{
    MyWidget mw(1280, 800);
    QString saved;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { saved = DialogHelper::messageText(d); });
    mw.filesController->openInfoQuestion(true);
    // The message names only the last part of the path, hence dirName(). It has been confirmed by
    // the time openInfoQuestion() returns, while the question is still open for the steps below.
    QCOMPARE(saved, QStringLiteral("<b>Die Daten der Zweikanalmessung wurden im \nVerzeichnis '")
                        + QDir::current().dirName() + QStringLiteral("' gespeichert.</b>"));
    MyFrame *question = visibleFrame(QStringLiteral("Speicherung der Messreihe"));
    QVERIFY(question);
    bool labelFound = false;
    for (QLabel *l : question->findChildren<QLabel *>())
        labelFound |= l->text() == QStringLiteral("Eingabe von Zusatzinformationen zur 2-Kanalmessung");
    QVERIFY(labelFound);
    answerQuestion(QStringLiteral("ja  "), false, QString());
    MyFrame *input = visibleFrame(QStringLiteral("Messreihen-Infos"));
    QVERIFY(input);
    input->findChild<QLineEdit *>()->setText(QStringLiteral("Puffer pH 7, Kanal 2 Leitfähigkeit"));
    QVERIFY(DialogHelper::pressButton(input, QStringLiteral("weiter")));
    QVERIFY(!FileDialogHelper::visibleFileDialog());

    QFile f(dir->filePath("zweiKanal-Zusatzinfos.mwx"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Windows-1250 without a line end: "ä" is one byte, 0xE4.
    QCOMPARE(f.readAll(), QByteArray("Puffer pH 7, Kanal 2 Leitf\xe4higkeit"));
}

void TestFilesSaving::twoChannelWithoutTextWritesThePreset_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("button");
    // Two ways to give no text: cancelling the question with yes still chosen, and answering no.
    QTest::newRow("abbrechen") << "ja  " << "abbrechen";
    QTest::newRow("nein") << "nein" << "weiter";
}

void TestFilesSaving::twoChannelWithoutTextWritesThePreset()
{
    QFETCH(QString, radio);
    QFETCH(QString, button);
    MyWidget mw(1280, 800);
    // Confirms the notice that the data were saved; the notice about missing values gets an answer
    // of its own further down.
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    mw.filesController->openInfoQuestion(true);
    MyFrame *question = visibleFrame(QStringLiteral("Speicherung der Messreihe"));
    QVERIFY(question);
    for (QRadioButton *r : question->findChildren<QRadioButton *>())
        if (r->text() == radio)
            r->setChecked(true);
    // "nein" shows the information texts next: here the no-values notice.
    if (radio == QLatin1String("nein"))
        DialogHelper::answerNextModal(QStringLiteral("OK"));
    QVERIFY(DialogHelper::pressButton(question, button));
    QVERIFY(!FileDialogHelper::visibleFileDialog());
    QFile f(dir->filePath("zweiKanal-Zusatzinfos.mwx"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Even without an entry the file is written, with exactly this sentence and no line end.
    QCOMPARE(f.readAll(), QByteArray("keine Zusatzinfos zur 2-Kanalmessung"));
}

QTEST_MAIN(TestFilesSaving)
#include "test_files_saving.moc"
