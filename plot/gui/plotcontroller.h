// The plot's side of the window: what it tells the other subsystems (a
// redraw starting, a click on a point, the store cleared or given back)
// and the overlays the others draw over the plot, in a fixed layer order.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QPainter;
class Shell;
struct PlotScene;

// The overlays of the plot, lowest first: a later layer is drawn over an
// earlier one, whoever registered first.
enum class PlotLayer {
    Evaluation,        // slope curve, bound discs, hatching, fitted model
    BitmapSelection,   // rubber band of the bitmap export
    Count
};

class PlotController : public QObject
{
    Q_OBJECT

public:
    PlotController(Shell &shell, QObject *parent);

    Shell &shell() { return m_shell; }

    // What a layer adds to the scene (shown and exported) or paints over
    // the window only. One function per layer; a new one replaces the old.
    using SceneOverlay = std::function<void(PlotScene &scene)>;
    using PaintOverlay = std::function<void(QPainter &painter)>;
    void setSceneOverlay(PlotLayer layer, SceneOverlay overlay);
    void setPaintOverlay(PlotLayer layer, PaintOverlay overlay);
    // Every layer's part, in layer order.
    void addOverlaysTo(PlotScene &scene) const;
    void paintOverlays(QPainter &painter) const;

signals:
    // Before the old points and lines go; the connections are direct, so a
    // slot runs before the redraw deletes the point that was clicked.
    void redrawStarting();
    // The redraw has placed the new curve points.
    void pointsPlaced();
    // A click on a point in a bound selection or in delete mode.
    void boundPointClicked(int valueIndex);
    void deletePointClicked(int valueIndex);
    // The raw values came back, with the conversion captions they carry.
    void rawValuesRestored(bool captionsKept, const QString &xConversion, const QString &yConversion);
    // The store was emptied, or given back by an undo step.
    void storeCleared();
    void storeRestored();
    // Open conversion windows no longer fit the values (the store was
    // emptied or given back, or a redraw shows several curves).
    void conversionWindowsOutdated();
    // The value list was shown ("alle Werte anzeigen").
    void valueListShown();
    // The plot was painted (what shows once is gone now).
    void scenePainted();

private:
    Shell &m_shell;
    std::array<SceneOverlay, int(PlotLayer::Count)> m_sceneOverlays;
    std::array<PaintOverlay, int(PlotLayer::Count)> m_paintOverlays;
};
