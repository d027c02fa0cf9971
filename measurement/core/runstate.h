// What the measurement keeps of a run beside the curve store:
// the run entry list, the channel lists of a two-channel run, the
// bookkeeping of the end of a two-channel run and the crash journal.
#pragma once

#include "measurement/core/runjournal.h"
#include "measurement/core/runsettings.h"
#include "measurement/core/twochannel.h"

#include <QStringList>

#include <optional>

struct MeasurementRun {
    QStringList entries;            // run entry list (one-channel run)
    ChannelLists channels;          // two-channel run
    int twoChannelEndCount = 0;     // controllers of the two-channel run that have ended
    bool twoChannelEnding = false;  // a controller of a two-channel run has ended
    bool channelFilesWritten = false;
    QString channelFileFailure;     // the channel file that failed and the system's reason
    RunJournal journal;
    // Instrument and settings of the series of the last run, for the
    // report; kept while that series is curve 1.
    std::optional<RunSettings> seriesSettings;

    // A new run begins: entries, channels and the end bookkeeping are cleared.
    void clearForStart()
    {
        entries.clear();
        channels.clear();
        twoChannelEndCount = 0;
        twoChannelEnding = false;
    }
};
