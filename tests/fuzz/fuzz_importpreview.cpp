// The import of a foreign table: header rule, column count, the preview's
// rows and width, and the values taken out from two chosen cells (the last
// bytes of the input choose the cells, the rest is the file).
#include "files/core/importextract.h"
#include "files/core/importpreview.h"
#include "files/core/textfile.h"
#include "fuzzcheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int xRow = input.ConsumeIntegralInRange<int>(-1, 40);
    const int xColumn = input.ConsumeIntegralInRange<int>(-1, 12);
    const int yRow = input.ConsumeIntegralInRange<int>(-1, 40);
    const int yColumn = input.ConsumeIntegralInRange<int>(-1, 12);
    const std::vector<uint8_t> rest = input.ConsumeRemainingBytes<uint8_t>();
    const QByteArray bytes(reinterpret_cast<const char *>(rest.data()), int(rest.size()));

    const QString text = previewText(bytes);
    const bool header = previewHasHeader(text);
    const int columns = previewColumnCount(text, header);
    FUZZ_CHECK(columns >= 1);
    FUZZ_CHECK(header || columns == 2);
    const int width = previewTableWidth(columns);
    FUZZ_CHECK(width > 0 && width <= previewTableWidth(maxPreviewColumns));
    if (!previewRefusal(columns).isEmpty()) {
        FUZZ_CHECK(columns > maxPreviewColumns);
        return 0;
    }

    // Rows of `columns` words; only the last may be short; no word lost.
    const QVector<QStringList> rows = previewRows(bytes, columns);
    int words = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        FUZZ_CHECK(!row.isEmpty() && row.size() <= columns);
        FUZZ_CHECK(r == rows.size() - 1 || row.size() == columns);
        for (const QString &cell : row)
            FUZZ_CHECK(!cell.isEmpty() && !cell.contains(QLatin1Char(',')));
        words += row.size();
    }
    FUZZ_CHECK(words == ibm850Words(bytes).size());

    const QVector<ImportedValue> values = extractValues(rows, {xRow, xColumn}, {yRow, yColumn});
    FUZZ_CHECK(values.size() <= qMax(0, int(rows.size()) - qMax(0, xRow)));
    const bool timeOfDay = tableCell(rows, xRow, xColumn).contains(QLatin1Char(':'));
    double previousX = 0;
    for (const ImportedValue &v : values) {
        FUZZ_CHECK(std::isfinite(v.x) && std::isfinite(v.y));
        FUZZ_CHECK(!v.xText.isEmpty() && !v.yText.isEmpty());
        // Elapsed seconds of times of day only count up.
        if (timeOfDay) {
            FUZZ_CHECK(v.x >= previousX);
            previousX = v.x;
        }
    }
    if (rows.size() >= 2) {
        const double step = secondsBetween(rows.at(0).first(), rows.at(1).first());
        FUZZ_CHECK(step >= 0 && step < 24 * 3600);
    }
    return 0;
}
