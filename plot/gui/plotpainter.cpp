/*
 * Turns a computed plot scene into painter calls, for the screen as well as for exports. Painting
 * goes from bottom to top: axes, curve lines and the overlays on them, points, then captions if
 * the options ask for them; an empty scene gets the title alone. The sprite layer in the options
 * selects the route: with it, points are copied from cached images and curves drawn as separate
 * segments; without it, both become vector shapes.
 */
#include "plot/gui/plotpainter.h"

#include "plot/gui/punktlayer.h"

#include <QPaintDevice>
#include <QPainter>

QColor curveColour(int curve)
{
    // fromRgba keeps the alpha part of the ink, which the QColor constructor taking a QRgb would
    // ignore.
    return QColor::fromRgba(curveInk(curve));
}

static QColor inkColour(AxisInk ink)
{
    switch (ink) {
    case AxisInk::Curve1: return curveColour(1);
    case AxisInk::Curve2: return curveColour(2);
    // An ink that belongs to neither curve falls back to black.
    default: return QColor(Qt::black);
    }
}

void paintAxes(QPainter &painter, const AxisGeometry &g)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawRect(g.frame);
    painter.drawLines(g.ticks);
    if (!g.rightTicks.isEmpty()) {
        painter.setPen(QPen(inkColour(AxisInk::Curve2), 1, Qt::SolidLine));
        painter.drawLines(g.rightTicks);
    }
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawLines(g.grid);
    for (const AxisLabel &l : g.labels) {
        painter.setPen(inkColour(l.ink));
        // A boxed label is aligned inside its rectangle; any other starts at a baseline point, and
        // its align value is not used.
        if (l.inBox)
            painter.drawText(l.box, l.align, l.text);
        else
            painter.drawText(l.baseline, l.text);
    }
    painter.restore();
}

// A point as the point widget paints itself: a rounded square.
static void paintVectorPoint(QPainter &painter, const ScenePoint &p)
{
    const QColor colour = QColor::fromRgba(p.ink);
    switch (p.look) {
    case PunktLook::Transparent:
        return;
    case PunktLook::Highlight:
        painter.setPen(Qt::red);
        painter.setBrush(Qt::red);
        break;
    case PunktLook::Marked:
        painter.setPen(colour);
        painter.setBrush(Qt::red);
        break;
    case PunktLook::Outlined:
        painter.setPen(QPen(Qt::red, 2));
        painter.setBrush(Qt::blue);
        break;
    default:
        painter.setPen(colour);
        painter.setBrush(colour);
        break;
    }
    // Pens, brushes and corner radii repeat those in PunktLayer::renderSquare. Change both
    // together, or exported points will look different from those in the window.
    painter.drawRoundedRect(QRectF(p.corner, QSizeF(p.diameter, p.diameter)), 2, 2);
}

static void paintPoints(QPainter &painter, const PlotScene &scene, const PlotPaintOptions &o)
{
    painter.save();
    // Consecutive points mostly share a look; the last image is kept.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage last;
    PunktLook lastLook = PunktLook::Transparent;
    quint32 lastInk = 0;
    double lastDiameter = -1;
    for (const ScenePoint &p : scene.points) {
        // The same side length as the sprite image, so the test covers all that would be painted:
        // diameter 6 gives 8.
        const double side = int(p.diameter + 2);
        // The null test has to come first: a null rectangle intersects nothing, so without it a
        // full paint would skip every point.
        if (!o.exposed.isNull() && !QRectF(p.corner, QSizeF(side, side)).intersects(o.exposed))
            continue;
        if (p.look == PunktLook::Transparent)
            continue;
        if (o.sprites) {
            // All three properties are compared because each changes the image. A run of equal
            // points thus costs one cache lookup, and with it one key string, instead of one per
            // point.
            if (last.isNull() || p.look != lastLook || p.ink != lastInk || p.diameter != lastDiameter) {
                last = o.sprites->sprite(p.look, QColor::fromRgba(p.ink), p.diameter, ratio);
                lastLook = p.look;
                lastInk = p.ink;
                lastDiameter = p.diameter;
            }
            painter.drawImage(p.corner, last);
        } else {
            paintVectorPoint(painter, p);
        }
    }
    painter.restore();
}

void paintPlotScene(QPainter &painter, const PlotScene &scene, const PlotPaintOptions &o)
{
    // Set before any save, so the painter still has this black pen when the function returns.
    painter.setPen(Qt::black);
    if (scene.empty) {
        paintEmptyTitle(painter, scene.windowSize.toSize());
        return;
    }
    paintAxes(painter, scene.axes);

    painter.save();
    // From here the order of the blocks is the stacking order: what is drawn later covers what
    // came before.
    if (!scene.slopeCurve.isEmpty()) {
        painter.setPen(Qt::magenta);
        painter.drawLines(scene.slopeCurve);
    }
    if (!scene.curveLines.isEmpty()) {
        painter.setClipRect(scene.lineClip);
        painter.setBrush(Qt::NoBrush);
        for (const ScenePolyline &l : scene.curveLines) {
            painter.setPen(QPen(QColor::fromRgba(l.ink), 2));
            if (o.sprites) {
                // On screen segment by segment: a wide polyline of many
                // points is stroked as one path with all its joins, which
                // takes far longer and more memory.
                QVector<QLineF> segments;
                segments.reserve(l.points.size());
                for (int i = 1; i < l.points.size(); ++i)
                    segments.append(QLineF(l.points.at(i - 1), l.points.at(i)));
                painter.drawLines(segments);
            } else {
                painter.drawPolyline(l.points.constData(), l.points.size());
            }
        }
        // Each clipped block switches clipping off again, otherwise the discs and hatching below
        // would be cut at the curves' rectangle.
        painter.setClipping(false);
    }
    if (!scene.boundDiscs.isEmpty()) {
        painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::red);
        const double r = scene.discDiameter / 2;
        for (const QPointF &c : scene.boundDiscs)
            painter.drawEllipse(c, r, r);
    }
    for (const SceneLines &h : scene.hatching) {
        painter.setPen(QPen(QColor::fromRgba(h.ink), h.width));
        painter.drawLines(h.lines);
    }
    // A single point makes no line, so the model needs at least two.
    if (scene.model.size() > 1) {
        painter.setClipRect(scene.modelClip);
        painter.setPen(QPen(Qt::red, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(scene.model.constData(), scene.model.size());
        painter.setClipping(false);
    }
    // A QLineF is null when both its ends coincide, which here means there is no line to draw.
    if (!scene.granLine.isNull()) {
        painter.setClipRect(scene.modelClip);
        painter.setPen(QPen(Qt::red, 1.5));
        painter.drawLine(scene.granLine);
        painter.setClipping(false);
    }
    if (!scene.regressionLines.isEmpty()) {
        painter.setClipRect(scene.regressionClip);
        painter.setPen(QPen(Qt::red, 1));
        painter.drawLines(scene.regressionLines);
        painter.setClipping(false);
    }
    painter.restore();

    // The points lie on top of everything, as child widgets would.
    paintPoints(painter, scene, o);

    if (o.captions) {
        painter.save();
        for (const SceneText &t : scene.captions) {
            painter.setPen(QColor::fromRgba(t.ink));
            painter.drawText(t.box, t.align, t.text);
        }
        painter.restore();
    }
}

void paintEmptyTitle(QPainter &painter, const QSize &windowSize)
{
    const QString title = QStringLiteral("Lumetra");
    QFont f(QStringLiteral("Verdana"), 60);
    f.setWeight(QFont::DemiBold);
    painter.save();
    painter.setFont(f);
    painter.setPen(QColor(Qt::lightGray));
    // Centred by assuming 63 pixels per character.
    const int x = (windowSize.width() - 63 * title.size()) / 2;
    // The title has 7 characters, so it counts as 441 pixels: a window 1000 wide gives x = 279.
    // Below 441 pixels x turns negative and the title starts left of the window. Half the height
    // is the baseline, so the letters stand above the middle.
    painter.drawText(QPoint(x, windowSize.height() / 2), title);
    painter.restore();
}
