// The shipped help pages: every command of the main window's menu bar,
// tool bar and buttons is explained on a page, every link and image the
// pages name exists, and every page is reachable from the start page.
#include "app/gui/mywidget.h"
#include "files/core/textfile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>

namespace {

// An absolute folder set at build time, so these tests do not depend on the current directory.
const QDir helpDir(QStringLiteral(APP_DATA_DIR "/hilfe"));

// Lists the folder itself without subfolders, sorted by name, so failures come in a stable order.
QStringList pageNames()
{
    return helpDir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QString pageSource(const QString &name)
{
    QFile f(helpDir.filePath(name));
    // An unreadable page gives an empty text. It then has no links and no visible words, which the
    // checks on its content report.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// The text a reader sees on the page, blanks and line breaks folded.
QString pageText(const QString &name)
{
    // QTextDocument drops the tags and decodes the entities. Folding the blanks lets a command be
    // found even when the page breaks the line in the middle of it.
    QTextDocument doc;
    doc.setHtml(pageSource(name));
    return doc.toPlainText().simplified();
}

// The '&' marks the shortcut letter and is not seen by the user: "&Datei" becomes "Datei". Blanks
// are folded just as in pageText(), so the two texts can be compared.
QString commandText(QString text)
{
    return text.remove(QLatin1Char('&')).simplified();
}

struct Target {
    QString attribute; // href or src
    QString value;
};

QList<Target> targets(const QString &source)
{
    QList<Target> found;
    // Takes values in double quotes, whatever the case of the attribute name. The name is stored
    // in lower case, so callers can compare with "href". For <a HREF="zwei.html#a"> the result is
    // href and zwei.html#a.
    static const QRegularExpression re(QStringLiteral("\\b(href|src)\\s*=\\s*\"([^\"]*)\""),
                                       QRegularExpression::CaseInsensitiveOption);
    auto it = re.globalMatch(source);
    while (it.hasNext()) {
        const auto m = it.next();
        found.append({m.captured(1).toLower(), m.captured(2)});
    }
    return found;
}

bool isExternal(const QString &link)
{
    // A scheme is a letter, then letters, digits, '+', '.' or '-', up to a colon. "https:" and
    // "mailto:" count as external, "zwei.html#a" does not.
    static const QRegularExpression scheme(QStringLiteral("^[a-zA-Z][a-zA-Z0-9+.-]*:"));
    return scheme.match(link).hasMatch();
}

bool hasAnchor(const QString &source, const QString &anchor)
{
    // Escaped so that a dot or bracket in the anchor stands for itself. The closing quote in the
    // pattern demands the whole value: the anchor "mess" does not match id="messen".
    const QString quoted = QRegularExpression::escape(anchor);
    const QRegularExpression re(QStringLiteral("\\b(name|id)\\s*=\\s*\"") + quoted + QStringLiteral("\""));
    return re.match(source).hasMatch();
}

} // namespace

// initTestCase() runs first and fills the texts once; the later checks read from them without
// rendering the pages again.
class TestHelpPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesAreUtf8WithCharset();
    void commandsAreExplained_data();
    void commandsAreExplained();
    void linksAndImagesExist();
    void everyPageIsReachableFromTheStartPage();

private:
    QHash<QString, QString> texts; // page name -> visible text
};

void TestHelpPages::initTestCase()
{
    // With a wrong folder the loops over the pages would have nothing to check and would pass. A
    // failure here makes QTest skip the remaining tests.
    QVERIFY2(helpDir.exists(QStringLiteral("index.html")), qPrintable(helpDir.path()));
    for (const QString &name : pageNames())
        texts.insert(name, pageText(name));
}

void TestHelpPages::pagesAreUtf8WithCharset()
{
    static const QRegularExpression charset(QStringLiteral("<meta\\s+charset=\"utf-8\"\\s*/?>"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString &name : pageNames()) {
        QFile f(helpDir.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The raw bytes are needed here. pageSource() decodes with fromUtf8(), which puts
        // replacement characters in place of invalid bytes and would hide a page saved in another
        // encoding.
        const QByteArray bytes = f.readAll();
        QString text;
        QVERIFY2(decodeUtf8Strictly(bytes, text), qPrintable(name));
        QVERIFY2(charset.match(QString::fromUtf8(bytes)).hasMatch(), qPrintable(name));
        QVERIFY2(!texts.value(name).isEmpty(), qPrintable(name));
    }
}

// One row per command of the real main window: the menu titles and entries,
// the tool bar's buttons and the push and radio buttons of the window.
void TestHelpPages::commandsAreExplained_data()
{
    QTest::addColumn<QString>("command");
    MyWidget mw(1280, 800);
    // A command often stands in several places. Only its first appearance makes a row, named after
    // that place, so a menu entry repeated in the tool bar is tested once.
    QSet<QString> seen;
    auto add = [&](const QString &where, const QString &raw) {
        const QString text = commandText(raw);
        if (text.isEmpty() || seen.contains(text))
            return;
        seen.insert(text);
        QTest::addRow("%s: %s", qPrintable(where), qPrintable(text)) << text;
    };
    for (QAction *menuAction : mw.menuBar()->actions()) {
        add(QStringLiteral("menu"), menuAction->text());
        if (QMenu *menu = menuAction->menu()) {
            for (QAction *entry : menu->actions()) {
                if (!entry->isSeparator())
                    add(QStringLiteral("menu entry"), entry->text());
            }
        }
    }
    const auto toolBars = mw.findChildren<QToolBar *>();
    // Without a tool bar the loop below would add nothing and nobody would notice.
    QVERIFY(!toolBars.isEmpty());
    for (QToolBar *bar : toolBars) {
        for (QAction *a : bar->actions()) {
            if (!a->isSeparator())
                add(QStringLiteral("tool bar"), a->text());
        }
    }
    // These buttons are listed by hand; a new one in the window has to be added here to be tested.
    // The menus and tool bars above are read from the window and follow by themselves.
    for (QPushButton *b : {mw.ui.pB_messen, mw.ui.pB_einlesen, mw.ui.pB_zeichnen, mw.ui.pB_loeschen,
                           mw.ui.pB_beenden, mw.ui.pB_rechteYachse, mw.ui.pB_grossanzeige})
        add(QStringLiteral("button"), b->text());
    for (QRadioButton *b : {mw.ui.rB_PunkteKurve, mw.ui.rB_LinienKurve, mw.ui.rB_PunkteLinienKurve})
        add(QStringLiteral("drawing style"), b->text());
}

// The start page lists every command; the explanation must stand on one of
// the other pages.
void TestHelpPages::commandsAreExplained()
{
    QFETCH(QString, command);
    QStringList pages;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        // A plain search that respects case. It also finds the command inside a longer word, so
        // "Datei" is satisfied by "Dateien".
        if (it.key() != QLatin1String("index.html") && it.value().contains(command))
            pages << it.key();
    }
    QVERIFY2(!pages.isEmpty(), qPrintable(QStringLiteral("'%1' is explained on no page").arg(command)));
}

void TestHelpPages::linksAndImagesExist()
{
    // Counts the targets really looked at, so that a search pattern that finds nothing cannot make
    // the test pass.
    int checked = 0;
    for (const QString &name : pageNames()) {
        for (const Target &t : targets(pageSource(name))) {
            if (isExternal(t.value))
                continue;
            const QString where = name + QLatin1String(": ") + t.attribute + QLatin1String("=") + t.value;
            // "zwei.html#a" has its '#' at 9 and splits into the path "zwei.html" and the anchor
            // "a". "#a" leaves the path empty and means a place on the same page.
            const int hash = t.value.indexOf(QLatin1Char('#'));
            const QString path = hash < 0 ? t.value : t.value.left(hash);
            const QString anchor = hash < 0 ? QString() : t.value.mid(hash + 1);
            // An empty path makes sense for a link within the page but not for an image, so a src
            // without a file name fails.
            QVERIFY2(t.attribute == QLatin1String("href") || !path.isEmpty(), qPrintable(where));
            const QString target = path.isEmpty() ? name : path;
            // Names are resolved against the help folder. That is also the folder of each page
            // checked here, since pageNames() does not go into subfolders.
            const QFileInfo file(helpDir.filePath(target));
            QVERIFY2(file.isFile(), qPrintable(where));
            // The pages go with the program into its working directory.
            QVERIFY2(QDir::cleanPath(file.absoluteFilePath()).startsWith(helpDir.absolutePath() + QLatin1Char('/')),
                     qPrintable(where));
            if (!anchor.isEmpty())
                QVERIFY2(hasAnchor(pageSource(target), anchor), qPrintable(where));
            ++checked;
        }
    }
    QVERIFY(checked > 0);
}

void TestHelpPages::everyPageIsReachableFromTheStartPage()
{
    // A search in breadth from the start page. A page is marked when it is put into the queue, not
    // when it is read, so pages that link to each other are visited once and the loop ends.
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList open{QStringLiteral("index.html")};
    while (!open.isEmpty()) {
        const QString page = open.takeFirst();
        for (const Target &t : targets(pageSource(page))) {
            if (t.attribute != QLatin1String("href") || isExternal(t.value))
                continue;
            // Cuts off the anchor. A link within the page leaves an empty path, which does not end
            // in ".html" and is passed over.
            const QString path = t.value.section(QLatin1Char('#'), 0, 0);
            if (path.endsWith(QLatin1String(".html")) && !reached.contains(path)) {
                reached.insert(path);
                open.append(path);
            }
        }
    }
    // Compared from the files' side: each page in the folder must have been reached. Links to
    // files that do not exist are the matter of linksAndImagesExist().
    for (const QString &name : pageNames())
        QVERIFY2(reached.contains(name), qPrintable(name + QLatin1String(" is not linked")));
}

QTEST_MAIN(TestHelpPages)
#include "test_help_pages.moc"
