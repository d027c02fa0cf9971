// Undo step of loading a file into the curves (with the curves it replaced).
#pragma once

#include "plot/gui/storecommand.h"

class LoadFileCommand : public StoreCommand
{
public:
    LoadFileCommand(Restore restore, StoreSnapshot before, StoreSnapshot after, const QString &fileName)
        : StoreCommand(std::move(restore), std::move(before), std::move(after),
                       QStringLiteral("Datei laden: ") + fileName)
    {
    }
};
