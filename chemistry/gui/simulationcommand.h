// Undo step of a simulated titration curve kept in the plot.
#pragma once

#include "plot/gui/storecommand.h"

class SimulationCommand : public StoreCommand
{
public:
    SimulationCommand(Restore restore, StoreSnapshot before, StoreSnapshot after, const QString &substance)
        : StoreCommand(std::move(restore), std::move(before), std::move(after),
                       QStringLiteral("simulierte pH-Kurve ") + substance)
    {
    }
};
