/*
 * Builds the windows that accompany a bound selection: the count dialog, the hint asking for
 * clicks, the log of clicked bounds and the peak-area result. Apart from the result window's close
 * handling they hold no logic; the dialog's answers are read back through the object names set
 * here. The log lives in the Evaluation passed in, so createBoundLog has to run before logBound,
 * relogBounds or logEquations can show anything. The result window asks the controller on closing
 * whether it is still the current one, and only then ends the area display.
 */
#include "evaluation/gui/evaluationwindows.h"

#include "app/core/placement.h"
#include "app/gui/dialogwidgets.h"
#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "evaluation/core/peakareas.h"
#include "evaluation/gui/evaluation.h"
#include "evaluation/gui/evaluationcontroller.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>

// A right-aligned caption with a "ja  "/"nein" pair of its own.
static void addYesNo(MyFrame *f, const QString &caption, int y, const char *yesName, const char *noName,
                     bool yes)
{
    QLabel *l = addLabel(f, caption, QRect(10, y, 200, 25));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Radio buttons with the same parent exclude one another. Without a group for each pair, the
    // two questions of the line dialog would act as one set of four buttons.
    auto *group = new QButtonGroup(f);
    auto *ja = new QRadioButton(QStringLiteral("ja  "), f);
    // The dialog's slot finds the buttons by these names, so they must match the EvaluationNames
    // used there.
    ja->setObjectName(QLatin1String(yesName));
    ja->setGeometry(215, y, 55, 25);
    auto *nein = new QRadioButton(QStringLiteral("nein"), f);
    nein->setObjectName(QLatin1String(noName));
    nein->setGeometry(275, y, 60, 25);
    group->addButton(ja);
    group->addButton(nein);
    (yes ? ja : nein)->setChecked(true);
}

// One function lays out both dialogs: the kind picks texts, size and the row of the count field,
// and the line method adds its two questions.
MyFrame *buildCountDialog(EvaluationController &controller, BoundKind kind)
{
    auto *f = new MyFrame(controller.shell());
    f->setAttribute(Qt::WA_DeleteOnClose);
    const bool lines = kind == BoundKind::Lines;
    int y;
    // Both kinds start with 3, although the area caption allows up to 5.
    QString caption, preset = QStringLiteral("3");
    if (lines) {
        f->setWindowTitle(QStringLiteral("Ausgleichsgeraden, ÄP-Anzeige"));
        f->resize(360, 270);
        addLabel(f, QStringLiteral("<b>Die Messwertgrenzen der Ausgleichsgeraden mit</b>"), QRect(15, 10, 335, 22));
        addLabel(f, QStringLiteral("<b>LMT-Klick (auf die Messwerte) auswählen!</b>"), QRect(15, 32, 335, 22));
        caption = QStringLiteral("Anzahl Geraden (max: 3): ");
        y = 75;
    } else {
        f->setWindowTitle(QStringLiteral("GC-Flächenbestimmung"));
        f->resize(420, 220);
        addLabel(f, QStringLiteral("<b>Zur Flächenberechnung die Grenzen der"), QRect(15, 10, 395, 22));
        addLabel(f, QStringLiteral("<b>GC-Flächen mit LMT-Klick (auf die ent-"), QRect(15, 32, 395, 22));
        addLabel(f, QStringLiteral("<b>sprechenden Messpunkte) auswählen!</b>"), QRect(15, 54, 395, 22));
        caption = QStringLiteral("Flächen-Anzahl (max. 5): ");
        y = 100;
    }
    QLabel *l = addLabel(f, caption, QRect(10, y, 200, 25));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *edit = new QLineEdit(preset, f);
    edit->setObjectName(QLatin1String(EvaluationNames::count));
    edit->setAlignment(Qt::AlignCenter);
    edit->setGeometry(215, y, 40, 25);
    if (lines) {
        addYesNo(f, QStringLiteral("Anzeige Äquivalenzpunkt: "), 120, EvaluationNames::equivalenceYes,
                 EvaluationNames::equivalenceNo, true);
        addYesNo(f, QStringLiteral("Anzeige Geradengleichungen: "), 160, EvaluationNames::equationsYes,
                 EvaluationNames::equationsNo, false);
    }
    // These repeat the sizes given to resize above and must change together with them.
    const int buttonY = lines ? 220 : 165;
    const int width = lines ? 360 : 420;
    QPushButton *cancel = addButton(f, QStringLiteral("abbrechen"), QRect(30, buttonY, 100, 28));
    // Measured from the right edge: at width 360 the button spans 230 to 330, at 420 it spans 290
    // to 390. That leaves the same margin of 30 that "abbrechen" has on the left.
    QPushButton *ok = addButton(f, QStringLiteral("weiter"), QRect(width - 130, buttonY, 100, 28));
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, f, &MyFrame::delete_objekt);
    QObject::connect(ok, &QPushButton::clicked, &controller, &EvaluationController::Ok_geklickt);
    f->centreOverMainWindow();
    edit->setFocus();
    return f;
}

// The window is returned hidden, and the caller shows it. It deletes itself when closed, so
// whoever keeps it needs a pointer that notices this, as the evaluation's does.
QWidget *buildBoundHintWindow(QWidget *parent, BoundKind kind, int count)
{
    auto *w = new QWidget(parent, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(boundHintTitle(kind));
    w->setGeometry(90, 220, 340, 90);
    addLabel(w, boundHintText(count), QRect(20, 10, 300, 70));
    return w;
}

// The log window stands beside the value list, where the results are written.
static void placeBesideValueList(QWidget *window, const QWidget *list)
{
    // Without a list the window stays where it is.
    if (!list)
        return;
    // The list is a child widget while the log is a window of its own, so the list's place has to
    // be turned into screen coordinates first.
    const QRect onScreen(list->mapToGlobal(QPoint(0, 0)), list->size());
    QScreen *screen = list->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    // The frame's decoration is not known before the window is shown.
    window->move(besideRect(onScreen, window->frameGeometry().size(), available));
}

// Only creates and registers the window; logBound gives it title, size and place and shows it. The
// pointers of an earlier log are overwritten here, so the caller closes that log first.
void createBoundLog(QWidget *parent, Evaluation &e)
{
    auto *w = new QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    w->setAttribute(Qt::WA_DeleteOnClose);
    auto *text = new QTextEdit(w);
    text->setObjectName(QLatin1String(EvaluationNames::logText));
    text->setReadOnly(true);
    text->setTabStopDistance(12);
    e.logWindow = w;
    e.logText = text;
}

// Counts m from 1 and makes room for m entries of 36 pixels: the first bound gives a text box of
// 36 in a window of 56, the fourth 144 in 164.
void logBound(Evaluation &e, int m, int valueNumber)
{
    // A log the user has closed is not opened again. The selection goes on without it, since the
    // bounds are kept in the state.
    if (!e.logWindow || !e.logText)
        return;
    const EvaluationState &s = e.state;
    e.logWindow->setWindowTitle(boundLogTitle(s.count, s.kind()));
    e.logWindow->resize(220, 36 * m + 20);
    e.logText->setGeometry(10, 10, 200, 36 * m);
    for (const QString &line : boundLogLines(m, valueNumber, s.kind()))
        e.logText->append(line);
    placeBesideValueList(e.logWindow, e.valueList);
    e.logWindow->show();
}

void relogBounds(Evaluation &e)
{
    if (!e.logText)
        return;
    // logBound appends, so the old entries have to go first.
    e.logText->clear();
    const QVector<int> &bounds = e.state.bounds;
    // The bounds are stored as indices from 0 and logged as value numbers from 1: the list 4, 9 is
    // logged as bound 1 with value 5 and bound 2 with value 10.
    for (int m = 1; m <= bounds.size(); ++m)
        logBound(e, m, bounds.at(m - 1) + 1);
}

// Grows the log line by line from its present height. After six bounds the text box is 216 high;
// one result line makes it 240 and the window 272.
void logEquations(Evaluation &e, const QStringList &lines)
{
    if (!e.logWindow || !e.logText)
        return;
    for (const QString &line : lines) {
        e.logText->append(line);
        e.logText->resize(220, e.logText->height() + 24);
        e.logWindow->resize(240, e.logText->height() + 32);
    }
    // The size has changed, so the place beside the list is worked out again.
    placeBesideValueList(e.logWindow, e.valueList);
}

namespace {

// The result window ends the area display however the user closes it:
// by "Ok" or by its frame.
class PeakAreaWindow : public QWidget
{
public:
    explicit PeakAreaWindow(EvaluationController &controller)
        : QWidget(controller.shell().dialogParent(), Qt::Window), m_controller(controller)
    {
    }

protected:
    // When the user closes the window, the evaluation still points to it and GC_repaint switches
    // area mode off and repaints. closePeakAreaWindow clears that pointer before closing, so a
    // replaced window cannot end the display of its successor.
    void closeEvent(QCloseEvent *event) override
    {
        // The program closes a window it has replaced or ended quietly:
        // it is no longer the evaluation's result window then.
        if (m_controller.evaluation.areaWindow == this)
            m_controller.GC_repaint();
        QWidget::closeEvent(event);
    }

private:
    // Used while closing, so the controller must outlive the window.
    EvaluationController &m_controller;
};

} // namespace

// The caller has to store the returned window in evaluation.areaWindow, as finishPeakAreas does;
// until then closing it does not end the area display.
QWidget *buildPeakAreaWindow(EvaluationController &controller, const PeakAreas &areas)
{
    static const int heights[] = {90, 115, 150, 175, 205};
    static const int okTops[] = {55, 80, 115, 140, 170};
    // Keeps the table lookups in range: an empty result takes the first entry, more than five
    // areas the last. Three areas give a height of 150 with the button at 115.
    const int n = qBound(1, int(areas.areas.size()), 5);
    auto *w = new PeakAreaWindow(controller);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("rel. Flächeneinheiten FE"));
    w->move(520, 300);
    w->resize(320, heights[n - 1]);
    for (int k = 0; k < areas.areas.size(); ++k) {
        // Rows are 32 apart, so the third one (k = 2) starts at 72 and its swatch at 80.
        const int y = 8 + 32 * k;
        auto *swatch = new QLabel(w);
        swatch->setGeometry(38, y + 8, 30, 11);
        // A label does not paint its palette's window colour unless this is set.
        swatch->setAutoFillBackground(true);
        QPalette pal = swatch->palette();
        // The same colour as the area's entry in the value list, so both can be matched by eye.
        pal.setColor(QPalette::Window, QColor(peakTextColour(k)));
        swatch->setPalette(pal);
        addLabel(w, peakAreaText(areas, k), QRect(88, y, 180, 25));
    }
    QPushButton *ok = addButton(w, QStringLiteral("Ok"), QRect(165, okTops[n - 1], 95, 20));
    // Closing runs GC_repaint (see PeakAreaWindow).
    QObject::connect(ok, &QPushButton::clicked, w, &QWidget::close);
    return w;
}
