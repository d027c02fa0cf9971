#include "plot/gui/mylabel.h"

#include "app/gui/shell.h"
#include "plot/gui/plotcontroller.h"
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

MyLabel *newCaptionLabel(QWidget *window, PlotController *plot)
{
    auto *l = new MyLabel(window);
    l->set_mainwin_ptr(plot);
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
    for (const QWidget *w : obstacles) {
        if (w && r.intersects(w->geometry()))
            r.moveLeft(w->geometry().right() + 4);
    }
    caption->setGeometry(r);
}

void MyLabel::set_mainwin_ptr(PlotController *w_ptr)
{
    plot = w_ptr;
}

void MyLabel::mousePressEvent(QMouseEvent *event)
{
    if (!plot)
        return;
    QWidget &window = plot->window();
    if (MyPunkt *p = plot->punktAt(window.mapFromGlobal(mapToGlobal(eventPos(event))))) {
        p->mousePressEvent(event->button());
        return;
    }
    plot->lastClickedLabel = self;
    if (toolTip().contains(QLatin1String("skalieren"))) {
        if (!plot->shell().measurementIsRunning() && !plot->curveStore().isEmpty())
            plot->showhide_XYslider();
        return;
    }
    if (event->button() == Qt::LeftButton)
        plot->XYeinheit_label();
}

bool MyLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && plot) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (plot->showPunktToolTip(plot->window().mapFromGlobal(help->globalPos()), help->globalPos()))
            return true;
    }
    return QLabel::event(event);
}
