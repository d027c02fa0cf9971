// Curve evaluation: regression lines, slope method, peak areas.
#include "app/gui/mywidget.h"

void MyWidget::Flaechen_Integration()
{
}

void MyWidget::GC_repaint()
{
}

void MyWidget::dreigeraden_methode()
{
}

void MyWidget::GeradenGleichungen_anzeigen()
{
}

void MyWidget::aep_steigung()
{
}

void MyWidget::resetEvaluationState()
{
}
