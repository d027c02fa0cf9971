// The redraw, the point objects and the paint handler of the plot.
#include "app/gui/mywidget.h"
#include "transform/gui/transformcontroller.h"

#include "plot/gui/plotcontroller.h"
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

#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QToolTip>

PlotArea MyWidget::plotArea() const
{
    return PlotArea{layout.plotX0, layout.plotY0, layout.plotWidth, layout.plotHeight};
}

// Created on first use, so callers can rely on a layer whatever the order of the calls. The member
// must not be used directly before that.
PunktLayer &MyWidget::punktLayer()
{
    if (!punktLayerObject)
        punktLayerObject = new PunktLayer(this);
    return *punktLayerObject;
}

MyPunkt *MyWidget::createPunkt(double diameter, const QColor &colour)
{
    return punktLayer().create(this, diameter, colour);
}

// Both lists hold plain pointers to points that live in the layer, so they are emptied together
// with it. Any other pointer to a point is invalid afterwards.
void MyWidget::deleteAllPunkte()
{
    punkte.clear();
    evaluationMarkers.clear();
    punktLayer().clear();
    update();
}

void MyWidget::deleteLines()
{
    qDeleteAll(regressionLines);
    regressionLines.clear();
    qDeleteAll(lineWidgets);
    lineWidgets.clear();
    update();
}

// The mode is a flag on each point now in the plot. A redraw creates new points with the flags
// off, so a selection still running has to set it again; markers are not touched.
void MyWidget::setBoundClickMode(BoundKind kind, bool on)
{
    for (MyPunkt *p : qAsConst(punkte)) {
        if (kind == BoundKind::Lines)
            p->regressionMode = on;
        else
            p->areaMode = on;
    }
}

MyPunkt *MyWidget::createMarker(double diameter, const QColor &colour)
{
    MyPunkt *p = createPunkt(diameter, colour);
    evaluationMarkers << p;
    return p;
}

void MyWidget::addRegressionLine(const QLineF &line)
{
    regressionLines << new MyLinie(line.x1(), line.y1(), line.x2(), line.y2(), this, this);
}

// Removes the regression lines and the markers but keeps the measured points, so an evaluation can
// be cleared without a redraw.
void MyWidget::clearEvaluationGraphics()
{
    qDeleteAll(regressionLines);
    regressionLines.clear();
    // A marker leaves the list when it is deleted: take the list first.
    const QList<MyPunkt *> markers = evaluationMarkers;
    evaluationMarkers.clear();
    for (MyPunkt *m : markers)
        punktLayer().remove(m);
    update();
}

MyPunkt *MyWidget::punktAt(const QPoint &pos)
{
    return punktLayer().topmostAt(pos);
}

// Returns true for any point found, even one without a text. The caller then stops, so the label
// above the point does not show its own tip instead.
bool MyWidget::showPunktToolTip(const QPoint &pos, const QPoint &globalPos)
{
    MyPunkt *p = punktAt(pos);
    if (!p)
        return false;
    const QString tip = p->toolTip();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, tip, this, p->geometry());
    return true;
}

// The right axis is left before the ranges change, since it was set up for the old ones. With
// exactly two curves its button is offered again.
void MyWidget::rebuildCurveRanges()
{
    if (store.rightAxis)
        leaveRightAxis();
    store.rebuildRanges();
    infoToolButton->setToolTip(curveSummaryText());
    if (store.curveCount == 2)
        ui.pB_rechteYachse->show();
}

// Rebuilds the whole plot from the store: old objects go, ranges and captions are brought up to
// date, pixels are computed, and points are created if the chosen display has them. The lines and
// axes are not drawn here; the update() near the end leaves them to paintPlot().
void MyWidget::pB_zeichnenClicked()
{
    if (ui.listWidget->count() == 0) {
        // Nothing left to show: no point of old values may stay clickable.
        deleteAllPunkte();
        deleteLines();
        noValuesNotice();
        return;
    }
    // Emitted while the old points and lines still exist, so receivers can let go of them before
    // they are deleted.
    emit plotController->redrawStarting();
    deleteAllPunkte();
    deleteLines();

    if (!store.rangesValid)
        rebuildCurveRanges();
    const int curves = store.curveCount;
    if (curves >= 2)
        emit plotController->conversionWindowsOutdated();
    // Only two curves get paired captions: dark blue for the first and dark green for the second.
    // During a measurement the texts are left alone.
    if (curves == 2 && !measurementIsRunning()) {
        const QString blue = QStringLiteral("darkBlue"), green = QStringLiteral("darkGreen");
        xUnitLabel->setText(colouredUnit(store.xUnits.value(0), blue));
        yUnitLabel->setText(colouredUnit(store.yUnits.value(0), blue));
        xUnitLabel->show();
        yUnitLabel->show();
        for (MyLabel *l : {xUnitLabel2, yUnitLabel2}) {
            if (!l)
                continue;
            l->setText(colouredUnit(l == xUnitLabel2 ? store.xUnits.value(1) : store.yUnits.value(1), green));
            l->show();
        }
    }
    if (curves > 2) {
        if (store.rightAxis)
            leaveRightAxis();
        ui.pB_rechteYachse->hide();
    }

    // Select "Punkte-Kurve" quietly: its toggled signal would redraw again.
    if (simulationWantsPoints && !ui.rB_PunkteKurve->isChecked()) {
        // All three buttons are blocked because checking one of an exclusive group unchecks
        // another, which would send its own toggled signal.
        const QSignalBlocker b1(ui.rB_PunkteKurve), b2(ui.rB_LinienKurve), b3(ui.rB_PunkteLinienKurve);
        ui.rB_PunkteKurve->setChecked(true);
    }

    const PlotArea area = plotArea();
    // With one curve its X bounds are those of the whole plot; they are copied before
    // computePixels() receives the store.
    if (curves == 1) {
        store.curve1Bounds.xMin = store.bounds.xMin;
        store.curve1Bounds.xMax = store.bounds.xMax;
    }
    computePixels(store, area);

    // In the pure line display no points are created, so the list stays empty and there is nothing
    // to click.
    if (!ui.rB_LinienKurve->isChecked()) {
        const QVector<PointPlacement> places = placePoints(store, area, pointDiameter);
        punkte.reserve(places.size());
        for (const PointPlacement &place : places) {
            MyPunkt *p = createPunkt(pointDiameter, curveColour(place.curve));
            p->xValue = store.x.at(place.index);
            p->yValue = store.y.at(place.index);
            // Counted from 1 for display; a click subtracts the 1 again. The value at index 4 is
            // shown as number 5 and reported as index 4.
            p->number = place.index + 1;
            p->setValueToolTip(curves >= 2 ? place.curve : 0);
            // Placed without a repaint of its own; the single update() below covers the window and
            // saves two requests per point.
            p->placeAt(place.corner);
            punkte.append(p);
        }
        // Sent only once the list is complete, so receivers can work on all the points.
        emit plotController->pointsPlaced();
    }
    pointsDrawn = true;
    simulationWantsPoints = false;
    update();

    if (curves >= 2)
        resetSliders(true);
}

// Returns the plot to its state without values. The point and line objects go first, then the
// saved bounds, the curve dialogs and the sliders.
void MyWidget::resetPlotState()
{
    deleteAllPunkte();
    deleteLines();
    pointsDrawn = false;
    savedBounds = PlotBounds();
    // Dialogs opened for curves that are gone now must not act on new ones.
    curveDialogs.closeAll();
    // The sliders scale values; without values they have nothing to do.
    resetSliders(true);
    update();
}

// Collects all that is to be drawn as plain data and paints nothing. With an empty value list the
// scene keeps its empty flag and the caller draws no overlays.
PlotScene MyWidget::plotScene(bool withCaptions)
{
    PlotScene scene;
    scene.windowSize = QSizeF(size());
    if (ui.listWidget->count() == 0)
        return scene;
    scene.empty = false;
    const PlotArea area = plotArea();
    scene.axes = axisGeometry(area, store.bounds, store.rightAxis ? &store.rightBounds : nullptr, layout.fy);
    if (ui.rB_LinienKurve->isChecked() || ui.rB_PunkteLinienKurve->isChecked()) {
        const PixelLists pixels = completedPixels(store, area);
        const double d = pointDiameter;
        // The clip grows by half a point upwards and to the right, not downwards. With d = 6, y0 =
        // 20 and a height of 300 it starts at 17, is 303 high and still ends at 320.
        scene.lineClip = QRectF(area.x0, area.y0 - d / 2, area.width + d / 2, area.height + d / 2);
        scene.curveLines = curvePolylines(lineSegments(store, alternatingChannels), pixels.x, pixels.y, area);
    }
    plotController->addOverlaysTo(scene);
    scene.regressionClip = QRectF(area.x0, area.y0, area.width + pointDiameter / 2, area.height);
    for (const MyLinie *l : qAsConst(regressionLines))
        scene.regressionLines.append(QLineF(l->x1, l->y1, l->x2, l->y2));
    scene.points = punktLayer().scenePoints();
    if (withCaptions) {
        // The captions are labels over the window: their text as shown.
        QList<QLabel *> labels = {yUnitLabel, xUnitLabel, yUnitLabel2, xUnitLabel2};
        labels << transformController->state().xCaption.data() << transformController->state().yCaption.data();
        for (QLabel *l : qAsConst(labels)) {
            // isVisibleTo() asks whether the label would show if this window did, so the captions
            // are also found while the window itself is not on screen.
            if (!l || !l->isVisibleTo(this) || l->text().isEmpty())
                continue;
            const QString text = l->text();
            const QRegularExpression font(QStringLiteral("<font\\s+color=\"?([A-Za-z]+)\"?\\s*>"));
            const QRegularExpressionMatch m = font.match(text);
            // The colour comes from the label's markup: <font color="darkBlue"> yields darkBlue. A
            // caption without such a tag takes the text colour of its palette.
            const quint32 ink = m.hasMatch() ? namedInk(m.captured(1)) : l->palette().color(QPalette::WindowText).rgba();
            scene.captions.append(SceneText{QRectF(l->geometry()), unitWithoutMarkup(text), ink, int(l->alignment())});
        }
    }
    return scene;
}

void MyWidget::paintPlot(QPainter &painter)
{
    // The paint event's region, in window coordinates (also while grabbing).
    const QRect exposed = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : rect();
    // Without captions, because the labels are child widgets and paint themselves; adding them
    // here would draw them twice.
    const PlotScene scene = plotScene(false);
    PlotPaintOptions options;
    options.exposed = exposed;
    options.sprites = &punktLayer();
    paintPlotScene(painter, scene, options);
    if (scene.empty)
        return;
    plotController->paintOverlays(painter);
    // Runs after the painting, since the highlight has to be seen once. Passing the exposed region
    // limits this to what was just painted.
    punktLayer().clearPaintedHighlights(exposed);
    emit plotController->scenePainted();
}
