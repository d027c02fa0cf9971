// Clickable caption: the axis unit captions and the scale label.
#pragma once

#include <QLabel>
#include <QList>

class MyWidget;

class MyLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MyLabel(QWidget *parent = nullptr);

    MyWidget *mainWindow = nullptr;
    MyLabel *self = nullptr;

public slots:
    void set_mainwin_ptr(MyWidget *w_ptr);

protected:
    // A point of the plot under the label takes clicks and tool tips first:
    // the scale label and the captions lie over the plot's edges.
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
};

// A caption of the main window: child of it, calling back into it, text
// centred (the unit captions and the scale label).
MyLabel *newCaptionLabel(MyWidget *mainWindow);

// Height of a caption box: one line of its font, no more, so that captions
// placed close above each other do not overlap.
int captionHeight(const QLabel *caption);
// Places a caption with its top left corner at `topLeft`, one line high.
// Where it would overlap one of `obstacles` (a small screen), it goes
// beside them on the right.
void placeCaption(QLabel *caption, const QPoint &topLeft, int width, const QList<const QWidget *> &obstacles = {});
