/*
 * Stores the plot's points by value in blocks and serves painting and mouse lookup from them.
 * Creation order is stacking order: scene points are listed forwards, the search under the mouse
 * runs backwards. A removed point is first only flagged, and every walk skips flagged ones. Images
 * of the points are cached separately and outlast a clearing of the points.
 */
#include "plot/gui/punktlayer.h"

#include "plot/gui/plotcontroller.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

PunktLayer::PunktLayer(QObject *parent)
    : QObject(parent)
{
}

PunktLayer::~PunktLayer()
{
    clear();
}

MyPunkt *PunktLayer::create(PlotController *plot, double diameter, const QColor &colour)
{
    // The full block is left as it is and a new one opened, for example at point 4097: growing it
    // would move its points and break the pointers handed out.
    if (m_blocks.empty() || m_blocks.back().size() == blockSize) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(blockSize);
    }
    m_blocks.back().emplace_back(plot, diameter, colour);
    ++m_count;
    return &m_blocks.back().back();
}

void PunktLayer::remove(MyPunkt *p)
{
    // Repeating the removal of a point that is still stored must not lower the count twice.
    if (!p || p->m_removed)
        return;
    p->update();
    p->m_removed = true;
    --m_count;
    if (PlotController *plot = p->plot) {
        plot->punkte.removeOne(p);
        plot->evaluationMarkers.removeOne(p);
    }
    // Markers are removed from the top: give back what lies there unused.
    while (!m_blocks.empty()) {
        // Only the tail can be freed without moving other points. With A, B, C stored, removing B
        // leaves a flagged gap; removing C then frees both. The point passed in may be destroyed
        // here, so callers must not use it afterwards.
        std::vector<MyPunkt> &last = m_blocks.back();
        while (!last.empty() && last.back().m_removed)
            last.pop_back();
        if (!last.empty())
            break;
        m_blocks.pop_back();
    }
}

void PunktLayer::clear()
{
    // Destroys the points without touching the controller's lists, unlike remove(): pointers kept
    // there must be dropped as well.
    m_blocks.clear();
    m_count = 0;
}

template<typename F>
void PunktLayer::forEachPoint(F f) const
{
    for (const std::vector<MyPunkt> &block : m_blocks) {
        for (const MyPunkt &p : block) {
            // The cast lets const and changing callers share this walk. The callback must not
            // create or remove points, as that would change the blocks being iterated.
            if (!p.m_removed)
                f(const_cast<MyPunkt &>(p));
        }
    }
}

MyPunkt *PunktLayer::topmostAt(const QPoint &pos) const
{
    for (auto block = m_blocks.rbegin(); block != m_blocks.rend(); ++block) {
        for (auto it = block->rbegin(); it != block->rend(); ++it) {
            if (!it->m_removed && it->geometry().contains(pos))
                return const_cast<MyPunkt *>(&*it);
        }
    }
    return nullptr;
}

QImage PunktLayer::renderSquare(PunktLook look, const QColor &colour, double diameter, qreal pixelRatio)
{
    // Drawn in device pixels: on a high-resolution screen the square stays
    // sharp and keeps its size in the window's coordinates.
    const int side = qMax(int(diameter + 2), 1);
    // Rounded up so that a fractional ratio cuts nothing off: side 9 at ratio 1.5 needs 14 pixels,
    // not 13.
    const int pixels = qMax(qCeil(side * pixelRatio), 1);
    QImage img(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // Must precede the painter, which then works in window coordinates and scales to device pixels
    // itself.
    img.setDevicePixelRatio(pixelRatio);
    img.fill(Qt::transparent);
    if (look == PunktLook::Transparent)
        return img;
    QPainter p(&img);
    switch (look) {
    case PunktLook::Highlight:
        p.setPen(Qt::red);
        p.setBrush(Qt::red);
        break;
    case PunktLook::Marked:
        p.setPen(colour);
        p.setBrush(Qt::red);
        break;
    case PunktLook::Outlined:
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(Qt::blue);
        break;
    default:
        p.setPen(colour);
        p.setBrush(colour);
        break;
    }
    p.drawRoundedRect(QRectF(0, 0, diameter, diameter), 2, 2);
    return img;
}

QImage PunktLayer::sprite(PunktLook look, const QColor &colour, double diameter, qreal pixelRatio)
{
    // Everything that affects the image must be in the key, or a wrong picture would be reused.
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(int(look)).arg(colour.rgba()).arg(diameter).arg(pixelRatio);
    auto it = m_sprites.find(key);
    if (it == m_sprites.end())
        it = m_sprites.insert(key, renderSquare(look, colour, diameter, pixelRatio));
    return it.value();
}

QVector<ScenePoint> PunktLayer::scenePoints() const
{
    QVector<ScenePoint> points;
    points.reserve(m_count);
    forEachPoint([&points](const MyPunkt &p) {
        points.append(ScenePoint{QPointF(p.pos()), p.diameter, p.look(), p.colour.rgba()});
    });
    return points;
}

void PunktLayer::clearPaintedHighlights(const QRect &exposed)
{
    forEachPoint([&exposed](MyPunkt &p) {
        // Highlights outside the painted area stay set until a paint reaches them. A null
        // rectangle intersects nothing and clears none.
        if (p.listHighlight && p.geometry().intersects(exposed))
            p.listHighlight = false;
    });
}
