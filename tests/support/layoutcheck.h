// Checks a window as a reader sees it: no visible child widget overlaps a
// visible sibling or sticks out of its parent, and no label's or button's
// text is wider than the widget (font metrics).
#pragma once

#include <QStringList>

class QWidget;

namespace LayoutCheck {

// What is wrong in `window`, one line per fault naming the widgets.
QStringList faults(const QWidget *window);
// Width in pixels the text of a label or button needs, and the room the
// widget gives it; 0 and 0 for other widgets.
int textWidth(const QWidget *widget);
int textRoom(const QWidget *widget);

} // namespace LayoutCheck
