// The plot controller's construction, the overlays of the other
// subsystems, the window's events on the plot and the paint.
#include "plot/gui/plotcontroller.h"

#include "app/gui/eventpos.h"
#include "app/gui/shell.h"
#include "files/gui/savequestion.h"
#include "plot/core/plotscene.h"
#include "plot/gui/mypunkt.h"
#include "plot/gui/plotpainter.h"
#include "plot/gui/punktlayer.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>
#include <QWidget>

PlotController::PlotController(Shell &shell, CurveStore &store, QWidget &window, const PlotWidgets &widgets,
                               PlotReadings readings, QObject *parent)
    : QObject(parent), m_shell(shell), m_store(store), m_window(window), m_ui(widgets),
      m_readings(std::move(readings))
{
    setObjectName(QStringLiteral("plotController"));
    buildUndoActions();
}

PlotController::~PlotController()
{
    // The undo stack's destructor reports its cleared history; the menu
    // entries it would update may be gone by then.
    if (undoStack)
        disconnect(undoStack, nullptr, this, nullptr);
}

void PlotController::setSceneOverlay(PlotLayer layer, SceneOverlay overlay)
{
    m_sceneOverlays.at(std::size_t(layer)) = std::move(overlay);
}

void PlotController::setPaintOverlay(PlotLayer layer, PaintOverlay overlay)
{
    m_paintOverlays.at(std::size_t(layer)) = std::move(overlay);
}

void PlotController::addOverlaysTo(PlotScene &scene) const
{
    for (const SceneOverlay &overlay : m_sceneOverlays) {
        if (overlay)
            overlay(scene);
    }
}

void PlotController::paintOverlays(QPainter &painter) const
{
    for (const PaintOverlay &overlay : m_paintOverlays) {
        if (overlay) {
            // A layer's pen or brush does not reach the next one.
            painter.save();
            overlay(painter);
            painter.restore();
        }
    }
}

void PlotController::paintPlot(QPainter &painter)
{
    // The paint event's region, in window coordinates (also while grabbing).
    const QRect exposed = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : m_window.rect();
    const PlotScene scene = plotScene(false);
    PlotPaintOptions options;
    options.exposed = exposed;
    options.sprites = &punktLayer();
    paintPlotScene(painter, scene, options);
    if (scene.empty)
        return;
    paintOverlays(painter);
    punktLayer().clearPaintedHighlights(exposed);
    emit scenePainted();
}

bool PlotController::mousePress(QMouseEvent *event)
{
    // A point of the plot takes any click on its square, as a widget would.
    if (MyPunkt *p = punktAt(eventPos(event))) {
        p->mousePressEvent(event->button());
        return true;
    }
    if (event->button() == Qt::RightButton) {
        if (!m_store.isEmpty())
            KoorSystemVeraendern();
        return true;
    }
    return false;
}

bool PlotController::showPunktToolTip(const QPoint &pos, const QPoint &globalPos)
{
    MyPunkt *p = punktAt(pos);
    if (!p)
        return false;
    const QString tip = p->toolTip();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, tip, &m_window, p->geometry());
    return true;
}

void PlotController::repaintPlot()
{
    m_window.update();
}

void PlotController::repaintRect(const QRect &rect)
{
    m_window.update(rect);
}

void PlotController::setInfoTip()
{
    if (m_ui.infoButton && *m_ui.infoButton)
        (*m_ui.infoButton)->setToolTip(curveSummaryText());
}

void PlotController::noteStoreChange(StoreChange change)
{
    if (m_save)
        m_save->noteStoreChange(change);
}

bool PlotController::askToSaveChanges()
{
    return !m_save || m_save->askToSaveChanges();
}

bool PlotController::measurementRunning() const
{
    return m_shell.measurementIsRunning();
}
