// The bitmap export: the kind question, the rubber band dragged with the
// mouse over the main window, the PNG written in colour or black and white,
// and the reports of success and failure.
#include "app/gui/mywidget.h"
#include "files/gui/filescontroller.h"
#include "files/gui/bitmapselection.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "support/filedialoghelper.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// Drives the bitmap export of a real MyWidget from start to finish, with its dialogs answered by
// helpers instead of a person. A test arms the helpers, calls Bitmap() to enter selection mode,
// sends mouse events to the window, then checks what the dialogs said, what was written and
// whether selection mode has ended. Helpers have to be armed before the action that opens their
// dialog. The tests share only the temporary working directory, which init() sets up and cleanup()
// removes.
class TestFilesBitmap : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exportPng_data();
    void exportPng();
    void plainClickCapturesNothing();
    void twitchShowsNoRectangle();
    void cancelLeavesSelectionMode();
    void failedWriteIsReported();

private:
    // Owned by this class from init() to cleanup(), and null outside a running test.
    QTemporaryDir *dir = nullptr;
    QString oldDir;
};

namespace {

// Mouse events go to the widget under the pointer, as on a screen; what it
// does not take reaches the main window.
QWidget *under(MyWidget &mw, const QPoint &pos)
{
    // childAt() returns null where no visible child lies, which includes points outside the
    // window, so the end of a drag past the edge goes to the main window itself.
    QWidget *child = mw.childAt(pos);
    return child ? child : &mw;
}

// Press, four moves and release, with both corners in main window coordinates. Each event is
// mapped into the coordinates of the widget that receives it.
void drag(MyWidget &mw, const QPoint &from, const QPoint &to)
{
    QWidget *w = under(mw, from);
    QTest::mousePress(w, Qt::LeftButton, {}, w->mapFrom(&mw, from));
    for (int step = 1; step <= 4; ++step) {
        // Multiplying before dividing makes step 4 land exactly on the end point. From (700, 400)
        // to (1300, 900) the moves go to (850, 525), (1000, 650), (1150, 775) and (1300, 900).
        const QPoint p = from + (to - from) * step / 4;
        QWidget *t = under(mw, p);
        // A move is not caused by a button, hence NoButton, but the left one is reported as held
        // down, which is what makes this a drag.
        QMouseEvent move(QEvent::MouseMove, t->mapFrom(&mw, p), t->mapToGlobal(t->mapFrom(&mw, p)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t, &move);
    }
    QWidget *r = under(mw, to);
    QTest::mouseRelease(r, Qt::LeftButton, {}, r->mapFrom(&mw, to));
}

void chooseKind(MyWidget &mw, const QString &kind)
{
    // The answer is armed first because the question is modal and would otherwise keep Bitmap()
    // waiting.
    DialogHelper::answerNextModal(kind);
    mw.filesController->Bitmap();
}

} // namespace

void TestFilesBitmap::init()
{
    // Runs before every test and every data row, so a PNG from one row cannot satisfy the checks
    // of the next.
    dir = new QTemporaryDir;
    oldDir = QDir::currentPath();
    // Names typed without a path end up here, because the export saves relative to the current
    // directory.
    QDir::setCurrent(dir->path());
}

void TestFilesBitmap::cleanup()
{
    // The working directory is left before it is deleted, as some platforms refuse to remove a
    // directory that is in use.
    QDir::setCurrent(oldDir);
    delete dir;
    dir = nullptr;
}

void TestFilesBitmap::exportPng_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // What is typed and what must be on disk differ where a suffix is added: "farbe" becomes
    // "farbe.png" and "plot.jpg" becomes "plot.jpg.png", while "links.PNG" keeps its own spelling.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("presetStart");
    QTest::newRow("colour") << "Color-Grafik" << QPoint(250, 70) << QPoint(950, 500)
                            << "farbe" << "farbe.png" << 32 << "bitmap_";
    QTest::newRow("black and white") << "SW-Grafik" << QPoint(250, 70) << QPoint(950, 500)
                                     << "sw" << "sw.png" << 1 << "SW-bitmap_";
    QTest::newRow("dragged to the upper left") << "Color-Grafik" << QPoint(950, 500) << QPoint(250, 70)
                                               << "links.PNG" << "links.PNG" << 32 << "bitmap_";
    // The pointer left the window: only the window's part is captured.
    QTest::newRow("past the window edge") << "Color-Grafik" << QPoint(700, 400) << QPoint(1300, 900)
                                          << "rand" << "rand.png" << 32 << "bitmap_";
    QTest::newRow("other extension") << "Color-Grafik" << QPoint(300, 100) << QPoint(400, 180)
                                     << "plot.jpg" << "plot.jpg.png" << 32 << "bitmap_";
}

void TestFilesBitmap::exportPng()
{
    QFETCH(QString, kind);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(int, depth);
    QFETCH(QString, presetStart);

    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadCurves(mw, {12, 8});
    // Shown on purpose, so that the check for a hidden list at the end cannot pass merely because
    // it was never visible.
    mw.ui.listWidget->show();

    chooseKind(mw, kind);
    QVERIFY(mw.filesController->bitmapSelection && mw.filesController->bitmapSelection->selecting);
    QString title, preset;
    // The title and preset are copied out while the dialog is open. The checks follow drag()
    // without waiting, so both the file dialog and the report must be finished when it returns.
    FileDialogHelper::chooseInNextFileDialog(typed, [&](QFileDialog *d) {
        title = d->windowTitle();
        preset = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
    });
    QString reportTitle, report;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        reportTitle = d->windowTitle();
        report = DialogHelper::messageText(d);
    });
    drag(mw, from, to);

    QCOMPARE(title, QStringLiteral("Dateinamen übernehmen oder überschreiben"));
    // The preset carries the current date in the system locale, for example "bitmap_5Mar2024_"
    // under an English one. Whatever follows the date is left open.
    QVERIFY2(preset.startsWith(presetStart + QLocale::system().toString(QDate::currentDate(), "dMMMyyyy_")),
             qPrintable(preset));
    QCOMPARE(reportTitle, QStringLiteral("Speichern der PNG-Bitmap"));
    QCOMPARE(report, QStringLiteral("Die PNG-Bitmap wurde im aktuellen Pfad gespeichert!\n\nDateiname: ") + written);
    QImage image(dir->filePath(written));
    QVERIFY(!image.isNull());
    // The rectangle between the two corners, in whichever direction it was
    // dragged, as far as it lies in the window.
    const QRect dragged(QPoint(qMin(from.x(), to.x()), qMin(from.y(), to.y())),
                        QSize(qAbs(to.x() - from.x()), qAbs(to.y() - from.y())));
    // Width and height are plain differences of the corners: 950 - 250 by 500 - 70 gives 700 x
    // 430. For the row past the edge, 600 x 500 is cut at 1280 x 800 to 580 x 400.
    QCOMPARE(image.size(), dragged.intersected(mw.rect()).size());
    QCOMPARE(image.depth(), depth);
    // The selection ends with the release; the value list stays hidden.
    QVERIFY(!mw.filesController->bitmapSelection->selecting);
    QVERIFY(mw.ui.listWidget->isHidden());
    QVERIFY(!mw.ui.rB_PunkteKurve->isHidden());
}

void TestFilesBitmap::plainClickCapturesNothing()
{
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadCurves(mw, {5});
    chooseKind(mw, QStringLiteral("Color-Grafik"));
    bool dialogSeen = false;
    FileDialogHelper::cancelNextFileDialog([&](QFileDialog *) { dialogSeen = true; }, 300);
    QTest::mouseClick(&mw, Qt::LeftButton, {}, QPoint(400, 200));
    // Keeps the event loop running, so a dialog that opens with a delay is still noticed.
    QTest::qWait(400);
    QVERIFY(!dialogSeen);
    QVERIFY(!mw.filesController->bitmapSelection->selecting);
    QVERIFY(QDir::current().entryList({"*.png"}).isEmpty());
}

void TestFilesBitmap::twitchShowsNoRectangle()
{
    MyWidget mw(1280, 800);
    CurveFixtures::loadCurves(mw, {5});
    chooseKind(mw, QStringLiteral("SW-Grafik"));
    QTest::mousePress(&mw, Qt::LeftButton, {}, QPoint(400, 200));
    // A move of 10 right and 15 down must not yet count as a drag, whereas the 30 to the right
    // further down must.
    QMouseEvent twitch(QEvent::MouseMove, QPoint(410, 215), mw.mapToGlobal(QPoint(410, 215)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&mw, &twitch);
    QVERIFY(!mw.filesController->bitmapSelection->rectangleShown);
    QVERIFY(mw.filesController->bitmapSelection->area().isEmpty());
    QMouseEvent far(QEvent::MouseMove, QPoint(430, 200), mw.mapToGlobal(QPoint(430, 200)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&mw, &far);
    QVERIFY(mw.filesController->bitmapSelection->rectangleShown);
    // The width is 430 - 400 = 30, without counting the end pixel, and the height stays 0.
    QCOMPARE(mw.filesController->bitmapSelection->area(), QRect(400, 200, 30, 0));
    // A rectangle without height captures nothing either.
    QTest::mouseRelease(&mw, Qt::LeftButton, {}, QPoint(430, 200));
    QVERIFY(!FileDialogHelper::visibleFileDialog());
    QVERIFY(!mw.filesController->bitmapSelection->selecting);
}

void TestFilesBitmap::cancelLeavesSelectionMode()
{
    MyWidget mw(1280, 800);
    CurveFixtures::loadCurves(mw, {5});
    QString text;
    // A failed QCOMPARE in here leaves only the lambda, but the test is still marked as failed.
    DialogHelper::answerNextModal(QStringLiteral("abbrechen"), [&](QWidget *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Auswahlbereich der Bitmap"));
        text = DialogHelper::messageText(d);
    });
    mw.filesController->Bitmap();
    QCOMPARE(text, QStringLiteral("<b>Den Bereich der Bitmap mit der Maus\nbei gedrückter linker Maustaste (LMT) aufziehen!</b>"));
    QVERIFY(!mw.filesController->bitmapSelection->selecting);
    QVERIFY(!mw.filesController->bitmapSelection->blackWhite);
}

void TestFilesBitmap::failedWriteIsReported()
{
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadCurves(mw, {5});
    chooseKind(mw, QStringLiteral("Color-Grafik"));
    // Nothing can be created in /sys, not even by root. (Not /proc: Qt 6's
    // file dialog reads its files for their type, and some never end.)
    FileDialogHelper::chooseInNextFileDialog(QStringLiteral("/sys/bild.png"));
    QString title, text;
    // Starts as NoIcon, so the comparison with Warning fails if no report appears.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
        icon = qobject_cast<QMessageBox *>(d)->icon();
    });
    drag(mw, QPoint(300, 100), QPoint(500, 300));
    QCOMPARE(title, QStringLiteral("Speichern der PNG-Bitmap"));
    QCOMPARE(icon, QMessageBox::Warning);
    // The report names the file without its directory, and any text after the name is accepted.
    QVERIFY2(text.startsWith(QStringLiteral("Die PNG-Bitmap konnte nicht gespeichert werden!\n\nDateiname: bild.png")),
             qPrintable(text));
    QVERIFY(!QFile::exists(QStringLiteral("/sys/bild.png")));
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFilesBitmap)
#include "test_files_bitmap.moc"
