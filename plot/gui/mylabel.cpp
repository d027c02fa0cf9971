#include "plot/gui/mylabel.h"

#include "app/gui/mywidget.h"

#include <QMouseEvent>

MyLabel::MyLabel(QWidget *parent)
    : QLabel(parent), self(this)
{
    setToolTip(QStringLiteral("LMT-Klick ermöglicht Eingaben"));
}

void MyLabel::set_mainwin_ptr(MyWidget *w_ptr)
{
    mainWindow = w_ptr;
}

void MyLabel::mousePressEvent(QMouseEvent *event)
{
    if (!mainWindow)
        return;
    mainWindow->lastClickedLabel = self;
    if (toolTip().contains(QLatin1String("skalieren"))) {
        if (!mainWindow->measurementRunning && !mainWindow->store.isEmpty())
            mainWindow->showhide_XYslider();
        return;
    }
    if (event->button() == Qt::LeftButton)
        mainWindow->XYeinheit_label();
}
