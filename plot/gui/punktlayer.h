// All points of the plot in creation order (later ones lie on top), held
// by value in blocks of a few thousand: a redraw of a hundred thousand
// values allocates a few dozen blocks, not an object for each, and a
// point's address stays the same until the layer is cleared. Paints them
// in one pass with one cached image per look, colour and size, and finds
// the topmost point under the mouse for clicks and tool tips.
#pragma once

#include "plot/gui/mypunkt.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QVector>
#include <vector>

class QPainter;

class PunktLayer : public QObject
{
    Q_OBJECT

public:
    explicit PunktLayer(QObject *parent = nullptr);
    ~PunktLayer() override;

    MyPunkt *create(PlotController *plot, double diameter, const QColor &colour);
    // Takes one point out of the plot and out of its controller's point and
    // marker lists. It no longer paints nor answers the mouse; its memory
    // stays until clear().
    void remove(MyPunkt *p);
    void clear();

    // The points in the plot.
    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    MyPunkt *topmostAt(const QPoint &pos) const;

    // The points as the plot scene holds them, in creation order.
    QVector<ScenePoint> scenePoints() const;
    // After a paint: a list highlight that was painted is cleared, as a
    // widget's would be by its paint.
    void clearPaintedHighlights(const QRect &exposed);

    // The cached image of one look, colour and size, for a device of the
    // given pixel ratio.
    QImage sprite(PunktLook look, const QColor &colour, double diameter, qreal pixelRatio);

    // The square of one look, as a point widget paints itself, for a
    // device of the given pixel ratio.
    static QImage renderSquare(PunktLook look, const QColor &colour, double diameter, qreal pixelRatio = 1.0);

private:
    // Calls f(point) for every point in the plot, bottom to top.
    template<typename F>
    void forEachPoint(F f) const;

    static constexpr size_t blockSize = 4096;
    // Each block is reserved once and never grows past it: the points
    // never move.
    std::vector<std::vector<MyPunkt>> m_blocks;
    int m_count = 0;
    QHash<QString, QImage> m_sprites;
};
