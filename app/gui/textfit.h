// Texts that fit their widgets: the program places most widgets at fixed
// pixel positions, so on a small screen, at a large font or with a longer
// text a label's or button's text can be wider than the widget. The fitter
// makes such a widget's font smaller until the text fits.
#pragma once

#include <QObject>

class QWidget;

class QFont;

// Width in pixels that the widget's text needs in its font or in `font`;
// 0 for widgets without a text of their own or laid out by a layout.
int textWidthNeeded(const QWidget *widget);
int textWidthWith(const QWidget *widget, const QFont &font);
// Room the widget has for its text.
int textRoom(const QWidget *widget);
// Shrinks the font of `widget` and of each of its descendants whose text is
// wider than its room, down to 6 points (8 pixels).
void fitTexts(QWidget *widget);

// Watches every window of the application: when a window is shown or a
// widget's children change, their texts are fitted.
class TextFitter : public QObject
{
    Q_OBJECT
public:
    explicit TextFitter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
