/*
 * Keeps the pairs of two channels in separate lists and turns one channel at a time into a series
 * with its own information line and unit.
 */
#include "measurement/core/twochannel.h"

void ChannelLists::clear()
{
    x1.clear();
    y1.clear();
    x2.clear();
    y2.clear();
    units.clear();
}

void addChannelValue(ChannelLists &lists, int channel, double x, double y, const QString &unit)
{
    const bool first = channel != 2;
    (first ? lists.x1 : lists.x2).append(x);
    (first ? lists.y1 : lists.y2).append(y);
    // Both entries must exist before one is assigned: if channel 2 logs first, entry 0 stays empty
    // until channel 1 logs.
    while (lists.units.size() < 2)
        lists.units.append(QString());
    lists.units[first ? 0 : 1] = unit;
}

QString twoChannelDirName(const QDateTime &end)
{
    return QStringLiteral("zweiKanal") + end.toString(QStringLiteral("_dd.MM.yyyy_hh.mm"));
}

QString channelFileName(int channel)
{
    return QStringLiteral("zweiKanal-%1.mwx").arg(channel);
}

MeasurementSeries channelSeries(const ChannelLists &lists, int channel, const QString &date,
                                const QString &xUnit)
{
    MeasurementSeries s;
    const bool first = channel == 1;
    s.x = first ? lists.x1 : lists.x2;
    s.y = first ? lists.y1 : lists.y2;
    // A channel list that grew apart (X of every logging, Y of every other)
    // is cut to its pairs.
    const int n = qMin(s.x.size(), s.y.size());
    // With 5 X and 3 Y values n is 3: the last two X are dropped, and the information line below
    // counts 3.
    s.x.resize(n);
    s.y.resize(n);
    s.info = QStringLiteral("2-Kanalmessung vom ") + date + QStringLiteral(", ") + QString::number(n)
        + QStringLiteral(" Messwerte: ") + (first ? QStringLiteral("1. Messreihe") : QStringLiteral("2. Messreihe"));
    s.xUnit = xUnit;
    // value() returns an empty string for a missing entry, so a channel that never logged gets
    // "---".
    s.yUnit = lists.units.value(first ? 0 : 1);
    if (s.yUnit.isEmpty())
        s.yUnit = QStringLiteral("---");
    return s;
}
