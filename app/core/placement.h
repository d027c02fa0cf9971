// Where windows and widgets go when the screen is not the 1280 x 800 one
// the layout was designed for.
#pragma once

#include "app/core/screenlayout.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Position scaled; the size shrinks with a smaller screen but does not grow
// with a larger one (widgets whose size the layout keeps fixed would
// otherwise overlap their neighbours on a small screen).
QRect movedShrunk(const ScreenLayout &layout, const QRect &design);

// Top left corner for a window of `size` beside `anchor` (both in screen
// coordinates), never over it: left of it where the screen has room, else
// right of it; its top level with the anchor's, kept on the screen.
QPoint besideRect(const QRect &anchor, const QSize &size, const QRect &screen, int gap = 6);
