/*
 * Turns a curve store into a PlotScene, which is plain geometry with nothing painted here.
 * storeScene runs the whole path: it makes the ranges valid, has computePixels fill the store's
 * pixel lists, and only then builds axes, polylines and points, because the last two read those
 * lists. The pixel lists are relative to the plot area, so curvePolylines adds the area's origin
 * to get window pixels. sceneExportRect works on a scene that is already filled.
 */
#include "plot/core/plotscene.h"

#include "plot/core/plotmapping.h"
#include "plot/core/pointplacement.h"
#include "plot/core/unitcaption.h"

#include <QHash>
#include <cmath>

// The default serves curve 1 and also 0, the number placePoints gives a value that belongs to no
// curve.
quint32 curveInk(int curve)
{
    switch (curve) {
    case 2: return sceneink::DarkGreen;
    case 3: return sceneink::Blue;
    case 4: return sceneink::Green;
    default: return sceneink::DarkBlue;
    }
}

quint32 namedInk(const QString &name)
{
    static const QHash<QString, quint32> byName = {
        {QStringLiteral("black"), sceneink::Black},       {QStringLiteral("red"), sceneink::Red},
        {QStringLiteral("blue"), sceneink::Blue},         {QStringLiteral("magenta"), sceneink::Magenta},
        {QStringLiteral("darkblue"), sceneink::DarkBlue}, {QStringLiteral("darkgreen"), sceneink::DarkGreen},
        {QStringLiteral("green"), sceneink::Green},       {QStringLiteral("lightgray"), sceneink::LightGray},
        {QStringLiteral("darkgray"), sceneink::DarkGray},
    };
    // The name is trimmed and lowered before the lookup, so " DarkBlue " finds "darkblue"; keys in
    // the table must therefore be lower case.
    return byName.value(name.trimmed().toLower(), sceneink::Black);
}

QVector<ScenePolyline> curvePolylines(const QVector<LineSegment> &segments, const QVector<double> &pixelX,
                                      const QVector<double> &pixelY, const PlotArea &area)
{
    QVector<ScenePolyline> lines;
    const int n = qMin(pixelX.size(), pixelY.size());
    // -1 equals no accepted start index, so the next segment has to open a new polyline.
    int lastTo = -1;
    auto finite = [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    for (const LineSegment &s : segments) {
        if (s.from < 0 || s.to < 0 || s.from >= n || s.to >= n)
            continue;
        const QPointF a(area.x0 + pixelX.at(s.from), area.y0 + pixelY.at(s.from));
        const QPointF b(area.x0 + pixelX.at(s.to), area.y0 + pixelY.at(s.to));
        // With segments 0-1, 1-2, 2-3, 3-4 of one colour and value 2 not finite, 1-2 and 2-3 are
        // dropped, and 3-4 opens a second polyline.
        if (!finite(a) || !finite(b)) {
            lastTo = -1;
            continue;
        }
        const quint32 ink = curveInk(s.curve);
        // A new polyline gets its start point here and its end point just below, so none has fewer
        // than two points. Segments 0-1 and 1-2 of one colour give one polyline of three points.
        if (lines.isEmpty() || s.from != lastTo || lines.last().ink != ink)
            lines.append(ScenePolyline{{a}, ink});
        lines.last().points.append(b);
        lastTo = s.to;
    }
    return lines;
}

QRectF sceneExportRect(const PlotScene &scene)
{
    QRectF r = scene.axes.frame;
    for (const AxisLabel &l : scene.axes.labels) {
        // A label without a box has its size estimated from its baseline: 8 pixels per character,
        // 14 above and 4 below. Three characters at baseline y 100 cover a width of 24 from y 86
        // to 104.
        if (l.inBox)
            r |= l.box;
        else
            r |= QRectF(l.baseline.x(), l.baseline.y() - 14, 8.0 * l.text.size(), 18);
    }
    for (const SceneText &t : scene.captions)
        r |= t.box;
    return r.adjusted(-8, -8, 8, 8);
}

PlotScene storeScene(CurveStore &store, const StoreSceneOptions &options)
{
    PlotScene scene;
    scene.windowSize = QSizeF(1280, 800);
    // The scene returned here still has `empty` set and carries only the window size.
    if (store.isEmpty())
        return scene;
    scene.empty = false;
    if (!store.rangesValid)
        store.rebuildRanges();
    const PlotArea area;
    computePixels(store, area);
    scene.axes = axisGeometry(area, store.bounds, store.rightAxis ? &store.rightBounds : nullptr, 1.0f);
    const double d = options.pointDiameter;
    if (options.lines) {
        // The clip grows by half a point at the top and right only; the left and bottom edges stay
        // on the plot area. With d = 6 it begins 3 pixels higher and ends 3 pixels further right.
        scene.lineClip = QRectF(area.x0, area.y0 - d / 2, area.width + d / 2, area.height + d / 2);
        scene.curveLines = curvePolylines(lineSegments(store, false), store.pixelX, store.pixelY, area);
    }
    if (options.points) {
        for (const PointPlacement &p : placePoints(store, area, d))
            scene.points.append(ScenePoint{QPointF(p.corner), d, PunktLook::Filled, curveInk(p.curve)});
    }
    // The unit captions where the window puts them: curve 1 beside the
    // axes, curve 2 below them in its colour.
    const int align = 0x0084;   // Qt::AlignHCenter | Qt::AlignVCenter
    // Only exactly two curves get coloured captions. Any other count shows just the first pair of
    // units, in black; value() gives an empty text if the list has no such entry.
    const bool two = store.curveCount == 2;
    const quint32 ink1 = two ? sceneink::DarkBlue : sceneink::Black;
    scene.captions.append(SceneText{QRectF(200, 130, 81, 21), unitWithoutMarkup(store.yUnits.value(0)), ink1, align});
    scene.captions.append(SceneText{QRectF(780, 460, 81, 21), unitWithoutMarkup(store.xUnits.value(0)), ink1, align});
    if (two) {
        scene.captions.append(SceneText{QRectF(200, 149, 81, 21), unitWithoutMarkup(store.yUnits.value(1)),
                                        sceneink::DarkGreen, align});
        scene.captions.append(SceneText{QRectF(780, 477, 81, 21), unitWithoutMarkup(store.xUnits.value(1)),
                                        sceneink::DarkGreen, align});
    }
    return scene;
}
