// Where the bitmap export joins the plot: the rubber band over the plot.
// (The evaluations, conversions and deletions define their hooks in their
// own folders.)
#include "app/gui/mywidget.h"

#include "files/gui/filescontroller.h"

void MyWidget::paintBitmapSelectionHook(QPainter &painter)
{
    filesController->paintBitmapSelection(painter);
}
