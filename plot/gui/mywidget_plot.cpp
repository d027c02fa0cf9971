// Coordinate system, curve drawing and the value list.
#include "app/gui/mywidget.h"

void MyWidget::pB_zeichnenClicked()
{
}

void MyWidget::in_list_click()
{
}

void MyWidget::alleWerteAnzeigen()
{
}

void MyWidget::alleWerteAusblenden()
{
}

void MyWidget::KoorSystemVeraendern()
{
}

void MyWidget::new_Xug_Koorsys()
{
}

void MyWidget::new_Xog_Koorsys()
{
}

void MyWidget::new_Yug_Koorsys()
{
}

void MyWidget::new_Yog_Koorsys()
{
}

void MyWidget::alteKoorSysGrenzen()
{
}

void MyWidget::hideWerte_inListWidget_einausblenden()
{
}

void MyWidget::skaliere_Xachse(int wert)
{
    Q_UNUSED(wert);
}

void MyWidget::skaliere_Yachse(int wert)
{
    Q_UNUSED(wert);
}

void MyWidget::showhide_XYslider()
{
}

void MyWidget::daten_rechteY_Achse()
{
}

void MyWidget::hide_rechteYachse()
{
}

void MyWidget::radius_groesse()
{
}

void MyWidget::ok_radius()
{
}

void MyWidget::resetPlotState()
{
}

void MyWidget::paintPlot(QPainter &painter)
{
    Q_UNUSED(painter);
}
