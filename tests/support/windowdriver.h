// Drives the main window in widget tests as a user would: menu entries by
// their text, windows by their title, buttons by their caption, the point
// object of a value.
#pragma once

#include <QString>

class MyPunkt;
class MyWidget;
class QPushButton;
class QWidget;

namespace WindowDriver {

// Closes every top-level window left by a test function.
void closeTopLevels();
// Triggers the menu entry with exactly this text; fails the test if none.
void triggerMenu(MyWidget &mw, const QString &text);
// The visible top-level window with this title, or nullptr.
QWidget *topLevel(const QString &title);
// The button with this caption inside `parent` (may be nullptr), or nullptr.
QPushButton *button(QWidget *parent, const QString &text);
// The point object drawn for value `index` (0-based), or nullptr.
MyPunkt *pointOf(MyWidget &mw, int index);

} // namespace WindowDriver
