// The help window on hilfe/index.html with its four buttons, the about
// box and the question before quitting, driven through the real main window.
#include "app/core/shareddata.h"
#include "app/gui/myframe.h"
#include "app/gui/myonlinehelp.h"
#include "app/gui/mywidget.h"
#include "support/dialoghelper.h"
#include "support/workingdir.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A page with a title and, if given, a link to the next page.
bool writePage(const QString &path, const QString &title, const QString &linkTo)
{
    // Truncate replaces a page left from before. The file is closed when f goes out of scope, so
    // the bytes are on disk by the time the caller loads the page. A failed open or a write of
    // nothing gives false, which the test checks.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // arg() fills both places marked %1, so the heading and the document title are the same word.
    // The title is what pageTitle() later reads to tell the pages apart.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                                  "<body><h1>%1</h1>").arg(title);
    // An empty linkTo ends the chain of pages. Otherwise the file name is both the address and the
    // visible text, so "zwei.html" shows as "weiter zu zwei.html" and clickLink() can search for
    // the bare file name.
    if (!linkTo.isEmpty())
        html += QStringLiteral("<p><a href=\"%1\">weiter zu %1</a></p>").arg(linkTo);
    html += QStringLiteral("</body></html>");
    return f.write(html.toUtf8()) > 0;
}

// Reads the title out of the document now loaded, not out of the address, so a page that failed to
// load cannot pass for the expected one.
QString pageTitle(const QTextBrowser *b)
{
    return b->document()->metaInformation(QTextDocument::DocumentTitle);
}

// Clicks the link whose text contains `text`, as a user does with the mouse.
bool clickLink(QTextBrowser *b, const QString &text)
{
    // The search starts at the top of the document and takes the first match. A null cursor means
    // the text is not on the page.
    const QTextCursor found = b->document()->find(text);
    if (found.isNull())
        return false;
    QTextCursor inside(b->document());
    // One character past the start puts the cursor between the first two letters of the match,
    // well inside the link and not on its edge. cursorRect() answers in viewport coordinates,
    // which is why the click goes to the viewport and not to the browser. The link must lie in the
    // visible part, as nothing scrolls here.
    inside.setPosition(found.selectionStart() + 1);
    const QPoint at = b->cursorRect(inside).center();
    QTest::mouseClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

// The push buttons of the help window in layout order.
QStringList buttonRow(const MyOnlineHelp *help)
{
    // The expected layout is a vertical box with exactly two items, the browser and below it a
    // nested horizontal row. With another arrangement the list stays empty or incomplete, so the
    // comparison in the caller fails instead of a null pointer being used.
    QStringList texts;
    const auto *outer = qobject_cast<QVBoxLayout *>(help->layout());
    if (!outer || outer->count() != 2 || outer->itemAt(0)->widget() != help->browser)
        return texts;
    const auto *row = qobject_cast<QHBoxLayout *>(outer->itemAt(1)->layout());
    // The test of row in the loop condition covers a second item that is not a horizontal layout.
    // Stretches and spacers have no widget; qobject_cast turns their null into null and they are
    // skipped.
    for (int i = 0; row && i < row->count(); ++i) {
        if (const auto *b = qobject_cast<QPushButton *>(row->itemAt(i)->widget()))
            texts << b->text();
    }
    return texts;
}

// Both texts are compared exactly, including any '&' in them. The caller must check for nullptr,
// the result when the menu or the entry is not found.
QAction *menuAction(const MyWidget &mw, const QString &menuTitle, const QString &text)
{
    for (QAction *m : mw.menuBar()->actions()) {
        if (m->text() != menuTitle || !m->menu())
            continue;
        for (QAction *a : m->menu()->actions()) {
            if (a->text() == text)
                return a;
        }
    }
    return nullptr;
}

} // namespace

// Each test builds its own main window on the stack, so no window state passes from one test to
// the next. Tests that need a working folder create it before the window; destruction runs in
// reverse, so the folder outlives the window that reads from it.
class TestHelpAboutQuit : public QObject
{
    Q_OBJECT

private slots:
    void helpOpensAtTheStartPage();
    void helpButtonsNavigate();
    void helpWithoutFolderOpensEmpty();
    void helpAndImagesFromTheInstalledFolder();
    void aboutBoxClosesAndComesBack();
    void quitQuestion_data();
    void quitQuestion();
};

void TestHelpAboutQuit::helpOpensAtTheStartPage()
{
    ShippedWorkingDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(dir.addShippedFolder(QStringLiteral("hilfe")));
    MyWidget mw(1280, 800);
    mw.show();
    MyOnlineHelp *help = mw.helpWindow;
    QVERIFY(!help->isVisible());

    // The help window already exists after the construction of the main window, but hidden. This
    // call shows it and does not have to create it.
    mw.onlinehilfe();
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QCOMPARE(help->windowTitle(), QStringLiteral("Lumetra - Hilfe"));
    QCOMPARE(help->geometry(), QRect(200, 128, 720, 600));
    QVERIFY(help->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(buttonRow(help), QStringList({"Startseite", "zurück", "vor", "schließen"}));
    // The address is absolute. That is what keeps the pages within reach when the current
    // directory changes later, as helpButtonsNavigate() tries out.
    QCOMPARE(help->browser->source(),
             QUrl::fromLocalFile(QDir(dir.path()).filePath(QStringLiteral("hilfe/index.html"))));
    // The address alone would not show that the page has any content, so the visible text is
    // checked as well.
    QVERIFY(!help->browser->toPlainText().trimmed().isEmpty());
    QVERIFY(help->browser->openExternalLinks());

    // Shown again after closing: same place, same size, still on top.
    QVERIFY(DialogHelper::pressButton(help, QStringLiteral("schließen")));
    mw.onlinehilfe();
    QVERIFY(help->isVisible());
    QCOMPARE(help->geometry(), QRect(200, 128, 720, 600));
    QVERIFY(help->windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestHelpAboutQuit::helpButtonsNavigate()
{
    // Three small pages in a chain, Start to Zwei to Drei, replace the shipped ones, so the titles
    // and links are known to the test.
    ShippedWorkingDir dir;
    QVERIFY(dir.isValid());
    const QDir hilfe(QDir(dir.path()).filePath(QStringLiteral("hilfe")));
    QVERIFY(QDir().mkpath(hilfe.path()));
    QVERIFY(writePage(hilfe.filePath(QStringLiteral("index.html")), QStringLiteral("Start"),
                      QStringLiteral("zwei.html")));
    QVERIFY(writePage(hilfe.filePath(QStringLiteral("zwei.html")), QStringLiteral("Zwei"),
                      QStringLiteral("drei.html")));
    QVERIFY(writePage(hilfe.filePath(QStringLiteral("drei.html")), QStringLiteral("Drei"), QString()));

    MyWidget mw(1280, 800);
    mw.show();
    mw.onlinehilfe();
    MyOnlineHelp *help = mw.helpWindow;
    QTextBrowser *b = help->browser;
    // The links are clicked at positions taken from the laid out text, so the window has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(pageTitle(b), QStringLiteral("Start"));

    QVERIFY(clickLink(b, QStringLiteral("zwei.html")));
    // The macro keeps running the event loop until the title matches or the time is up, so the new
    // page need not be loaded by the time the click returns.
    QTRY_COMPARE(pageTitle(b), QStringLiteral("Zwei"));
    QVERIFY(clickLink(b, QStringLiteral("drei.html")));
    QTRY_COMPARE(pageTitle(b), QStringLiteral("Drei"));

    // Another part of the program may change the current directory (a
    // two-channel run does); the pages are still found.
    QDir::setCurrent(QDir::tempPath());
    // The history is Start, Zwei, Drei with Drei shown. Two steps back reach Start and a third
    // stays there; two steps forward reach Drei and a third stays there. "Startseite" then opens
    // Start as a new entry behind Drei, so the last step back lands on Drei and not on a page
    // before Start.
    const struct Step {
        const char *button;
        const char *title;
    } steps[] = {{"zurück", "Zwei"}, {"zurück", "Start"}, {"zurück", "Start"},
                 {"vor", "Zwei"},    {"vor", "Drei"},     {"vor", "Drei"},
                 {"Startseite", "Start"}, {"zurück", "Drei"}};
    for (const Step &s : steps) {
        QVERIFY2(DialogHelper::pressButton(help, QString::fromUtf8(s.button)), s.button);
        QCOMPARE(pageTitle(b), QString::fromUtf8(s.title));
    }
    QDir::setCurrent(dir.path());

    // A QPointer turns null when its object is deleted, which a plain pointer could not show.
    QPointer<MyOnlineHelp> alive = help;
    QVERIFY(DialogHelper::pressButton(help, QStringLiteral("schließen")));
    QVERIFY(!help->isVisible());
    // An object given to deleteLater() goes away only when its DeferredDelete event is delivered.
    // Sending these events now makes a pending deletion happen before the check, so the window is
    // proved to be hidden and not on its way out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive.isNull());
    mw.onlinehilfe();
    QVERIFY(help->isVisible());
    // Opening the window again keeps the page that was shown on closing; it does not return to the
    // start page.
    QCOMPARE(pageTitle(b), QStringLiteral("Drei"));
}

void TestHelpAboutQuit::helpWithoutFolderOpensEmpty()
{
    ShippedWorkingDir dir;
    QVERIFY(dir.isValid());
    // The path is relative, so this looks in the current directory, which is the folder of this
    // test. It confirms the starting point: no help pages there.
    QVERIFY(!QFile::exists(QStringLiteral("hilfe")));
    MyWidget mw(1280, 800);
    mw.show();
    mw.onlinehilfe();
    MyOnlineHelp *help = mw.helpWindow;
    QVERIFY(help->isVisible());
    QVERIFY(help->browser->toPlainText().isEmpty());
    // With no page loaded there is nothing to go to. The three buttons must then do nothing
    // visible, neither close the window nor fill it.
    for (const char *button : {"Startseite", "zurück", "vor"}) {
        QVERIFY(DialogHelper::pressButton(help, QString::fromUtf8(button)));
        QVERIFY(help->isVisible());
        QVERIFY(help->browser->toPlainText().isEmpty());
    }
    QVERIFY(DialogHelper::pressButton(help, QStringLiteral("schließen")));
    QVERIFY(!help->isVisible());
}

void TestHelpAboutQuit::helpAndImagesFromTheInstalledFolder()
{
    // An installed program: the working folder holds only the tables; help
    // pages and images are read where the package put them.
    ShippedWorkingDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!QFile::exists(QStringLiteral("hilfe")));
    QVERIFY(!QFile::exists(QStringLiteral("icons")));
    // Set before the window is built, so that whatever is read during its construction already
    // comes from this folder.
    shareddata::setFolder(QStringLiteral(APP_DATA_DIR));
    // The folder setting outlives the window, and a failed check leaves the function early. The
    // guard resets it in both cases; being declared before the window, it runs after the window is
    // gone.
    const auto reset = qScopeGuard([] { shareddata::setFolder(QString()); });
    MyWidget mw(1280, 800);
    mw.show();
    mw.onlinehilfe();
    QCOMPARE(mw.helpWindow->browser->source(),
             QUrl::fromLocalFile(QStringLiteral(APP_DATA_DIR "/hilfe/index.html")));
    QVERIFY(!mw.helpWindow->browser->toPlainText().trimmed().isEmpty());
    QCOMPARE(mw.toolButtons.size(), 7);
    // A QIcon made from a file name is not null merely because the file is missing. Asking for a
    // real pixmap shows whether the image could be loaded.
    for (const QToolButton *b : mw.toolButtons)
        QVERIFY2(!b->icon().pixmap(16, 16).isNull(), qPrintable(b->text()));
}

void TestHelpAboutQuit::aboutBoxClosesAndComesBack()
{
    MyWidget mw(1280, 800);
    mw.show();
    QPointer<MyFrame> about = mw.aboutFrame;
    // The second round shows that closing merely hid the frame: the pointer taken once before the
    // loop must still be valid, and the box must open with the same content and place.
    for (int round = 0; round < 2; ++round) {
        mw.about_pro();
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("über Lumetra"));
        const auto buttons = about->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), QStringLiteral("schließen"));
        QVERIFY(buttons.first()->isDefault());
        // Half the difference of the sizes, counted from the window's corner. In a window 1280
        // wide, a box 400 wide would start 440 to the right of that corner.
        const QPoint centre = mw.pos() + QPoint((mw.width() - about->width()) / 2,
                                                (mw.height() - about->height()) / 2);
        QCOMPARE(about->pos(), centre);
        QVERIFY(DialogHelper::pressButton(about, QStringLiteral("schließen")));
        QVERIFY(!about->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!about.isNull());
    }
}

// Two ways to ask times four answers give eight rows. "abbrechen" and "beenden" are captions of
// buttons to press, while "Escape" and "close" are words that quitQuestion() turns into a key
// press and a close() call.
void TestHelpAboutQuit::quitQuestion_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("quits");
    for (bool fromMenu : {false, true}) {
        const char *via = fromMenu ? "menu" : "button";
        QTest::addRow("%s, abbrechen", via) << fromMenu << QStringLiteral("abbrechen") << false;
        QTest::addRow("%s, Escape", via) << fromMenu << QStringLiteral("Escape") << false;
        QTest::addRow("%s, close button", via) << fromMenu << QStringLiteral("close") << false;
        QTest::addRow("%s, beenden", via) << fromMenu << QStringLiteral("beenden") << true;
    }
}

void TestHelpAboutQuit::quitQuestion()
{
    QFETCH(bool, fromMenu);
    QFETCH(QString, answer);
    QFETCH(bool, quits);
    MyWidget mw(1280, 800);
    mw.show();
    QAction *menuEntry = menuAction(mw, QStringLiteral("Datei"), QStringLiteral("Beenden"));
    QVERIFY(menuEntry);

    // The program's own event loop runs; it returns 0 when the program
    // quits, 1 when it was still running a moment after the answer.
    enum { StillRunning = 1 };
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(StillRunning); });
    // If no question ever appears, the loop ends after ten seconds with 2. That matches neither
    // expected result, so the test fails instead of hanging.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    giveUp.start(10000);

    // The box is gone by the time of the checks, so its properties are copied out here. The start
    // values for icon and parent are deliberately not the expected ones: without a box, the null
    // parent checked below could not come about by itself.
    QString title, text, focused;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QWidget *parent = &mw;
    // The question may run its own event loop and hold up the click that opened it. A timer still
    // fires inside that loop, so it can find the box and answer it.
    QTimer answering;
    answering.setInterval(20);
    connect(&answering, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(DialogHelper::activeDialog());
        if (!box || !box->isVisible())
            return;
        // Stopped before anything else, since answering can process events and a second tick would
        // append the button texts again.
        answering.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        parent = box->parentWidget();
        for (const QAbstractButton *b : box->buttons())
            buttons << b->text();
        // The button with the focus is the one the keyboard would press, so it is recorded before
        // the answer changes anything.
        if (const auto *f = qobject_cast<QAbstractButton *>(box->focusWidget()))
            focused = f->text();
        if (answer == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (answer == QLatin1String("close"))
            box->close();
        else
            DialogHelper::pressButton(box, answer);
        // Counted from the answer. If the program quits, exec() has returned 0 before this fires;
        // if not, the timer ends the loop with StillRunning after 300 ms.
        stillRunning.start(300);
    });
    answering.start();
    // The click has to happen inside the running loop, because a quit requested before exec()
    // would have no effect. The answering timer is already started at this point.
    QTimer::singleShot(0, &mw, [&] {
        if (fromMenu)
            menuEntry->trigger();
        else
            mw.ui.pB_beenden->click();
    });

    const int result = QApplication::exec();
    QCOMPARE(title, QStringLiteral("Programmende ..."));
    QCOMPARE(text, QStringLiteral("<b>Soll das Programm beendet werden?</b>"));
    QCOMPARE(icon, QMessageBox::Question);
    QVERIFY(parent == nullptr);
    QCOMPARE(buttons.size(), 2);
    QVERIFY(buttons.contains(QStringLiteral("abbrechen")));
    QVERIFY(buttons.contains(QStringLiteral("beenden")));
    QCOMPARE(focused, QStringLiteral("abbrechen"));
    QCOMPARE(result, quits ? 0 : int(StillRunning));
    // Holds for "beenden" too: quitting ends the event loop and leaves the window itself open.
    QVERIFY(mw.isVisible());
}

// Creates the QApplication the widgets need and runs the private slots in the order of their
// declaration.
QTEST_MAIN(TestHelpAboutQuit)
#include "test_help_about_quit.moc"
