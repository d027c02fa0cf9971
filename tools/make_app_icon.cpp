// Draws the program icon data/icons/lumetra.png (128 x 128 pixels): a
// titration curve with its measured points on a plot. Run once after
// changing the drawing and commit the image:
//   QT_QPA_PLATFORM=offscreen build/tools/make_app_icon data/icons/lumetra.png
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

// Paints from back to front, since later shapes cover earlier ones: the tile, the plot area with
// grid and axes, the curve, then the points. Returns 2 without exactly one argument, 1 if saving
// fails, otherwise 0.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_app_icon <file.png>\n";
        return 2;
    }
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient background(0, 4, 0, 124);
    background.setColorAt(0, QColor(0x2f, 0x6f, 0xb5));
    background.setColorAt(1, QColor(0x1c, 0x4a, 0x80));
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(QRectF(4, 4, 120, 120), 18, 18);

    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 16, 96, 92));
    p.setPen(QPen(QColor(0xc8, 0xd4, 0xe4), 1));
    // Steps of 24 and 23 pixels divide the 96 x 92 plot area into quarters; i = 3 gives x = 90 and
    // y = 85.
    for (int i = 1; i <= 3; ++i) {
        p.drawLine(QPointF(18, 16 + 23 * i), QPointF(114, 16 + 23 * i));
        p.drawLine(QPointF(18 + 24 * i, 16), QPointF(18 + 24 * i, 108));
    }
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 3));
    p.drawPolyline(QPolygonF({QPointF(18, 16), QPointF(18, 108), QPointF(114, 108)}));

    QPainterPath curve(QPointF(22, 96));
    curve.cubicTo(44, 94, 54, 90, 60, 82);
    curve.cubicTo(64, 76, 64, 46, 68, 40);
    curve.cubicTo(74, 32, 86, 30, 110, 28);
    p.setPen(QPen(QColor(0xd0, 0x26, 0x2d), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x4a, 0x80));
    // These points are set by hand, not computed from the path: a changed curve needs them moved
    // too. The first and last are its end points.
    const QPointF points[] = {{22, 96}, {38, 94.5}, {52, 89}, {62, 76}, {64.5, 60},
                              {67, 44}, {78, 33}, {94, 29.5}, {110, 28}};
    for (const QPointF &pt : points)
        p.drawEllipse(pt, 3.5, 3.5);
    // The painter lives until main returns, so painting is ended here, before the image is saved.
    p.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
