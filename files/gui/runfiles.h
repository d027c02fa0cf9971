// What the measurement asks of the files side: reading a channel series
// back, loading the values a broken-off run left, and saving a finished
// series with its information question. The files side implements it.
#pragma once

#include <QString>

class QIODevice;

class RunFiles
{
public:
    virtual ~RunFiles() = default;
    // Reads information, unit and value lines into the store; with
    // `twoChannelReload` the captions go to the unit lists only.
    virtual void readValueLines(QIODevice &device, bool twoChannelReload) = 0;
    // Loads one file as a further curve.
    virtual void openSingleFile(const QString &path) = 0;
    // The information question and the save dialog of a finished series.
    virtual void infos_speichern() = 0;
    // The same for the two channel files of a two-channel run.
    virtual void openInfoQuestion(bool twoChannel) = 0;
};
