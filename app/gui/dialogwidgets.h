// Labels and push buttons placed at fixed positions in the program's
// dialogs, which are laid out by coordinates rather than layouts.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A label at `r`; `pointSize` > 0 sets its font size. A null `r` leaves the
// placing to a layout.
QLabel *addLabel(QWidget *parent, const QString &text, const QRect &r = QRect(), int pointSize = 0);
QPushButton *addButton(QWidget *parent, const QString &text, const QRect &r = QRect());
