/*
 * Finds information text and units in foreign files at fixed positions. foreignInfoSource maps the
 * file type to a rule, and readRuleInfo passes the bytes to the reader of that rule, which cuts
 * them into words or lines. Both readers start from the units handed in and check the length
 * before using a position, so a short file gives a partial result and no error.
 */
#include "files/core/foreigninfo.h"

#include "files/core/textfile.h"

#include <QStringList>

ForeignInfoSource foreignInfoSource(const QString &fileType)
{
    // These match anywhere in the type, while the list below needs the exact type. The order
    // counts for a type that holds more than one of the keys.
    for (const char *t : {"MWO", "TXT", "DAT"}) {
        if (fileType.contains(QLatin1String(t)))
            return ForeignInfoSource::CompanionFiles;
    }
    for (const char *t : {"GCG", "LFK", "TEM", "SPA", "PHA", "TRA", "ETK", "MAS", "KZT", "RTK"}) {
        if (fileType == QLatin1String(t))
            return ForeignInfoSource::WordRule;
    }
    if (fileType.contains(QLatin1String("WER")))
        return ForeignInfoSource::LineRule;
    return ForeignInfoSource::None;
}

namespace {

QString wordRuleYUnit(const QString &unit)
{
    const struct { const char *key; const char *unit; } rules[] = {
        {"pH", "pH"}, {"ph", "pH"}, {"GC", "GC-Int."}, {"Extink", "Extinkt."},
        {"Temp", "Temp."}, {"Transm", "Transm."}, {"Leit", "Leit. mS"},
    };
    // The first key found wins, and a unit without a match is returned unchanged: "Extinktion"
    // becomes "Extinkt.".
    for (const auto &r : rules) {
        if (unit.contains(QLatin1String(r.key)))
            return QString::fromLatin1(r.unit);
    }
    return unit;
}

} // namespace

ForeignInfo readWordRuleInfo(const QByteArray &bytes, const QString &xUnitBefore,
                             const QString &yUnitBefore)
{
    const QStringList words = ibm850Words(bytes);
    ForeignInfo r{QString(), xUnitBefore, yUnitBefore};
    if (words.size() > 1)
        r.xUnit = words.at(1);
    if (words.size() > 2)
        r.yUnit = words.at(2);
    if (r.xUnit.contains(QLatin1Char('s')))
        r.xUnit = QStringLiteral("sec");
    // Runs on a unit kept from before just as on one read from the file.
    r.yUnit = wordRuleYUnit(r.yUnit);
    // Each of these words brings its own trailing blank, so word 10 can follow directly. Words 8
    // and 9 are not used.
    for (int i = 3; i <= 7 && i < words.size(); ++i)
        r.info += words.at(i) + QLatin1Char(' ');
    if (words.size() > 10) {
        const QString &w = words.at(10);
        if (w != QLatin1String("-") && w != QLatin1String("0"))
            r.info += w;
    }
    return r;
}

ForeignInfo readLineRuleInfo(const QByteArray &bytes, const QString &xUnitBefore,
                             const QString &yUnitBefore)
{
    const QStringList lines = splitLines(decodeText(bytes, CodePage::Ibm850));
    auto line = [&lines](int i) { return i < lines.size() ? lines.at(i) : QString(); };

    ForeignInfo r{line(0) + QStringLiteral(", ") + line(14), xUnitBefore, yUnitBefore};
    if (lines.size() > 16) {
        r.xUnit = line(16);
        r.yUnit = line(16);
    }
    if (line(14).contains(QLatin1String("Grad Celcius")))
        r.yUnit = QStringLiteral("°C");
    if (line(14).contains(QLatin1String("mA")))
        r.yUnit = QStringLiteral("mA");
    return r;
}

ForeignInfo readRuleInfo(ForeignInfoSource source, const QByteArray &bytes, const QString &xUnitBefore,
                         const QString &yUnitBefore)
{
    return source == ForeignInfoSource::WordRule ? readWordRuleInfo(bytes, xUnitBefore, yUnitBefore)
                                                 : readLineRuleInfo(bytes, xUnitBefore, yUnitBefore);
}
