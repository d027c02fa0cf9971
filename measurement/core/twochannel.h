// The two channels of a two-channel measurement: two controllers log
// alternately into the shared lists; these lists sort the values into the
// channels, and at the end each channel is written as a measurement file
// of its own in a folder named after the end time.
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

// One logging of a two-channel run. `yCount` is the size of the shared Y
// list after the value was appended (odd: channel 1, even: channel 2),
// `xCount` that of the X list. The X goes to both channel X lists; the
// unit is collected while the X list holds 3 to 8 values.
void addChannelValue(ChannelLists &lists, int yCount, int xCount, double x, double y,
                     const QString &unit);

// The channel lists rebuilt from the value list at the end of the run:
// entries at even positions (counted from 0) go to channel 1, entries at
// odd positions to channel 2 unless they are among the last two entries,
// so that channel 2 never holds a value logged after channel 1's last.
// The units are kept.
ChannelLists splitChannelEntries(const QStringList &entries, const QStringList &units);

// "zweiKanal_dd.MM.yyyy_hh.mm"
QString twoChannelDirName(const QDateTime &end);
// "zweiKanal-1.mwx" and "zweiKanal-2.mwx" (channel 1 or 2).
QString channelFileName(int channel);

// The series of channel 1 or 2 as written into its file: information line
// "2-Kanalmessung vom " + date + ", " + n + " Messwerte: " + "1. Messreihe"
// (or "2. Messreihe"), X unit, the channel's unit ("---" when empty).
MeasurementSeries channelSeries(const ChannelLists &lists, int channel, const QString &date,
                                const QString &xUnit);
