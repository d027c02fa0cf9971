// The plot in the main window as a user meets it: points, tool tips and
// clicks at their window positions, the value list, the limits dialog,
// sliders, right-axis mode, the point size dialog and the empty plot.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "plot/gui/plotcontroller.h"
#include "files/gui/filescontroller.h"
#include "plot/core/numberformat.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/mypunkt.h"
#include "plot/gui/punktlayer.h"
#include "support/dialoghelper.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolTip>

using Values = QVector<QPointF>;

// Each test builds its own MyWidget, usually 1280 x 800, fills it through addCurve, shows it and
// then acts on window positions. The results are read back in three ways: colours from a grabbed
// picture, tool tip texts, and the state of the store and the plotController. The windowPos
// numbers hold only for the 1280 x 800 window.
class TestPlotWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot
    // of the same name, which then runs once per row, with cleanup() after each run.
    void cleanup();
    void emptyPlotShowsTitleOnly();
    void clearingTheStoreRemovesPoints();
    void toolTipOfPoint_data();
    void toolTipOfPoint();
    void pointClickByMode_data();
    void pointClickByMode();
    void otherButtonClearsMarkWithoutLimitsDialog();
    void markerOnTopTakesToolTipAndClick();
    void rowClickHighlightsPointOnce();
    void grabOfPartShowsItsPoints();
    void rowClickInLineStyleCreatesPoints();
    void rowClickWithHiddenCurve();
    void valueCountLabel();
    void limitsDialogAndZoomedRowClick();
    void sliderSteps();
    void showingSlidersRestoresRawValues();
    void rightAxisOnAndOff();
    void pointSizeDialog();
    void loadTwoFilesAndRender();
    void pointsOnTheBoundsOnEveryScreen_data();
    void pointsOnTheBoundsOnEveryScreen();
    void pointUnderTheScaleLabel();
    void cancelledDeletionKeepsStyleAndZoom();

private:
    // Declared outside the slots section, so Qt Test does not run it as a test.
    static Values curve1();
};

// X 0..8, Y 5..13; index 2 holds (2, 7.5).
Values TestPlotWindow::curve1()
{
    return {{0, 5}, {1, 6}, {2, 7.5}, {3, 9}, {4, 10}, {5, 11}, {6, 12}, {7, 12.5}, {8, 13}};
}

// Adds a curve as a file load does: values, rows, units, then finishing.
static void addCurve(MyWidget &mw, const Values &values, const QString &xUnit = QStringLiteral("sec"),
                     const QString &yUnit = QStringLiteral("pH"))
{
    // Row numbers continue over all curves: after the nine values of curve1 the next curve starts
    // with row 10. This needs one row per stored value when the helper is called.
    int number = mw.ui.listWidget->count();
    for (const QPointF &p : values) {
        mw.store.appendValue(p.x(), p.y());
        mw.ui.listWidget->addItem(valueRowText(++number, p.x(), p.y()));
    }
    // Units and info text get one entry per curve, so each call appends exactly one to each of
    // these lists.
    mw.store.xUnits << xUnit;
    mw.store.yUnits << yUnit;
    mw.store.infoTexts << QString();
    // Comes last, when values, rows and units are complete. The tests read bounds, points and
    // slider states right after this call.
    mw.plotController->finishCurve();
}

// Window position of a value: plot origin (310, 86), size 581 x 362.
static QPoint windowPos(double x, double y, double xMin, double xMax, double yMin, double yMax)
{
    // Y runs upwards in values but downwards in the window, hence yMax - y. The int cast cuts the
    // fraction: (2, 7.5) within 0..8 and 5..13 gives 310 + 145.25 and 86 + 248.875, so (455, 334).
    // Both ranges must be wider than zero.
    return QPoint(int(310 + 581 * (x - xMin) / (xMax - xMin)), int(86 + 362 * (yMax - y) / (yMax - yMin)));
}

// Valid only while curve1 is alone and the plot shows its automatic bounds. After zooming or with
// a second curve, call windowPos with the bounds then in force.
static QPoint posOfCurve1(double x, double y)
{
    return windowPos(x, y, 0, 8, 5, 13);
}

// Each call renders the window afresh, so it counts as a repaint. Two calls in a row can differ
// when something is shown for one paint only, which rowClickHighlightsPointOnce makes use of.
static QColor pixel(MyWidget &mw, const QPoint &p)
{
    return mw.grab().toImage().pixelColor(p);
}

// Asks the main window directly, even where a child widget covers the position. userToolTipAt goes
// through the child instead. An empty result means that no tip is visible after the event.
static QString toolTipAt(MyWidget &mw, const QPoint &pos)
{
    // A hidden tip fades out; wait until it is gone so no old text is read.
    QToolTip::hideText();
    // Gives up after two seconds. The text returned then matches neither an expected tip nor the
    // empty string, so a comparison with either fails visibly.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return QStringLiteral("(the previous tip did not go)");
    // A help event carries the position twice, in widget and in screen coordinates. sendEvent
    // delivers it at once, so the tip can be read without waiting.
    QHelpEvent e(QEvent::ToolTip, pos, mw.mapToGlobal(pos));
    QApplication::sendEvent(&mw, &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A click where the user clicks: on the child widget at `pos`, if any.
static void userClick(MyWidget &mw, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    // childAt gives null where no visible child lies, and the click then goes to the window
    // itself.
    QWidget *target = mw.childAt(pos);
    if (!target)
        target = &mw;
    // The event position must be in the target's own coordinates, so it is converted from those of
    // the window.
    QTest::mouseClick(target, button, {}, target->mapFrom(&mw, pos));
}

// Positions and pictures are used only after the window is exposed. A failing QVERIFY leaves just
// this helper: the test counts as failed, but its caller runs on.
static void showWindow(MyWidget &mw)
{
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
}

// True if a modal dialog shows up within `ms` after `action`; it is closed.
template <typename F>
static bool opensModal(F action, int ms = 600)
{
    // The answer is arranged before the action, because a modal dialog runs its own event loop and
    // would keep action() from returning.
    bool opened = false;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&opened](QWidget *) { opened = true; }, ms);
    action();
    // Waits 100 ms longer than the dialog is watched for, 700 ms by default. A late dialog is
    // still counted, and `opened` still exists when the callback writes to it.
    QTest::qWait(ms + 100);
    return opened;
}

// Counts exact matches only, so blended pixels at the edges of lines and letters do not count.
// That is why callers ask for a minimum number rather than an exact one when something must be
// visible.
static int countPixels(const QImage &img, const QRect &r, const QColor &c)
{
    int n = 0;
    // QRect::bottom() and right() are the last rows and columns inside the rectangle, so <= covers
    // exactly width x height pixels.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

// Runs after every test and every data row, also after a failed one, so a tip left open cannot
// show up in the next.
void TestPlotWindow::cleanup()
{
    QToolTip::hideText();
}

// Covers a window with no curve at all: title in the picture, style buttons hidden, and no
// reaction to a right click.
void TestPlotWindow::emptyPlotShowsTitleOnly()
{
    MyWidget mw(1280, 800);
    showWindow(mw);
    const QImage img = mw.grab().toImage();
    // "Lumetra" in light grey around the middle of the window, no frame.
    QVERIFY(countPixels(img, QRect(250, 230, 480, 90), QColor(Qt::lightGray)) > 500);
    // x = 310 is the left edge of the plot and x = 330 lies inside it. A frame line would give the
    // two pixels different colours.
    QCOMPARE(img.pixelColor(310, 200), img.pixelColor(330, 200));
    QVERIFY(mw.ui.rB_PunkteKurve->isHidden());
    QVERIFY(mw.ui.rB_LinienKurve->isHidden());
    QVERIFY(mw.ui.rB_PunkteLinienKurve->isHidden());
    // Without values a right click opens nothing, not even the no-values notice.
    QVERIFY(!opensModal([&] { QTest::mouseClick(&mw, Qt::RightButton, {}, QPoint(500, 300)); }));
    // The limits dialog is checked on its own because opensModal notices modal dialogs only.
    QVERIFY(!mw.plotController->limitsDialog);
}

// Clearing has to take away the points' tool tips and clicks as well as their squares, and bring
// the title back.
void TestPlotWindow::clearingTheStoreRemovesPoints()
{
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    showWindow(mw);
    const QPoint pos = posOfCurve1(2, 7.5);
    // Proves that the point answers before the clearing, otherwise the empty tip further down
    // would show nothing.
    QVERIFY(!toolTipAt(mw, pos).isEmpty());
    // Set to something other than 6, so that the reset by clearStore can be seen.
    mw.plotController->pointDiameter = 10.0;
    mw.plotController->clearStore();
    QVERIFY(mw.plotController->punkte.isEmpty());
    QCOMPARE(mw.plotController->pointDiameter, 6.0);   // the empty store's point size
    QCOMPARE(toolTipAt(mw, pos), QString());
    QVERIFY(!opensModal([&] { QTest::mouseClick(&mw, Qt::LeftButton, {}, pos); }));
    const QImage img = mw.grab().toImage();
    QVERIFY(countPixels(img, QRect(250, 230, 480, 90), QColor(Qt::lightGray)) > 500);
    // The rectangle covers the plot with a small margin. Not one pixel in the curve's dark blue
    // may be left there.
    QCOMPARE(countPixels(img, QRect(300, 80, 600, 380), QColor(Qt::darkBlue)), 0);
}

// Each row gives a window position and the complete tip expected there, or an empty text where no
// point lies. The curve number and colour appear in the tip only when there are two curves.
void TestPlotWindow::toolTipOfPoint_data()
{
    QTest::addColumn<bool>("twoCurves");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("tip");
    // The tip counts from 1, so index 2 of curve1 is the third value.
    QTest::newRow("one curve") << false << posOfCurve1(2, 7.5)
                               << QStringLiteral("3. Messwert\n    X-Wert: 2\n    Y-Wert: 7.5");
    // Second curve (10.5, 0.125), (11, 20): bounds X 0..11, Y 0.125..20.
    QTest::newRow("curve 2 of two") << true << windowPos(10.5, 0.125, 0, 11, 0.125, 20)
                                    << QStringLiteral("10. Messwert, Kurve 2, grün\n    X-Wert: 10.5\n    Y-Wert: 0.125");
    // The same value as in the first row, but the second curve stretches the bounds, so it moves
    // from (455, 334) to (415, 313).
    QTest::newRow("curve 1 of two") << true << windowPos(2, 7.5, 0, 11, 0.125, 20)
                                    << QStringLiteral("3. Messwert, Kurve 1, blau\n    X-Wert: 2\n    Y-Wert: 7.5");
    // Near x = 700 the curve runs at about y = 160, far above this position.
    QTest::newRow("beside the points") << false << QPoint(700, 400) << QString();
}

// The second curve gets other units than the first, yet the expected tips hold only numbers and
// values.
void TestPlotWindow::toolTipOfPoint()
{
    QFETCH(bool, twoCurves);
    QFETCH(QPoint, pos);
    QFETCH(QString, tip);
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    if (twoCurves)
        addCurve(mw, {{10.5, 0.125}, {11, 20}}, QStringLiteral("ml"), QStringLiteral("mV"));
    showWindow(mw);
    QCOMPARE(toolTipAt(mw, pos), tip);
}

// One row for each state a point can be clicked in. The mode texts are keys of this test, which
// pointClickByMode turns into flags. An empty question means that no question may appear.
void TestPlotWindow::pointClickByMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("valueBox");
    QTest::addColumn<bool>("turnsRed");
    QTest::addColumn<QString>("question");   // title of a question instead of the value box
    QTest::newRow("plain point") << "" << true << true << "";
    QTest::newRow("regression mode") << "regression" << false << true << "";
    QTest::newRow("area mode") << "area" << false << true << "";
    QTest::newRow("delete mode") << "delete" << false << true << "Messwert löschen";
    QTest::newRow("while measuring") << "measuring" << false << false << "";
}

void TestPlotWindow::pointClickByMode()
{
    QFETCH(QString, mode);
    QFETCH(bool, valueBox);
    QFETCH(bool, turnsRed);
    QFETCH(QString, question);
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    showWindow(mw);
    // The flags sit on each point, so all nine are set. For the plain row and for "measuring" all
    // three stay false.
    for (MyPunkt *p : qAsConst(mw.plotController->punkte)) {
        p->regressionMode = mode == QLatin1String("regression");
        p->areaMode = mode == QLatin1String("area");
        p->deleteMode = mode == QLatin1String("delete");
    }
    // Measuring is a state of the controller and not of the points. With it a click must neither
    // open a box nor turn the point red.
    mw.measurementController->measurementRunning = mode == QLatin1String("measuring");
    const QPoint pos = posOfCurve1(2, 7.5);
    // Fixes the colour before the click, so that red afterwards can only come from the click.
    QCOMPARE(pixel(mw, pos), QColor(Qt::darkBlue));

    QString title, text;
    bool opened = false;
    // A question is answered with "Nein", so the point survives and its colour can still be read
    // at the end. The value box has only to be confirmed.
    DialogHelper::answerNextModal(question.isEmpty() ? QStringLiteral("OK") : QStringLiteral("Nein"), [&](QWidget *d) {
        opened = true;
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
    }, 600);
    QTest::mouseClick(&mw, Qt::LeftButton, {}, pos);
    // Outlasts the 600 ms of the watch, so that the rows expecting no dialog give a late one the
    // chance to appear.
    QTest::qWait(700);
    // Either kind of dialog sets `opened`. In regression and area mode both conditions are false,
    // so nothing may have opened.
    QCOMPARE(opened, valueBox || !question.isEmpty());
    if (!question.isEmpty())
        QCOMPARE(title, question);
    if (valueBox) {
        QCOMPARE(title, QStringLiteral("Messwerte: "));
        QCOMPARE(text, QStringLiteral("3. Messwert\n\nX: 2  Y: 7.5"));
    }
    QCOMPARE(pixel(mw, pos), turnsRed ? QColor(Qt::red) : QColor(Qt::darkBlue));
    mw.measurementController->measurementRunning = false;
}

// A left click marks the point at (527, 267), a right click on the same place takes the mark away.
// Only a right click away from the points reaches the plot's own action.
void TestPlotWindow::otherButtonClearsMarkWithoutLimitsDialog()
{
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    showWindow(mw);
    const QPoint pos = posOfCurve1(3, 9);
    // The first click opens the value box, and mouseClick returns only when that box has been
    // closed.
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QTest::mouseClick(&mw, Qt::LeftButton, {}, pos);
    QCOMPARE(pixel(mw, pos), QColor(Qt::red));
    // The right click belongs to the point: it clears the mark and opens nothing.
    QTest::mouseClick(&mw, Qt::RightButton, {}, pos);
    QCOMPARE(pixel(mw, pos), QColor(Qt::darkBlue));
    QVERIFY(!mw.plotController->limitsDialog);
    // Beside the points the right click opens the limits dialog.
    QTest::mouseClick(&mw, Qt::RightButton, {}, QPoint(700, 400));
    // No answer was arranged here: the click returns while the limits dialog is still open, so the
    // test can look at it and has to close it itself.
    QVERIFY(mw.plotController->limitsDialog);
    QCOMPARE(mw.plotController->limitsDialog->windowTitle(), QStringLiteral("Änderung der Koordinaten-Grenzen"));
    mw.plotController->limitsDialog->close();
}

// Where squares overlap, the one created last answers. The test takes the upper one away in
// different ways and checks that the point below takes over.
void TestPlotWindow::markerOnTopTakesToolTipAndClick()
{
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    showWindow(mw);
    // An evaluation marker created later lies over the point (2, 7.5).
    const QPoint pos = posOfCurve1(2, 7.5);
    MyPunkt *marker = mw.plotController->createPunkt(10, Qt::darkBlue);
    marker->invisible = true;
    marker->setToolTip(QStringLiteral("Schnittpunkt:\nX = 2.00\nY = 7.50"));
    // Puts `pos` inside the marker, five pixels from its top left corner, so that marker and point
    // both cover it.
    marker->move(pos - QPoint(5, 5));
    // The test enters the marker in this list by hand. The checks below that it leaves the list
    // again rely on this.
    mw.plotController->evaluationMarkers.append(marker);
    QCOMPARE(toolTipAt(mw, pos), QStringLiteral("Schnittpunkt:\nX = 2.00\nY = 7.50"));
    // An invisible marker swallows the click: no value box, the point stays blue.
    QVERIFY(!opensModal([&] { QTest::mouseClick(&mw, Qt::LeftButton, {}, pos); }));
    QCOMPARE(pixel(mw, pos), QColor(Qt::darkBlue));
    const QString pointTip = QStringLiteral("3. Messwert\n    X-Wert: 2\n    Y-Wert: 7.5");
    // Removed on its own, the marker also leaves the window's list.
    mw.plotController->punktLayer().remove(marker);
    // The list must not keep a pointer to a removed marker, since later code would still follow
    // it.
    QVERIFY(!mw.plotController->evaluationMarkers.contains(marker));
    QCOMPARE(toolTipAt(mw, pos), pointTip);
    // A redraw removes the markers; the point answers again.
    mw.plotController->evaluationMarkers.append(mw.plotController->createPunkt(10, Qt::darkBlue));
    mw.plotController->evaluationMarkers.last()->move(pos - QPoint(5, 5));
    // The redraw creates the curve's points anew, so pointers to points taken before this call
    // must not be used after it.
    mw.plotController->pB_zeichnenClicked();
    QVERIFY(mw.plotController->evaluationMarkers.isEmpty());
    QCOMPARE(toolTipAt(mw, pos), pointTip);
    // So does a point of the curve.
    MyPunkt *third = mw.plotController->punkte.at(2);
    mw.plotController->punktLayer().remove(third);
    QVERIFY(!mw.plotController->punkte.contains(third));
    // Nine points less the removed one. The value itself stays in the store, as only its square
    // was removed.
    QCOMPARE(mw.plotController->punkte.size(), 8);
    QCOMPARE(toolTipAt(mw, pos), QString());
}

// `row` counts the list's rows from 0. It differs from the value number when a curve is hidden: in
// rowClickWithHiddenCurve row 0 is value 11.
static void clickRow(MyWidget &mw, int row)
{
    ValueList *list = mw.ui.listWidget;
    // visualRect is given in coordinates of the viewport, so the click must go to the viewport and
    // not to the list.
    const QRect r = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// The red highlight lasts for a single paint. Each pixel() call paints once, so the first one sees
// red and the second sees dark blue again.
void TestPlotWindow::rowClickHighlightsPointOnce()
{
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    // The value list starts hidden, and its rows can be clicked only once it is shown.
    mw.plotController->alleWerteAnzeigen();
    showWindow(mw);
    const QPoint fourth = posOfCurve1(3, 9);
    clickRow(mw, 3);
    QCOMPARE(pixel(mw, fourth), QColor(Qt::red));
    QCOMPARE(pixel(mw, fourth), QColor(Qt::darkBlue));
    QCOMPARE(pixel(mw, posOfCurve1(2, 7.5)), QColor(Qt::darkBlue));
}

void TestPlotWindow::grabOfPartShowsItsPoints()
{
    // The bitmap export grabs a part of the window: every point inside that
    // part must be painted, wherever the part lies.
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    showWindow(mw);
    // Made from two corners, both of which belong to the rectangle. The point (4, 10) lies at x =
    // 600, exactly on the left edge, and still counts as inside.
    const QRect part(QPoint(600, 60), QPoint(900, 460));
    const QImage img = mw.grab(part).toImage();
    for (const QPointF &v : curve1()) {
        const QPoint p = posOfCurve1(v.x(), v.y());
        if (!part.contains(p) || p.x() >= 889)   // the scale label covers the right edge
            continue;
        // The picture starts at the corner of the part, so (600, 221) in the window is (0, 161) in
        // the picture. The values with X from 4 to 7 are compared here.
        QCOMPARE(img.pixelColor(p - part.topLeft()), QColor(Qt::darkBlue));
    }
}

// Line style has no point squares that could be highlighted. A row click therefore switches to the
// style with points and lines, which creates all nine, and marks the chosen one.
void TestPlotWindow::rowClickInLineStyleCreatesPoints()
{
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    mw.plotController->alleWerteAnzeigen();
    showWindow(mw);
    mw.ui.rB_LinienKurve->setChecked(true);
    QVERIFY(mw.plotController->punkte.isEmpty());
    const QPoint pos = posOfCurve1(4, 10);
    clickRow(mw, 4);
    QVERIFY(mw.ui.rB_PunkteLinienKurve->isChecked());
    QCOMPARE(mw.plotController->punkte.size(), 9);
    QCOMPARE(pixel(mw, pos), QColor(Qt::red));
}

// With curve 1 hidden, the list and the points hold only curve 2, but value numbers and bounds
// still count both curves.
void TestPlotWindow::rowClickWithHiddenCurve()
{
    MyWidget mw(1280, 800);
    Values first, second;
    for (int i = 0; i < 10; ++i)
        first.append(QPointF(i, i));
    for (int i = 0; i < 5; ++i)
        second.append(QPointF(i + 0.5, 9 - 2 * i));
    addCurve(mw, first);
    addCurve(mw, second);
    // Setting the flag changes nothing on screen. The next two calls bring the rows and then the
    // points in line with it.
    mw.store.hidden[0] = true;
    mw.plotController->hideWerte_inListWidget_einausblenden();
    mw.plotController->pB_zeichnenClicked();
    mw.plotController->alleWerteAnzeigen();
    showWindow(mw);
    QCOMPARE(mw.ui.listWidget->count(), 5);
    QCOMPARE(mw.ui.listWidget->item(0)->text(), QStringLiteral("11.  0.5/9"));
    QCOMPARE(mw.plotController->punkte.size(), 5);
    // The bounds stay 0..9 on both axes although the curve that set them is hidden.
    const QPoint pos = windowPos(0.5, 9, 0, 9, 0, 9);
    clickRow(mw, 0);
    QCOMPARE(pixel(mw, pos), QColor(Qt::red));
    // (3, 3) belongs to the hidden curve only. The nearest visible value, (3.5, 3), lies about 32
    // pixels further right.
    QCOMPARE(toolTipAt(mw, windowPos(3, 3, 0, 9, 0, 9)), QString());
}

// The window is never shown here. isHidden() still works, because it tells whether the widget
// itself was hidden, while isVisible() would be false for every child.
void TestPlotWindow::valueCountLabel()
{
    MyWidget mw(1280, 800);
    Values ten, five;
    for (int i = 0; i < 10; ++i)
        ten.append(QPointF(i, i * i));
    for (int i = 0; i < 5; ++i)
        five.append(QPointF(i, 3 * i));
    addCurve(mw, ten);
    addCurve(mw, five);
    QVERIFY(mw.ui.label->isHidden());
    mw.plotController->alleWerteAnzeigen();
    QCOMPARE(mw.ui.label->text(), QStringLiteral("15 Messwerte"));
    QVERIFY(!mw.ui.label->isHidden());
    QVERIFY(!mw.ui.listWidget->isHidden());
    mw.plotController->alleWerteAusblenden();
    QVERIFY(mw.ui.label->isHidden());
    QVERIFY(mw.ui.listWidget->isHidden());
    // Rebuilding the list gives the rows in general format.
    mw.ui.listWidget->clear();
    mw.plotController->rebuildValueList();
    QCOMPARE(mw.ui.listWidget->count(), 15);
    // Row 12 is the thirteenth value: ten of the first curve, then the third of the second curve,
    // (2, 6).
    QCOMPARE(mw.ui.listWidget->item(12)->text(), QStringLiteral("13.  2/6"));
}

// Follows one limits dialog through an accepted, a cancelled and an impossible input, then
// restores the automatic bounds.
void TestPlotWindow::limitsDialogAndZoomedRowClick()
{
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    mw.plotController->alleWerteAnzeigen();
    showWindow(mw);
    QTest::mouseClick(&mw, Qt::RightButton, {}, QPoint(700, 400));
    QVERIFY(mw.plotController->limitsDialog);
    // The label is found by its object name, so renaming it in the dialog breaks this lookup.
    auto *upper = mw.plotController->limitsDialog->findChild<QLabel *>(QStringLiteral("l_Xog"));
    QVERIFY(upper);
    QCOMPARE(upper->text(), QStringLiteral("X-Obergrenze : 8"));

    QString inputTitle;
    // The button opens a second, modal input dialog. The answer must be ready before the button is
    // pressed, and the callback types the number before OK is chosen.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        inputTitle = d->windowTitle();
        d->findChild<QDoubleSpinBox *>()->setValue(4);
    });
    QVERIFY(DialogHelper::pressButton(mw.plotController->limitsDialog, QStringLiteral("neue X-Obergrenze ")));
    QCOMPARE(inputTitle, QStringLiteral("X-Grenzwert"));
    QCOMPARE(upper->text(), QStringLiteral("X-Obergrenze : 4"));
    QCOMPARE(mw.store.bounds.xMax, 4.0);
    // Values right of X = 4 lie outside the plot and get no point.
    QCOMPARE(mw.plotController->punkte.size(), 5);
    // Taken before the row click, as the comparison is with the red already in the picture and not
    // with zero. Row 6 is the value at X = 6, which has no point to highlight.
    const QImage before = mw.grab().toImage();
    clickRow(mw, 6);
    QCOMPARE(countPixels(mw.grab().toImage(), QRect(300, 80, 600, 380), QColor(Qt::red)),
             countPixels(before, QRect(300, 80, 600, 380), QColor(Qt::red)));

    // A cancelled input keeps the bound.
    DialogHelper::answerNextModal(QStringLiteral("Cancel"), [](QWidget *d) {
        d->findChild<QDoubleSpinBox *>()->setValue(-50);
    });
    QVERIFY(DialogHelper::pressButton(mw.plotController->limitsDialog, QStringLiteral("neue Y-Untergrenze")));
    QCOMPARE(mw.store.bounds.yMin, 5.0);

    // Equal bounds typed: the range is widened, nothing lands at an undefined place.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [](QWidget *d) {
        // 13 is also Ymax. Without widening, the range would be zero and a position could not be
        // calculated from it.
        d->findChild<QDoubleSpinBox *>()->setValue(13);
    });
    QVERIFY(DialogHelper::pressButton(mw.plotController->limitsDialog, QStringLiteral("neue Y-Untergrenze")));
    QVERIFY(mw.store.bounds.yMin < mw.store.bounds.yMax);
    for (MyPunkt *p : qAsConst(mw.plotController->punkte))
        QVERIFY(mw.rect().contains(p->geometry()));

    QVERIFY(DialogHelper::pressButton(mw.plotController->limitsDialog, QStringLiteral("Ok")));
    // The dialog goes away through the event loop, so its pointer is polled instead of being
    // checked at once.
    QTRY_VERIFY(!mw.plotController->limitsDialog);
    // Takes back all typed limits in one call. All nine values fit again and get their points.
    mw.plotController->alteKoorSysGrenzen();
    QCOMPARE(mw.store.bounds.xMax, 8.0);
    QCOMPARE(mw.store.bounds.yMin, 5.0);
    QCOMPARE(mw.plotController->punkte.size(), 9);
}

void TestPlotWindow::sliderSteps()
{
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    showWindow(mw);
    QVERIFY(mw.ui.slider_Xachse->isHidden());
    mw.plotController->showhide_XYslider();
    QVERIFY(!mw.ui.slider_Xachse->isHidden());
    QVERIFY(!mw.ui.slider_Yachse->isHidden());

    auto xRange = [&mw] { return QPair<double, double>(mw.store.bounds.xMin, mw.store.bounds.xMax); };
    // A change upwards narrows the range by 1 at both ends, whatever the distance: 0 to 5 turns
    // 0..8 into 1..7. A change downwards widens it in the same way, as 5 to 3 shows.
    mw.ui.slider_Xachse->setValue(5);
    QCOMPARE(xRange(), qMakePair(1.0, 7.0));
    mw.ui.slider_Xachse->setValue(3);
    QCOMPARE(xRange(), qMakePair(0.0, 8.0));
    mw.ui.slider_Xachse->setValue(5);
    QCOMPARE(xRange(), qMakePair(1.0, 7.0));
    // Position 0 is the exception: going down to it leaves the range at 1..7.
    mw.ui.slider_Xachse->setValue(0);
    QCOMPARE(xRange(), qMakePair(1.0, 7.0));
    // The first point (0, 5) now lies left of the plot and has no square.
    QCOMPARE(mw.plotController->punkte.first()->number, 2);

    // Y step: a tenth of Ymax (13) as saved when the sliders were shown.
    mw.ui.slider_Yachse->setValue(2);
    // The step is 1.3, so 5..13 becomes 6.3..11.7. The tolerance allows for rounding in the double
    // sums.
    QVERIFY(qAbs(mw.store.bounds.yMin - 6.3) < 1e-9);
    QVERIFY(qAbs(mw.store.bounds.yMax - 11.7) < 1e-9);

    // A second curve: the redraw hides both sliders at position 0.
    addCurve(mw, {{1, 1}, {2, 2}});
    QVERIFY(mw.ui.slider_Xachse->isHidden());
    QVERIFY(mw.ui.slider_Yachse->isHidden());
    QCOMPARE(mw.ui.slider_Xachse->value(), 0);
    QCOMPARE(mw.ui.slider_Yachse->value(), 0);
}

// Clicks on the scale label show and hide the sliders in turn. Showing them starts over from the
// values as loaded, which discards both the zoom and any conversion made since.
void TestPlotWindow::showingSlidersRestoresRawValues()
{
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    mw.plotController->alleWerteAnzeigen();
    showWindow(mw);
    // The middle of the scale label, right of every point.
    const QPoint onLabel = mw.scaleLabel->geometry().center();
    userClick(mw, onLabel);
    QVERIFY(!mw.ui.slider_Xachse->isHidden());
    mw.ui.slider_Xachse->setValue(5);
    mw.ui.slider_Yachse->setValue(2);
    QCOMPARE(mw.store.bounds.xMin, 1.0);
    // A conversion changed the current values meanwhile.
    for (double &v : mw.store.x)
        v *= 2;
    mw.ui.listWidget->clear();
    // Brings the rows in line with the doubled X values. The later check of row 9 then proves that
    // the list was restored too.
    mw.plotController->rebuildValueList();

    userClick(mw, onLabel);
    QVERIFY(mw.ui.slider_Xachse->isHidden());
    userClick(mw, onLabel);
    QVERIFY(!mw.ui.slider_Xachse->isHidden());
    QVERIFY(!mw.ui.slider_Yachse->isHidden());
    // Shown again: the values as loaded, the automatic bounds, all points.
    QCOMPARE(mw.store.x, mw.store.rawX);
    QCOMPARE(mw.store.bounds.xMin, 0.0);
    QCOMPARE(mw.store.bounds.xMax, 8.0);
    QCOMPARE(mw.store.bounds.yMin, 5.0);
    QCOMPARE(mw.store.bounds.yMax, 13.0);
    QCOMPARE(mw.ui.slider_Xachse->value(), 0);
    QCOMPARE(mw.ui.slider_Yachse->value(), 0);
    QCOMPARE(mw.ui.listWidget->count(), 9);
    QCOMPARE(mw.ui.listWidget->item(8)->text(), QStringLiteral("9.  8/13"));
    QCOMPARE(mw.plotController->punkte.size(), 9);
    QCOMPARE(toolTipAt(mw, posOfCurve1(4, 10)), QStringLiteral("5. Messwert\n    X-Wert: 4\n    Y-Wert: 10"));
    // The next slider step starts from the automatic bounds.
    mw.ui.slider_Xachse->setValue(5);
    QCOMPARE(mw.store.bounds.xMin, 1.0);
    QCOMPARE(mw.store.bounds.xMax, 7.0);
}

// The same two curves are drawn on common bounds, then each on its own, then on common bounds
// again. The position of the value (50, 400) tells the states apart.
void TestPlotWindow::rightAxisOnAndOff()
{
    MyWidget mw(1280, 800);
    addCurve(mw, {{0, 2}, {50, 7}, {100, 12}});
    QVERIFY(mw.ui.pB_rechteYachse->isHidden());
    addCurve(mw, {{0, 100}, {25, 200}, {50, 400}}, QStringLiteral("ml"), QStringLiteral("mV"));
    showWindow(mw);
    QVERIFY(!mw.ui.pB_rechteYachse->isHidden());
    // Together: curve 2 ends in the middle of the plot.
    const QPoint lastTogether = windowPos(50, 400, 0, 100, 2, 400);
    QCOMPARE(toolTipAt(mw, lastTogether).section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("6. Messwert, Kurve 2, grün"));

    QTest::mouseClick(mw.ui.pB_rechteYachse, Qt::LeftButton);
    QVERIFY(mw.store.rightAxis);
    QVERIFY(mw.ui.pB_rechteYachse->isHidden());
    // Each curve spans the plot: both end at the top right corner.
    const QPoint corner(310 + 581, 86);
    // Both last values lie on this corner, and curve 2 answers because its points are created
    // later. The position is moved one pixel into the plot.
    QCOMPARE(toolTipAt(mw, corner + QPoint(-1, 1)).section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("6. Messwert, Kurve 2, grün"));
    QCOMPARE(toolTipAt(mw, windowPos(50, 7, 0, 100, 2, 12)).section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("2. Messwert, Kurve 1, blau"));
    // In this mode the store's bounds describe curve 1 alone: Ymax is 12 and no longer 400.
    QCOMPARE(mw.store.bounds.xMax, 100.0);
    QCOMPARE(mw.store.bounds.yMax, 12.0);
    // Second row of X labels and the right axis labels in dark green.
    const QImage img = mw.grab().toImage();
    QVERIFY(countPixels(img, QRect(290, 480, 480, 24), QColor(Qt::darkGreen)) > 20);
    QVERIFY(countPixels(img, QRect(900, 80, 70, 380), QColor(Qt::darkGreen)) > 20);
    QVERIFY(countPixels(img, QRect(290, 455, 480, 24), QColor(Qt::darkBlue)) > 20);

    mw.plotController->hide_rechteYachse();
    QVERIFY(!mw.store.rightAxis);
    QCOMPARE(mw.store.bounds.yMax, 400.0);
    QCOMPARE(toolTipAt(mw, lastTogether).section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("6. Messwert, Kurve 2, grün"));
    const QImage after = mw.grab().toImage();
    // The second row of X labels must vanish completely, so the count is exactly zero here.
    QCOMPARE(countPixels(after, QRect(290, 480, 480, 24), QColor(Qt::darkGreen)), 0);

    // With three curves right-axis mode cannot be switched on.
    addCurve(mw, {{3, 3}, {4, 4}});
    QVERIFY(mw.ui.pB_rechteYachse->isHidden());
    // Called directly because the button is hidden. The function itself must refuse as well.
    mw.plotController->daten_rechteY_Achse();
    QVERIFY(!mw.store.rightAxis);
}

void TestPlotWindow::pointSizeDialog()
{
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    showWindow(mw);
    // The square is two pixels wider than the point: size 6 gives 8 x 8, and size 10 gives 12 x 12
    // further down.
    QCOMPARE(mw.plotController->punkte.first()->geometry().size(), QSize(8, 8));
    // Returns with the dialog still open, so its texts and choices can be examined before a button
    // is pressed.
    mw.plotController->radius_groesse();
    QVERIFY(mw.plotController->pointSizeDialog);
    QCOMPARE(mw.plotController->pointSizeDialog->windowTitle(), QStringLiteral("Messpunktgröße"));
    const auto labels = mw.plotController->pointSizeDialog->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(), QStringLiteral("aktuelle Messpunktgröße: 6\n\nneue Größe auswählen: "));
    auto *combo = mw.plotController->pointSizeDialog->findChild<QComboBox *>();
    QCOMPARE(combo->count(), 5);
    combo->setCurrentText(QStringLiteral("10"));
    QVERIFY(DialogHelper::pressButton(mw.plotController->pointSizeDialog, QStringLiteral("übernehmen")));
    QTRY_VERIFY(!mw.plotController->pointSizeDialog);
    QCOMPARE(mw.plotController->pointDiameter, 10.0);
    // The new size shows at the next redraw.
    QCOMPARE(mw.plotController->punkte.first()->geometry().size(), QSize(8, 8));
    mw.plotController->pB_zeichnenClicked();
    QCOMPARE(mw.plotController->punkte.first()->geometry().size(), QSize(12, 12));
    QCOMPARE(pixel(mw, posOfCurve1(2, 7.5) + QPoint(2, 0)), QColor(Qt::darkBlue));
}

// Goes through the real file reader instead of addCurve, and checks the unit labels and the
// drawing for two curves.
void TestPlotWindow::loadTwoFilesAndRender()
{
    MyWidget mw(1280, 800);
    for (const char *name : {"titration_sec.mwx", "titration_ml.mwx"}) {
        const QString path = QStringLiteral(TEST_DATA_DIR "/plot/") + QLatin1String(name);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        mw.filesController->readMeasurementFile(f, path);
    }
    QCOMPARE(mw.store.curveCount, 2);
    QCOMPARE(mw.plotController->punkte.size(), 42);
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("<font color=darkBlue>sec</font>"));
    QCOMPARE(mw.yUnitLabel->text(), QStringLiteral("<font color=darkBlue>pH</font>"));
    // Checked first, because the next lines follow both pointers and a failing QVERIFY leaves the
    // test.
    QVERIFY(mw.plotController->xUnitLabel2 && mw.plotController->yUnitLabel2);
    QCOMPARE(mw.plotController->xUnitLabel2->text(), QStringLiteral("<font color=darkGreen>ml</font>"));
    QCOMPARE(mw.plotController->yUnitLabel2->text(), QStringLiteral("<font color=darkGreen>mV</font>"));
    mw.ui.rB_PunkteLinienKurve->setChecked(true);
    mw.plotController->alleWerteAnzeigen();
    showWindow(mw);

    const QImage together = mw.grab().toImage();
    // One pixel larger each way than 581 x 362, so that points and lines on the right and lower
    // edges are counted too.
    const QRect plot(310, 86, 582, 363);
    QVERIFY(countPixels(together, plot, QColor(Qt::darkBlue)) > 200);
    QVERIFY(countPixels(together, plot, QColor(Qt::darkGreen)) > 200);
    // The pictures are kept in the temporary folder for looking at. The test checks only that they
    // can be saved, and compares them with nothing.
    QVERIFY(together.save(QDir::temp().filePath(QStringLiteral("lumetra_plot_two_curves.png"))));

    mw.plotController->daten_rechteY_Achse();
    const QImage right = mw.grab().toImage();
    QVERIFY(right.save(QDir::temp().filePath(QStringLiteral("lumetra_plot_right_axis.png"))));
    QVERIFY(countPixels(right, QRect(900, 80, 70, 380), QColor(Qt::darkGreen)) > 20);
}

// The plot's position and size follow from the window size, so rounding at its edges differs from
// row to row. Size 5 adds an odd point diameter.
void TestPlotWindow::pointsOnTheBoundsOnEveryScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("diameter");
    QTest::newRow("1280x800 size 6") << QSize(1280, 800) << 6.0;
    QTest::newRow("1280x800 size 5") << QSize(1280, 800) << 5.0;
    QTest::newRow("1440x900 size 6") << QSize(1440, 900) << 6.0;
    QTest::newRow("1366x768 size 6") << QSize(1366, 768) << 6.0;
    QTest::newRow("1920x1080 size 6") << QSize(1920, 1080) << 6.0;
    QTest::newRow("1024x768 size 5") << QSize(1024, 768) << 5.0;
}

void TestPlotWindow::pointsOnTheBoundsOnEveryScreen()
{
    // The first value lies on Xmin and Ymin, the last on Xmax and Ymax:
    // every value keeps its point whatever the screen makes of the plot.
    QFETCH(QSize, screen);
    QFETCH(double, diameter);
    MyWidget mw(screen.width(), screen.height());
    addCurve(mw, curve1());
    // A new diameter takes effect only at a redraw, hence the explicit one that follows.
    mw.plotController->pointDiameter = diameter;
    mw.plotController->pB_zeichnenClicked();
    QCOMPARE(mw.plotController->punkte.size(), 9);
    QCOMPARE(mw.plotController->punkte.first()->number, 1);
    QCOMPARE(mw.plotController->punkte.last()->number, 9);
    showWindow(mw);
    // The last point answers at its centre, the plot's upper right corner.
    const QPoint corner(int(mw.layout.plotX0 + mw.layout.plotWidth), int(mw.layout.plotY0));
    QCOMPARE(mw.plotController->punktAt(corner), mw.plotController->punkte.last());
}

// The tool tip a user gets at `pos`: the widget under the mouse is asked.
static QString userToolTipAt(MyWidget &mw, const QPoint &pos)
{
    // Like toolTipAt, but the event goes to the child widget under the position, in that child's
    // coordinates. Use it where a widget lying over the plot has to pass the request on.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return QStringLiteral("(the previous tip did not go)");
    QWidget *target = mw.childAt(pos);
    if (!target)
        target = &mw;
    const QPoint local = target->mapFrom(&mw, pos);
    QHelpEvent e(QEvent::ToolTip, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The scale label covers part of the last point. There it must hand tool tip and click to the
// point, and elsewhere act on its own.
void TestPlotWindow::pointUnderTheScaleLabel()
{
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    showWindow(mw);
    // The right half of the point (8, 13) at the upper right corner of the plot.
    const QPoint pos = posOfCurve1(8, 13) + QPoint(2, 1);
    // Makes sure that the label really covers (893, 87). Otherwise the checks below would test the
    // plain window.
    QCOMPARE(mw.childAt(pos), static_cast<QWidget *>(mw.scaleLabel));
    QCOMPARE(userToolTipAt(mw, pos), QStringLiteral("9. Messwert\n    X-Wert: 8\n    Y-Wert: 13"));

    QString text;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { text = DialogHelper::messageText(d); });
    userClick(mw, pos);
    // The text is already there, since the click returns only after the value box has been closed.
    QCOMPARE(text, QStringLiteral("9. Messwert\n\nX: 8  Y: 13"));
    // Hidden sliders show that the label did not also carry out its own click.
    QVERIFY(mw.ui.slider_Xachse->isHidden());
    QVERIFY(mw.ui.slider_Yachse->isHidden());
    QCOMPARE(mw.plotController->punkte.last()->marked, true);

    // Beside the points the label keeps its own tip and click.
    const QPoint free = mw.scaleLabel->geometry().center();
    QVERIFY(userToolTipAt(mw, free).contains(QLatin1String("skalieren")));
    userClick(mw, free);
    QVERIFY(!mw.ui.slider_Xachse->isHidden());
}

// Cancelling may reset the sliders but nothing else: line style, zoomed bounds and values all
// stay.
void TestPlotWindow::cancelledDeletionKeepsStyleAndZoom()
{
    MyWidget mw(1280, 800);
    addCurve(mw, curve1());
    showWindow(mw);
    mw.plotController->showhide_XYslider();
    mw.ui.slider_Xachse->setValue(5);
    QCOMPARE(mw.store.bounds.xMin, 1.0);
    mw.ui.rB_LinienKurve->setChecked(true);
    // Line style has no points. If the list is still empty after the cancelling, neither a change
    // of style nor a redraw with points has happened.
    QVERIFY(mw.plotController->punkte.isEmpty());

    DialogHelper::answerNextModal(QStringLiteral("Abbruch"));
    QTest::mouseClick(mw.ui.pB_loeschen, Qt::LeftButton);
    // Sliders back to 0 and hidden, quietly: no style change, no redraw.
    QCOMPARE(mw.ui.slider_Xachse->value(), 0);
    QVERIFY(mw.ui.slider_Xachse->isHidden());
    QVERIFY(mw.ui.rB_LinienKurve->isChecked());
    QVERIFY(mw.plotController->punkte.isEmpty());
    // The sliders stand at 0 again, yet the plot keeps the zoomed range 1..7.
    QCOMPARE(mw.store.bounds.xMin, 1.0);
    QCOMPARE(mw.store.x.size(), 9);
}

// Supplies main() with a QApplication. The moc file is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(TestPlotWindow)
#include "test_plotwindow.moc"
