/*
 * Puts captions over the plot that also act as controls. A press or a tool tip request goes first
 * to the plot point under the label; the label reacts only when there is none. Its position is
 * mapped through global coordinates into the main window's, in which the points are placed.
 */
#include "plot/gui/mylabel.h"

#include "app/gui/mywidget.h"
#include "plot/gui/mypunkt.h"
#include "app/gui/eventpos.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>

MyLabel::MyLabel(QWidget *parent)
    : QLabel(parent), self(this)
{
    setToolTip(QStringLiteral("LMT-Klick ermöglicht Eingaben"));
}

MyLabel *newCaptionLabel(MyWidget *mainWindow)
{
    auto *l = new MyLabel(mainWindow);
    l->set_mainwin_ptr(mainWindow);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

int captionHeight(const QLabel *caption)
{
    return QFontMetrics(caption->font()).height();
}

void placeCaption(QLabel *caption, const QPoint &topLeft, int width, const QList<const QWidget *> &obstacles)
{
    QRect r(topLeft, QSize(width, captionHeight(caption)));
    // Each obstacle is tested once, in list order, against the box as already shifted. right() is
    // the last pixel inside, so an obstacle ending at x = 99 moves the box to 103 and leaves three
    // free pixels.
    for (const QWidget *w : obstacles) {
        if (w && r.intersects(w->geometry()))
            r.moveLeft(w->geometry().right() + 4);
    }
    caption->setGeometry(r);
}

void MyLabel::set_mainwin_ptr(MyWidget *w_ptr)
{
    mainWindow = w_ptr;
}

void MyLabel::mousePressEvent(QMouseEvent *event)
{
    if (!mainWindow)
        return;
    if (MyPunkt *p = mainWindow->punktAt(mainWindow->mapFromGlobal(mapToGlobal(eventPos(event))))) {
        p->mousePressEvent(event->button());
        return;
    }
    // Stored before the units dialog opens: XYeinheit_label() reads it to choose the curve and the
    // field to focus.
    mainWindow->lastClickedLabel = self;
    // The tool tip text tells the two kinds of label apart: with "skalieren" a press of any button
    // toggles the sliders, otherwise a left press edits the units.
    if (toolTip().contains(QLatin1String("skalieren"))) {
        if (!mainWindow->measurementIsRunning() && !mainWindow->store.isEmpty())
            mainWindow->showhide_XYslider();
        return;
    }
    if (event->button() == Qt::LeftButton)
        mainWindow->XYeinheit_label();
}

bool MyLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && mainWindow) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (mainWindow->showPunktToolTip(mainWindow->mapFromGlobal(help->globalPos()), help->globalPos()))
            return true;
    }
    return QLabel::event(event);
}
