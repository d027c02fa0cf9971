// Places where the conversion windows and the bitmap export join the plot:
// point clicks in delete mode, conversion dialogs a redraw closes, and what
// the paint handler draws for them. In this version they have nothing to do.
#include "app/gui/mywidget.h"

void MyWidget::punktDeleteClickedHook(int valueIndex)
{
    Q_UNUSED(valueIndex);
}

void MyWidget::closeConversionDialogsHook()
{
}

void MyWidget::rawValuesRestoredHook()
{
}

void MyWidget::paintBitmapSelectionHook(QPainter &painter)
{
    Q_UNUSED(painter);
}
