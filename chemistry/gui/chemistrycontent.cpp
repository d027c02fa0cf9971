// Content determination: opening the panel and choosing the standard
// solution or the sample through the acid/base chooser.
#include "chemistry/gui/chemistrycontroller.h"

#include "chemistry/gui/calcgehalt.h"

void ChemistryController::GehaltsBerechnung()
{
    // One panel at a time: the choice flags belong to a single panel.
    if (contentPanel) {
        contentPanel->show();
        contentPanel->raise();
        contentPanel->activateWindow();
        return;
    }
    contentPanel = new CalcGehalt(this, mainWindow());
    contentPanel->show();
}

void ChemistryController::Gehalt_massl_saueralkali()
{
    contentStandardChoice = true;
    contentSampleChoice = false;
    pH_saueralkalisch();
}

void ChemistryController::Gehalt_probe_saueralkali()
{
    contentStandardChoice = false;
    contentSampleChoice = true;
    pH_saueralkalisch();
}

void ChemistryController::openContentOwnInput(bool standard)
{
    if (!contentPanel)
        return;
    auto *w = new CalcGehalt(this, mainWindow(), standard ? CalcGehalt::Mode::OwnStandard : CalcGehalt::Mode::OwnSample,
                             contentPanel);
    w->show();
}
