/*
 * Turns readings into the numbers and list entries of a run, and entries back into numbers.
 * logPair rounds a reading to its shown text, calibrates it and builds the entry;
 * keepOneChannelSeries later recovers the series from such entries through parseRunEntry. The
 * entry text thus carries the data, and runEntryText and parseRunEntry must agree on its form.
 */
#include "measurement/core/runlog.h"

#include "app/core/numberreader.h"
#include "files/core/measurementfile.h"
#include "measurement/core/calibration.h"
#include "plot/core/numberformat.h"

double loggedY(double reading, const TwoPointCalibration &calibration)
{
    // The value is logged as it was shown, so the list and the file agree.
    const double shown = readNumber(formatGeneral(reading));
    return calibration.apply(shown);
}

LoggedPair logPair(int number, double x, double reading, const TwoPointCalibration &calibration)
{
    LoggedPair p;
    p.number = number;
    p.x = x;
    p.y = loggedY(reading, calibration);
    p.xText = formatGeneral(p.x);
    p.yText = formatGeneral(p.y);
    p.entry = runEntryText(number, p.xText, p.yText);
    return p;
}

QString runEntryText(int number, const QString &xText, const QString &yText)
{
    return QString::number(number) + QStringLiteral(". ") + xText + QLatin1Char('/') + yText;
}

// In "3. 1.5/2.25" the blank is at 2 and the slash at 6, so X is the 3 characters from 3 on, and Y
// starts at 7. A missing slash gives -1, which the test below also catches.
EntryValues parseRunEntry(const QString &entry)
{
    EntryValues v;
    const int blank = entry.indexOf(QLatin1Char(' '));
    const int slash = entry.indexOf(QLatin1Char('/'));
    if (blank < 0 || slash < blank)
        return v;
    bool okX = false, okY = false;
    v.x = entry.mid(blank + 1, slash - blank - 1).trimmed().toDouble(&okX);
    v.y = entry.mid(slash + 1).trimmed().toDouble(&okY);
    v.ok = okX && okY && qIsFinite(v.x) && qIsFinite(v.y);
    if (!v.ok)
        v.x = v.y = 0;
    return v;
}

KeptSeries keepOneChannelSeries(const QStringList &runEntries, const QDateTime &end)
{
    KeptSeries s;
    s.x.reserve(runEntries.size());
    s.y.reserve(runEntries.size());
    for (const QString &e : runEntries) {
        const EntryValues v = parseRunEntry(e);
        if (!v.ok)
            continue;
        s.x.append(v.x);
        s.y.append(v.y);
        s.entries.append(e);
    }
    s.info = seriesInfoText(end, s.x.size());
    return s;
}

QString seriesInfoText(const QDateTime &end, int count)
{
    return QStringLiteral("Messreihe vom ") + end.toString(QStringLiteral("dd.MM.yyyy hh:mm"))
        + QStringLiteral(", ") + QString::number(count) + QStringLiteral(" Messwerte");
}
