// Undo steps of the value transformations: deleting values, conversions,
// swapping, restoring the raw values and time to volume.
#pragma once

#include "plot/gui/storecommand.h"

// `number` counts from 1: value index 4 arrives as 5 and gives "Messwert 5 löschen". The class
// adds just the text; the snapshots and the restore function go on to StoreCommand.
class DeleteValueCommand : public StoreCommand
{
public:
    DeleteValueCommand(Restore restore, StoreSnapshot before, StoreSnapshot after, int number)
        : StoreCommand(std::move(restore), std::move(before), std::move(after),
                       QStringLiteral("Messwert %1 löschen").arg(number))
    {
    }
};

// Takes the checked bounds, so a range typed as 8 to 3 reads "Messwerte 3 bis 8 löschen".
class DeleteRangeCommand : public StoreCommand
{
public:
    DeleteRangeCommand(Restore restore, StoreSnapshot before, StoreSnapshot after, int lower, int upper)
        : StoreCommand(std::move(restore), std::move(before), std::move(after),
                       QStringLiteral("Messwerte %1 bis %2 löschen").arg(lower).arg(upper))
    {
    }
};

// `caption`: the conversion as its red caption names it ("2 * X").
class ConversionCommand : public StoreCommand
{
public:
    // recordChange is called with the earlier snapshot and the extra arguments, here the caption,
    // so extras have to stay behind the three common parameters.
    ConversionCommand(Restore restore, StoreSnapshot before, StoreSnapshot after, const QString &caption)
        : StoreCommand(std::move(restore), std::move(before), std::move(after),
                       QStringLiteral("Umrechnung ") + caption)
    {
    }
};

// Not recorded during a running measurement, when nothing is swapped.
class SwapCommand : public StoreCommand
{
public:
    SwapCommand(Restore restore, StoreSnapshot before, StoreSnapshot after)
        : StoreCommand(std::move(restore), std::move(before), std::move(after),
                       QStringLiteral("Messwerte vertauschen"))
    {
    }
};

// Also recorded when a failed conversion falls back to the raw values.
class RestoreCommand : public StoreCommand
{
public:
    RestoreCommand(Restore restore, StoreSnapshot before, StoreSnapshot after)
        : StoreCommand(std::move(restore), std::move(before), std::move(after),
                       QStringLiteral("ursprüngliche Messwerte"))
    {
    }
};

// Covers the X values together with their unit captions, which the conversion changes in the same
// step.
class TimeToVolumeCommand : public StoreCommand
{
public:
    TimeToVolumeCommand(Restore restore, StoreSnapshot before, StoreSnapshot after)
        : StoreCommand(std::move(restore), std::move(before), std::move(after),
                       QStringLiteral("X-Werte in ml-Werte umrechnen"))
    {
    }
};
