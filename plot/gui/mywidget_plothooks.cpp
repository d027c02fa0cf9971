// Places where the evaluations and conversion windows join the plot: point
// clicks in their modes, state that a redraw resets, and what the paint
// handler draws for them. In this version they have nothing to do.
#include "app/gui/mywidget.h"

void MyWidget::punktBoundClickedHook(int valueIndex)
{
    Q_UNUSED(valueIndex);
}

void MyWidget::punktDeleteClickedHook(int valueIndex)
{
    Q_UNUSED(valueIndex);
}

void MyWidget::plotRedrawStartingHook()
{
}

void MyWidget::closeConversionDialogsHook()
{
}

void MyWidget::rawValuesRestoredHook()
{
}

void MyWidget::closePeakAreaWindowHook()
{
}

void MyWidget::paintBitmapSelectionHook(QPainter &painter)
{
    Q_UNUSED(painter);
}

void MyWidget::paintSlopeCurveHook(QPainter &painter)
{
    Q_UNUSED(painter);
}

void MyWidget::paintEvaluationHook(QPainter &painter)
{
    Q_UNUSED(painter);
}
