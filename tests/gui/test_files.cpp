// Opening files through "Datei laden": the file dialog, the preview table
// "Dateivorschau" and its two cell clicks, the units and information texts
// of foreign files, two-channel names, the four-curve limit and bad input.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "plot/gui/plotcontroller.h"
#include "transform/gui/transformcontroller.h"
#include "files/gui/filescontroller.h"
#include "files/core/importpreview.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/mypunkt.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "support/filedialoghelper.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// Loads files of many kinds through the file dialog and checks the store, the value list, the
// captions and the notices afterwards. Foreign tables go through the preview, where a click on the
// first X cell, a box and a click on the first Y cell complete the import; measurement files with
// the program's own header are loaded without it. A test runs in a temporary directory that is
// also the working directory and is removed afterwards. Answers to modal windows are armed before
// the call that opens them, because that call does not return until they are closed.
class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openDialogLooksAsItShould();
    void importThroughPreview_data();
    void importThroughPreview();
    void secondImportedCurveGetsGreenCaptions();
    void captionMovesBesideWhatItWouldCover();
    void badFilesOpenInThePreview_data();
    void tooManyColumnsAreRefused_data();
    void tooManyColumnsAreRefused();
    void badFilesOpenInThePreview();
    void unreadableFile();
    void measurementFileWithoutValues();
    void twoChannelNames_data();
    void twoChannelNames();
    void fifthCurveIsRefused();
    void twoChannelPairKeepsTheLimit();
    void fileInATwoChannelFolderLoadsAlone();
    void openPreviewAddsNoFifthCurve();
    void cancelledDialogLoadsNothing();
    void dialogsAreDeletedAfterUse();
    void nonFiniteValuesImportAsZero();
    void measurementFileWithCrLineEnds();
    void longInformationKeepsTheUnits();

private:
    // Owned by the test object by hand: created in init, deleted in cleanup and null in between.
    // Deleting it removes the directory with the files written there.
    QTemporaryDir *dir = nullptr;
    // The working directory from before the test, put back in cleanup.
    QString oldDir;
    QString copyFixture(const QString &name);
};

namespace {

// Gives null while no preview is open. The table belongs to the preview, so the pointer must not
// be kept once the preview may have closed.
QTableWidget *previewTable(MyWidget &mw)
{
    return mw.filesController->previewDialog ? mw.filesController->previewDialog->findChild<QTableWidget *>() : nullptr;
}

// Takes row before column, while the test data hold a cell as QPoint(column, row); callers
// therefore pass y() first. A cell far down has to be scrolled into view, as its rectangle would
// otherwise lie outside the viewport and the click would miss it. Going by the model index also
// reaches cells without an item.
void clickCell(QTableWidget *table, int row, int column)
{
    const QModelIndex index = table->model()->index(row, column);
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
}

// Clicks the first X cell, answers the box that asks for the Y cell, and
// clicks the first Y cell.
void chooseCells(MyWidget &mw, QPoint xCell, QPoint yCell)
{
    QTableWidget *table = previewTable(mw);
    QVERIFY(table);
    QString title;
    // Armed before the click, since the box opens while the click is being handled. Its title
    // proves that the first click was taken as the X cell before the second one follows.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { title = d->windowTitle(); });
    clickCell(table, xCell.y(), xCell.x());
    QCOMPARE(title, QStringLiteral("Den 1. Y-Wert aussuchen"));
    clickCell(table, yCell.y(), yCell.x());
}

// Dismisses the instruction boxes that stand beside an open preview; without a visible one it does
// nothing. The title check keeps it from touching other windows.
void closeInstructionBoxes()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Ersten X-Wert auswählen"))
            DialogHelper::pressButton(w, QStringLiteral("ok, weiter"));
}

} // namespace

void TestFiles::init()
{
    // A fresh directory for each test and each data row, so files of one row cannot act as
    // companions of the next. Making it the working directory lets tests write files by bare name.
    dir = new QTemporaryDir;
    oldDir = QDir::currentPath();
    QDir::setCurrent(dir->path());
}

void TestFiles::cleanup()
{
    closeInstructionBoxes();
    // The working directory is moved back before the temporary one is deleted, because some
    // systems refuse to remove a directory that is in use as the current one.
    QDir::setCurrent(oldDir);
    delete dir;
    dir = nullptr;
}

// Keeps the file name, because the extension and the name of a companion file matter to the
// import. QFile::copy does not overwrite, so a second copy of the same name within a test leaves
// the first in place.
QString TestFiles::copyFixture(const QString &name)
{
    const QString target = dir->filePath(name);
    QFile::copy(QStringLiteral(TEST_DATA_DIR "/import/") + name, target);
    return target;
}

void TestFiles::openDialogLooksAsItShould()
{
    MyWidget mw(1280, 800);
    QString title, filter, accept;
    // The texts are copied inside the callback, while the dialog still exists; after the cancel
    // there is nothing left to ask.
    FileDialogHelper::cancelNextFileDialog([&](QFileDialog *d) {
        title = d->windowTitle();
        filter = d->nameFilters().join(';');
        accept = d->labelText(QFileDialog::Accept);
    });
    mw.filesController->pB_einlesenClicked();
    QCOMPARE(title, QStringLiteral("Datei auswählen und laden"));
    QCOMPARE(filter, QStringLiteral("Alle Dateien (*)"));
    QCOMPARE(accept, QStringLiteral("öffnen"));
}

void TestFiles::importThroughPreview_data()
{
    QTest::addColumn<QStringList>("files");      // the chosen file first, then companions
    QTest::addColumn<int>("columns");
    QTest::addColumn<QPoint>("xCell");            // (column, row)
    QTest::addColumn<QPoint>("yCell");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("lastX");
    QTest::addColumn<double>("lastY");
    QTest::addColumn<QString>("xUnit");
    QTest::addColumn<QString>("yUnit");
    QTest::addColumn<QString>("infoPart");

    // The decimal commas of the file appear as points in the value list. "---" is the caption
    // expected where no unit was found, and an empty infoPart makes the information check pass for
    // whatever text there is.
    QTest::newRow("decimal commas") << QStringList{"zweispalten.txt"} << 2 << QPoint(0, 0) << QPoint(1, 0)
                                    << "1. 0.5/3.2" << 5 << 2.5 << 5.8 << "---" << "---" << "";
    // Lines ended by CR alone, as some spreadsheet exports write them.
    QTest::newRow("CR line ends") << QStringList{"cr_zeilen.txt"} << 2 << QPoint(0, 0) << QPoint(1, 0)
                                  << "1. 1/2" << 3 << 5.0 << 6.0 << "---" << "---" << "";
    // Row 0 holds the header, so the values start in row 1. Y comes from column 2, which shows
    // that the two chosen columns need not be neighbours.
    QTest::newRow("header line") << QStringList{"logger_kopf.txt"} << 3 << QPoint(0, 1) << QPoint(2, 1)
                                 << "1. 0/7.01" << 4 << 30.0 << 6.62 << "---" << "---" << "";
    // A header without tabs gives one column: X and Y come from the same
    // column, each X paired with the value below it.
    QTest::newRow("one column") << QStringList{"einspaltig.txt"} << 1 << QPoint(0, 1) << QPoint(0, 2)
                                << "1. 0/10" << 2 << 10.0 << 20.0 << "---" << "---" << "";
    // Delimited tables of other programs: their real columns, the units
    // from the column names, every row.
    QTest::newRow("phone app CSV") << QStringList{"sensor_app.csv"} << 2 << QPoint(0, 1) << QPoint(1, 1)
                                   << "1. 0.000000000E+00/7.000000000E+00" << 8 << 3.5 << 5.25 << "s" << "pH" << "";
    QTest::newRow("spreadsheet CSV") << QStringList{"titration_tabelle.csv"} << 2 << QPoint(0, 1) << QPoint(1, 1)
                                     << "1. 0/2.1" << 8 << 3.5 << 4.55 << "ml" << "pH" << "";
    QTest::newRow("tabs, quoted header") << QStringList{"spannung_tab.txt"} << 2 << QPoint(0, 1) << QPoint(1, 1)
                                         << "1. 0.0000E+00/1.2500E-01" << 8 << 14.0 << 0.5625 << "s" << "V" << "";
    // From 0 in steps of 5 the thousandth X is 999 * 5 = 4995, so a table that is cut short shows
    // in both the count and the last value.
    QTest::newRow("Time and pH, 1000 rows") << QStringList{"zeit_ph_1000.txt"} << 2 << QPoint(0, 1) << QPoint(1, 1)
                                            << "1. 0/4.00" << 1000 << 4995.0 << 4.99 << "---" << "pH" << "";
    QTest::newRow("meter logger") << QStringList{"messgeraet_log.csv"} << 6 << QPoint(0, 1) << QPoint(1, 1)
                                  << "1. 0/6.50" << 8 << 10.5 << 7.2 << "s" << "pH" << "";
    // Clock times are turned into a time that runs from the first entry: the first X is 0 and the
    // fourth is 60.
    QTest::newRow("times of day") << QStringList{"uhrzeit.txt"} << 2 << QPoint(0, 1) << QPoint(1, 1)
                                  << "1. 0/7.02" << 4 << 60.0 << 5.1 << "---" << "---" << "";
    // The first file is the one opened; the .par file has to lie beside it and supplies the units
    // and the information text.
    QTest::newRow("par file with µS/cm") << QStringList{"leitf.mwo", "leitf.par"} << 2 << QPoint(0, 0)
                                         << QPoint(1, 0) << "1. 0/120" << 4 << 90.0 << 162.0
                                         << "sec" << QStringLiteral("µS/cm") << "Salzsaeure";
    QTest::newRow("par file with °C") << QStringList{"temperatur.mwo", "temperatur.par"} << 2 << QPoint(0, 0)
                                      << QPoint(1, 0) << "1. 0/18.5" << 3 << 60.0 << 20.4
                                      << "sec" << QStringLiteral("°C") << "Wasser";
    // X stands to the right of Y here and starts one row higher. The pairing keeps that offset:
    // the X of row 5 goes with the Y of row 6, the next X with the Y of row 7.
    QTest::newRow("word rule") << QStringList{"probe.GCG"} << 2 << QPoint(1, 5) << QPoint(0, 6)
                               << "1. 0.0/0.12" << 5 << 2.0 << 1.9 << "sec" << "GC-Int."
                               << "Probe Benzin Toluol Xylol Gemisch Kurs12a";
    // The values begin in row 30, below the lines of text, so the click depends on the table being
    // scrolled first.
    QTest::newRow("line rule, mA") << QStringList{"titration.WER"} << 2 << QPoint(0, 30) << QPoint(1, 30)
                                   << "1. 0/4.5" << 4 << 30.0 << 3.9 << "sec" << "mA"
                                   << QStringLiteral("Leitfähigkeitstitration HCl, Stromstaerke in mA");
    QTest::newRow("line rule, Grad Celcius") << QStringList{"erwaermung.WER"} << 2 << QPoint(0, 18)
                                             << QPoint(1, 18) << "1. 0/19.0" << 3 << 2.0 << 31.0
                                             << "min" << QStringLiteral("°C")
                                             << QStringLiteral("Erwärmung von Ethanol, Temperatur in Grad Celcius");
}

void TestFiles::importThroughPreview()
{
    QFETCH(QStringList, files);
    QFETCH(int, columns);
    QFETCH(QPoint, xCell);
    QFETCH(QPoint, yCell);
    QFETCH(QString, firstRow);
    QFETCH(int, count);
    QFETCH(double, lastX);
    QFETCH(double, lastY);
    QFETCH(QString, xUnit);
    QFETCH(QString, yUnit);
    QFETCH(QString, infoPart);

    QString path;
    // Copies the companions as well, but remembers the first path, which is the file to open.
    for (const QString &f : files) {
        const QString copied = copyFixture(f);
        if (path.isEmpty())
            path = copied;
    }
    MyWidget mw(1280, 800);
    CurveFixtures::loadThroughDialog(mw, path);

    QVERIFY(mw.filesController->previewDialog);
    QCOMPARE(mw.filesController->previewDialog->windowTitle(), QStringLiteral("Dateivorschau"));
    QVERIFY(mw.filesController->previewDialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(previewTable(mw)->columnCount(), columns);
    QCOMPARE(mw.statusBar()->currentMessage(), QStringLiteral("geladene Datei:  ") + path);
    // The remembered directory ends with a slash, so a file name can be appended directly.
    QCOMPARE(mw.lastDirectory, dir->path() + QLatin1Char('/'));

    chooseCells(mw, xCell, yCell);
    // The preview goes away through the event loop and not during the click, so the check has to
    // wait for it.
    QTRY_VERIFY(!mw.filesController->previewDialog);
    QCOMPARE(mw.store.x.size(), count);
    QCOMPARE(mw.store.rawX.size(), count);
    // curveEnds holds the index just behind the last value of a curve, counted over the whole
    // store; for a single curve that is its number of values.
    QCOMPARE(mw.store.curveEnds, QVector<int>{count});
    QCOMPARE(mw.store.x.last(), lastX);
    QCOMPARE(mw.store.y.last(), lastY);
    QCOMPARE(mw.ui.listWidget->count(), count);
    // The list shows the numbers as the file spells them, for example 0.000000000E+00, and not a
    // reformatted value.
    QCOMPARE(mw.ui.listWidget->item(0)->text(), firstRow);
    QCOMPARE(mw.xUnitLabel->text(), xUnit);
    QCOMPARE(mw.yUnitLabel->text(), yUnit);
    QCOMPARE(mw.store.infoTexts.size(), 1);
    QVERIFY2(mw.store.infoTexts.first().contains(infoPart), qPrintable(mw.store.infoTexts.first()));
}

void TestFiles::secondImportedCurveGetsGreenCaptions()
{
    MyWidget mw(1280, 800);
    CurveFixtures::writeMeasurementFile(QStringLiteral("erste.mwx"), "Titration", "ml", "pH", 6);
    CurveFixtures::loadThroughDialog(mw, dir->filePath("erste.mwx"));
    QCOMPARE(mw.store.curveCount, 1);

    CurveFixtures::loadThroughDialog(mw, copyFixture("probe.GCG"));
    chooseCells(mw, {1, 5}, {0, 6});
    QTRY_VERIFY(!mw.filesController->previewDialog);
    QCOMPARE(mw.store.curveCount, 2);
    // The ends are cumulative: 6 values of the first curve plus 5 of the second give 11. The list
    // numbering runs on too, so the row at index 6 is number 7.
    QCOMPARE(mw.store.curveEnds, QVector<int>({6, 11}));
    QCOMPARE(mw.ui.listWidget->item(6)->text(), QStringLiteral("7. 0.0/0.12"));
    QCOMPARE(mw.store.yUnits, QStringList({"pH", "GC-Int."}));
    QVERIFY(mw.plotController->yUnitLabel2 && !mw.plotController->yUnitLabel2->isHidden());
    QCOMPARE(mw.plotController->yUnitLabel2->text(), QStringLiteral("<font color=darkGreen>GC-Int.</font>"));
    QCOMPARE(mw.plotController->yUnitLabel2->pos(), QPoint(200, 149));
    QCOMPARE(mw.plotController->xUnitLabel2->pos(), QPoint(780, 477));
    QCOMPARE(mw.plotController->yUnitLabel2->width(), 81);
    QCOMPARE(mw.plotController->xUnitLabel2->width(), 81);
    // Each box one line of its text high: the green captions lie below the
    // blue ones without overlapping them.
    for (QLabel *l : {mw.yUnitLabel, mw.xUnitLabel, mw.plotController->yUnitLabel2, mw.plotController->xUnitLabel2}) {
        QCOMPARE(l->height(), QFontMetrics(l->font()).height());
        QVERIFY(l->sizeHint().height() <= l->height());
    }
    QVERIFY(!mw.plotController->yUnitLabel2->geometry().intersects(mw.yUnitLabel->geometry()));
    QVERIFY(!mw.plotController->xUnitLabel2->geometry().intersects(mw.xUnitLabel->geometry()));
}

// A caption that would cover a button goes right of it; one clear of it
// stays where it was put.
void TestFiles::captionMovesBesideWhatItWouldCover()
{
    // Declared before its children, so the button and the label are destroyed first and detach
    // from it; the other way round the window would delete objects that live on the stack.
    QWidget window;
    window.resize(800, 600);
    QRadioButton button(QStringLiteral("Punkte-Linien-Kurve"), &window);
    button.setGeometry(504, 489, 128, 21);
    QLabel caption(&window);
    caption.setText(QStringLiteral("ml"));
    // The button covers x 504 to 631 and y 489 to 509, so a caption at (624, 480) would run into
    // it. It is moved to 635, 3 pixels past the button's end at 504 + 128 = 632, and keeps its y.
    // At y = 400 it ends well above the button and stays.
    placeCaption(&caption, QPoint(624, 480), 81, {&button});
    QCOMPARE(caption.geometry(), QRect(635, 480, 81, QFontMetrics(caption.font()).height()));
    placeCaption(&caption, QPoint(624, 400), 81, {&button});
    QCOMPARE(caption.pos(), QPoint(624, 400));
}

void TestFiles::badFilesOpenInThePreview_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");       // -1: some rows, however many
    QTest::addColumn<QPoint>("xCell");   // (column, row); row -1: no click
    QTest::addColumn<QPoint>("yCell");
    // Files without any number pair (empty, binary) are refused before the
    // preview; their test is with the other roads that must not lose values.
    // The last row holds a single word: its Y cell is missing.
    QTest::newRow("ragged columns") << "ungleich.txt" << 6 << QPoint(0, 5) << QPoint(1, 5);
}

void TestFiles::badFilesOpenInThePreview()
{
    QFETCH(QString, file);
    QFETCH(int, rows);
    QFETCH(QPoint, xCell);
    QFETCH(QPoint, yCell);
    MyWidget mw(1280, 800);
    CurveFixtures::loadThroughDialog(mw, copyFixture(file));
    QVERIFY(mw.filesController->previewDialog);
    QTableWidget *table = previewTable(mw);
    QVERIFY(table);
    if (rows >= 0)
        QCOMPARE(table->rowCount(), rows);
    else
        QVERIFY(table->rowCount() > 0);
    // The preview never grows wider than the main window allows.
    QVERIFY(mw.filesController->previewDialog->width() <= mw.width() + 95);
    if (xCell.y() >= 0) {
        // The first answer is for the box that asks for the Y cell. The second is armed after it,
        // for the notice that the click on the missing cell brings up.
        DialogHelper::answerNextModal(QStringLiteral("OK"));
        clickCell(table, xCell.y(), xCell.x());
        QString notice;
        DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { notice = d->windowTitle(); });
        clickCell(table, yCell.y(), yCell.x());
        QCOMPARE(notice, QStringLiteral("Keine Messwerte übernommen"));
        // A refused import must leave nothing half done: no values, no curve end and no
        // information text.
        QVERIFY(mw.store.isEmpty());
        QVERIFY(mw.store.curveEnds.isEmpty());
        QVERIFY(mw.store.infoTexts.isEmpty());
    }
    // The preview may still be open after the notice, and it is open when no cell was clicked, so
    // it is closed only if it exists.
    if (mw.filesController->previewDialog)
        mw.filesController->previewDialog->close();
}

void TestFiles::measurementFileWithoutValues()
{
    // A header only: a notice, no curve, and the status bar does not claim a load.
    MyWidget mw(1280, 800);
    const QString path = dir->filePath("leer.mwx");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // An information line and a unit line, but no value line. This is a valid header, so the file
    // is recognised and the notice comes from the missing values.
    f.write("Nur Kopf\r\nsec\tpH\r\n");
    f.close();
    QString notice;
    // The file dialog is answered first, then the notice after it.
    FileDialogHelper::chooseInNextFileDialog(path);
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { notice = d->windowTitle(); });
    mw.filesController->pB_einlesenClicked();
    QCOMPARE(notice, QStringLiteral("Keine Messwerte übernommen"));
    QVERIFY(mw.store.curveEnds.isEmpty());
    QCOMPARE(mw.statusBar()->currentMessage(), QStringLiteral("Es sind keine Messwerte geladen"));
}

void TestFiles::tooManyColumnsAreRefused_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("refused");
    // The two rows around maxPreviewColumns pin the limit to the exact column. The last row uses a
    // count so large that building a table for it would be noticed.
    QTest::newRow("as many as the table shows") << maxPreviewColumns << false;
    QTest::newRow("one more") << maxPreviewColumns + 1 << true;
    QTest::newRow("two million") << 2000000 << true;
}

// A header with more tab-separated columns than the preview shows: a box
// says so and no table is built; up to the limit the table opens.
void TestFiles::tooManyColumnsAreRefused()
{
    QFETCH(int, columns);
    QFETCH(bool, refused);
    MyWidget mw(1280, 800);
    const QString path = dir->filePath("breit.txt");
    QFile f(path);
    // A number of columns needs one tab less: for 3 columns the header is "Time" followed by two
    // tabs.
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Every tab of the file counts: the values are separated by a blank.
    f.write("Time" + QByteArray(columns - 1, '\t') + "\r\n1 2\r\n");
    f.close();
    QString title, text;
    // The file dialog is answered first, then the box after it.
    FileDialogHelper::chooseInNextFileDialog(path);
    // Armed for the refused rows only, as the other row opens the preview without this box.
    if (refused)
        DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
            title = d->windowTitle();
            text = DialogHelper::messageText(d);
        });
    mw.filesController->pB_einlesenClicked();
    if (refused) {
        QCOMPARE(title, QStringLiteral("Zu viele Spalten"));
        QVERIFY(text.contains(QStringLiteral("Die Datei hat %1 Spalten").arg(columns)));
        QVERIFY(text.contains(QStringLiteral("höchstens %1 Spalten").arg(maxPreviewColumns)));
        QVERIFY(!mw.filesController->previewDialog);
        QVERIFY(mw.store.curveEnds.isEmpty());
        return;
    }
    QVERIFY(mw.filesController->previewDialog);
    QCOMPARE(previewTable(mw)->columnCount(), columns);
    // Even with the largest permitted number of columns the preview keeps to the width of the main
    // window.
    QVERIFY(mw.filesController->previewDialog->width() <= mw.width() + 95);
    mw.filesController->previewDialog->close();
}

void TestFiles::unreadableFile()
{
    MyWidget mw(1280, 800);
    // The path is never created, so opening it fails. The whole message is compared, including the
    // path and the reason given by the system.
    const QString missing = dir->filePath("gibt-es-nicht.txt");
    QString title, text;
    // The file dialog is answered first, then the warning after it.
    FileDialogHelper::chooseInNextFileDialog(missing);
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
    });
    mw.filesController->pB_einlesenClicked();
    QCOMPARE(title, QStringLiteral("Recent Files"));
    // The system's reason in German.
    QCOMPARE(text, QStringLiteral("Cannot read file %1:\nDatei oder Gerät nicht vorhanden.").arg(missing));
    QVERIFY(!mw.filesController->previewDialog);
    QVERIFY(mw.store.isEmpty());
}

void TestFiles::twoChannelNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("typedWithFolder");  // the dialog stays in the working directory
    // Either name leads to the same pair: the first channel's file or the information file that
    // belongs to both. The third row gives a path relative to the working directory, so the folder
    // has to be taken from what was typed.
    QTest::newRow("channel 1") << "zweiKanal-1.mwx" << false;
    QTest::newRow("information file") << "zweiKanal-Zusatzinfos.mwx" << false;
    QTest::newRow("information file typed with its folder") << "zweiKanal-Zusatzinfos.mwx" << true;
}

void TestFiles::twoChannelNames()
{
    QFETCH(QString, chosen);
    QFETCH(bool, typedWithFolder);
    // The pair lies in a subfolder, so the second channel and the information file are found only
    // if they are looked up beside the chosen file and not in the working directory.
    QDir().mkdir(QStringLiteral("paar"));
    const QString folder = dir->filePath(QStringLiteral("paar"));
    CurveFixtures::writeMeasurementFile(folder + "/zweiKanal-1.mwx", "2-Kanalmessung: Kanal 1", "sec", "pH", 5);
    CurveFixtures::writeMeasurementFile(folder + "/zweiKanal-2.mwx", "2-Kanalmessung: Kanal 2", "sec", "mV", 3);
    QFile info(folder + "/zweiKanal-Zusatzinfos.mwx");
    QVERIFY(info.open(QIODevice::WriteOnly));
    info.write("Zusatz");
    info.close();

    MyWidget mw(1280, 800);
    CurveFixtures::loadThroughDialog(mw, typedWithFolder ? QStringLiteral("paar/") + chosen
                                                         : folder + QLatin1Char('/') + chosen);
    QCOMPARE(mw.store.curveCount, 2);
    // The channels have different lengths, 5 and 3, so their order can be seen: swapped, the ends
    // would read 3 and 8.
    QCOMPARE(mw.store.curveEnds, QVector<int>({5, 8}));
    QCOMPARE(mw.lastDirectory, folder + QLatin1Char('/'));
    QCOMPARE(mw.store.yUnits, QStringList({"pH", "mV"}));

    // The information file beside the pair is read for the information box.
    QString text;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { text = DialogHelper::messageText(d); });
    mw.filesController->Infos_Messreihe();
    QCOMPARE(text, QStringLiteral("Kurve 1 (blau): 2-Kanalmessung: Kanal 1\n"
                                  "Kurve 2 (grün): 2-Kanalmessung: Kanal 2\n\nZusatzinfos: Zusatz"));
}

void TestFiles::fifthCurveIsRefused()
{
    MyWidget mw(1280, 800);
    CurveFixtures::loadCurves(mw, {3, 3, 3, 3});
    QCOMPARE(mw.store.curveCount, 4);
    QString title, text;
    // With four curves loaded the box comes in place of the file dialog, so no file answer is
    // armed and none may be showing afterwards. The 4 * 3 = 12 values stay as they were.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
    });
    mw.filesController->pB_einlesenClicked();
    QCOMPARE(title, QStringLiteral("maximal 4 Messkurven"));
    QCOMPARE(text, QStringLiteral("Die maximale Anzahl von 4 Messkurven ist erreicht!"));
    QVERIFY(!FileDialogHelper::visibleFileDialog());
    QCOMPARE(mw.store.x.size(), 12);
}

void TestFiles::twoChannelPairKeepsTheLimit()
{
    MyWidget mw(1280, 800);
    CurveFixtures::loadCurves(mw, {3, 3, 3});
    CurveFixtures::writeMeasurementFile(dir->filePath("zweiKanal-1.mwx"), "2-Kanalmessung: Kanal 1", "sec", "pH", 5);
    CurveFixtures::writeMeasurementFile(dir->filePath("zweiKanal-2.mwx"), "2-Kanalmessung: Kanal 2", "sec", "mV", 4);
    // A pair brings two curves: with three loaded there is room for one only.
    QString title;
    // Three windows are answered during the one call below, so the answers are all armed before
    // it: a question, the file dialog and the notice about the limit.
    DialogHelper::answerNextModal(QStringLiteral("keine Kurve"));
    FileDialogHelper::chooseInNextFileDialog(dir->filePath("zweiKanal-1.mwx"));
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { title = d->windowTitle(); }, 8000);
    mw.filesController->pB_einlesenClicked();
    QCOMPARE(title, QStringLiteral("maximal 4 Messkurven"));
    // The pair is refused as a whole. Taking its first channel would give 4 curves and 9 + 5 = 14
    // values; instead the 3 curves with 9 values remain.
    QCOMPARE(mw.store.curveCount, 3);
    QCOMPARE(mw.store.x.size(), 9);
    QCOMPARE(mw.store.infoTexts.size(), 3);
}

void TestFiles::fileInATwoChannelFolderLoadsAlone()
{
    // After a two-channel run the working directory is the run's folder, so
    // later series are often saved there; their names choose no pair.
    QDir().mkdir(QStringLiteral("zweiKanal_03.05.2024_14.07"));
    const QString folder = dir->filePath(QStringLiteral("zweiKanal_03.05.2024_14.07"));
    CurveFixtures::writeMeasurementFile(folder + "/Titration-1.mwx", "erste", "ml", "pH", 5);
    CurveFixtures::writeMeasurementFile(folder + "/Titration-2.mwx", "zweite", "ml", "pH", 3);
    MyWidget mw(1280, 800);
    // The folder name begins like a two-channel file and a file ending in -1 lies beside the
    // chosen one. Neither may turn this into a pair, and the information text shows that it was
    // the chosen file that was loaded.
    CurveFixtures::loadThroughDialog(mw, folder + QStringLiteral("/Titration-2.mwx"));
    QCOMPARE(mw.store.curveCount, 1);
    QCOMPARE(mw.store.infoTexts, QStringList{QStringLiteral("zweite")});
}

void TestFiles::openPreviewAddsNoFifthCurve()
{
    MyWidget mw(1280, 800);
    CurveFixtures::loadCurves(mw, {3, 3});
    const QString table = copyFixture(QStringLiteral("zweispalten.txt"));

    // A preview left open is closed by the next load: its cells belong to
    // the file it shows.
    CurveFixtures::loadThroughDialog(mw, table);
    // A QPointer turns null when its object is deleted, so the later check proves that the old
    // preview is gone and not merely hidden.
    QPointer<MyFrame> forgotten = mw.filesController->previewDialog;
    QVERIFY(forgotten);
    CurveFixtures::writeMeasurementFile(dir->filePath("dritte.mwx"), "drei", "s", "pH", 4);
    CurveFixtures::loadThroughDialog(mw, dir->filePath("dritte.mwx"));
    QCOMPARE(mw.store.curveCount, 3);
    QTRY_VERIFY(!forgotten);

    // The store filled up while the preview was open: no fifth curve.
    CurveFixtures::loadThroughDialog(mw, table);
    QVERIFY(mw.filesController->previewDialog);
    CurveFixtures::writeMeasurementFile(dir->filePath("vierte.mwx"), "vier", "s", "pH", 4);
    // Opened directly, since loading through the dialog would close the preview, and the test
    // needs it open while the fourth curve arrives.
    mw.filesController->openSingleFile(dir->filePath("vierte.mwx"));
    QCOMPARE(mw.store.curveCount, 4);
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    clickCell(previewTable(mw), 0, 0);
    QString title;
    // The limit is checked again when the Y cell is clicked, not just when the file was opened.
    // The store keeps 3 + 3 + 4 + 4 = 14 values.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { title = d->windowTitle(); });
    clickCell(previewTable(mw), 0, 1);
    QCOMPARE(title, QStringLiteral("maximal 4 Messkurven"));
    QCOMPARE(mw.store.curveCount, 4);
    QCOMPARE(mw.store.x.size(), 14);
    QTRY_VERIFY(!mw.filesController->previewDialog);
}

void TestFiles::cancelledDialogLoadsNothing()
{
    MyWidget mw(1280, 800);
    FileDialogHelper::cancelNextFileDialog();
    mw.filesController->pB_einlesenClicked();
    QVERIFY(mw.store.isEmpty());
    QVERIFY(!mw.filesController->previewDialog);
}

void TestFiles::dialogsAreDeletedAfterUse()
{
    MyWidget mw(1280, 800);
    const QString table = copyFixture(QStringLiteral("zweispalten.txt"));
    // Carries out pending deleteLater calls at once and then counts the top-level widgets, hidden
    // ones included. A window that was closed but not deleted therefore raises the count.
    auto settledCount = []() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QApplication::topLevelWidgets().size();
    };
    auto visible = [](const QString &title) -> QWidget * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == title)
                return w;
        return nullptr;
    };
    const int before = settledCount();
    // Several rounds, each ending with an empty store, so a window left behind in one round shows
    // at its end against the count taken before the first.
    for (int round = 0; round < 3; ++round) {
        // A preview left open is replaced by the next one; that one is closed
        // by its window; the third completes an import.
        FileDialogHelper::chooseInNextFileDialog(table);
        mw.filesController->open_file();
        // Escape is the second way to dismiss the instruction box; the other passes use its
        // button.
        QTest::keyClick(visible(QStringLiteral("Ersten X-Wert auswählen")), Qt::Key_Escape);
        FileDialogHelper::chooseInNextFileDialog(table);
        mw.filesController->open_file();
        closeInstructionBoxes();
        mw.filesController->previewDialog->close();
        FileDialogHelper::chooseInNextFileDialog(table);
        mw.filesController->open_file();
        closeInstructionBoxes();
        chooseCells(mw, {0, 0}, {1, 0});
        // Information question and input, both cancelled.
        mw.filesController->infos_speichern();
        QVERIFY(DialogHelper::pressButton(visible(QStringLiteral("Speicherung der Messreihe")),
                                          QStringLiteral("abbrechen")));
        mw.filesController->infos_speichern();
        // "weiter" leads from the question to the input window, which is then cancelled too, so
        // both windows must be cleaned up on this path.
        QVERIFY(DialogHelper::pressButton(visible(QStringLiteral("Speicherung der Messreihe")),
                                          QStringLiteral("weiter")));
        QVERIFY(DialogHelper::pressButton(visible(QStringLiteral("Messreihen-Infos")),
                                          QStringLiteral("abbrechen")));
        // Deleting the curves asks for confirmation, and the answer has to wait for it. The next
        // round then starts without a curve.
        DialogHelper::answerNextModal(QStringLiteral("ja"));
        mw.plotController->pB_loeschenClicked();
        QVERIFY(mw.store.isEmpty());
        QCOMPARE(settledCount(), before);
    }
}

void TestFiles::nonFiniteValuesImportAsZero()
{
    // "1e999", "inf" and "nan" are no values to plot or to save.
    MyWidget mw(1280, 800);
    CurveFixtures::loadThroughDialog(mw, copyFixture(QStringLiteral("unendlich.txt")));
    chooseCells(mw, QPoint(0, 0), QPoint(1, 0));
    QTRY_VERIFY(!mw.filesController->previewDialog);
    // A value that cannot be plotted becomes 0 and its row is kept, so X and Y stay paired.
    // Dropping the rows would leave one pair instead of four, and an infinite value would ruin the
    // axis bounds of 0 to 5.
    QCOMPARE(mw.store.x, (QVector<double>{1, 2, 3, 4}));
    QCOMPARE(mw.store.y, (QVector<double>{0, 0, 0, 5}));
    QCOMPARE(mw.store.bounds.yMin, 0.0);
    QCOMPARE(mw.store.bounds.yMax, 5.0);
    QCOMPARE(mw.plotController->punkte.size(), 4);
}

void TestFiles::measurementFileWithCrLineEnds()
{
    const QString path = dir->filePath(QStringLiteral("cr.mwx"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Contains no line feed at all; a reader that splits only at LF would see the whole file as
    // one line. Opened without text mode, so the CR bytes are written unchanged.
    f.write("Titration\rsec\tpH\r0\t3.1\r5\t3.25\r");
    f.close();
    MyWidget mw(1280, 800);
    CurveFixtures::loadThroughDialog(mw, path);
    QCOMPARE(mw.store.x, (QVector<double>{0, 5}));
    QCOMPARE(mw.store.y, (QVector<double>{3.1, 3.25}));
    QCOMPARE(mw.store.infoTexts, QStringList{"Titration"});
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("sec"));
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("pH"));
    QCOMPARE(mw.ui.listWidget->count(), 2);
}

// An information text over 80 characters: the curve's units are those of
// the unit line, also after the units are given back by a restore.
void TestFiles::longInformationKeepsTheUnits()
{
    const QString path = dir->filePath(QStringLiteral("long.mwx"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The long first line itself contains "ml" and "mol/l", so the units must come from the second
    // line and not from a search in the text.
    f.write("Titration von 20 ml Essigsaeure (0,1 mol/l) mit Natronlauge (0,1 mol/l), Aequivalenzpunkt bei 20,00 ml\r\n"
            "ml\tpH\r\n0\t2.88\r\n0.5\t3.25\r\n");
    f.close();
    MyWidget mw(1280, 800);
    CurveFixtures::loadThroughDialog(mw, path);
    QCOMPARE(mw.store.n, 2);
    QCOMPARE(mw.store.xUnits, QStringList{"ml"});
    QCOMPARE(mw.store.yUnits, QStringList{"pH"});
    // The change and the restore put the captions in place again from stored units. They are
    // therefore checked on the labels, after the store was checked before the change.
    mw.transformController->vertauscheMesswerte();
    mw.transformController->UrMesswerteHolen();
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("pH"));
}

QTEST_MAIN(TestFiles)
#include "test_files.moc"
