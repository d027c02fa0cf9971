// The two channels of a two-channel measurement: two controllers log into
// the shared lists of the curve store, and each also into the lists of its
// own channel; at the end each channel is written as a measurement file of
// its own in a folder named after the end time.
#pragma once

#include "files/core/measurementfile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

struct ChannelLists {
    QVector<double> x1, y1, x2, y2;
    QStringList units;   // entries 0 and 1: units of channel 1 and 2

    void clear();
};

// One logging of a two-channel run by the instrument of `channel` (1 or
// 2): the pair goes to that channel's lists, so the channels never mix,
// whichever instrument's tick comes first within an interval. The unit is
// that channel's unit.
void addChannelValue(ChannelLists &lists, int channel, double x, double y, const QString &unit);

// "zweiKanal_dd.MM.yyyy_hh.mm"
QString twoChannelDirName(const QDateTime &end);
// "zweiKanal-1.mwx" and "zweiKanal-2.mwx" (channel 1 or 2).
QString channelFileName(int channel);

// The series of channel 1 or 2 as written into its file: information line
// "2-Kanalmessung vom " + date + ", " + n + " Messwerte: " + "1. Messreihe"
// (or "2. Messreihe"), X unit, the channel's unit ("---" when empty).
MeasurementSeries channelSeries(const ChannelLists &lists, int channel, const QString &date,
                                const QString &xUnit);
