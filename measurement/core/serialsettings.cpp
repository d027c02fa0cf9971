/*
 * Turns the free texts of an instrument profile into port settings by searching them for known
 * values in ordered tables. A text without a match leaves the default of SerialSettings in place,
 * so the function has no failure result.
 */
#include "measurement/core/serialsettings.h"

#include <utility>
#include <vector>

namespace {

// The first entry whose text is contained in `text`, or nullptr.
template <typename T>
const T *firstContained(const QString &text, const std::vector<std::pair<const char *, T>> &table)
{
    // Containment, not equality, decides, so the order of a table is part of its meaning: a value
    // that is contained in another one must stand after it.
    for (const auto &entry : table)
        if (text.contains(QLatin1String(entry.first)))
            return &entry.second;
    return nullptr;
}

} // namespace

SerialSettings serialSettingsFor(const InstrumentProfile &p)
{
    // firstContained returns a pointer into these tables; being static, they are built once and
    // outlive its use.
    static const std::vector<std::pair<const char *, int>> bauds = {
        {"19200", 19200}, {"9600", 9600}, {"4800", 4800},
        {"2400", 2400},   {"1200", 1200}, {"600", 600}};
    // The texts of the own-parameter dialog ("keine (none)", ...) contain
    // the file texts, so one table serves both.
    static const std::vector<std::pair<const char *, SerialParity>> parities = {
        {"keine", SerialParity::None}, {"ungerade", SerialParity::Odd},
        {"gerade", SerialParity::Even}};
    static const std::vector<std::pair<const char *, int>> dataBits = {
        {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}};
    static const std::vector<std::pair<const char *, SerialStopBits>> stopBits = {
        {"1.5", SerialStopBits::OneAndHalf}, {"2", SerialStopBits::Two},
        {"1", SerialStopBits::One}};

    SerialSettings s;
    if (const int *v = firstContained(p.baud, bauds))
        s.baudRate = *v;
    // A null pointer means "no match", which keeps it apart from a found SerialParity::None, whose
    // own value is 0.
    if (const SerialParity *v = firstContained(p.parity, parities))
        s.parity = *v;
    if (const int *v = firstContained(p.dataBits, dataBits))
        s.dataBits = *v;
    if (const SerialStopBits *v = firstContained(p.stopBits, stopBits))
        s.stopBits = *v;
    return s;
}
