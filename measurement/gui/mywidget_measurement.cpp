// Measurement runs: start, key-press modes, large display, two-channel series.
#include "app/gui/mywidget.h"

void MyWidget::pB_GrossanzeigeKlick()
{
}

void MyWidget::lade_2Kanal()
{
}

void MyWidget::messen()
{
}

void MyWidget::speichere2Kanal(QString fileName, QString datum)
{
    Q_UNUSED(fileName);
    Q_UNUSED(datum);
}

void MyWidget::zweikanal_voreingestellte_zusatzinfos()
{
}

void MyWidget::get_werte_taste_1_kanal()
{
}

void MyWidget::get_werte_taste_2_kanal()
{
}

void MyWidget::frame_tastenmessung()
{
}

void MyWidget::resetMeasurementState()
{
}

QString MyWidget::lade_2kanal_Zusatzinfos()
{
    return QString();
}

void MyWidget::measurementKeyPress(QKeyEvent *event)
{
    Q_UNUSED(event);
}
