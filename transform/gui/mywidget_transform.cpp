// Value conversions, time-to-volume and deleting values.
#include "app/gui/mywidget.h"

void MyWidget::vertauscheMesswerte()
{
}

void MyWidget::UrMesswerteHolen()
{
    // Needs loaded values.
    noValuesNotice();
}

void MyWidget::Messwerte_umrechnen()
{
    // Needs loaded values.
    noValuesNotice();
}

void MyWidget::x_umrechnen()
{
}

void MyWidget::y_umrechnen()
{
}

void MyWidget::sec2ml()
{
    // Needs loaded values.
    noValuesNotice();
}

void MyWidget::xwerte2ml()
{
}

void MyWidget::ok_100mlzeit()
{
}

void MyWidget::frame_gleichlaufbuer_sec2ml()
{
}

void MyWidget::loesche_Messwert()
{
    // Needs loaded values.
    noValuesNotice();
}

void MyWidget::in_list_dclick_delete()
{
}

void MyWidget::meldung_mehrere_Messkurven()
{
}

void MyWidget::delete_messwerte()
{
    // Needs loaded values.
    noValuesNotice();
}

void MyWidget::resetTransformState()
{
}
