// Measurement files through the main window: reading fills the value list,
// the store and the unit captions; saving reports success or failure.
#include "app/gui/mywidget.h"
#include "plot/gui/plotcontroller.h"
#include "files/gui/filescontroller.h"
#include "plot/gui/mylabel.h"
#include "support/dialoghelper.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

// TEST_DATA_DIR has to be a string literal defined by the build: it is joined with the folder name
// at compile time.
static QString fixture(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/measurementfile/") + name;
}

// The reader takes a file that is already open, together with its path. A failing QVERIFY2 returns
// from this helper only; the test is marked as failed, but its function carries on after the call.
static void readInto(MyWidget &mw, const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
    mw.filesController->readMeasurementFile(file, path);
}

// Gives the rows in list order, so one comparison covers their number, numbering and text.
static QStringList rowTexts(const MyWidget &mw)
{
    QStringList rows;
    for (int i = 0; i < mw.ui.listWidget->count(); ++i)
        rows << mw.ui.listWidget->item(i)->text();
    return rows;
}

// The tests call filesController directly, without the file dialog, and then compare the store,
// the value list and the captions with each other. Each read of a file with values appends a curve
// to the same window, so the order of the readInto calls decides which curve comes first.
class TestMeasurementFileGui : public QObject
{
    Q_OBJECT

private slots:
    void readFillsListStoreAndUnits();
    void secondCurveCaptions_data();
    void secondCurveCaptions();
    void importCompanionFiles();
    void badFilesKeepStoreConsistent_data();
    void badFilesKeepStoreConsistent();
    void saveSucceeds();
    void saveTwoCurvesAsOneSeries();
    void saveFailureWarns_data();
    void saveFailureWarns();
};

void TestMeasurementFileGui::readFillsListStoreAndUnits()
{
    MyWidget mw(1280, 800);
    // Lines are switched on beforehand, so the check for points below shows that reading changed
    // the setting.
    mw.ui.rB_LinienKurve->setChecked(true);
    readInto(mw, fixture(QStringLiteral("titration.mwx")));
    // A loaded curve is drawn as points.
    QVERIFY(mw.ui.rB_PunkteKurve->isChecked());
    QCOMPARE(mw.plotController->punkte.size(), 5);

    // The rows show the texts as they stood, commas turned into points; the
    // line with an exponent and the empty line are left out.
    const QStringList expectedRows = {
        QStringLiteral("1.  0/3.1"), QStringLiteral("2.  0.5/3.25"), QStringLiteral("3.  1.0/3.4"),
        QStringLiteral("4.  1.5/3.6"), QStringLiteral("5.  2/2")};
    QCOMPARE(rowTexts(mw), expectedRows);
    // The numbers are compared by value: the row text keeps "1.0", the store holds 1.
    QCOMPARE(mw.store.x, (QVector<double>{0, 0.5, 1.0, 1.5, 2}));
    QCOMPARE(mw.store.y, (QVector<double>{3.1, 3.25, 3.4, 3.6, 2}));
    // Straight after reading, the raw values and the working values are the same.
    QCOMPARE(mw.store.rawX, mw.store.x);
    QCOMPARE(mw.store.rawY, mw.store.y);
    QCOMPARE(mw.store.n, 5);
    // An end is the index after the curve's last value: 5 stands for a curve at indexes 0 to 4.
    QCOMPARE(mw.store.curveEnds, QVector<int>{5});
    QCOMPARE(mw.store.currentInfo, QStringLiteral("Titration HCl mit NaOH"));
    QCOMPARE(mw.store.infoTexts, QStringList{QStringLiteral("Titration HCl mit NaOH")});
    QCOMPARE(mw.store.xUnits, QStringList{QStringLiteral("ml")});
    QCOMPARE(mw.store.yUnits, QStringList{QStringLiteral("pH")});
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("pH"));
    // The window is never shown in this test, so isVisible would be false; isVisibleTo tells
    // whether the label would appear along with the window.
    QVERIFY(mw.xUnitLabel->isVisibleTo(&mw));
    QVERIFY(mw.yUnitLabel->isVisibleTo(&mw));
    // Both bounds come from the last row, 2/2: its x is the largest and its y the smallest, below
    // 3.1.
    QCOMPARE(mw.store.bounds.xMax, 2.0);
    QCOMPARE(mw.store.bounds.yMin, 2.0);
}

void TestMeasurementFileGui::secondCurveCaptions_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QPoint>("yCaption");
    QTest::addColumn<QPoint>("xCaption");
    QTest::newRow("1280x800") << 1280 << 800 << QPoint(200, 149) << QPoint(780, 477);
    // Short screens keep fixed heights for the captions; the Y captions
    // stand right of the value list, which keeps its width.
    QTest::newRow("1024x768") << 1024 << 768 << QPoint(181, 143) << QPoint(624, 471);
}

void TestMeasurementFileGui::secondCurveCaptions()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QPoint, yCaption);
    QFETCH(QPoint, xCaption);
    MyWidget mw(w, h);
    readInto(mw, fixture(QStringLiteral("titration.mwx")));
    readInto(mw, fixture(QStringLiteral("second.mwx")));

    // The first curve has five values and the second three, so the ends are 5 and 5 + 3 = 8: the
    // second curve lies at indexes 5 to 7.
    QCOMPARE(mw.store.curveEnds, (QVector<int>{5, 8}));
    QCOMPARE(mw.store.xUnits, (QStringList{QStringLiteral("ml"), QStringLiteral("sec")}));
    QCOMPARE(mw.store.yUnits, (QStringList{QStringLiteral("pH"), QStringLiteral("mS")}));
    QVERIFY(mw.plotController->xUnitLabel2 && mw.plotController->yUnitLabel2);
    // The second curve's captions carry their colour as rich text, so the comparison includes the
    // markup.
    QCOMPARE(mw.plotController->xUnitLabel2->text(), QStringLiteral("<font color=darkGreen>sec</font>"));
    QCOMPARE(mw.plotController->yUnitLabel2->text(), QStringLiteral("<font color=darkGreen>mS</font>"));
    QVERIFY(mw.plotController->xUnitLabel2->isVisibleTo(&mw));
    // One line of the window's font high.
    const int line = QFontMetrics(mw.font()).height();
    // Position and width are fixed numbers, while the height follows the font of the machine
    // running the test.
    QCOMPARE(mw.plotController->yUnitLabel2->geometry(), QRect(yCaption, QSize(81, line)));
    QCOMPARE(mw.plotController->xUnitLabel2->geometry(), QRect(xCaption, QSize(81, line)));
    // Numbering of the rows continues across curves.
    QCOMPARE(mw.ui.listWidget->item(5)->text(), QStringLiteral("6.  0/1"));
    QCOMPARE(mw.ui.listWidget->count(), 8);
}

void TestMeasurementFileGui::importCompanionFiles()
{
    // An imported table brings its information and units from the .par
    // file beside it; its values come later from the import preview.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The files are copied because the tables have to lie beside the .par files of the same base
    // name: abkuehlung.csv goes with abkuehlung.par.
    for (const QString &name : {QStringLiteral("abkuehlung.par"), QStringLiteral("abkuehlung.txt"),
                                QStringLiteral("leitfaehigkeit.par")})
        QVERIFY(QFile::copy(fixture(name), dir.filePath(name)));
    const QString table = dir.filePath(QStringLiteral("abkuehlung.csv"));
    const QString table2 = dir.filePath(QStringLiteral("leitfaehigkeit.txt"));
    for (const QString &path : {table, table2}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The table only has to exist and open. Its values 1 and 2 must not turn up in the store,
        // which is checked below.
        f.write("1;2\r\n");
    }

    MyWidget mw(1280, 800);
    readInto(mw, table);
    // The expected text begins with a space and runs the unit and the description together without
    // a separator.
    const QString info = QStringLiteral(" Temperatur/°CAbkuehlung von Wasser im Becherglas, 250 ml (Gruppe 3)");
    QCOMPARE(mw.store.currentInfo, info);
    QCOMPARE(mw.store.infoTexts, QStringList{info});
    QCOMPARE(mw.store.xUnits, QStringList{QStringLiteral("sec")});
    QCOMPARE(mw.store.yUnits, QStringList{QStringLiteral("°C")});
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("sec"));
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("°C"));
    QVERIFY(mw.xUnitLabel->isVisibleTo(&mw));
    QVERIFY(mw.store.x.isEmpty());
    QCOMPARE(mw.ui.listWidget->count(), 0);

    // This .par file names no X unit: the one of the previous import stays.
    readInto(mw, table2);
    // last() is the entry of the import just made, so the unit was carried over into a new entry.
    QCOMPARE(mw.store.xUnits.last(), QStringLiteral("sec"));
    QCOMPARE(mw.store.yUnits.last(), QStringLiteral("µS/cm"));
}

void TestMeasurementFileGui::badFilesKeepStoreConsistent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("values");
    // The second column is the number of values the file adds; 0 also means that a message is
    // expected.
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("header only") << QByteArray("Nur Kopf\r\nsec\tpH\r\n") << 0;
    // A single line without heading or line end still counts as a value pair.
    QTest::newRow("no line end") << QByteArray("3\t4") << 1;
    QByteArray garbage(64 * 1024, '\0');
    // The bytes come from a formula, so every run reads the same content: index 1 gives 7919 % 256
    // = 239. The i / 13 part keeps the pattern from repeating every 256 bytes. The largest
    // product, 65535 * 7919, still fits into an int.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + i / 13) % 256);
    QTest::newRow("binary garbage") << garbage << 0;
}

void TestMeasurementFileGui::badFilesKeepStoreConsistent()
{
    QFETCH(QByteArray, content);
    QFETCH(int, values);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kaputt.mwx"));
    {
        // The inner block closes the file, and so writes it out, before it is read.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    MyWidget mw(1280, 800);
    // A good curve comes first, so the test can tell whether a bad file disturbs what is already
    // there.
    readInto(mw, fixture(QStringLiteral("titration.mwx")));
    QString title;
    // The message appears only for files without values, so an answer is arranged only for those
    // rows.
    if (values == 0)
        DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { title = d->windowTitle(); });
    readInto(mw, path);
    // Five values from the first file plus those of the row: 5 for the empty file, 6 for the one
    // without a line end.
    QCOMPARE(mw.store.n, 5 + values);
    QCOMPARE(mw.store.y.size(), mw.store.x.size());
    QCOMPARE(mw.store.rawX.size(), mw.store.x.size());
    QCOMPARE(mw.store.rawY.size(), mw.store.x.size());
    QCOMPARE(mw.ui.listWidget->count(), mw.store.x.size());
    // A file without values adds no curve: it says so and leaves the store.
    const int curves = values == 0 ? 1 : 2;
    if (values == 0) {
        QCOMPARE(title, QStringLiteral("Keine Messwerte übernommen"));
        // The caption still belongs to the first curve; the "sec" in the heading of the file
        // without values must not replace it.
        QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));
    }
    QCOMPARE(mw.store.curveEnds.size(), curves);
    // The last end always equals the number of values, also after a rejected file.
    QCOMPARE(mw.store.curveEnds.last(), mw.store.n);
    QCOMPARE(mw.store.infoTexts.size(), curves);
    QCOMPARE(mw.store.xUnits.size(), curves);
    QCOMPARE(mw.store.yUnits.size(), curves);
    for (double v : mw.store.y)
        QVERIFY(qIsFinite(v));

    // The next file's curve keeps its own units.
    readInto(mw, fixture(QStringLiteral("second.mwx")));
    // The units have to come from second.mwx itself and join the lists as one more entry, in step
    // with the curve ends.
    QCOMPARE(mw.store.xUnits.last(), QStringLiteral("sec"));
    QCOMPARE(mw.store.xUnits.size(), curves + 1);
    QCOMPARE(mw.store.curveEnds.size(), curves + 1);
}

void TestMeasurementFileGui::saveSucceeds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MyWidget mw(1280, 800);
    readInto(mw, fixture(QStringLiteral("titration.mwx")));
    const QString path = dir.filePath(QStringLiteral("gespeichert.mwx"));

    QString title, text;
    // Title and text are taken while the dialog is open, since it may be gone by the time
    // speichereDatei returns.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
    });
    mw.filesController->speichereDatei(path);
    QCOMPARE(title, QStringLiteral("Datei wurde gespeichert"));
    // The message gives the file name only, without the folder.
    QCOMPARE(text, QStringLiteral("<b>Die Daten wurden als 'gespeichert.mwx'\nim aktuellen Pfad gespeichert.</b>"));
    QCOMPARE(mw.statusBar()->currentMessage(), QStringLiteral("Die Messwerte wurden gespeichert!"));

    // The saved file reads back as the same series.
    MyWidget again(1280, 800);
    // A second window starts with an empty store, so what is compared below can only come from the
    // saved file.
    readInto(again, path);
    QCOMPARE(again.store.x, mw.store.x);
    QCOMPARE(again.store.y, mw.store.y);
    QCOMPARE(again.store.currentInfo, mw.store.currentInfo);
    QCOMPARE(again.xUnitLabel->text(), QStringLiteral("ml"));
    QCOMPARE(again.yUnitLabel->text(), QStringLiteral("pH"));
}

// The file format used here keeps no border between the curves: their values follow one another
// under a single heading with the first curve's captions.
void TestMeasurementFileGui::saveTwoCurvesAsOneSeries()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MyWidget mw(1280, 800);
    readInto(mw, fixture(QStringLiteral("titration.mwx")));
    readInto(mw, fixture(QStringLiteral("second.mwx")));
    // After the redraw the captions show curve 1's units in dark blue.
    QVERIFY2(mw.xUnitLabel->text().contains(QLatin1String("ml")), qPrintable(mw.xUnitLabel->text()));
    QVERIFY(mw.xUnitLabel->text().contains(QLatin1String("darkBlue"), Qt::CaseInsensitive));

    const QString path = dir.filePath(QStringLiteral("beide.mwx"));
    // The text of the message does not matter here, but it has to be answered for speichereDatei
    // to return.
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    mw.filesController->speichereDatei(path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Information line, unit line with the captions as they stand, markup
    // included, then the values of both curves; the last line end closes it.
    QCOMPARE(lines.size(), 2 + 8 + 1);
    // The file is opened without the Text flag, so the carriage return stays at the end of each
    // piece. The captions are compared as Latin-1 bytes.
    QCOMPARE(lines.at(1), (mw.xUnitLabel->text() + QLatin1Char('\t') + mw.yUnitLabel->text()).toLatin1() + "\r");
    QCOMPARE(lines.at(2), QByteArray("0\t3.1\r"));
    // Index 9 is two heading lines plus seven values, so this is the eighth and last pair, from
    // the second curve.
    QCOMPARE(lines.at(9), QByteArray("20\t4\r"));
    QVERIFY(lines.last().isEmpty());
}

void TestMeasurementFileGui::saveFailureWarns_data()
{
    QTest::addColumn<QString>("relativePath");
    // The folder "fehlt" is never created, so the file cannot be opened for writing.
    QTest::newRow("folder missing") << QStringLiteral("fehlt/messung.mwx");
    QTest::newRow("path is a folder") << QStringLiteral("ordner.mwx");
}

void TestMeasurementFileGui::saveFailureWarns()
{
    QFETCH(QString, relativePath);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Created for both rows, though only the second saves to that name: a folder cannot be opened
    // as a file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner.mwx")));
    const QString path = dir.filePath(relativePath);
    MyWidget mw(1280, 800);
    readInto(mw, fixture(QStringLiteral("titration.mwx")));

    QString title, text;
    // Starts as NoIcon, so a dialog that is no QMessageBox fails the check for the warning icon.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
        if (auto *box = qobject_cast<QMessageBox *>(d))
            icon = box->icon();
    });
    mw.filesController->speichereDatei(path);
    QCOMPARE(title, QStringLiteral("Datei wurde nicht gespeichert"));
    QCOMPARE(icon, QMessageBox::Warning);
    // Unlike the message after a successful save, the warning gives the full path.
    QVERIFY2(text.contains(path), qPrintable(text));
    QVERIFY(mw.statusBar()->currentMessage() != QStringLiteral("Die Messwerte wurden gespeichert!"));
    // In the second row the path exists as a folder, so the check asks for a regular file rather
    // than for existence.
    QVERIFY(!QFileInfo(path).isFile());
}

QTEST_MAIN(TestMeasurementFileGui)
#include "test_measurementfile_gui.moc"
