// The substance tables: any bytes read as a table of the layout of each of
// the five tables, every cell read as a number.
#include "chemistry/core/substancetable.h"
#include "fuzzcheck.h"

#include <QBuffer>

#include <cmath>

// The same bytes are read once per table kind, with the layout of that kind setting the number of
// rows and the widest row allowed. Each cell found is then turned into a number, and finally the
// whole input is split as if it were a single table line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    for (chem::TableKind kind : {chem::TableKind::Acid, chem::TableKind::Base, chem::TableKind::AcidBase,
                                 chem::TableKind::Buffer, chem::TableKind::Element}) {
        const chem::TableLayout layout = chem::tableLayout(kind);
        // A new buffer for each kind starts reading at position 0 again.
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        const QVector<QStringList> rows = chem::readTableRows(buffer, layout.rows, layout.captions.size());
        // The row count comes from the layout, not the input: even empty input must give
        // layout.rows rows, though a row may hold fewer cells than there are captions.
        FUZZ_CHECK(rows.size() == layout.rows);
        for (const QStringList &row : rows) {
            FUZZ_CHECK(row.size() <= layout.captions.size());
            for (const QString &cell : row) {
                FUZZ_CHECK(!cell.contains(QLatin1Char('\t')) && !cell.contains(QLatin1Char('\n'))
                           && !cell.contains(QLatin1Char('\r')));
                // Text that is no number must still give a finite value.
                FUZZ_CHECK(std::isfinite(chem::cellNumber(cell)));
            }
        }
    }
    const QStringList fields = chem::splitTableLine(bytes);
    // Even an empty line yields at least one field.
    FUZZ_CHECK(!fields.isEmpty());
    return 0;
}
