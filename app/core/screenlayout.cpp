/*
 * Derives the scale factors, window and plot area from a screen size, and applies the factors to
 * design rectangles by cutting products to whole pixels.
 */
#include "app/core/screenlayout.h"

#include <cmath>

ScreenLayout computeScreenLayout(int screenWidth, int screenHeight)
{
    ScreenLayout l;
    l.fx = float(screenWidth) / 1280.0f;
    l.fy = float(screenHeight) / 800.0f;
    // 1280 x 800 gives a window of 980 x 616 at (150, 92).
    const int w = int(0.765625 * screenWidth);
    const int h = int(0.77 * screenHeight);
    l.windowSize = QSize(w, h);
    l.windowPos = QPoint((screenWidth - w) / 2, (screenHeight - h) / 2);
    l.plotX0 = 310.0 * l.fx;
    l.plotY0 = 86.0 * l.fy;
    l.plotWidth = 581.0 * l.fx;
    l.plotHeight = 362.0 * l.fy;
    // Short screens keep the plot's full height and start it 8 pixels higher instead of scaling
    // it.
    if (l.fy < 1.0f) {
        l.plotHeight = 362;
        l.plotY0 = 78;
    }
    return l;
}

QRect ScreenLayout::scaled(const QRect &d) const
{
    return QRect(int(d.x() * fx), int(d.y() * fy), int(d.width() * fx), int(d.height() * fy));
}

QRect ScreenLayout::moved(const QRect &d) const
{
    return QRect(int(d.x() * fx), int(d.y() * fy), d.width(), d.height());
}

QRect ScreenLayout::captionRect(const QRect &d, bool keepY, int lift) const
{
    if (fy >= 1.0f)
        return moved(d);
    const int y = keepY ? d.y() : d.y() - lift;
    return QRect(int(d.x() * fx), y, d.width(), d.height());
}
