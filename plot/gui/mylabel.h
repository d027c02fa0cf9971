// Clickable caption: the axis unit captions and the scale label.
#pragma once

#include <QLabel>
#include <QList>

class PlotController;

class MyLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MyLabel(QWidget *parent = nullptr);

    // The plot whose captions the label shows (clicks, tool tips).
    PlotController *plot = nullptr;
    MyLabel *self = nullptr;

public slots:
    void set_mainwin_ptr(PlotController *w_ptr);

protected:
    // A point of the plot under the label takes clicks and tool tips first:
    // the scale label and the captions lie over the plot's edges.
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
};

// A caption over the plot: child of `window`, calling back into `plot`,
// text centred (the unit captions and the scale label).
MyLabel *newCaptionLabel(QWidget *window, PlotController *plot);

// Height of a caption box: one line of its font, no more, so that captions
// placed close above each other do not overlap.
int captionHeight(const QLabel *caption);
// Places a caption with its top left corner at `topLeft`, one line high.
// Where it would overlap one of `obstacles` (a small screen), it goes
// beside them on the right.
void placeCaption(QLabel *caption, const QPoint &topLeft, int width, const QList<const QWidget *> &obstacles = {});
