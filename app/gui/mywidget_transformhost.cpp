// What the transform controller asks of the curves, and the plot's news
// passed on to it: a cleared store, closed windows, restored raw values,
// a point clicked in delete mode.
#include "app/gui/mywidget.h"

#include "plot/gui/mypunkt.h"
#include "transform/gui/transformcontroller.h"

void MyWidget::setPointsDeleteMode(bool on)
{
    for (MyPunkt *p : qAsConst(punkte))
        p->deleteMode = on;
}

void MyWidget::resetTransformState()
{
    transformController->reset();
}

void MyWidget::keepRawCaptions()
{
    transformController->keepRawCaptions();
}
