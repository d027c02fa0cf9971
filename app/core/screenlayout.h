// Window size, plot area and widget scaling for a given screen size.
// The main window's layout is designed for a 1280 x 800 screen.
#pragma once

#include <QRect>
#include <QPoint>
#include <QSize>

struct ScreenLayout {
    float fx = 1.0f;          // screen width / 1280
    float fy = 1.0f;          // screen height / 800
    QSize windowSize;         // fixed size of the main window
    QPoint windowPos;         // top left corner, centred on the screen
    double plotX0 = 310;      // plot origin and size in pixels
    double plotY0 = 86;
    double plotWidth = 581;
    double plotHeight = 362;

    // Design rectangle with position and size scaled by (fx, fy).
    QRect scaled(const QRect &design) const;
    // Design rectangle with only its position scaled.
    QRect moved(const QRect &design) const;
    // Position and size for the unit labels and the scale label:
    // on short screens (fy < 1) they keep their y or move up by 8 pixels.
    QRect captionRect(const QRect &design, bool keepY, int liftOnShortScreen) const;
};

ScreenLayout computeScreenLayout(int screenWidth, int screenHeight);
