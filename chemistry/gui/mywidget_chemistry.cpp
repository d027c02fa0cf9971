// Chemistry calculators: pH, buffer, content, molar mass, titration simulation.
#include "app/gui/mywidget.h"

void MyWidget::berechneMolmasse()
{
}

void MyWidget::pH_simulation()
{
}

void MyWidget::Acid_Clicked(int row)
{
    // Q_UNUSED only keeps the compiler from warning about the unused parameter; the clicked row
    // has no effect in this body, and the parameter stays because it is part of the slot's
    // signature.
    Q_UNUSED(row);
}

void MyWidget::ph_simul_Vorgabe()
{
}

void MyWidget::pH_calc_auswahl()
{
}

void MyWidget::pH_saueralkalisch()
{
}

void MyWidget::pH_puffer()
{
}

void MyWidget::GehaltsBerechnung()
{
}

void MyWidget::molareMasse()
{
}

void MyWidget::Gehalt_massl_saueralkali()
{
}

void MyWidget::Gehalt_probe_saueralkali()
{
}

void MyWidget::tabelle_HA_B_clicked(int row)
{
    Q_UNUSED(row);
}

void MyWidget::tabelle_Puffer_clicked(int row)
{
    Q_UNUSED(row);
}

void MyWidget::my_puffersystem()
{
}

void MyWidget::pH_berechnungen()
{
}
