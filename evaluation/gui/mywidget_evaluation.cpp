// Curve evaluation: regression lines, slope method, peak areas.
#include "app/gui/mywidget.h"

void MyWidget::Flaechen_Integration()
{
    // Needs loaded values.
    noValuesNotice();
}

void MyWidget::GC_repaint()
{
}

void MyWidget::dreigeraden_methode()
{
    // Needs loaded values.
    noValuesNotice();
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
