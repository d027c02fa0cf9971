#include "plot/gui/punktlayer.h"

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

MyPunkt *PunktLayer::create(MyWidget *mainWindow, double diameter, const QColor &colour)
{
    auto *p = new MyPunkt(mainWindow, diameter, colour);
    p->m_layer = this;
    m_points.push_back(p);
    return p;
}

void PunktLayer::clear()
{
    std::vector<MyPunkt *> all;
    all.swap(m_points);
    for (MyPunkt *p : all) {
        p->m_layer = nullptr;
        delete p;
    }
}

void PunktLayer::forget(MyPunkt *p)
{
    // Single deletions search from the top, where new markers lie.
    auto it = std::find(m_points.rbegin(), m_points.rend(), p);
    if (it != m_points.rend())
        m_points.erase(std::next(it).base());
}

MyPunkt *PunktLayer::topmostAt(const QPoint &pos) const
{
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it) {
        if ((*it)->geometry().contains(pos))
            return *it;
    }
    return nullptr;
}

QImage PunktLayer::renderSquare(PunktLook look, const QColor &colour, double diameter, qreal pixelRatio)
{
    // Drawn in device pixels: on a high-resolution screen the square stays
    // sharp and keeps its size in the window's coordinates.
    const int side = qMax(int(diameter + 2), 1);
    const int pixels = qMax(qCeil(side * pixelRatio), 1);
    QImage img(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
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
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(int(look)).arg(colour.rgba()).arg(diameter).arg(pixelRatio);
    auto it = m_sprites.find(key);
    if (it == m_sprites.end())
        it = m_sprites.insert(key, renderSquare(look, colour, diameter, pixelRatio));
    return it.value();
}

QVector<ScenePoint> PunktLayer::scenePoints() const
{
    QVector<ScenePoint> points;
    points.reserve(int(m_points.size()));
    for (const MyPunkt *p : m_points)
        points.append(ScenePoint{QPointF(p->pos()), p->diameter, p->look(), p->colour.rgba()});
    return points;
}

void PunktLayer::clearPaintedHighlights(const QRect &exposed)
{
    for (MyPunkt *p : m_points) {
        if (p->listHighlight && p->geometry().intersects(exposed))
            p->listHighlight = false;
    }
}
