#include "plot/gui/plotcontroller.h"

#include "plot/core/plotscene.h"

#include <QPainter>

PlotController::PlotController(Shell &shell, QObject *parent) : QObject(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("plotController"));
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
