// A teacher's round trip through the real program: open two measurement
// files, hide one curve and show it again, delete one, save the rest with
// an information text, open the saved file again and export the plot as a
// colour and a black-and-white PNG. Set LUMETRA_KEEP_PNG to a folder to
// keep the two images for a look.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "files/core/textfile.h"
#include "files/gui/filescontroller.h"
#include "files/gui/bitmapselection.h"
#include "plot/gui/mylabel.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "support/filedialoghelper.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QtMath>

class TestFilesRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void teacherRoundTrip();
};

namespace {

// A titration: pH over the added volume in ml, steepest at `equivalenceMl`.
void writeTitration(const QString &path, const QString &info, double equivalenceMl, double startPh)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QString text;
    QTextStream out(&text);
    out << info << "\r\nml\tpH\r\n";
    for (int i = 0; i <= 40; ++i) {
        const double ml = i * 0.5;
        const double ph = startPh + (12.5 - startPh) * (0.5 + 0.5 * std::tanh((ml - equivalenceMl) / 0.8));
        out << ml << '\t' << QString::number(ph, 'g', 4) << "\r\n";
    }
    out.flush();
    f.write(encodeText(text, CodePage::Windows1250));  // the code page of measurement files
}

MyFrame *visibleFrame(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return qobject_cast<MyFrame *>(w);
    }
    return nullptr;
}

void pickCurve(MyFrame *dialog, int k, const QString &button)
{
    QVERIFY(dialog);
    QTest::mouseClick(dialog->findChild<QRadioButton *>(QStringLiteral("rB_kurve%1").arg(k)), Qt::LeftButton);
    QVERIFY(DialogHelper::pressButton(dialog, button));
}

// Chooses a menu entry as the user would, by its text.
void menuEntry(MyWidget &mw, const QString &text)
{
    for (QAction *a : mw.findChildren<QAction *>()) {
        if (a->text() == text) {
            a->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

void dragOver(MyWidget &mw, const QPoint &from, const QPoint &to)
{
    auto send = [&mw](QEvent::Type type, const QPoint &p, Qt::MouseButton button) {
        QWidget *w = mw.childAt(p) ? mw.childAt(p) : &mw;
        const QPoint local = w->mapFrom(&mw, p);
        QMouseEvent e(type, local, w->mapToGlobal(local), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton);
    send(QEvent::MouseMove, to, Qt::NoButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton);
}

QImage exportPlot(MyWidget &mw, const QString &kind, const QString &name)
{
    DialogHelper::answerNextModal(kind);
    mw.filesController->Bitmap();
    FileDialogHelper::chooseInNextFileDialog(name);
    QString report;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { report = DialogHelper::messageText(d); });
    // The plot with its axis labels and the unit captions.
    dragOver(mw, QPoint(195, 70), QPoint(905, 500));
    if (!report.startsWith(QLatin1String("Die PNG-Bitmap wurde im aktuellen Pfad gespeichert!")))
        qWarning("unexpected report: %s", qPrintable(report));
    return QImage(QDir::current().filePath(name + QStringLiteral(".png")));
}

} // namespace

void TestFilesRoundTrip::teacherRoundTrip()
{
    QTemporaryDir dir;
    const QString keep = qEnvironmentVariable("LUMETRA_KEEP_PNG");
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(dir.path());

    writeTitration(dir.filePath("salzsaeure.mwx"), QStringLiteral("Titration HCl mit NaOH"), 10.0, 1.2);
    writeTitration(dir.filePath("essigsaeure.mwx"), QStringLiteral("Titration Essigsäure mit NaOH"), 12.5, 2.9);

    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));

    // Open two measurement files through the file dialog.
    CurveFixtures::loadThroughDialog(mw, dir.filePath("salzsaeure.mwx"));
    CurveFixtures::loadThroughDialog(mw, dir.filePath("essigsaeure.mwx"));
    QCOMPARE(mw.store.curveCount, 2);
    QCOMPARE(mw.store.x.size(), 82);
    const QVector<double> aceticY = mw.store.y.mid(41);

    // Hide curve 1, then show it again.
    menuEntry(mw, QStringLiteral("Kurve verbergen"));
    pickCurve(visibleFrame(QStringLiteral("Kurve verbergen")), 1, QStringLiteral("verbergen"));
    QVERIFY(mw.store.hidden[0]);
    QCOMPARE(mw.ui.listWidget->count(), 41);
    menuEntry(mw, QStringLiteral("verborgene Kurven anzeigen"));
    QVERIFY(!mw.store.hidden[0]);
    QCOMPARE(mw.ui.listWidget->count(), 82);

    // Delete curve 1 with the "Kurve löschen" button.
    DialogHelper::answerNextModal(QStringLiteral("eine Kurve"));
    QTest::mouseClick(mw.ui.pB_loeschen, Qt::LeftButton);
    pickCurve(visibleFrame(QStringLiteral("Kurve löschen")), 1, QStringLiteral("löschen"));
    QCOMPARE(mw.store.curveCount, 1);
    QCOMPARE(mw.store.y, aceticY);
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("pH"));

    // Save the rest with an information text.
    menuEntry(mw, QStringLiteral("Datei &speichern..."));
    MyFrame *question = visibleFrame(QStringLiteral("Speicherung der Messreihe"));
    QVERIFY(question);
    QVERIFY(DialogHelper::pressButton(question, QStringLiteral("weiter")));
    MyFrame *input = visibleFrame(QStringLiteral("Messreihen-Infos"));
    QVERIFY(input);
    QCOMPARE(input->findChild<QLineEdit *>()->text(), QStringLiteral("Titration Essigsäure mit NaOH"));
    input->findChild<QLineEdit *>()->setText(QStringLiteral("Essigsäure 0,1 mol/l, Klasse 10b"));
    FileDialogHelper::chooseInNextFileDialog(QStringLiteral("essig_10b"));
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QVERIFY(DialogHelper::pressButton(input, QStringLiteral("weiter")));
    QVERIFY(QFile::exists(dir.filePath("essig_10b.mwx")));

    // Open the saved file again in place of the curve.
    DialogHelper::answerNextModal(QStringLiteral("ja"));
    FileDialogHelper::chooseInNextFileDialog(dir.filePath("essig_10b.mwx"));
    menuEntry(mw, QStringLiteral("Datei &öffnen..."));
    QCOMPARE(mw.store.curveCount, 1);
    QCOMPARE(mw.store.x.size(), 41);
    for (int i = 0; i < 41; ++i)
        QVERIFY(qAbs(mw.store.y.at(i) - aceticY.at(i)) < 1e-4);
    QCOMPARE(mw.store.infoTexts, QStringList{QStringLiteral("Essigsäure 0,1 mol/l, Klasse 10b")});
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("pH"));

    // Export the plot in colour and in black and white.
    const QImage colour = exportPlot(mw, QStringLiteral("Color-Grafik"), QStringLiteral("farbe"));
    const QImage blackWhite = exportPlot(mw, QStringLiteral("SW-Grafik"), QStringLiteral("schwarzweiss"));
    QCOMPARE(colour.size(), QSize(710, 430));
    QCOMPARE(blackWhite.size(), QSize(710, 430));
    QCOMPARE(blackWhite.depth(), 1);
    QVERIFY(colour.depth() >= 24);
    // The points are dark blue, also those on the lower edge of the plot
    // (0 to 10 ml at the lowest pH) and those on its upper edge.
    const QImage rgb = colour.convertToFormat(QImage::Format_RGB32);
    auto bluePixels = [&rgb](const QRect &r) {
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = rgb.pixelColor(x, y);
                count += c.blue() > 80 && c.red() < 60 && c.green() < 60;
            }
        return count;
    };
    const int plotLeft = 310 - 195, plotBottom = 86 + 362 - 70, plotTop = 86 - 70;
    QVERIFY(bluePixels(QRect(plotLeft, plotBottom - 5, 280, 10)) > 100);
    QVERIFY(bluePixels(QRect(plotLeft + 450, plotTop - 5, 130, 10)) > 50);
    // Black and white: both colours occur, white dominates.
    int black = 0;
    for (int y = 0; y < blackWhite.height(); ++y)
        for (int x = 0; x < blackWhite.width(); ++x)
            black += qGray(blackWhite.pixel(x, y)) < 128;
    QVERIFY(black > 200);
    QVERIFY(black < blackWhite.width() * blackWhite.height() / 4);

    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        for (const QString &f : {QStringLiteral("farbe.png"), QStringLiteral("schwarzweiss.png")}) {
            QFile::remove(keep + QLatin1Char('/') + f);
            QFile::copy(dir.filePath(f), keep + QLatin1Char('/') + f);
        }
    }
    QDir::setCurrent(oldDir);
}

QTEST_MAIN(TestFilesRoundTrip)
#include "test_files_roundtrip.moc"
