// Undo steps of deleting and hiding curves.
#pragma once

#include "plot/core/curvestore.h"
#include "plot/gui/storecommand.h"

// Deleting curve k, or all curves (k = 0).
class DeleteCurveCommand : public StoreCommand
{
public:
    // The number k only shapes the text of the step; what is restored lies in the two snapshots.
    // CurveHost::recordChange supplies `restore` and `after` itself, while `before` and k come
    // from its caller.
    DeleteCurveCommand(Restore restore, StoreSnapshot before, StoreSnapshot after, int k)
        : StoreCommand(std::move(restore), std::move(before), std::move(after),
                       k > 0 ? CurveStore::curveCaption(k) + QStringLiteral(" löschen")
                             : QStringLiteral("alle Messkurven löschen"))
    {
    }
};

class HideCurveCommand : public StoreCommand
{
public:
    // Unlike deleting, hiding has no form for all curves, so k has to name one.
    HideCurveCommand(Restore restore, StoreSnapshot before, StoreSnapshot after, int k)
        : StoreCommand(std::move(restore), std::move(before), std::move(after),
                       CurveStore::curveCaption(k) + QStringLiteral(" verbergen"))
    {
    }
};
