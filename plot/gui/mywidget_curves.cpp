// Unit captions, hiding and deleting curves.
#include "app/gui/mywidget.h"

void MyWidget::pB_loeschenClicked()
{
}

void MyWidget::kurven_infos()
{
}

void MyWidget::kurve_verbergen_0()
{
}

void MyWidget::kurve_verbergen(QString hide_del)
{
    Q_UNUSED(hide_del);
}

void MyWidget::kurve_anzeigen()
{
}

void MyWidget::XYeinheit_label()
{
}
