// Draws the seven tool-bar images of data/icons/ (48 x 48 pixels).
// Run once after changing a drawing and commit the images:
//   QT_QPA_PLATFORM=offscreen build/tools/make_icons data/icons
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <cmath>
#include <functional>

namespace {

// Side of the square images in pixels. The drawing functions use fixed coordinates made for 48, so
// another value would change the canvas but not scale the drawings.
constexpr int Size = 48;

const QColor Outline(40, 40, 40);

// The size is in pixels, not points, so the text height does not depend on the image resolution.
// Where the family is not installed, Qt substitutes another font and the letters look different.
QFont boldFont(int pixelSize)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(pixelSize);
    return f;
}

// An open folder: the back with its tab, a sheet of paper, the front flap.
void drawOpen(QPainter &p)
{
    QPainterPath back;
    back.moveTo(4, 12);
    back.lineTo(17, 12);
    back.lineTo(21, 16);
    back.lineTo(40, 16);
    back.lineTo(40, 40);
    back.lineTo(4, 40);
    back.closeSubpath();
    p.setPen(QPen(QColor(140, 95, 10), 1.5));
    p.setBrush(QColor(226, 170, 40));
    p.drawPath(back);

    // The sheet comes after the back and before the flap, so it seems to stick in the folder: the
    // flap starts at y = 22 and hides nearly all of the sheet below that.
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(10, 8, 24, 26));
    p.setPen(QPen(QColor(120, 150, 200), 1.5));
    // Lines at y = 14, 18, 22 and 26; the flap covers the last one.
    for (int y = 14; y <= 26; y += 4)
        p.drawLine(QPointF(14, y), QPointF(30, y));

    QPolygonF front;
    front << QPointF(4, 40) << QPointF(11, 22) << QPointF(46, 22) << QPointF(39, 40);
    QLinearGradient g(0, 22, 0, 40);
    g.setColorAt(0, QColor(255, 214, 90));
    g.setColorAt(1, QColor(236, 176, 40));
    p.setPen(QPen(QColor(140, 95, 10), 1.5));
    p.setBrush(g);
    p.drawPolygon(front);
}

// A picture in a frame (mountains and sun) with the word PNG.
void drawPng(QPainter &p)
{
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(3, 5, 42, 34));
    // No pen from here on, so sky, sun and hills get no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 200, 245));
    p.drawRect(QRectF(7, 9, 34, 26));
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(QPointF(33, 16), 4, 4);
    QPolygonF hills;
    // The first and last points are the lower corners of the sky, so the polygon closes along its
    // bottom edge.
    hills << QPointF(7, 35) << QPointF(18, 18) << QPointF(26, 28) << QPointF(31, 23)
          << QPointF(41, 35);
    p.setBrush(QColor(60, 140, 60));
    p.drawPolygon(hills);

    p.setPen(QPen(QColor(0, 70, 160), 1));
    p.setBrush(QColor(0, 70, 160));
    // The label reaches from y = 33 to 46 and so overlaps the lower edge of the frame at 39; it
    // has to be drawn after the picture.
    p.drawRoundedRect(QRectF(9, 33, 30, 13), 2, 2);
    p.setPen(Qt::white);
    p.setFont(boldFont(11));
    p.drawText(QRectF(9, 33, 30, 13), Qt::AlignCenter, QStringLiteral("PNG"));
}

// Axes, a titration curve as points and the three regression lines of
// the evaluation: two flat lines and a steep one crossing them.
void drawThreeLines(QPainter &p)
{
    p.setPen(QPen(Outline, 1.5));
    p.drawLine(QPointF(5, 43), QPointF(45, 43));
    p.drawLine(QPointF(5, 43), QPointF(5, 3));

    p.setPen(QPen(QColor(220, 20, 20), 1.8));
    // The lines are placed by eye and not fitted to the points below; whoever changes the curve
    // must adjust them as well.
    p.drawLine(QPointF(5, 42), QPointF(45, 38));    // before the jump
    p.drawLine(QPointF(5, 12), QPointF(45, 7));     // after the jump
    p.drawLine(QPointF(19, 45), QPointF(33, 4));    // through the jump

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 139));
    for (int i = 0; i <= 9; ++i) {
        const double x = 8 + i * 4.0;
        // y grows downwards, so the minus sign makes the curve rise to the right: from about 41 at
        // x = 8 through the middle height 25 at x = 26 to about 9 at x = 44.
        const double y = 25 - 16 * std::tanh((x - 26) / 3.5);
        p.drawEllipse(QPointF(x, y), 2.2, 2.2);
    }
}

// A simulated titration curve with the word pH.
void drawPhSimulation(QPainter &p)
{
    p.setPen(QPen(Outline, 1.5));
    p.drawLine(QPointF(5, 44), QPointF(45, 44));
    p.drawLine(QPointF(5, 44), QPointF(5, 3));

    QPainterPath curve;
    // 81 points half a pixel apart, x = 6 to 46, look like a smooth curve. The first must be a
    // moveTo, as a new path would otherwise start with a line from (0, 0).
    for (int i = 0; i <= 80; ++i) {
        const double x = 6 + i * 0.5;
        const double y = 27 - 15 * std::tanh((x - 28) / 3.0);
        if (i == 0)
            curve.moveTo(x, y);
        else
            curve.lineTo(x, y);
    }
    p.setPen(QPen(QColor(0, 120, 0), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);

    p.setPen(QColor(180, 0, 0));
    p.setFont(boldFont(15));
    p.drawText(QRectF(7, 1, 22, 18), Qt::AlignCenter, QStringLiteral("pH"));
}

// An Erlenmeyer flask with coloured solution and a small pH scale.
void drawPhCalculation(QPainter &p)
{
    // This path is used twice: filled first as glass, then stroked after the liquid, so that the
    // outline stays on top of the colour.
    QPainterPath flask;
    flask.moveTo(17, 4);
    flask.lineTo(27, 4);
    flask.lineTo(27, 17);
    flask.lineTo(40, 42);
    flask.quadTo(41, 45, 37, 45);
    flask.lineTo(7, 45);
    flask.quadTo(3, 45, 4, 42);
    flask.lineTo(17, 17);
    flask.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 245, 255));
    p.drawPath(flask);

    QPainterPath liquid;
    // The surface ends just inside the glass: at y = 30 the slanted walls are at about x = 10.2
    // and 33.8. Below, the path follows the same corners as the flask, so both must be changed
    // together.
    liquid.moveTo(10.5, 30);
    liquid.lineTo(33.5, 30);
    liquid.lineTo(40, 42);
    liquid.quadTo(41, 45, 37, 45);
    liquid.lineTo(7, 45);
    liquid.quadTo(3, 45, 4, 42);
    liquid.closeSubpath();
    QLinearGradient g(0, 30, 0, 45);
    g.setColorAt(0, QColor(240, 80, 160));
    g.setColorAt(1, QColor(190, 30, 120));
    p.setBrush(g);
    p.drawPath(liquid);

    p.setPen(QPen(Outline, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flask);
    p.drawLine(QPointF(15, 4), QPointF(29, 4));

    // Colour steps of an indicator scale beside the neck.
    const QColor steps[] = {QColor(220, 30, 30), QColor(250, 160, 0), QColor(230, 220, 0),
                            QColor(60, 170, 60), QColor(40, 90, 200), QColor(120, 40, 160)};
    // Six fields of 4.2 pixels fill y = 3 to 28.2, which gives the frame below its height of 25.2.
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(steps[i]);
        p.drawRect(QRectF(33, 3 + i * 4.2, 12, 4.2));
    }
    p.setPen(QPen(Outline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(33, 3, 12, 25.2));
}

// A chromatogram peak with its area filled and an integral sign over it.
void drawIntegral(QPainter &p)
{
    p.setPen(QPen(Outline, 1.5));
    p.drawLine(QPointF(3, 44), QPointF(45, 44));

    QPainterPath peak;
    peak.moveTo(3, 43);
    for (int i = 0; i <= 84; ++i) {
        const double x = 3 + i * 0.5;
        const double y = 43 - 24 * std::exp(-std::pow((x - 30) / 5.0, 2));
        peak.lineTo(x, y);
    }
    QPainterPath area;
    area.moveTo(20, 43);
    // The area uses the same formula as the peak, but only for x = 20 to 40, ten pixels to each
    // side of the centre. There the curve is less than half a pixel above the base line, so the
    // vertical edges hardly show.
    for (int i = 0; i <= 40; ++i) {
        const double x = 20 + i * 0.5;
        area.lineTo(x, 43 - 24 * std::exp(-std::pow((x - 30) / 5.0, 2)));
    }
    area.lineTo(40, 43);
    area.closeSubpath();
    // The area is filled before the curve is stroked, so that it does not cover the line.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 180, 255, 200));
    p.drawPath(area);
    p.setPen(QPen(QColor(0, 0, 139), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(peak);

    // The integral sign as a stroked S-shaped path with its two ends.
    QPainterPath sign;
    sign.moveTo(17, 6);
    sign.cubicTo(13, 2, 10, 5, 10, 12);
    sign.lineTo(9, 33);
    sign.cubicTo(9, 40, 5, 42, 2, 38);
    p.setPen(QPen(QColor(180, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sign);
}

// The letter i in a blue circle.
void drawInfo(QPainter &p)
{
    // The centre of the gradient lies up and left of the circle's centre (24, 24), which makes the
    // disc look lit from there.
    QRadialGradient g(QPointF(18, 16), 28);
    g.setColorAt(0, QColor(90, 150, 240));
    g.setColorAt(1, QColor(20, 70, 170));
    p.setPen(QPen(QColor(10, 40, 120), 1.5));
    p.setBrush(g);
    p.drawEllipse(QPointF(24, 24), 21, 21);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 13), 3.5, 3.5);
    p.drawRoundedRect(QRectF(20.5, 20, 7, 18), 1.5, 1.5);
    p.drawRect(QRectF(18, 20, 6, 3));
    p.drawRect(QRectF(18, 35, 12, 3));
}

// Draws one image on a transparent ground and saves it; the suffix of the path selects the file
// format. Returns false if the file cannot be written.
bool render(const QString &path, const std::function<void(QPainter &)> &draw)
{
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the pixels are changed or saved below.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(p);
    }
    // XPM keeps no partial transparency: edge pixels become fully opaque
    // or fully transparent there.
    if (path.endsWith(QLatin1String(".xpm"))) {
        for (int y = 0; y < Size; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < Size; ++x) {
                const QColor c = QColor::fromRgba(line[x]);
                // Alpha 95 becomes fully transparent, 96 fully opaque with the same colour. The
                // format is not premultiplied, so the colour needs no correction for the dropped
                // alpha.
                line[x] = c.alpha() < 96 ? qRgba(0, 0, 0, 0)
                                         : qRgb(c.red(), c.green(), c.blue());
            }
        }
    }
    return image.save(path);
}

} // namespace

// Renders each icon of the list into the directory given as first argument, or into data/icons
// below the working directory. A failed image does not stop the others, but makes the exit status
// 1.
int main(int argc, char **argv)
{
    // Needed before text is drawn, because Qt's fonts depend on the application object.
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("data/icons");
    QDir().mkpath(dir);
    // The suffix matters: it sets the format written, and .xpm also turns on the alpha step in
    // render().
    const QList<QPair<QString, std::function<void(QPainter &)>>> icons = {
        {QStringLiteral("open.png"), drawOpen},
        {QStringLiteral("png_Icon.xpm"), drawPng},
        {QStringLiteral("dreigm.png"), drawThreeLines},
        {QStringLiteral("ph_sim.png"), drawPhSimulation},
        {QStringLiteral("ph_berech.xpm"), drawPhCalculation},
        {QStringLiteral("integral.xpm"), drawIntegral},
        {QStringLiteral("info.png"), drawInfo},
    };
    QTextStream out(stdout);
    int failed = 0;
    for (const auto &icon : icons) {
        const QString path = dir + QLatin1Char('/') + icon.first;
        const bool ok = render(path, icon.second);
        out << (ok ? "geschrieben: " : "FEHLER: ") << path << '\n';
        if (!ok)
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
