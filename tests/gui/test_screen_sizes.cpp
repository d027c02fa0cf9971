// Every window readable on the screens of a classroom: the main window, the
// measurement panel with two channels, the large display and the dialogs at
// 1024 x 768, 1280 x 800 and 1920 x 1080. The main window takes its screen
// size as constructor arguments, as it does from QScreen at start-up; the
// same program runs once more under QT_SCALE_FACTOR=2 (a high-resolution
// screen). No visible child may overlap a sibling or leave its window, and
// no label's or button's text may be wider than the widget.
#include "app/core/translations.h"
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "plot/gui/plotcontroller.h"
#include "measurement/core/largedisplaylayout.h"
#include "measurement/gui/largedisplay.h"
#include "measurement/gui/mymess.h"
#include "plot/gui/mypunkt.h"
#include "plot/gui/punktlayer.h"
#include "plot/gui/mylabel.h"
#include "support/curvefixtures.h"
#include "support/dialoghelper.h"
#include "support/instrumentsetup.h"
#include "support/layoutcheck.h"
#include "support/rundriver.h"
#include "support/windowdriver.h"
#include "support/workingdir.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLCDNumber>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QClipboard>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

const QString titrationFile = QStringLiteral(TEST_DATA_DIR "/evaluation/titration_essigsaeure.mwx");

// Under QT_SCALE_FACTOR=2 the window of 1280 x 800 stands for a screen of
// 2560 x 1600: the layout in the window's own coordinates is the same as at
// factor 1, which the other sizes already check; what differs there is the
// drawing in device pixels.
void addScreenRows()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    const bool highResolution = qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2");
    if (!highResolution)
        QTest::newRow("1024x768") << 1024 << 768;
    QTest::newRow("1280x800") << 1280 << 800;
    if (!highResolution)
        QTest::newRow("1920x1080") << 1920 << 1080;
}

// The windows open beside the main window (menus and tool tips aside).
QList<QWidget *> windowsBeside(const QWidget *mainWindow)
{
    QList<QWidget *> list;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != mainWindow && w->isVisible() && !w->inherits("QMenu") && w->windowType() != Qt::Popup
            && w->windowType() != Qt::ToolTip)
            list << w;
    return list;
}

// Lets the events of a command run: at least `atLeastMs`, then until
// `done` holds or `atMostMs` have passed.
void settle(int atLeastMs, int atMostMs, const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(atLeastMs);
    while (!done() && clock.elapsed() < atMostMs)
        QTest::qWait(10);
}

// Checks every window that appears while it runs and closes it again, so
// that a command's dialogs, modal or not, are looked at one after another.
class WindowSweeper : public QObject
{
public:
    explicit WindowSweeper(QWidget *mainWindow, bool modalOnly = false)
        : m_main(mainWindow)
        , m_modalOnly(modalOnly)
    {
        m_timer.setInterval(30);
        connect(&m_timer, &QTimer::timeout, this, &WindowSweeper::sweep);
        m_timer.start();
    }

    QString command;
    QStringList faults;
    QStringList seen;
    QString answer;   // pressed in the next question that offers it

private:
    void sweep()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w == m_main || !w->isVisible() || w->inherits("QMenu") || w->inherits("QToolTip")
                || w->inherits("QTipLabel") || w->windowType() == Qt::Popup
                || (m_modalOnly && !w->isModal()))
                continue;
            seen << command + QStringLiteral(": ") + w->windowTitle();
            for (const QString &f : LayoutCheck::faults(w))
                faults << command + QStringLiteral(" / ") + w->windowTitle() + QStringLiteral(": ") + f;
            if (!answer.isEmpty() && DialogHelper::pressButton(w, answer)) {
                answer.clear();
                continue;
            }
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        }
    }

    QWidget *m_main;
    bool m_modalOnly;
    QTimer m_timer;
};

// Walks the windows that open one from another: from a window, each of its
// choices (a radio button with each button that does not close it, or a
// row of its substance table) is tried on a fresh copy of the path, and each
// window that appears is checked and walked in turn, down to a few levels.
// Other modal questions on the way are checked and cancelled by the sweeper.
class DialogWalker
{
public:
    struct Choice {
        int radio = -1;   // radio button to check first, -1 none
        int button = -1;  // button to click, -1 none
        int row = -1;     // table row to click, -1 none
    };

    DialogWalker(QWidget *mainWindow, WindowSweeper *sweeper, int budget = 80)
        : m_main(mainWindow)
        , m_sweeper(sweeper)
        , m_budget(budget)
    {
    }

    QStringList faults;
    QStringList seen;

    // `answer`: the button pressed in the first question after `start`.
    void walk(QAbstractButton *start, const QString &answer = QString())
    {
        walk(start->text(), [start]() { start->click(); }, answer);
    }

    void walk(const QString &name, const std::function<void()> &start, const QString &answer = QString(),
              const QList<Choice> &path = {})
    {
        QWidget *window = replay(name, start, answer, path);
        if (!window || path.size() >= 4)
            return;
        for (const Choice &c : choicesOf(window)) {
            if (--m_budget <= 0)
                return;
            walk(name, start, answer, QList<Choice>(path) << c);
        }
    }

private:
    QList<QWidget *> openWindows() const { return windowsBeside(m_main); }

    void closeAll()
    {
        for (QWidget *w : openWindows()) {
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        }
        QTest::qWait(20);
    }

    static bool closes(const QAbstractButton *b)
    {
        const QString t = b->text().remove(QLatin1Char('&')).toLower();
        for (const char *word : {"abbrechen", "abbruch", "schließen", "ende", "beenden", "zurück", "ok"})
            if (t == QString::fromUtf8(word))
                return true;
        return false;
    }

    static QList<QRadioButton *> radios(QWidget *w)
    {
        QList<QRadioButton *> list;
        for (QRadioButton *r : w->findChildren<QRadioButton *>())
            if (r->isVisibleTo(w) && r->isEnabled())
                list << r;
        return list;
    }

    static QList<QPushButton *> buttons(QWidget *w)
    {
        QList<QPushButton *> list;
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->isVisibleTo(w) && b->isEnabled() && !closes(b))
                list << b;
        return list;
    }

    static QTableWidget *table(QWidget *w)
    {
        for (QTableWidget *t : w->findChildren<QTableWidget *>())
            if (t->isVisibleTo(w))
                return t;
        return nullptr;
    }

    // The first and the last named row of a table: a substance and the
    // row for own input.
    static QList<int> rowsOf(QTableWidget *t)
    {
        QList<int> rows;
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0) && !t->item(r, 0)->text().trimmed().isEmpty()) {
                if (rows.size() == 2)
                    rows.removeLast();
                rows << r;
            }
        return rows;
    }

    static QList<Choice> choicesOf(QWidget *w)
    {
        QList<Choice> list;
        const int radioCount = radios(w).size();
        for (int r = radioCount ? 0 : -1; r < radioCount; ++r)
            for (int b = 0; b < buttons(w).size(); ++b)
                list << Choice{r, b, -1};
        if (QTableWidget *t = table(w))
            for (int row : rowsOf(t))
                list << Choice{-1, -1, row};
        return list;
    }

    // Opens the window at the end of `path` afresh; checks every new one.
    QWidget *replay(const QString &name, const std::function<void()> &start, const QString &answer,
                    const QList<Choice> &path)
    {
        closeAll();
        m_sweeper->answer = answer;
        QWidget *window = act(name, start);
        for (const Choice &c : path) {
            if (!window)
                return nullptr;
            const QList<QRadioButton *> r = radios(window);
            const QList<QPushButton *> b = buttons(window);
            if (c.radio >= 0 && c.radio < r.size())
                r.at(c.radio)->setChecked(true);
            if (c.button >= 0 && c.button < b.size()) {
                QPushButton *button = b.at(c.button);
                window = act(button->text(), [button]() { button->click(); });
            } else if (c.row >= 0 && table(window)) {
                QTableWidget *t = table(window);
                const QPoint at = t->visualItemRect(t->item(c.row, 0)).center();
                window = act(t->item(c.row, 0)->text(),
                             [t, at]() { QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, at); });
            } else {
                return nullptr;
            }
        }
        return window;
    }

    template<typename F>
    QWidget *act(const QString &what, F action)
    {
        const QList<QWidget *> before = openWindows();
        m_sweeper->command = what;
        QTimer::singleShot(0, m_main, action);
        // A window that opens does so while the action runs; one more pass
        // lets a window opened from it appear too.
        settle(10, 80, [&]() {
            for (QWidget *w : openWindows())
                if (!before.contains(w))
                    return true;
            return false;
        });
        QTest::qWait(10);
        QWidget *found = nullptr;
        for (QWidget *w : openWindows()) {
            if (before.contains(w))
                continue;
            const QString name = w->windowTitle();
            if (!seen.contains(name)) {
                seen << name;
                for (const QString &f : LayoutCheck::faults(w))
                    faults << name + QStringLiteral(": ") + f;
            }
            found = w;
        }
        return found;
    }

    QWidget *m_main;
    WindowSweeper *m_sweeper;
    int m_budget;
};

// With LUMETRA_SCREEN_PNG set, the window is saved there for the help.
void savePicture(QWidget *window, const QString &name, int w, int h)
{
    if (!qEnvironmentVariableIsSet("LUMETRA_SCREEN_PNG"))
        return;
    const QString dir = qEnvironmentVariable("LUMETRA_SCREEN_PNG");
    window->grab().save(QStringLiteral("%1/%2_%3x%4.png").arg(dir, name).arg(w).arg(h));
}

void expectNoFaults(const QWidget *window, const QString &when)
{
    // As the reader sees it: after the events of the last change.
    QTest::qWait(30);
    const QStringList faults = LayoutCheck::faults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(when + QStringLiteral(":\n") + faults.join(QLatin1Char('\n'))));
}

// The large display holds each shown value whole, with its unit.
void expectWholeValues(LargeDisplay *display, const QString &yText, const QString &yUnit)
{
    QWidget *window = display->window;
    QVERIFY(window && window->isVisible());
    QCOMPARE(display->y->value(), yText.toDouble());
    QVERIFY2(display->y->digitCount() >= lcdCellCount(yText),
             qPrintable(QStringLiteral("%1 cells for %2").arg(display->y->digitCount()).arg(yText)));
    QVERIFY(display->x->digitCount() >= lcdCellCount(QString::number(display->x->value())));
    QCOMPARE(display->yUnit->text(), yUnit);
    const QFontMetrics fm(display->yUnit->font());
    QVERIFY(fm.horizontalAdvance(yUnit) <= display->yUnit->width());
    for (QWidget *w : {static_cast<QWidget *>(display->y), static_cast<QWidget *>(display->x),
                       static_cast<QWidget *>(display->yUnit), static_cast<QWidget *>(display->xUnit)})
        QVERIFY(window->rect().contains(w->geometry()));
    // The digits are as large as the window allows: the Y digits take a
    // good part of its width or height.
    QVERIFY(display->y->width() * 2 >= window->width() || display->y->height() * 3 >= window->height());
    expectNoFaults(window, QStringLiteral("large display"));
}

} // namespace

class TestScreenSizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void germanStandardTexts();
    void mainWindowAndItsDialogs_data();
    void mainWindowAndItsDialogs();
    void mainWindowWithTwoCurves_data();
    void mainWindowWithTwoCurves();
    void windowsOpenedFromWindows_data();
    void windowsOpenedFromWindows();
    void panelBeforeThePortIsOpen_data();
    void panelBeforeThePortIsOpen();
    void twoChannelPanelAndLargeDisplay_data();
    void twoChannelPanelAndLargeDisplay();
    void largeDisplayHoldsValueAndUnit_data();
    void largeDisplayHoldsValueAndUnit();
    void pointsInDevicePixels();

private:
    std::unique_ptr<ShippedWorkingDir> workDir;
};

void TestScreenSizes::initTestCase()
{
    QVERIFY2(installGermanTranslations(qApp).isEmpty(), qPrintable(qtTranslationsPath()));
    QVERIFY2(QFile::exists(RunDriver::emulatorPath()), "the emulator (tools/lumetra_emulator) must be built");
}

void TestScreenSizes::init()
{
    workDir = std::make_unique<ShippedWorkingDir>();
    QVERIFY(workDir->isValid());
}

void TestScreenSizes::cleanup()
{
    WindowDriver::closeTopLevels();
    workDir.reset();
}

// Qt's own buttons and the shortcuts of the menus read German.
void TestScreenSizes::germanStandardTexts()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
    MyWidget mw(1280, 800);
    QAction *help = nullptr;
    for (QAction *a : mw.findChildren<QAction *>())
        if (a->text() == QStringLiteral("&Hilfe"))
            help = a;
    QVERIFY(help);
    QCOMPARE(help->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Strg+H"));
}

void TestScreenSizes::mainWindowAndItsDialogs_data()
{
    addScreenRows();
}

void TestScreenSizes::mainWindowAndItsDialogs()
{
    QFETCH(int, w);
    QFETCH(int, h);
    MyWidget mw(w, h);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    expectNoFaults(&mw, QStringLiteral("empty main window"));
    CurveFixtures::loadThroughDialog(mw, titrationFile);
    QCOMPARE(mw.store.n, 61);
    expectNoFaults(&mw, QStringLiteral("main window with a curve"));

    // Every command of the menus and the tool bar, each dialog it opens
    // looked at and cancelled; quitting is left out.
    WindowSweeper sweeper(&mw);
    QList<QPair<QString, std::function<void()>>> commands;
    for (QAction *a : mw.findChildren<QAction *>()) {
        if (a->text().isEmpty() || a->text() == QStringLiteral("Beenden") || a->menu())
            continue;
        commands.append({a->text(), [a]() { a->trigger(); }});
    }
    for (QToolButton *b : mw.toolButtons)
        commands.append({b->text(), [b]() { b->click(); }});
    for (const auto &c : qAsConst(commands)) {
        sweeper.command = c.first;
        // Every command meets the window with its one curve: pasting the
        // curve just copied would add a second one for all later commands.
        QApplication::clipboard()->clear();
        QTimer::singleShot(0, &mw, c.second);
        // Until the sweeper has looked at and closed what the command opened.
        settle(40, 150, [&mw]() { return windowsBeside(&mw).isEmpty(); });
        expectNoFaults(&mw, QStringLiteral("main window after ") + c.first);
    }
    QVERIFY2(sweeper.seen.size() >= 10, qPrintable(sweeper.seen.join(QLatin1Char('\n'))));
    QVERIFY2(sweeper.faults.isEmpty(), qPrintable(sweeper.faults.join(QLatin1Char('\n'))));
}

void TestScreenSizes::mainWindowWithTwoCurves_data()
{
    addScreenRows();
}

// A second curve adds its green captions just below the first curve's.
void TestScreenSizes::mainWindowWithTwoCurves()
{
    QFETCH(int, w);
    QFETCH(int, h);
    MyWidget mw(w, h);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    CurveFixtures::loadThroughDialog(mw, titrationFile);
    const QString second = QDir::current().absoluteFilePath(QStringLiteral("zweite.mwx"));
    CurveFixtures::writeMeasurementFile(second, QStringLiteral("Zweite Titration"), QStringLiteral("ml"),
                                        QStringLiteral("pH"), 40, 3.0);
    CurveFixtures::loadThroughDialog(mw, second);
    QCOMPARE(mw.store.curveCount, 2);
    for (QLabel *l : {mw.xUnitLabel, mw.yUnitLabel, mw.plotController->xUnitLabel2, mw.plotController->yUnitLabel2})
        QVERIFY(l && l->isVisible() && !l->text().isEmpty());
    QVERIFY(mw.ui.rB_PunkteLinienKurve->isVisible());
    expectNoFaults(&mw, QStringLiteral("main window with two curves"));
    savePicture(&mw, QStringLiteral("zwei_kurven"), w, h);
}

void TestScreenSizes::windowsOpenedFromWindows_data()
{
    addScreenRows();
}

// Windows opened from other windows, walked down their choices: the chooser
// "Berechnungen" opens the pH, buffer, content and molar mass windows, and
// those their tables and results; the simulation its input windows; the
// conversions their input dialogs.
void TestScreenSizes::windowsOpenedFromWindows()
{
    QFETCH(int, w);
    QFETCH(int, h);
    // The conversions ask for their kind, then for its numbers: on a
    // window of their own with a measured curve.
    {
        MyWidget withCurve(w, h);
        withCurve.show();
        QVERIFY(QTest::qWaitForWindowExposed(&withCurve));
        CurveFixtures::loadThroughDialog(withCurve, titrationFile);
        QCOMPARE(withCurve.store.n, 61);
        WindowSweeper questions(&withCurve, true);
        DialogWalker conversions(&withCurve, &questions);
        for (QAction *a : withCurve.findChildren<QAction *>())
            if (a->text() == QStringLiteral("Messwerte um&rechnen"))
                conversions.walk(a->text(), [a]() { a->trigger(); });
        QVERIFY2(conversions.seen.size() >= 2, qPrintable(conversions.seen.join(QLatin1Char('\n'))));
        QVERIFY2(conversions.faults.isEmpty(), qPrintable(conversions.faults.join(QLatin1Char('\n'))));
        QVERIFY2(questions.faults.isEmpty(), qPrintable(questions.faults.join(QLatin1Char('\n'))));
    }
    MyWidget mw(w, h);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    // Only modal questions reach the sweeper: the walker closes the others.
    WindowSweeper sweeper(&mw, true);
    DialogWalker walker(&mw, &sweeper);
    for (QToolButton *b : mw.toolButtons) {
        if (b->text() == QStringLiteral("Berechnungen"))
            walker.walk(b);
        if (b->text() == QStringLiteral("pH-Kurve simulieren")) {
            walker.walk(b, QStringLiteral("Säure"));
            walker.walk(b, QStringLiteral("Base"));
        }
    }
    QVERIFY2(walker.seen.size() >= 12, qPrintable(walker.seen.join(QLatin1Char('\n'))));
    // The way to a measurement: instrument, mode and their settings.
    DialogWalker measurement(&mw, &sweeper, 40);
    measurement.walk(mw.ui.pB_messen);
    QVERIFY2(measurement.seen.size() >= 3, qPrintable(measurement.seen.join(QLatin1Char('\n'))));
    QVERIFY2(measurement.faults.isEmpty(), qPrintable(measurement.faults.join(QLatin1Char('\n'))));
    QVERIFY2(walker.faults.isEmpty(), qPrintable(walker.faults.join(QLatin1Char('\n'))));
    QVERIFY2(sweeper.faults.isEmpty(), qPrintable(sweeper.faults.join(QLatin1Char('\n'))));
}

void TestScreenSizes::panelBeforeThePortIsOpen_data()
{
    addScreenRows();
}

void TestScreenSizes::panelBeforeThePortIsOpen()
{
    QFETCH(int, w);
    QFETCH(int, h);
    MyWidget mw(w, h);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    QVERIFY(InstrumentSetup::chooseInstrument(mw, QStringLiteral("vc820")));
    QVERIFY(mw.ui.mess_group_frame->isVisible());
    expectNoFaults(&mw, QStringLiteral("panel after the instrument choice"));
    QTest::mouseClick(mw.ui.pB_zeigeUSB, Qt::LeftButton);
    QCOMPARE(mw.ui.pB_zeigeUSB->text(), QStringLiteral("Schnittstelle hier auswählen --->"));
    expectNoFaults(&mw, QStringLiteral("panel with the port list"));

    // The parameter window of the panel.
    WindowSweeper sweeper(&mw);
    sweeper.command = QStringLiteral("Messparameter");
    QTest::mouseClick(mw.ui.pB_messparam, Qt::LeftButton);
    QTRY_VERIFY(!sweeper.seen.isEmpty());
    QVERIFY2(sweeper.faults.isEmpty(), qPrintable(sweeper.faults.join(QLatin1Char('\n'))));
}

void TestScreenSizes::twoChannelPanelAndLargeDisplay_data()
{
    addScreenRows();
}

void TestScreenSizes::twoChannelPanelAndLargeDisplay()
{
    QFETCH(int, w);
    QFETCH(int, h);
    RunDriver::ConstantInstrument first(QStringLiteral("vcme42"), QStringLiteral("11.79"));
    RunDriver::ConstantInstrument second(QStringLiteral("vcm3850d"), QStringLiteral("350"));
    QVERIFY2(first.isServing() && second.isServing(), "the emulator serves no device");
    MyWidget mw(w, h);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    mw.measurementController->messen();
    const QString failure = RunDriver::setUpTwoChannels(mw, {QStringLiteral("vcme42"), first.device(), QStringLiteral("pH")},
                                                        {QStringLiteral("vcm3850d"), second.device(), QStringLiteral("mV")});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(mw.ui.mess_group_frame->isVisible());
    expectNoFaults(&mw, QStringLiteral("panel with two channels"));
    savePicture(&mw, QStringLiteral("messpanel"), w, h);

    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QVERIFY(mw.measurementController->measurementRunning);
    QTRY_VERIFY_WITH_TIMEOUT(mw.ui.listWidget->count() >= 4, 12000);
    expectNoFaults(&mw, QStringLiteral("two-channel run"));

    QTest::mouseClick(mw.ui.pB_grossanzeige, Qt::LeftButton);
    LargeDisplay *display = mw.measurementController->mess->largeDisplay;
    QVERIFY(display && display->isShown());
    QTRY_COMPARE_WITH_TIMEOUT(display->y2Unit->text(), QStringLiteral("mV"), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(display->y->value() == 11.79 || display->y2->value() == 11.79, 5000);
    expectNoFaults(display->window, QStringLiteral("two-channel large display"));
    expectNoFaults(&mw, QStringLiteral("main window under the large display"));
    QTest::mouseClick(mw.ui.pB_grossanzeige, Qt::LeftButton);
    RunDriver::endTwoChannelRunWithEscape(&mw);
}

void TestScreenSizes::largeDisplayHoldsValueAndUnit_data()
{
    addScreenRows();
}

// pH 11.79 and the X value are shown whole with their units, the same
// numbers as in the value list.
void TestScreenSizes::largeDisplayHoldsValueAndUnit()
{
    QFETCH(int, w);
    QFETCH(int, h);
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("11.79"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    MyWidget mw(w, h);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    const QString failure = RunDriver::prepareRun(mw, QStringLiteral("vcme42"), emulator.device(), QStringLiteral("pH"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(mw.ui.listWidget->count() >= 2, 12000);
    expectNoFaults(&mw, QStringLiteral("one-channel run"));
    QTest::mouseClick(mw.ui.pB_grossanzeige, Qt::LeftButton);
    QCOMPARE(mw.ui.pB_grossanzeige->text(), QStringLiteral("Großanz. verbergen"));
    expectNoFaults(&mw, QStringLiteral("main window under the large display"));
    LargeDisplay *display = mw.measurementController->mess->largeDisplay;
    QVERIFY(display);
    const int rows = mw.ui.listWidget->count();
    QTRY_VERIFY_WITH_TIMEOUT(mw.ui.listWidget->count() > rows, 5000);
    const QString entry = mw.ui.listWidget->item(mw.ui.listWidget->count() - 1)->text();
    QCOMPARE(entry.section(QLatin1Char('/'), -1), QStringLiteral("11.79"));
    expectWholeValues(display, QStringLiteral("11.79"), QStringLiteral("pH"));
    // The X digits show the X of the list.
    const QString listX = entry.section(QLatin1String(". "), 1).section(QLatin1Char('/'), 0, 0);
    QCOMPARE(display->x->value(), listX.toDouble());
    QVERIFY(display->x->digitCount() >= lcdCellCount(listX));

    savePicture(display->window, QStringLiteral("grossanzeige"), w, h);
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QTest::keyClick(&mw, Qt::Key_Escape);
    if (QWidget *question = WindowDriver::topLevel(QStringLiteral("Speicherung der Messreihe")))
        question->close();
}

// On a high-resolution screen (QT_SCALE_FACTOR=2) the window keeps its size
// in its own coordinates, and the points of a curve are drawn in device
// pixels rather than enlarged from a picture of their size on a plain
// screen.
void TestScreenSizes::pointsInDevicePixels()
{
    const qreal ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    QCOMPARE(mw.devicePixelRatioF(), ratio);
    CurveFixtures::loadThroughDialog(mw, titrationFile);
    QVERIFY(!mw.plotController->punkte.isEmpty());
    const QImage shot = mw.grab().toImage();
    QCOMPARE(shot.size(), mw.size() * ratio);
    int compared = 0;
    for (MyPunkt *p : qAsConst(mw.plotController->punkte)) {
        const QRect r = p->geometry();
        if (mw.plotController->punktAt(r.center()) != p || p->look() != PunktLook::Filled)
            continue;
        const QImage square = PunktLayer::renderSquare(p->look(), p->colour, p->diameter, ratio);
        QCOMPARE(square.size(), r.size() * ratio);
        const QPoint origin = (QPointF(r.topLeft()) * ratio).toPoint();
        for (int y = 0; y < square.height(); ++y) {
            for (int x = 0; x < square.width(); ++x) {
                if (qAlpha(square.pixel(x, y)) != 255)
                    continue;
                QCOMPARE(QColor(shot.pixel(origin + QPoint(x, y))), QColor(square.pixel(x, y)));
                ++compared;
            }
        }
        break;
    }
    QVERIFY(compared > 0);
}

QTEST_MAIN(TestScreenSizes)
#include "test_screen_sizes.moc"
