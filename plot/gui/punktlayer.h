// All point objects of the plot in creation order (later ones lie on top).
// Paints them in one pass with one cached image per look, colour and size,
// and finds the topmost point under the mouse for clicks and tool tips.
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

    MyPunkt *create(MyWidget *mainWindow, double diameter, const QColor &colour);
    void clear();

    const std::vector<MyPunkt *> &points() const { return m_points; }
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
    friend class MyPunkt;
    void forget(MyPunkt *p);

    std::vector<MyPunkt *> m_points;
    QHash<QString, QImage> m_sprites;
};
