/*
 * Converts an instrument profile between its eight-line parameter file and the one-line summaries.
 * The order of the fields is the file format: parsing goes by line position alone, so fileText()
 * and parseProfileText() must change together.
 */
#include "measurement/core/instrumentprofile.h"

#include <QIODevice>

namespace {

const QString sep = QStringLiteral(", ");

QString baseFields(const InstrumentProfile &p)
{
    // Shared by both summaries, which differ only in the blank after the signal colons: "Dtr:
    // true" against "Dtr:true".
    return QStringList{p.name, p.baud, p.parity, p.dataBits, p.stopBits, p.sendChar}.join(sep);
}

} // namespace

QString InstrumentProfile::summary() const
{
    return baseFields(*this) + QStringLiteral(", Dtr: ") + dtr + QStringLiteral(", Rts: ") + rts;
}

QString InstrumentProfile::typedSummary() const
{
    return baseFields(*this) + QStringLiteral(", Dtr:") + dtr + QStringLiteral(", Rts:") + rts;
}

QString InstrumentProfile::fileText() const
{
    // One field per line, written field by field so that a ", " typed into
    // the name cannot split it over two lines.
    return QStringList{name, baud, parity, dataBits, stopBits, sendChar,
                       QStringLiteral("Dtr:") + dtr, QStringLiteral("Rts:") + rts}
        .join(QLatin1Char('\n'));
}

InstrumentProfile parseProfileText(const QString &text)
{
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    // Gives an empty text past the end, so a short file still parses. It returns a copy, which the
    // remove() calls below can alter without touching the list.
    auto line = [&lines](int i) { return i < lines.size() ? lines.at(i) : QString(); };

    InstrumentProfile p;
    p.name = line(0).trimmed();
    p.baud = line(1).trimmed();
    p.parity = line(2).trimmed();
    p.dataBits = line(3).trimmed();
    p.stopBits = line(4).trimmed();
    p.sendChar = line(5).trimmed();
    // The prefix goes first, so that trimming also takes the blank behind it: "Dtr: true" becomes
    // "true".
    p.dtr = line(6).remove(QLatin1String("Dtr:")).trimmed();
    p.rts = line(7).remove(QLatin1String("Rts:")).trimmed();
    return p;
}

InstrumentProfile readProfile(QIODevice &device)
{
    // Reads from the device's current position to its end; if nothing can be read, all eight
    // fields are empty.
    return parseProfileText(QString::fromUtf8(device.readAll()));
}

QString profilePath(const QString &key)
{
    return QStringLiteral("./datfiles/") + key + QStringLiteral(".dat");
}
