// Content determination: opening the panel and choosing the standard
// solution or the sample through the acid/base chooser.
#include "app/gui/mywidget.h"

#include "chemistry/gui/calcgehalt.h"

void MyWidget::GehaltsBerechnung()
{
    // One panel at a time: the choice flags belong to a single panel.
    if (contentPanel) {
        contentPanel->show();
        contentPanel->raise();
        contentPanel->activateWindow();
        return;
    }
    contentPanel = new CalcGehalt(this);
    contentPanel->show();
}

void MyWidget::Gehalt_massl_saueralkali()
{
    contentStandardChoice = true;
    contentSampleChoice = false;
    pH_saueralkalisch();
}

void MyWidget::Gehalt_probe_saueralkali()
{
    contentStandardChoice = false;
    contentSampleChoice = true;
    pH_saueralkalisch();
}

void MyWidget::openContentOwnInput(bool standard)
{
    if (!contentPanel)
        return;
    auto *w = new CalcGehalt(this, standard ? CalcGehalt::Mode::OwnStandard : CalcGehalt::Mode::OwnSample,
                             contentPanel);
    w->show();
}
