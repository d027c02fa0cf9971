// Where the bitmap export joins the plot: what the paint handler draws for
// it. In this version it has nothing to do. (The evaluations, conversions
// and deletions define their hooks in their own folders.)
#include "app/gui/mywidget.h"

void MyWidget::paintBitmapSelectionHook(QPainter &painter)
{
    Q_UNUSED(painter);
}
