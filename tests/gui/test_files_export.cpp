// The curves to spreadsheets from the window: the export entries with their
// save dialog and file types, the clipboard text, and a copied range pasted
// as a new curve.
#include "app/gui/mywidget.h"
#include "plot/gui/plotcontroller.h"
#include "files/gui/filescontroller.h"
#include "files/core/importtable.h"
#include "plot/gui/mylabel.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "support/filedialoghelper.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

// Drives the table export, the copy commands and the pasting of a curve through a MyWidget window,
// mostly by triggering menu entries, and compares the outcome with expected bytes, clipboard text
// and the contents of mw.store. A modal window blocks the call that opens it, so a test that
// expects one registers the answer first and starts the command afterwards. The callbacks copy
// what the dialog shows into local variables, which are checked once the command has returned.
class TestFilesExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exportThroughTheDialog_data();
    void exportThroughTheDialog();
    void exportWithoutValues();
    void copyValues();
    void pasteRange_data();
    void pasteRange();
    void pasteSomethingElse();
    void pasteBesideFourCurves();

private:
    QTemporaryDir *dir = nullptr;
    QString oldDir;
};

namespace {

// Finds an entry by its exact text, including the '&' and the dots, or returns null. The search
// goes one level deep, so entries of submenus are not found, and it needs every item of the menu
// bar to have a menu.
QAction *menuEntry(MyWidget &mw, const QString &text)
{
    for (QAction *m : mw.menuBar()->actions()) {
        for (QAction *a : m->menu()->actions()) {
            if (a->text() == text)
                return a;
        }
    }
    return nullptr;
}

} // namespace

// Qt Test calls this before every test function and again before each data row, so no row finds
// files left by the one before.
void TestFilesExport::init()
{
    dir = new QTemporaryDir;
    oldDir = QDir::currentPath();
    QDir::setCurrent(dir->path());
}

void TestFilesExport::cleanup()
{
    // Leave the folder before it is deleted: some systems refuse to remove the current directory
    // of a running process.
    QDir::setCurrent(oldDir);
    delete dir;
    dir = nullptr;
}

// `start` need not cover the whole file, so a row can stop after the lines that show its separator
// and decimal sign.
void TestFilesExport::exportThroughTheDialog_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("fileType");      // index among the dialog's file types
    QTest::addColumn<QString>("typed");     // the name typed, without extension
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");  // the file's first bytes after the byte order mark
    // The decimal comma rules out the comma as separator. Curve 2 has one point fewer than curve
    // 1, so the last line ends in two empty cells: 2;1,2;;
    QTest::newRow("CSV, German") << "Als &CSV-Tabelle exportieren..." << 0 << "reihe" << "reihe.csv"
                                 << QByteArray("X1 (x1);Y1 (y1);X2 (x2);Y2 (y2)\r\n0;1;0;2\r\n1;1,1;1;2,1\r\n2;1,2;;\r\n");
    QTest::newRow("CSV, international") << "Als &CSV-Tabelle exportieren..." << 1 << "reihe" << "reihe.csv"
                                        << QByteArray("X1 (x1),Y1 (y1),X2 (x2),Y2 (y2)\r\n0,1,0,2\r\n1,1.1,1,2.1\r\n");
    QTest::newRow("tab-separated") << "Als &Text mit Tabulatoren exportieren..." << 0 << "reihe" << "reihe.tsv"
                                   << QByteArray("X1 (x1)\tY1 (y1)\tX2 (x2)\tY2 (y2)\r\n0\t1\t0\t2\r\n");
    QTest::newRow("workbook") << "Als &Excel-Arbeitsmappe exportieren..." << 0 << "reihe" << "reihe.xlsx"
                              << QByteArray("PK");
}

void TestFilesExport::exportThroughTheDialog()
{
    QFETCH(QString, entry);
    QFETCH(int, fileType);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    MyWidget mw(1280, 800);
    CurveFixtures::loadCurves(mw, {3, 2});
    QCOMPARE(mw.store.curveCount, 2);

    QAction *action = menuEntry(mw, entry);
    QVERIFY(action);
    QStringList filters;
    QString preset;
    // The callback has to see the dialog before the name is typed, or `preset` would hold `typed`
    // instead of the suggested name. The file type picked here also decides between the two CSV
    // variants.
    FileDialogHelper::chooseInNextFileDialog(dir->filePath(typed), [&](QFileDialog *d) {
        filters = d->nameFilters();
        preset = d->selectedFiles().value(0);
        d->selectNameFilter(filters.value(fileType));
    });
    action->trigger();

    QVERIFY2(QFileInfo(preset).fileName().startsWith(QLatin1String("Messung_")), qPrintable(preset));
    QCOMPARE(QFileInfo(preset).suffix(), QFileInfo(written).suffix());
    if (written.endsWith(QLatin1String(".csv")))
        QCOMPARE(filters.size(), 2);
    QFile f(dir->filePath(written));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(written));
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes.remove(0, 3);
    QVERIFY2(bytes.startsWith(start), bytes.left(120).constData());
    QCOMPARE(mw.statusBar()->currentMessage(),
             QStringLiteral("Die Messwerte wurden als '") + written + QStringLiteral("' exportiert."));
    // Read back by the import: both curves, every value.
    if (!written.endsWith(QLatin1String(".xlsx"))) {
        const ImportTable table = importTable(bytes);
        for (int k = 0; k < 2; ++k) {
            // Each curve takes two columns, x then y: k = 0 reads columns 0 and 1, k = 1 reads 2
            // and 3.
            const TableCurve back = curveFromTable(table, 2 * k, 2 * k + 1);
            QCOMPARE(back.values.size(), k == 0 ? 3 : 2);
            QCOMPARE(back.yUnit, QStringLiteral("y%1").arg(k + 1));
            // The store keeps the curves one after the other, and curve 1 has 3 points: for k = 1,
            // i = 1 the index is 3 * 1 + 1 = 4, the value 2.1.
            for (int i = 0; i < back.values.size(); ++i)
                QCOMPARE(back.values.at(i).y, mw.store.y.at(3 * k + i));
        }
    }
}

void TestFilesExport::exportWithoutValues()
{
    MyWidget mw(1280, 800);
    QString title;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { title = d->windowTitle(); });
    mw.filesController->exportWorkbook();
    QCOMPARE(title, QStringLiteral("Es liegen keine Messwerte vor!"));
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
}

// Tab-separated with decimal commas: a German spreadsheet takes them as numbers.
void TestFilesExport::copyValues()
{
    MyWidget mw(1280, 800);
    CurveFixtures::loadCurves(mw, {3, 2});
    menuEntry(mw, QStringLiteral("Messwerte k&opieren"))->trigger();
    // This entry puts both curves into the same two columns without names: after the 2 of curve 1,
    // x starts again at 0.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0\t1\r\n1\t1,1\r\n2\t1,2\r\n0\t2\r\n1\t2,1\r\n"));
    menuEntry(mw, QStringLiteral("alle Kurven kop&ieren"))->trigger();
    // Here the curves stand side by side under their names, and two empty cells replace the
    // missing third point of curve 2.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("X1 (x1)\tY1 (y1)\tX2 (x2)\tY2 (y2)\r\n0\t1\t0\t2\r\n1\t1,1\t1\t2,1\r\n2\t1,2\t\t\r\n"));
}

void TestFilesExport::pasteRange_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QVector<double>>("xs");
    QTest::addColumn<QVector<double>>("ys");
    QTest::addColumn<QString>("xUnit");
    QTest::addColumn<QString>("yUnit");
    // The unit is taken out of the column name: "Volumen in ml" gives ml, while "pH" is shown as
    // it stands.
    QTest::newRow("with column names") << "Volumen in ml\tpH\n0\t2,1\n0,5\t2,45\n1\t2,8\n"
                                       << QVector<double>{0, 0.5, 1} << QVector<double>{2.1, 2.45, 2.8} << "ml" << "pH";
    // Without column names both captions show "---"; 3E-2 has to be read as 0.03.
    QTest::newRow("numbers only, CR LF") << "1,5\t3E-2\r\n2,5\t4E-2\r\n" << QVector<double>{1.5, 2.5}
                                         << QVector<double>{0.03, 0.04} << "---" << "---";
}

void TestFilesExport::pasteRange()
{
    QFETCH(QString, clipboard);
    QFETCH(QVector<double>, xs);
    QFETCH(QVector<double>, ys);
    QFETCH(QString, xUnit);
    QFETCH(QString, yUnit);
    MyWidget mw(1280, 800);
    QApplication::clipboard()->setText(clipboard);
    menuEntry(mw, QStringLiteral("Messwerte &einfügen"))->trigger();
    QCOMPARE(mw.store.curveCount, 1);
    QCOMPARE(mw.store.x, xs);
    QCOMPARE(mw.store.y, ys);
    QCOMPARE(mw.store.rawY, ys);
    QCOMPARE(mw.ui.listWidget->count(), xs.size());
    QCOMPARE(mw.xUnitLabel->text(), xUnit);
    QCOMPARE(mw.yUnitLabel->text(), yUnit);

    // A second paste is a second curve; undo takes it back.
    menuEntry(mw, QStringLiteral("Messwerte &einfügen"))->trigger();
    QCOMPARE(mw.store.curveCount, 2);
    // The second curve is appended: two pasted points make 4 values in x, and undo has to remove
    // just the last 2.
    QCOMPARE(mw.store.x.size(), 2 * xs.size());
    mw.plotController->undoAction->trigger();
    QCOMPARE(mw.store.curveCount, 1);
    QCOMPARE(mw.store.x, xs);
}

void TestFilesExport::pasteSomethingElse()
{
    MyWidget mw(1280, 800);
    QApplication::clipboard()->setText(QStringLiteral("Hallo Welt"));
    QString text;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { text = DialogHelper::messageText(d); });
    mw.filesController->pasteCurve();
    QVERIFY2(text.contains(QStringLiteral("keine zwei Spalten mit Zahlen")), qPrintable(text));
    QVERIFY(mw.store.isEmpty());
    QCOMPARE(mw.ui.listWidget->count(), 0);
}

// A fifth curve is refused as every command that adds one refuses it.
void TestFilesExport::pasteBesideFourCurves()
{
    MyWidget mw(1280, 800);
    CurveFixtures::loadCurves(mw, {4, 3, 5, 4});
    // This range could be pasted on its own, so the refusal has to come from the number of curves.
    QApplication::clipboard()->setText(QStringLiteral("1\t2\n3\t4\n"));
    QString title, text;
    // Starts as NoIcon so that a window that is no QMessageBox fails the icon check below.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
        if (auto *box = qobject_cast<QMessageBox *>(d))
            icon = box->icon();
    });
    mw.filesController->pasteCurve();
    QCOMPARE(title, QStringLiteral("maximal 4 Messkurven"));
    QCOMPARE(text, QStringLiteral("Die maximale Anzahl von 4 Messkurven ist erreicht!"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(mw.store.curveCount, 4);
}

QTEST_MAIN(TestFilesExport)
#include "test_files_export.moc"
