// The redraw, the point objects, the lines and the scene of the plot.
#include "plot/gui/plotcontroller.h"

#include "app/core/screenlayout.h"
#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "plot/core/axislayout.h"
#include "plot/core/linesegments.h"
#include "plot/core/plotmapping.h"
#include "plot/core/plotscene.h"
#include "plot/core/pointplacement.h"
#include "plot/core/unitcaption.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/mylinie.h"
#include "plot/gui/mypunkt.h"
#include "plot/gui/plotpainter.h"
#include "plot/gui/punktlayer.h"
#include "plot/gui/valuelist.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>

// Rebuilds the plot from the store and describes it for painting. pB_zeichnenClicked discards the
// old point objects and regression lines, makes sure the curve ranges are valid, sets captions,
// computes pixels and creates a MyPunkt for each placement. plotScene later gathers axes, curve
// lines, regression lines, points and captions into one value. Curve lines are worked out there
// and never kept as objects, whereas points live in the punktLayer and the lists punkte and
// evaluationMarkers merely refer to them, so lists and layer must be cleared together.
PlotArea PlotController::plotArea() const
{
    const ScreenLayout &layout = m_shell.screenLayout();
    return PlotArea{layout.plotX0, layout.plotY0, layout.plotWidth, layout.plotHeight};
}

// The layer is made on first use, so callers get a valid reference and need no null test.
PunktLayer &PlotController::punktLayer()
{
    if (!m_punktLayer)
        m_punktLayer = new PunktLayer(this);
    return *m_punktLayer;
}

MyPunkt *PlotController::createPunkt(double diameter, const QColor &colour)
{
    return punktLayer().create(this, diameter, colour);
}

void PlotController::deleteAllPunkte()
{
    // The lists are emptied before the layer, so that they never hold pointers to points already
    // removed.
    punkte.clear();
    evaluationMarkers.clear();
    punktLayer().clear();
    repaintPlot();
}

// Removes the regression lines; the lines joining the measured values are not touched, as
// plotScene derives them anew.
void PlotController::deleteLines()
{
    qDeleteAll(regressionLines);
    // qDeleteAll frees the objects but leaves their pointers in the list, so the clear must
    // follow.
    regressionLines.clear();
    repaintPlot();
}

// Reaches the measured points that exist at this moment. Evaluation markers are kept in another
// list and are not switched.
void PlotController::setBoundClickMode(BoundKind kind, bool on)
{
    for (MyPunkt *p : qAsConst(punkte)) {
        if (kind == BoundKind::Lines)
            p->regressionMode = on;
        else
            p->areaMode = on;
    }
}

void PlotController::setPointsDeleteMode(bool on)
{
    for (MyPunkt *p : qAsConst(punkte))
        p->deleteMode = on;
}

// Enters the point in evaluationMarkers instead of punkte, so that clearEvaluationGraphics can
// remove it without losing measured points.
MyPunkt *PlotController::createMarker(double diameter, const QColor &colour)
{
    MyPunkt *p = createPunkt(diameter, colour);
    evaluationMarkers << p;
    return p;
}

void PlotController::addRegressionLine(const QLineF &line)
{
    // The list owns the line: deleteLines or clearEvaluationGraphics frees it, so other code must
    // not.
    regressionLines << new MyLinie(line.x1(), line.y1(), line.x2(), line.y2(), &m_window, this);
}

// Takes away regression lines and markers but keeps the measured points, unlike deleteAllPunkte.
void PlotController::clearEvaluationGraphics()
{
    qDeleteAll(regressionLines);
    regressionLines.clear();
    // A marker leaves the list when it is deleted: take the list first.
    const QList<MyPunkt *> markers = evaluationMarkers;
    evaluationMarkers.clear();
    for (MyPunkt *m : markers)
        punktLayer().remove(m);
    repaintPlot();
}

MyPunkt *PlotController::punktAt(const QPoint &pos)
{
    return punktLayer().topmostAt(pos);
}

// Right-axis mode is left first, because it relies on the split that the rebuilt ranges replace.
// Nothing is redrawn here, so pB_zeichnenClicked can call this without calling itself again.
void PlotController::rebuildCurveRanges()
{
    if (m_store.rightAxis)
        leaveRightAxis();
    m_store.rebuildRanges();
    setInfoTip();
    if (m_store.curveCount == 2)
        m_ui.rightAxisButton->show();
}

// The full redraw, used after changes to values, bounds, style or visibility. Ranges, mode and
// bounds must be settled before computePixels, and the pixels before the points are placed.
void PlotController::pB_zeichnenClicked()
{
    if (m_ui.valueList->count() == 0) {
        // Nothing left to show: no point of old values may stay clickable.
        deleteAllPunkte();
        deleteLines();
        noValuesNotice();
        return;
    }
    emit redrawStarting();
    deleteAllPunkte();
    deleteLines();

    // Valid ranges are what keeps right-axis mode alive through a redraw, since rebuilding them
    // leaves the mode.
    if (!m_store.rangesValid)
        rebuildCurveRanges();
    const int curves = m_store.curveCount;
    if (curves >= 2)
        emit conversionWindowsOutdated();
    // While a measurement is running, the captions are left as they are.
    if (curves == 2 && !measurementRunning()) {
        const QString blue = QStringLiteral("darkBlue"), green = QStringLiteral("darkGreen");
        xCaption()->setText(colouredUnit(m_store.xUnits.value(0), blue));
        yCaption()->setText(colouredUnit(m_store.yUnits.value(0), blue));
        xCaption()->show();
        yCaption()->show();
        for (MyLabel *l : {xUnitLabel2, yUnitLabel2}) {
            if (!l)
                continue;
            // Index 1 holds the units of the second curve; value(1) gives an empty text if there
            // are none.
            l->setText(colouredUnit(l == xUnitLabel2 ? m_store.xUnits.value(1) : m_store.yUnits.value(1), green));
            l->show();
        }
    }
    if (curves > 2) {
        // Leaving the mode recomputes the bounds and clears the pixels, so it has to happen before
        // computePixels below.
        if (m_store.rightAxis)
            leaveRightAxis();
        m_ui.rightAxisButton->hide();
    }

    // Select "Punkte-Kurve" quietly: its toggled signal would redraw again.
    if (simulationWantsPoints && !m_ui.pointsStyle->isChecked()) {
        // Three blockers, because checking one button of an exclusive group unchecks another,
        // which sends a toggled signal too.
        const QSignalBlocker b1(m_ui.pointsStyle), b2(m_ui.linesStyle), b3(m_ui.pointsLinesStyle);
        m_ui.pointsStyle->setChecked(true);
    }

    const PlotArea area = plotArea();
    if (curves == 1) {
        m_store.curve1Bounds.xMin = m_store.bounds.xMin;
        m_store.curve1Bounds.xMax = m_store.bounds.xMax;
    }
    computePixels(m_store, area);

    // In the pure lines style no point objects are made, and pointsPlaced is not sent.
    if (!m_ui.linesStyle->isChecked()) {
        const QVector<PointPlacement> places = placePoints(m_store, area, pointDiameter);
        punkte.reserve(places.size());
        for (const PointPlacement &place : places) {
            MyPunkt *p = createPunkt(pointDiameter, curveColour(place.curve));
            p->xValue = m_store.x.at(place.index);
            p->yValue = m_store.y.at(place.index);
            // Shown numbers start at 1: the value at index 0 is number 1.
            p->number = place.index + 1;
            // The curve number is passed on from two curves upwards; a single curve passes 0.
            p->setValueToolTip(curves >= 2 ? place.curve : 0);
            p->placeAt(place.corner);
            punkte.append(p);
        }
        emit pointsPlaced();
    }
    pointsDrawn = true;
    simulationWantsPoints = false;
    repaintPlot();

    if (curves >= 2)
        resetSliders(true);
}

// Brings the plot back to its state without curves: no graphics, no saved bounds, no dialogs,
// sliders at 0 and hidden.
void PlotController::resetPlotState()
{
    deleteAllPunkte();
    deleteLines();
    pointsDrawn = false;
    savedBounds = PlotBounds();
    // Dialogs opened for curves that are gone now must not act on new ones.
    curveDialogs.closeAll();
    if (limitsDialog)
        limitsDialog->close();
    // The sliders scale values; without values they have nothing to do.
    resetSliders(true);
    repaintPlot();
}

// Collects what is to be painted without changing the controller. Without values, the scene
// carries just the window size and returns early.
PlotScene PlotController::plotScene(bool withCaptions)
{
    PlotScene scene;
    scene.windowSize = QSizeF(m_window.size());
    if (m_ui.valueList->count() == 0)
        return scene;
    scene.empty = false;
    const PlotArea area = plotArea();
    scene.axes = axisGeometry(area, m_store.bounds, m_store.rightAxis ? &m_store.rightBounds : nullptr,
                              m_shell.screenLayout().fy);
    if (m_ui.linesStyle->isChecked() || m_ui.pointsLinesStyle->isChecked()) {
        // redrawWithFixedBounds clears the stored pixels and, in the lines style, just repaints.
        // The positions therefore come from completedPixels and not directly from the store.
        const PixelLists pixels = completedPixels(m_store, area);
        const double d = pointDiameter;
        // Grows the area by half a point upwards and to the right, while the left and bottom edges
        // stay. With d = 6, y0 = 50 and height 400 it runs from 47 to 450.
        scene.lineClip = QRectF(area.x0, area.y0 - d / 2, area.width + d / 2, area.height + d / 2);
        const bool alternating = alternatingChannels;
        scene.curveLines = curvePolylines(lineSegments(m_store, alternating), pixels.x, pixels.y, area);
    }
    addOverlaysTo(scene);
    scene.regressionClip = QRectF(area.x0, area.y0, area.width + pointDiameter / 2, area.height);
    for (const MyLinie *l : qAsConst(regressionLines))
        scene.regressionLines.append(QLineF(l->x1, l->y1, l->x2, l->y2));
    scene.points = punktLayer().scenePoints();
    if (withCaptions) {
        // The captions are labels over the window: their text as shown.
        QList<QLabel *> labels = {yCaption(), xCaption(), yUnitLabel2, xUnitLabel2};
        labels << m_readings.conversionCaption(QLatin1Char('X')) << m_readings.conversionCaption(QLatin1Char('Y'));
        for (QLabel *l : qAsConst(labels)) {
            // Skips second captions not created yet, hidden ones and empty ones. isVisibleTo asks
            // about visibility within the window, so it also works while the window itself is not
            // shown.
            if (!l || !l->isVisibleTo(&m_window) || l->text().isEmpty())
                continue;
            const QString text = l->text();
            const QRegularExpression font(QStringLiteral("<font\\s+color=\"?([A-Za-z]+)\"?\\s*>"));
            const QRegularExpressionMatch m = font.match(text);
            // The colour name inside the font tag decides the ink, as in <font color="darkGreen">;
            // a text without such a tag takes the label's own text colour.
            const quint32 ink = m.hasMatch() ? namedInk(m.captured(1)) : l->palette().color(QPalette::WindowText).rgba();
            scene.captions.append(SceneText{QRectF(l->geometry()), unitWithoutMarkup(text), ink, int(l->alignment())});
        }
    }
    return scene;
}
