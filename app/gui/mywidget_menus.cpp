// The main window's menus and tool bar: each entry connects straight to
// the controller slot that serves it.
#include "app/gui/mywidget.h"

#include "app/core/shareddata.h"
#include "chemistry/gui/chemistrycontroller.h"
#include "evaluation/gui/evaluationcontroller.h"
#include "evaluation/gui/titrationevaluator.h"
#include "files/gui/filescontroller.h"
#include "measurement/gui/measurementcontroller.h"
#include "plot/gui/plotcontroller.h"
#include "transform/gui/transformcontroller.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <functional>

namespace {

// Connects a menu entry or tool button to the controller slot that serves it.
template <class Receiver>
std::function<void(QObject *)> serve(Receiver *receiver, void (Receiver::*slot)())
{
    // Receiver and slot are captured by value, so the function stays valid after serve() returns.
    // The pointer is the one held at the time of the call: a controller must exist before a table
    // naming it is built. Wrapping the connection in a std::function lets one table hold slots of
    // different controller classes.
    return [receiver, slot](QObject *sender) {
        // Actions report through triggered, buttons through clicked. Both signals carry a checked
        // flag, which a slot without parameters simply drops. A sender of another type is left
        // unconnected.
        if (auto *a = qobject_cast<QAction *>(sender))
            QObject::connect(a, &QAction::triggered, receiver, slot);
        else if (auto *b = qobject_cast<QAbstractButton *>(sender))
            QObject::connect(b, &QAbstractButton::clicked, receiver, slot);
    };
}

} // namespace

// Builds the menus from two tables and connects each action to its slot. The files, plot,
// transform and evaluation controllers must exist before the call, because the tables take their
// pointers. The tables yield 32 actions, 29 from the main one and 3 titration evaluations: the
// first goes to actOpen, the other 31 to actionList.
void MyWidget::buildMenus()
{
    menu = new QMenuBar(this);
    menu->setFixedHeight(28);
    setMenuBar(menu);

    // One row of the menu table. A row with text needs either slot or bind; bind is looked at
    // first, so slot may be null only where bind is set. A separator row uses neither.
    struct Entry {
        // Title of the menu, read as Latin-1 below, so keep it to plain ASCII. buildDataActions()
        // and buildUndoActions() find "Datei" and "Messwerte" by these titles, so renaming one
        // means changing them too.
        const char *menu;
        QString text;       // empty: separator
        QString shortcut;
        QString statusTip;
        void (MyWidget::*slot)();
        std::function<void(QObject *)> bind = {};   // a controller's slot instead
    };
    // Prefix of the shortcut texts. Each shortcut may occur only once in the two tables, since Qt
    // treats a shared one as ambiguous and triggers neither action.
    const QString ctrl = QStringLiteral("Ctrl+");
    // Row order is the order on screen. Rows of one menu must stand together: a title that comes
    // back after another one would open a second menu of the same name. The opening entry must
    // stay first, because addEntry() puts the first action it makes into actOpen.
    const QList<Entry> entries = {
        {"Datei", QStringLiteral("Datei &öffnen..."), ctrl + "O", QStringLiteral("Öffnet eine Datei mit Messwerten"), nullptr, serve(filesController, &FilesController::pB_einlesenClicked)},
        {"Datei", QStringLiteral("Datei &speichern..."), ctrl + "S", QStringLiteral("Speichert eine Datei mit Messwerten"), nullptr, serve(filesController, &FilesController::infos_speichern)},
        {"Datei", QString(), QString(), QString(), nullptr},
        {"Datei", QStringLiteral("Beenden"), ctrl + "Q", QStringLiteral("Programm beenden"), &MyWidget::pB_beendenClicked},
        {"Messwerte", QStringLiteral("Messwerte &laden"), ctrl + "L", QStringLiteral("neue Messwerte einlesen"), nullptr, serve(filesController, &FilesController::pB_einlesenClicked)},
        {"Messwerte", QStringLiteral("Messkurve &zeichnen"), ctrl + "Z", QStringLiteral("Messwerte grafisch darstellen"), nullptr, serve(plotController, &PlotController::pB_zeichnenClicked)},
        {"Messwerte", QStringLiteral("alle Werte &anzeigen"), ctrl + "A", QStringLiteral("alle Messwerte anzeigen"), nullptr, serve(plotController, &PlotController::alleWerteAnzeigen)},
        {"Messwerte", QStringLiteral("&keine Werte anzeigen"), ctrl + "K", QStringLiteral("sämtliche Messwerte ausblenden"), nullptr, serve(plotController, &PlotController::alleWerteAusblenden)},
        {"Messwerte", QStringLiteral("Messwerte ver&tauschen"), ctrl + "T", QStringLiteral("die X-Werte werden zu Y-Werten und umgekehrt"), nullptr, serve(transformController, &TransformController::vertauscheMesswerte)},
        {"Messwerte", QStringLiteral("Messwerte um&rechnen"), ctrl + "R", QStringLiteral("Kehrwerte, Logarithmen u.a. der Messwerte ermitteln"), nullptr, serve(transformController, &TransformController::Messwerte_umrechnen)},
        {"Messwerte", QStringLiteral("X-Werte in ml-Werte umrechnen"), ctrl + "2", QStringLiteral("X-sec-Werte in ml-Werte umwandeln"), nullptr, serve(transformController, &TransformController::sec2ml)},
        {"Messwerte", QStringLiteral("&ursprüngliche Messwerte"), ctrl + "U", QStringLiteral("Laden der ursprünglichen Messwerte (ohne die gelöschten Werte!)"), nullptr, serve(transformController, &TransformController::UrMesswerteHolen)},
        {"Messwerte", QStringLiteral("Messwert löschen"), ctrl + "D", QStringLiteral("einen Messwert entfernen"), nullptr, serve(transformController, &TransformController::loesche_Messwert)},
        {"Messwerte", QStringLiteral("Messwert&bereich löschen"), ctrl + "B", QStringLiteral("mehrere aufeinander folgende Messwerte entfernen"), nullptr, serve(transformController, &TransformController::delete_messwerte)},
        {"Koordinatensystem", QStringLiteral("Koordinatensystem &verändern"), ctrl + "V", QStringLiteral("Grenzen des Koordinatensystems verändern"), nullptr, serve(plotController, &PlotController::KoorSystemVeraendern)},
        {"Koordinatensystem", QStringLiteral("ursprüngliche Koordinaten&werte"), ctrl + "W", QStringLiteral("ursprüngliche Grenzen des Koordinatensystems zurückholen"), nullptr, serve(plotController, &PlotController::alteKoorSysGrenzen)},
        {"Koordinatensystem", QStringLiteral("rechte &Y-Achse einblenden"), ctrl + "Y", QStringLiteral("es werden zwei y-Achsen angezeigt"), nullptr, serve(plotController, &PlotController::daten_rechteY_Achse)},
        {"Koordinatensystem", QStringLiteral("rechte Y-Achse ausblenden"), ctrl + "X", QStringLiteral("es wird nur die linke y-Achse angezeigt"), nullptr, serve(plotController, &PlotController::hide_rechteYachse)},
        {"Messkurve", QStringLiteral("Äquivalenzpunkt: &3-Geradenmethode"), ctrl + "3", QStringLiteral("Bestimmung des Äquivalenzpunktes mittels 3 Ausgleichsgeraden"), nullptr, serve(evaluationController, &EvaluationController::dreigeraden_methode)},
        {"Messkurve", QStringLiteral("Äquival&enzpunkt: Steigung"), ctrl + "E", QStringLiteral("Bestimmung des Äquivalenzpunktes über Messwertsteigung"), nullptr, serve(evaluationController, &EvaluationController::aep_steigung)},
        {"Messkurve", QStringLiteral("Messpunktgröße &ändern"), ctrl + QStringLiteral("Ä"), QStringLiteral("Messpunktgröße verändern"), nullptr, serve(plotController, &PlotController::radius_groesse)},
        {"Messkurve", QStringLiteral("&Messwerteinheiten setzen"), ctrl + "M", QStringLiteral("Einheiten der Messwerte"), nullptr, serve(plotController, &PlotController::XYeinheit_label)},
        {"Messkurve", QStringLiteral("&Flächeninhalte bestimmen"), ctrl + "F", QStringLiteral("Flächen eines GC-Spektrums ermitteln"), nullptr, serve(evaluationController, &EvaluationController::Flaechen_Integration)},
        {"Messkurve", QStringLiteral("&Informationen zur Messreihe"), ctrl + "I", QStringLiteral("Messreihe: zusätzliche Informationen"), nullptr, serve(filesController, &FilesController::Infos_Messreihe)},
        {"Messkurve", QStringLiteral("Messkurve lösche&n"), ctrl + "N", QStringLiteral("Löschen der Messkurve"), nullptr, serve(plotController, &PlotController::pB_loeschenClicked)},
        {"Messkurve", QStringLiteral("&Geradengleichung/en anzeigen"), ctrl + "G", QStringLiteral("Anzeige der Gleichung(en) der Ausgleichsgeraden"), nullptr, serve(evaluationController, &EvaluationController::GeradenGleichungen_anzeigen)},
        {"Messkurve", QStringLiteral("Kurve verbergen"), ctrl + "7", QStringLiteral("Messkurve verbergen"), nullptr, serve(plotController, &PlotController::kurve_verbergen_0)},
        {"Messkurve", QStringLiteral("verborgene Kurven anzeigen"), ctrl + "8", QStringLiteral("verborgene Messkurven anzeigen"), nullptr, serve(plotController, &PlotController::kurve_anzeigen)},
        {"Hilfe", QStringLiteral("&Hilfe"), ctrl + "H", QStringLiteral("Lumetra - Online-Hilfe"), &MyWidget::onlinehilfe},
        {"Hilfe", QStringLiteral("über &Lumetra"), ctrl + "P", QStringLiteral("Information über Lumetra"), &MyWidget::about_pro},
    };

    // The titration evaluations are served by their own controller.
    struct EvaluatorEntry {
        // There is no menu name here, since these rows share one menu.
        QString text;
        QString shortcut;
        QString statusTip;
        // A plain member pointer is enough, because the rows have the same receiver.
        void (TitrationEvaluator::*command)();
    };
    // Fetched through the evaluation controller and used as the receiver of the three connections
    // below.
    TitrationEvaluator *evaluator = evaluationController->titrationEvaluator();
    // Only described here; the actions are made when the loop below reaches "Hilfe".
    const QList<EvaluatorEntry> evaluatorEntries = {
        {QStringLiteral("&Ableitungen der Messkurve..."), ctrl + "J", QStringLiteral("1. oder 2. Ableitung der Titrationskurve als neue Kurve, Äquivalenzpunkte aus den Ableitungen"), &TitrationEvaluator::derivatives},
        {QStringLiteral("&Gran-Auswertung..."), ctrl + "4", QStringLiteral("Äquivalenzvolumen aus der Gran-Funktion vor dem Äquivalenzpunkt"), &TitrationEvaluator::gran},
        {QStringLiteral("Titrationsmodell an&passen..."), ctrl + "5", QStringLiteral("Konzentration, pKS-Werte und Äquivalenzvolumen durch Anpassung des Titrationsmodells"), &TitrationEvaluator::fit},
    };

    // Makes one action, adds it to the menu and returns it for the caller to connect. The window
    // is the action's parent, as QMenu::addAction() does not take ownership of an existing action.
    auto addEntry = [this](QMenu *m, const QString &text, const QString &shortcut, const QString &statusTip) {
        QAction *a = new QAction(text, this);
        a->setShortcut(QKeySequence(shortcut));
        a->setStatusTip(statusTip);
        m->addAction(a);
        // The opening action is kept out of actionList, so code that walks the list does not touch
        // it; the measurement controller is given the two separately.
        if (!actOpen)
            actOpen = a;
        else
            actionList.append(a);
        return a;
    };
    // Stays null only until the first row: its title differs from the empty currentName, so a menu
    // is made before anything is added to it.
    QMenu *current = nullptr;
    QString currentName;
    for (const Entry &e : entries) {
        const QString name = QString::fromLatin1(e.menu);
        if (name != currentName) {
            // "Auswertung" stands before "Hilfe".
            if (name == QLatin1String("Hilfe")) {
                // addMenu() appends, so building this menu just before "Hilfe" gives the order
                // Datei, Messwerte, Koordinatensystem, Messkurve, Auswertung, Hilfe. Without a
                // "Hilfe" row it would not be built at all.
                QMenu *evaluation = menu->addMenu(QStringLiteral("Auswertung"));
                for (const EvaluatorEntry &t : evaluatorEntries)
                    connect(addEntry(evaluation, t.text, t.shortcut, t.statusTip), &QAction::triggered, evaluator,
                            t.command);
            }
            current = menu->addMenu(name);
            currentName = name;
        }
        // Leaves before addEntry(), so separators do not get into actionList and their null slot
        // is not connected.
        if (e.text.isEmpty()) {
            current->addSeparator();
            continue;
        }
        QAction *a = addEntry(current, e.text, e.shortcut, e.statusTip);
        if (e.bind)
            e.bind(a);
        else
            connect(a, &QAction::triggered, this, e.slot);
    }
    // The first action of the menu bar belongs to "Datei", the menu of the first row. What the
    // files controller adds there does not pass through addEntry().
    filesController->addReportEntries(menu->actions().first()->menu());
}

// Builds the tool bar from a table, one button per row, and fills toolButtons and infoToolButton.
// The files, evaluation, chemistry and plot controllers must exist first, as the rows take their
// pointers.
void MyWidget::buildToolBar()
{
    toolBar = new QToolBar(QStringLiteral("Datei laden"), this);
    // Qt's saveState() and restoreState() recognise a tool bar by its object name.
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A bar only 4 pixels higher than the menu bar cuts off the texts under
    // the icons; it gets the height its buttons need, with small icons, and
    // still ends above the value list and the plot.
    toolBar->setIconSize(QSize(16, 16));
    toolBar->layout()->setContentsMargins(0, 0, 0, 0);
    // The seven buttons must also fit into the narrow window of a small screen.
    QFont toolFont = toolBar->font();
    // Only the size changes, as the font started as a copy of the bar's own. The buttons are
    // children of the bar and inherit it.
    toolFont.setPointSize(8);
    toolBar->setFont(toolFont);
    addToolBar(Qt::TopToolBarArea, toolBar);

    // Same scheme as the rows of the menu table: bind goes before slot.
    struct Tool {
        const char *icon;
        QString text;
        QString tip;
        void (MyWidget::*slot)();
        std::function<void(QObject *)> bind = {};   // a controller's slot instead
    };
    // The info button must stay last, because infoToolButton is taken from the end of the list.
    // Other rows may move, but toolButtons follows their order.
    const QList<Tool> tools = {
        {"icons/open.png", QStringLiteral("Datei laden"), QStringLiteral("neue Datei mit Messwerten einlesen."), nullptr, serve(filesController, &FilesController::pB_einlesenClicked)},
        {"icons/png_Icon.xpm", QStringLiteral("png-Bitmap"), QStringLiteral("Pixelgrafik der Messkurve erzeugen,\ndie dann gespeichert werden kann."), nullptr, serve(filesController, &FilesController::Bitmap)},
        {"icons/dreigm.png", QStringLiteral("Ausgleichsgeraden"), QStringLiteral("Ausgleichsgerade/n zeichnen; 3 Ausgleichsgeraden\nerlauben eine ÄP-Bestimmung (3-Geradenmethode)."), nullptr, serve(evaluationController, &EvaluationController::dreigeraden_methode)},
        {"icons/ph_sim.png", QStringLiteral("pH-Kurve simulieren"), QStringLiteral("pH-Kurve der Neutralisation einer Säure oder Base erstellen; Eingabe-\nparameter: c(Titrator), c(Titrand), V(Titrand) und dV(Titrator)."), nullptr, serve(chemistryController, &ChemistryController::pH_simulation)},
        {"icons/ph_berech.xpm", QStringLiteral("Berechnungen"), QStringLiteral("pH-, Gehalts- und Molmassen-Berechnung."), nullptr, serve(chemistryController, &ChemistryController::pH_calc_auswahl)},
        {"icons/integral.xpm", QStringLiteral("GC-Flächen"), QStringLiteral("Bestimmung der Flächeninhalte in GC-Spektren\n(maximal 5 Flächen in relativen Flächeneinheiten)."), nullptr, serve(evaluationController, &EvaluationController::Flaechen_Integration)},
        {"icons/info.png", QStringLiteral("Infos"), QStringLiteral("Informationen über Anzahl der Messkurven und Messwerte."), nullptr, serve(plotController, &PlotController::kurven_infos)},
    };
    for (const Tool &t : tools) {
        auto *b = new QToolButton(toolBar);
        // The icon names are relative and resolved by shareddata::path(). If a file cannot be
        // loaded, the button still has its text.
        b->setIcon(QIcon(shareddata::path(QString::fromLatin1(t.icon))));
        b->setText(t.text);
        b->setToolTip(t.tip);
        // Set on the button as well, since a tool bar does not pass its button style on to widgets
        // added with addWidget().
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        if (t.bind)
            t.bind(b);
        else
            connect(b, &QToolButton::clicked, this, t.slot);
        toolBar->addWidget(b);
        toolBar->addSeparator();
        // Only buttons enter the list, not the separators between them, so an index in it matches
        // the row in the table.
        toolButtons.append(b);
    }
    // updateCurveSummary() later replaces this button's tool tip with the current curve summary.
    infoToolButton = toolButtons.last();
}

// Lets the files controller add its data entries to two existing menus, so buildMenus() must have
// run.
void MyWidget::buildDataActions()
{
    QMenu *file = nullptr;
    QMenu *values = nullptr;
    // Menus are found by their exact title; a title without a match leaves its pointer null.
    for (QAction *m : menu->actions()) {
        if (m->text() == QLatin1String("Datei"))
            file = m->menu();
        else if (m->text() == QLatin1String("Messwerte"))
            values = m->menu();
    }
    filesController->addDataEntries(file, values);
}

// Needs the menus and the plot controller with its two actions. The actions belong to the plot
// controller and are not added to actionList here.
void MyWidget::buildUndoActions()
{
    // The plot's undo and redo entries head the "Messwerte" menu.
    for (QAction *m : menu->actions()) {
        // Skips other menus, and an entry of that name without a menu behind it.
        if (m->text() != QLatin1String("Messwerte") || !m->menu())
            continue;
        QMenu *values = m->menu();
        // Entry that heads the menu at this moment. value(0) gives null for an empty menu, and
        // insertAction() then appends instead.
        QAction *first = values->actions().value(0);
        // Each insertion lands directly before the same entry, so the calls keep their order:
        // undo, redo, separator, then the former first entry.
        values->insertAction(first, plotController->undoAction);
        values->insertAction(first, plotController->redoAction);
        values->insertSeparator(first);
    }
}
