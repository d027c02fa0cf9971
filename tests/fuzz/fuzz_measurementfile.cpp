// Measurement files: the value line reader over any bytes, and the series
// it read written with the writer and read back to the same values.
#include "files/core/measurementfile.h"
#include "fuzzcheck.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr int maxRoundTripValues = 64;

struct ReadFile {
    QString info;
    UnitPair units;
    QVector<double> x, y;
    int valueLines = 0;
};

ReadFile readAll(QIODevice &device)
{
    ReadFile r;
    ValueLineReader reader(device);
    int expectedLine = 0;
    while (reader.next()) {
        FUZZ_CHECK(reader.lineNumber() == expectedLine);
        ++expectedLine;
        // Lines come trimmed and without line ends.
        FUZZ_CHECK(!reader.line().contains(QLatin1Char('\n')));
        FUZZ_CHECK(!reader.line().contains(QLatin1Char('\r')));
        FUZZ_CHECK(reader.line() == reader.line().trimmed());
        if (reader.isInfoLine())
            r.info = reader.line();
        if (reader.isUnitLine())
            r.units = splitUnitsAtFirstTab(reader.line());
        const std::optional<ValueLine> v = reader.value();
        if (!v)
            continue;
        FUZZ_CHECK(!reader.isInfoLine() && !reader.isUnitLine());
        FUZZ_CHECK(std::isfinite(v->x) && std::isfinite(v->y));
        ++r.valueLines;
        r.x.append(v->x);
        r.y.append(v->y);
    }
    return r;
}

bool sameAsWritten(double readBack, double written)
{
    // Six significant digits are written.
    return fuzz::within(readBack, written, 5e-6 * std::fabs(written) + 1e-300);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);

    const bool holds = holdsValueLine(buffer);
    FUZZ_CHECK(buffer.pos() == 0);
    const ReadFile read = readAll(buffer);
    FUZZ_CHECK(holds == (read.valueLines > 0));

    // Written and read back: as many values, each the same to six digits.
    MeasurementSeries series;
    series.info = read.info;
    series.xUnit = read.units.x;
    series.yUnit = read.units.y;
    series.x = read.x.mid(0, maxRoundTripValues);
    series.y = read.y.mid(0, maxRoundTripValues);
    const QString path = dir.filePath(QStringLiteral("reihe.mwx"));
    const WriteResult written = writeMeasurementFile(path, series);
    FUZZ_CHECK(written.ok);
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    const ReadFile back = readAll(file);
    FUZZ_CHECK(back.x.size() == series.x.size());
    for (int i = 0; i < back.x.size(); ++i) {
        FUZZ_CHECK(sameAsWritten(back.x.at(i), series.x.at(i)));
        FUZZ_CHECK(sameAsWritten(back.y.at(i), series.y.at(i)));
    }
    // The header is read from the start of the file as well.
    const HeaderFile header = readHeaderFile(path);
    FUZZ_CHECK(header.read && header.lineCount == 2 && header.hasUnits);
    return 0;
}
