// The rubber band of the bitmap export: the state of the drag over the main
// window and the rectangle in thin gray that the plot paints over itself.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>

class QPainter;

class BitmapSelection
{
public:

    bool selecting = false;      // a kind was chosen; the next release captures
    bool pressed = false;        // a left press has started a drag
    bool rectangleShown = false; // the drag went far or long enough to draw
    bool colour = false;         // "Color-Grafik" chosen
    bool blackWhite = false;     // "SW-Grafik" chosen
    QPoint start;
    QPoint end;

    void begin(bool colourKind);
    void press(const QPoint &pos);
    // Returns true when the rectangle changed and needs a repaint.
    bool move(const QPoint &pos);
    // The dragged area, normalised for drags towards the upper left;
    // an empty rectangle when nothing was dragged.
    QRect area() const;
    // Ends the drag and selection mode (after any release).
    void finish();

    // Below this time and distance a twitch of the mouse draws no rectangle.
    static constexpr int SettleMs = 300;
    static constexpr int SettlePixels = 20;

    // Draws the rectangle while it is dragged (in window coordinates).
    void paint(QPainter &painter) const;

private:
    QElapsedTimer timer;
};
