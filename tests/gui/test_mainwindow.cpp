// The main window: scaling for two screen sizes, menus, tool bar, start-up
// state, the Escape rule of dialogs and the no-values notice.
#include "app/gui/myframe.h"
#include "app/core/placement.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "plot/gui/plotcontroller.h"
#include "transform/gui/transformcontroller.h"
#include "files/gui/filescontroller.h"
#include "evaluation/gui/evaluationcontroller.h"
#include "plot/gui/mylabel.h"
#include "support/dialoghelper.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QSlider>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// Checks the main window from outside, through its public widgets, menus and controllers, with no
// instrument and no value file loaded. The tests build their own MyWidget, so no state passes from
// one to the next, and the order of the slots does not matter. Three tests are driven by tables:
// the function ending in _data runs first and fills the rows, and the test of the same name then
// runs once for each row. The menu tests find entries by their visible German text, mnemonic
// ampersand included, so renaming an entry means changing the tables here too.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void scaling_data();
    void scaling();
    void menusAndActions();
    void menuEntry_data();
    void menuEntry();
    void toolBar();
    void startState();
    void escapeClosesDialogUnlessMeasuring();
    void dialogsGoWithTheMainWindow();
    void aboutBoxShowsVersionAndLicence();
    void noValuesNotice();
    void commandsNeedingValuesShowOnlyTheNotice_data();
    void commandsNeedingValuesShowOnlyTheNotice();
};

// Expected geometry for two screens. Horizontal plot values follow the screen width: 1024/1280 is
// 0.8, so the plot's left edge goes from 310 to 248 and its width from 581 to 464.8. The plot
// height stays at 362, while its top moves up from 86 to 78.
void TestMainWindow::scaling_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRectF>("plot");
    QTest::addColumn<QRect>("list");
    QTest::addColumn<QRect>("yUnit");
    QTest::addColumn<QRect>("xUnit");
    QTest::addColumn<QRect>("scale");
    QTest::newRow("1280x800") << 1280 << 800 << QRect(150, 92, 980, 616) << QRectF(310, 86, 581, 362)
                              << QRect(14, 80, 166, 461) << QRect(200, 130, 81, 21)
                              << QRect(780, 460, 81, 21) << QRect(891, 66, 88, 198);
    // Short screen: the unit captions move up by 8 pixels, the scale label keeps its y.
    QTest::newRow("1024x768") << 1024 << 768 << QRect(120, 88, 784, 591) << QRectF(248, 78, 464.8, 362)
                              << QRect(14, 80, 166, 442) << QRect(181, 122, 81, 21)
                              << QRect(624, 452, 81, 21) << QRect(712, 66, 70, 190);
}

// Checks the pure calculation first and the window built from the same screen size afterwards. A
// failing check leaves the function, so a wrong layout is reported before any widget takes part.
void TestMainWindow::scaling()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QRect, window);
    QFETCH(QRectF, plot);
    QFETCH(QRect, list);
    QFETCH(QRect, yUnit);
    QFETCH(QRect, xUnit);
    QFETCH(QRect, scale);
    const ScreenLayout l = computeScreenLayout(w, h);
    QCOMPARE(QRect(l.windowPos, l.windowSize), window);
    // The horizontal plot values come out of a scaling by fractions and need not be exact in
    // binary, 464.8 for one, so they are compared with a tolerance of a thousandth of a pixel.
    QVERIFY(qAbs(l.plotX0 - plot.x()) < 1e-3);
    QCOMPARE(l.plotY0, plot.y());
    QVERIFY(qAbs(l.plotWidth - plot.width()) < 1e-3);
    QCOMPARE(l.plotHeight, plot.height());

    MyWidget mw(w, h);
    QCOMPARE(mw.size(), window.size());
    // Minimum and maximum equal to the size mean that the user cannot resize the window. The
    // absolute positions checked below rely on that.
    QCOMPARE(mw.minimumSize(), window.size());
    QCOMPARE(mw.maximumSize(), window.size());
    // A button scaled in position and size, and one moved only.
    QCOMPARE(mw.ui.pB_einlesen->geometry(), l.scaled(QRect(315, 550, 120, 24)));
    // The expected place comes from the same layout helper, so this check shows that the window
    // applies it to the button, not that its arithmetic is right.
    QCOMPARE(mw.ui.pB_grossanzeige->geometry(), movedShrunk(l, QRect(811, 508, 140, 26)));
    // Independent of the helper: the button must lie wholly inside the window. On the short screen
    // the window is 784 pixels wide, so a button left at x = 811 would be out of sight.
    QVERIFY(QRect(QPoint(0, 0), mw.size()).contains(mw.ui.pB_grossanzeige->geometry()));
    // The texts of the scaled buttons are not cut off.
    for (QAbstractButton *b : QList<QAbstractButton *>{mw.ui.pB_einlesen, mw.ui.pB_zeichnen, mw.ui.pB_loeschen,
                                                      mw.ui.pB_beenden, mw.ui.pB_messen, mw.ui.rB_LinienKurve,
                                                      mw.ui.rB_PunkteLinienKurve}) {
        const int textWidth = b->fontMetrics().horizontalAdvance(b->text());
        // Part of the width is not available to the text: 24 pixels are set aside for a radio
        // button, which also draws its circle, and 8 for a push button. A push button 120 pixels
        // wide thus has room for 112 pixels of text.
        const int room = b->width() - (qobject_cast<QRadioButton *>(b) ? 24 : 8);
        QVERIFY2(textWidth <= room, qPrintable(b->text()));
    }
    QCOMPARE(mw.ui.listWidget->geometry(), list);
    // The unit captions keep their place and width; their boxes are one
    // line of their text high, so the captions of a second curve below
    // them do not overlap them.
    for (const auto &c : {std::make_pair(mw.yUnitLabel, yUnit), std::make_pair(mw.xUnitLabel, xUnit)}) {
        const MyLabel *caption = c.first;
        QCOMPARE(caption->pos(), c.second.topLeft());
        QCOMPARE(caption->width(), c.second.width());
        QCOMPARE(caption->height(), caption->fontMetrics().height());
    }
    QCOMPARE(mw.scaleLabel->geometry(), scale);
}

// Pins the number, order and texts of the menus and of actionList. The counts are exact, so adding
// or removing an entry fails here until the numbers are adapted.
void TestMainWindow::menusAndActions()
{
    MyWidget mw(1280, 800);
    const auto menus = mw.menuBar()->actions();
    QCOMPARE(menus.size(), 6);
    QStringList titles;
    int entries = 0;
    for (QAction *m : menus) {
        titles << m->text();
        // Each title in the bar must own a menu, as its pointer is used unchecked. Separators are
        // not counted, and a nested submenu would count as one entry, since the loop does not
        // descend into it.
        for (QAction *a : m->menu()->actions())
            if (!a->isSeparator())
                ++entries;
    }
    QCOMPARE(titles, QStringList({"Datei", "Messwerte", "Koordinatensystem", "Messkurve", "Auswertung", "Hilfe"}));
    // The command entries, and "Rückgängig" and "Wiederherstellen" at the
    // top of "Messwerte", and the six entries of export and clipboard and
    // the report, print and vector export entries of "Datei", which are not
    // among the actions blocked while measuring (a run starts with nothing
    // to undo; exporting, copying and the report only read the values).
    QCOMPARE(entries, 44);
    // Index 1 is "Messwerte"; the comparison of the titles above has already made sure of that
    // order.
    const QList<QAction *> values = menus.at(1)->menu()->actions();
    QCOMPARE(values.at(0)->text(), QStringLiteral("Rückgängig"));
    QCOMPARE(values.at(0)->shortcut(), QKeySequence(QStringLiteral("Alt+Backspace")));
    QCOMPARE(values.at(1)->text(), QStringLiteral("Wiederherstellen"));
    QCOMPARE(values.at(1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QVERIFY(values.at(2)->isSeparator());
    QCOMPARE(values.at(3)->text(), QStringLiteral("Messwerte &laden"));
    // Positions are checked as well as the size: an entry inserted at the front would shift "alle
    // Werte &anzeigen" away from index 4 and fail, even if the total were adapted.
    QCOMPARE(mw.actionList.size(), 31);
    QCOMPARE(mw.actionList.first()->text(), QStringLiteral("Datei &speichern..."));
    QCOMPARE(mw.actionList.at(4)->text(), QStringLiteral("alle Werte &anzeigen"));
    QCOMPARE(mw.actionList.at(5)->text(), QStringLiteral("&keine Werte anzeigen"));
    QCOMPARE(mw.actionList.last()->text(), QStringLiteral("über &Lumetra"));
    // The action for opening is reached through a pointer of its own and must stay out of the
    // list, so that code running over actionList does not touch it.
    QVERIFY(!mw.actionList.contains(mw.actOpen));
    // New entries take free shortcuts: no two entries share one.
    QSet<QString> shortcuts;
    for (QAction *m : menus) {
        for (QAction *a : m->menu()->actions()) {
            if (a->isSeparator())
                continue;
            // An entry without a shortcut yields an empty string, which goes into the set like any
            // other key. One such entry passes; a second one would be reported as a duplicate,
            // with an empty message.
            const QString key = a->shortcut().toString();
            QVERIFY2(!shortcuts.contains(key), qPrintable(key));
            shortcuts.insert(key);
        }
    }
}

using Slot = void (MyWidget::*)();

// The slots of the menu entries the window serves itself, by name.
static Slot menuSlot(const QString &name)
{
    // Built once, at the first call. The tables are separate for each class because a pointer to a
    // member function carries its class in its type, and the typed disconnect() in menuEntry()
    // needs the matching receiver.
    static const QHash<QString, Slot> byName = {
        {"pB_beendenClicked", &MyWidget::pB_beendenClicked},
        {"onlinehilfe", &MyWidget::onlinehilfe},
        {"about_pro", &MyWidget::about_pro},
    };
    // An unknown name gives a null pointer rather than an error. This is the last table
    // menuEntry() asks, so null here means that the name stands in none of them.
    return byName.value(name, nullptr);
}

using PlotSlot = void (PlotController::*)();

// The entries served by the plot controller.
static PlotSlot plotMenuSlot(const QString &name)
{
    // A name may stand in one table only. menuEntry() asks the tables in the order files,
    // transform, plot, evaluation, window and stops at the first hit, so a name entered twice
    // would be looked for at the wrong receiver.
    static const QHash<QString, PlotSlot> byName = {
        {"pB_zeichnenClicked", &PlotController::pB_zeichnenClicked},
        {"alleWerteAnzeigen", &PlotController::alleWerteAnzeigen},
        {"alleWerteAusblenden", &PlotController::alleWerteAusblenden},
        {"KoorSystemVeraendern", &PlotController::KoorSystemVeraendern},
        {"alteKoorSysGrenzen", &PlotController::alteKoorSysGrenzen},
        {"daten_rechteY_Achse", &PlotController::daten_rechteY_Achse},
        {"hide_rechteYachse", &PlotController::hide_rechteYachse},
        {"radius_groesse", &PlotController::radius_groesse},
        {"XYeinheit_label", &PlotController::XYeinheit_label},
        {"pB_loeschenClicked", &PlotController::pB_loeschenClicked},
        {"kurve_verbergen_0", &PlotController::kurve_verbergen_0},
        {"kurve_anzeigen", &PlotController::kurve_anzeigen},
    };
    // Null tells menuEntry() to go on to the evaluation table.
    return byName.value(name, nullptr);
}

using FilesSlot = void (FilesController::*)();

// The entries served by the files controller.
static FilesSlot filesMenuSlot(const QString &name)
{
    // Slots of this controller that a row of menuEntry_data() names must be entered here.
    // Otherwise the search runs through to the window's own table and the row fails with the
    // slot's name.
    static const QHash<QString, FilesSlot> byName = {
        {"pB_einlesenClicked", &FilesController::pB_einlesenClicked},
        {"infos_speichern", &FilesController::infos_speichern},
        {"Infos_Messreihe", &FilesController::Infos_Messreihe},
        {"exportCsv", &FilesController::exportCsv},
        {"exportTabText", &FilesController::exportTabText},
        {"exportWorkbook", &FilesController::exportWorkbook},
        {"copyValueList", &FilesController::copyValueList},
        {"copyAllCurves", &FilesController::copyAllCurves},
        {"pasteCurve", &FilesController::pasteCurve},
    };
    return byName.value(name, nullptr);
}

using TransformSlot = void (TransformController::*)();

// The entries served by the transform controller.
static TransformSlot transformSlot(const QString &name)
{
    // The names are the plain method names, without class or signature, and must match the last
    // column of the rows letter by letter, including upper and lower case.
    static const QHash<QString, TransformSlot> byName = {
        {"vertauscheMesswerte", &TransformController::vertauscheMesswerte},
        {"Messwerte_umrechnen", &TransformController::Messwerte_umrechnen},
        {"sec2ml", &TransformController::sec2ml},
        {"UrMesswerteHolen", &TransformController::UrMesswerteHolen},
        {"loesche_Messwert", &TransformController::loesche_Messwert},
        {"delete_messwerte", &TransformController::delete_messwerte},
    };
    return byName.value(name, nullptr);
}

using EvaluationSlot = void (EvaluationController::*)();

// The slots of the evaluation controller's menu entries by name.
static EvaluationSlot evaluationMenuSlot(const QString &name)
{
    static const QHash<QString, EvaluationSlot> byName = {
        {"dreigeraden_methode", &EvaluationController::dreigeraden_methode},
        {"aep_steigung", &EvaluationController::aep_steigung},
        {"Flaechen_Integration", &EvaluationController::Flaechen_Integration},
        {"GeradenGleichungen_anzeigen", &EvaluationController::GeradenGleichungen_anzeigen},
    };
    return byName.value(name, nullptr);
}

// One row for each checked entry: its menu, text, shortcut, status tip and the slot it serves. Not
// every menu entry has a row; undo and redo, for example, are checked in menusAndActions().
void TestMainWindow::menuEntry_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("slot");
    // Texts, keys and tips hold umlauts and are read as UTF-8; slot names are plain ASCII. The
    // entry's text also names the row, so a failure can be traced to its entry.
    auto row = [](const char *menu, const char *text, const char *key, const char *tip, const char *slot) {
        QTest::newRow(text) << QString::fromUtf8(menu) << QString::fromUtf8(text)
                            << QStringLiteral("Ctrl+") + QString::fromUtf8(key) << QString::fromUtf8(tip)
                            << QString::fromLatin1(slot);
    };
    row("Datei", "Datei &öffnen...", "O", "Öffnet eine Datei mit Messwerten", "pB_einlesenClicked");
    row("Datei", "Datei &speichern...", "S", "Speichert eine Datei mit Messwerten", "infos_speichern");
    row("Datei", "Beenden", "Q", "Programm beenden", "pB_beendenClicked");
    // Leads to the same slot as "Datei &öffnen...". These are two actions with a connection each,
    // so both need a row.
    row("Messwerte", "Messwerte &laden", "L", "neue Messwerte einlesen", "pB_einlesenClicked");
    row("Messwerte", "Messkurve &zeichnen", "Z", "Messwerte grafisch darstellen", "pB_zeichnenClicked");
    row("Messwerte", "alle Werte &anzeigen", "A", "alle Messwerte anzeigen", "alleWerteAnzeigen");
    row("Messwerte", "&keine Werte anzeigen", "K", "sämtliche Messwerte ausblenden", "alleWerteAusblenden");
    row("Messwerte", "Messwerte ver&tauschen", "T", "die X-Werte werden zu Y-Werten und umgekehrt", "vertauscheMesswerte");
    row("Messwerte", "Messwerte um&rechnen", "R", "Kehrwerte, Logarithmen u.a. der Messwerte ermitteln", "Messwerte_umrechnen");
    row("Messwerte", "X-Werte in ml-Werte umrechnen", "2", "X-sec-Werte in ml-Werte umwandeln", "sec2ml");
    row("Messwerte", "&ursprüngliche Messwerte", "U", "Laden der ursprünglichen Messwerte (ohne die gelöschten Werte!)", "UrMesswerteHolen");
    row("Messwerte", "Messwert löschen", "D", "einen Messwert entfernen", "loesche_Messwert");
    row("Messwerte", "Messwert&bereich löschen", "B", "mehrere aufeinander folgende Messwerte entfernen", "delete_messwerte");
    row("Koordinatensystem", "Koordinatensystem &verändern", "V", "Grenzen des Koordinatensystems verändern", "KoorSystemVeraendern");
    row("Koordinatensystem", "ursprüngliche Koordinaten&werte", "W", "ursprüngliche Grenzen des Koordinatensystems zurückholen", "alteKoorSysGrenzen");
    row("Koordinatensystem", "rechte &Y-Achse einblenden", "Y", "es werden zwei y-Achsen angezeigt", "daten_rechteY_Achse");
    row("Koordinatensystem", "rechte Y-Achse ausblenden", "X", "es wird nur die linke y-Achse angezeigt", "hide_rechteYachse");
    row("Messkurve", "Äquivalenzpunkt: &3-Geradenmethode", "3", "Bestimmung des Äquivalenzpunktes mittels 3 Ausgleichsgeraden", "dreigeraden_methode");
    row("Messkurve", "Äquival&enzpunkt: Steigung", "E", "Bestimmung des Äquivalenzpunktes über Messwertsteigung", "aep_steigung");
    // The key itself is a letter outside ASCII; read as Latin-1 instead of UTF-8 it would turn
    // into a different sequence and never match.
    row("Messkurve", "Messpunktgröße &ändern", "Ä", "Messpunktgröße verändern", "radius_groesse");
    row("Messkurve", "&Messwerteinheiten setzen", "M", "Einheiten der Messwerte", "XYeinheit_label");
    row("Messkurve", "&Flächeninhalte bestimmen", "F", "Flächen eines GC-Spektrums ermitteln", "Flaechen_Integration");
    row("Messkurve", "&Informationen zur Messreihe", "I", "Messreihe: zusätzliche Informationen", "Infos_Messreihe");
    row("Messkurve", "Messkurve lösche&n", "N", "Löschen der Messkurve", "pB_loeschenClicked");
    row("Messkurve", "&Geradengleichung/en anzeigen", "G", "Anzeige der Gleichung(en) der Ausgleichsgeraden", "GeradenGleichungen_anzeigen");
    row("Messkurve", "Kurve verbergen", "7", "Messkurve verbergen", "kurve_verbergen_0");
    row("Messkurve", "verborgene Kurven anzeigen", "8", "verborgene Messkurven anzeigen", "kurve_anzeigen");
    row("Hilfe", "&Hilfe", "H", "Lumetra - Online-Hilfe", "onlinehilfe");
    row("Hilfe", "über &Lumetra", "P", "Information über Lumetra", "about_pro");
    row("Datei", "Als &CSV-Tabelle exportieren...", "Shift+E", "Speichert die Messkurven als CSV-Tabelle für Tabellenkalkulationen", "exportCsv");
    row("Datei", "Als &Text mit Tabulatoren exportieren...", "Shift+T", "Speichert die Messkurven als Text, die Spalten durch Tabulatoren getrennt", "exportTabText");
    row("Datei", "Als &Excel-Arbeitsmappe exportieren...", "Shift+X", "Speichert die Messkurven als Arbeitsmappe (.xlsx)", "exportWorkbook");
    row("Messwerte", "Messwerte k&opieren", "C", "Kopiert die Messwerte für eine Tabellenkalkulation", "copyValueList");
    row("Messwerte", "alle Kurven kop&ieren", "Shift+C", "Kopiert alle Messkurven nebeneinander, mit Kopfzeile", "copyAllCurves");
    row("Messwerte", "Messwerte &einfügen", "Shift+V", "Fügt zwei kopierte Spalten einer Tabelle als neue Messkurve ein", "pasteCurve");
}

// Finds the entry by its text in the menus, compares its properties and then proves its connection
// by cutting it. The slot is not run, so no dialog opens and nothing needs answering. The window
// belongs to this row alone, so the cut connection affects no other row.
void TestMainWindow::menuEntry()
{
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QString, statusTip);
    QFETCH(QString, slot);
    MyWidget mw(1280, 800);
    QAction *action = nullptr;
    QString foundIn;
    for (QAction *m : mw.menuBar()->actions()) {
        for (QAction *a : m->menu()->actions()) {
            if (a->text() == text) {
                // The search goes on after a hit, so a second entry with the same text, in
                // whatever menu, fails the row instead of being passed over.
                QVERIFY2(!action, "entry found twice");
                action = a;
                foundIn = m->text();
            }
        }
    }
    QVERIFY(action);
    QCOMPARE(foundIn, menu);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->statusTip(), statusTip);
    QCOMPARE(action->isEnabled(), true);
    // Triggering it reaches the slot of the controller that serves it:
    // exactly that connection exists.
    if (const FilesSlot files = filesMenuSlot(slot)) {
        // disconnect() returns true only if it found such a connection. A wrong receiver or a
        // wrong slot therefore shows up here as false.
        QVERIFY(QObject::disconnect(action, &QAction::triggered, mw.filesController, files));
        QVERIFY(!QObject::disconnect(action, &QAction::triggered, mw.filesController, files));
        return;
    }
    // Triggering it reaches the slot: exactly that connection exists.
    if (const TransformSlot served = transformSlot(slot)) {
        QVERIFY(QObject::disconnect(action, &QAction::triggered, mw.transformController, served));
        QVERIFY(!QObject::disconnect(action, &QAction::triggered, mw.transformController, served));
        return;
    }
    // Reached when neither the files nor the transform table knows the name. The branch returns
    // after its checks, so a row is tested against one receiver only.
    if (const PlotSlot plot = plotMenuSlot(slot)) {
        QVERIFY(QObject::disconnect(action, &QAction::triggered, mw.plotController, plot));
        QVERIFY(!QObject::disconnect(action, &QAction::triggered, mw.plotController, plot));
        return;
    }
    if (const EvaluationSlot evaluationTarget = evaluationMenuSlot(slot)) {
        QVERIFY(QObject::disconnect(action, &QAction::triggered, mw.evaluationController, evaluationTarget));
        QVERIFY(!QObject::disconnect(action, &QAction::triggered, mw.evaluationController, evaluationTarget));
        return;
    }
    // What no controller table knows must belong to the window itself. A misspelt slot in the
    // table of rows also ends here, and the message gives its name.
    const Slot target = menuSlot(slot);
    QVERIFY2(target, qPrintable(slot));
    QVERIFY(QObject::disconnect(action, &QAction::triggered, &mw, target));
    QVERIFY(!QObject::disconnect(action, &QAction::triggered, &mw, target));
}

// Checks the number, order and texts of the buttons in one window, then their room in a fresh
// window for each screen size.
void TestMainWindow::toolBar()
{
    MyWidget mw(1280, 800);
    QCOMPARE(mw.toolButtons.size(), 7);
    QStringList texts;
    for (QToolButton *b : mw.toolButtons)
        texts << b->text();
    QCOMPARE(texts, QStringList({"Datei laden", "png-Bitmap", "Ausgleichsgeraden", "pH-Kurve simulieren",
                                 "Berechnungen", "GC-Flächen", "Infos"}));
    QCOMPARE(mw.toolButtons.at(0)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    // Icon and text fit into the buttons, and the bar ends above the plot
    // and the value list on both screen sizes.
    for (const QSize screen : {QSize(1280, 800), QSize(1024, 768)}) {
        // A second window beside mw, built for the screen size of this round and gone at its end.
        MyWidget w(screen.width(), screen.height());
        w.show();
        // Tool bar and buttons get their final geometry when the window is laid out for showing.
        // Measured before that, the heights would say nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (QToolButton *b : w.toolButtons)
            QVERIFY2(b->height() >= b->sizeHint().height(), qPrintable(b->text() + QString(" %1 %2 %3 %4").arg(b->height()).arg(b->sizeHint().height()).arg(b->isVisible()).arg(w.width())));
        // bottom() is the last pixel row inside the bar, hence the strict comparisons. With the
        // plot starting at y = 78 on the short screen, the bar may reach row 77 at the most.
        const int bottom = w.toolBar->geometry().bottom();
        QVERIFY2(bottom < w.layout.plotY0, qPrintable(QString::number(bottom)));
        QVERIFY(bottom < w.ui.listWidget->geometry().top());
    }
}

// Describes a window into which nothing has been loaded: a hint in the status bar, the controls
// for values and measuring hidden, and the loading button on offer.
void TestMainWindow::startState()
{
    MyWidget mw(1280, 800);
    // Needed for the checks below: children of a window that is not shown count as invisible, so
    // the negative ones would pass whatever the start state. The visible pB_einlesen is the
    // counter-check.
    mw.show();
    // The "[*]" belongs to the title as set. Qt replaces it on the screen, by a mark when the
    // window is flagged as modified, but windowTitle() returns it unchanged.
    QCOMPARE(mw.windowTitle(), QStringLiteral("LUMETRA: Messwerte erfassen, einlesen und auswerten[*]"));
    QCOMPARE(mw.statusBar()->currentMessage(), QStringLiteral("Es sind keine Messwerte geladen"));
    QVERIFY(!mw.ui.listWidget->isVisible());
    QVERIFY(!mw.ui.mess_group_frame->isVisible());
    QVERIFY(!mw.ui.slider_Xachse->isVisible());
    QVERIFY(!mw.ui.pB_rechteYachse->isVisible());
    QVERIFY(mw.ui.pB_einlesen->isVisible());
    QCOMPARE(mw.lastDirectory, QStringLiteral("~/"));
    QCOMPARE(mw.plotController->pointDiameter, 6.0);
    QCOMPARE(mw.store.n, 0);
}

// Sends the same key to the same dialog twice, with only the running flag changed in between, so
// the difference in behaviour can come from nothing but that flag.
void TestMainWindow::escapeClosesDialogUnlessMeasuring()
{
    MyWidget mw(1280, 800);
    mw.show();
    MyFrame f(mw.shell());
    f.show();
    // Set by hand, which spares the test an instrument and a real run. It must be set back before
    // the second key press.
    mw.measurementController->measurementRunning = true;
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(f.isVisible());
    mw.measurementController->measurementRunning = false;
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.isVisible());
}

// Dialogs created on shell() must be destroyed together with the main window, whether they were
// shown or not. QPointer turns null when its object is destroyed, which makes this visible without
// touching freed memory.
void TestMainWindow::dialogsGoWithTheMainWindow()
{
    // On the heap because the test itself decides when the window goes; the checks come after
    // that.
    auto *mw = new MyWidget(1280, 800);
    mw->show();
    QPointer<MyFrame> open = new MyFrame(mw->shell());
    open->show();
    // Never shown. It must go all the same, so being open cannot be what gets a dialog cleaned up.
    QPointer<MyFrame> closed = new MyFrame(mw->shell());
    mw->about_pro();
    QPointer<MyFrame> about = mw->aboutFrame;
    delete mw;
    QVERIFY(open.isNull());
    QVERIFY(closed.isNull());
    QVERIFY(about.isNull());
}

// Collects the text of each label in the about box and searches them together, so the version and
// the licence may stand in any label.
void TestMainWindow::aboutBoxShowsVersionAndLicence()
{
    MyWidget mw(1280, 800);
    mw.show();
    mw.about_pro();
    QStringList texts;
    for (const QLabel *label : mw.aboutFrame->findChildren<QLabel *>())
        texts << label->text();
    // The version macro is joined to the literal by the preprocessor and must therefore be a
    // string literal itself. The message lists the labels separated by bars, to show what was
    // there instead.
    QVERIFY2(texts.join(QString()).contains(QStringLiteral("Version " LUMETRA_VERSION)),
             qPrintable(texts.join(QStringLiteral(" | "))));
    QVERIFY2(texts.join(QString()).contains(QStringLiteral("GPL-3.0-or-later")),
             qPrintable(texts.join(QStringLiteral(" | "))));
}

// Asks the plot controller of a window without values directly, without going through a menu
// command.
void TestMainWindow::noValuesNotice()
{
    MyWidget mw(1280, 800);
    QString title, text;
    // Must be registered before the call: the notice is modal and holds the caller until somebody
    // answers it. Title and text are copied out, because the box may be gone once the call
    // returns.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
    });
    // True means that values are missing and the notice was shown, which tells a calling command
    // to stop.
    QVERIFY(mw.plotController->noValuesNotice());
    QCOMPARE(title, QStringLiteral("Es liegen keine Messwerte vor!"));
    QCOMPARE(text, QStringLiteral("<b>Zuerst eine Datei mit Messwerten laden!</b>"));
}

// The commands that must refuse to work without values, given by their full menu text. Each must
// be found in actionList, or its row fails.
void TestMainWindow::commandsNeedingValuesShowOnlyTheNotice_data()
{
    QTest::addColumn<QString>("menuEntry");
    for (const char *entry : {"Messkurve &zeichnen", "Datei &speichern...", "Messwerte um&rechnen",
                              "X-Werte in ml-Werte umrechnen", "&ursprüngliche Messwerte", "Messwert löschen",
                              "Messwert&bereich löschen", "Koordinatensystem &verändern",
                              "ursprüngliche Koordinaten&werte", "Äquivalenzpunkt: &3-Geradenmethode",
                              "&Flächeninhalte bestimmen", "&Informationen zur Messreihe", "Messkurve lösche&n"})
        QTest::newRow(entry) << QString::fromUtf8(entry);
}

void TestMainWindow::commandsNeedingValuesShowOnlyTheNotice()
{
    // Triggered through the menu as a user would; exactly one box appears.
    QFETCH(QString, menuEntry);
    MyWidget mw(1280, 800);
    mw.show();
    QAction *action = nullptr;
    // Searches actionList rather than the menus, so an entry that is kept out of this list, such
    // as actOpen, cannot be used as a row.
    for (QAction *a : mw.actionList)
        if (a->text() == menuEntry)
            action = a;
    QVERIFY(action);
    // Counted inside the callback: 0 afterwards would mean that the command ran without showing
    // the notice.
    int boxes = 0;
    QString title;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        ++boxes;
        title = d->windowTitle();
    });
    action->trigger();
    // Gives a dialog that the command opens with a delay the time to appear, so that the checks
    // below can see it.
    QTest::qWait(50);
    QCOMPARE(boxes, 1);
    QCOMPARE(title, QStringLiteral("Es liegen keine Messwerte vor!"));
    QVERIFY(!DialogHelper::activeDialog());
    // Also finds dialogs that are not modal. Hidden ones are allowed, since the window may keep
    // dialogs ready; a visible one would mean that the command went on after the notice.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(w == &mw || !w->isVisible() || !qobject_cast<QDialog *>(w), qPrintable(w->windowTitle()));
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
