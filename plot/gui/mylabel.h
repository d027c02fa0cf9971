// Clickable caption: the axis unit captions and the scale label.
#pragma once

#include <QLabel>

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
    void mousePressEvent(QMouseEvent *event) override;
};
