// Instrument parameter files: any bytes read as a profile, and a profile
// written as the own-parameter dialog writes it and read back.
#include "fuzzcheck.h"
#include "measurement/core/instrumentkind.h"
#include "measurement/core/instrumentprofile.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const InstrumentProfile p = readProfile(buffer);
    const QStringList fields = {p.name, p.baud, p.parity, p.dataBits, p.stopBits, p.sendChar, p.dtr, p.rts};
    for (const QString &field : fields) {
        FUZZ_CHECK(field == field.trimmed());
        FUZZ_CHECK(!field.contains(QLatin1Char('\n')));
    }
    FUZZ_CHECK(p.summary().startsWith(p.name));
    decoderForName(p.name);
    isContinuousInstrument(p.name);

    // A prefix "Dtr:" or "Rts:" inside the signal text itself is no field
    // of the format; such a text is not written back alike.
    if (p.dtr.contains(QLatin1String("Dtr:")) || p.rts.contains(QLatin1String("Rts:")))
        return 0;
    const InstrumentProfile back = parseProfileText(p.fileText());
    FUZZ_CHECK(back.name == p.name && back.baud == p.baud && back.parity == p.parity);
    FUZZ_CHECK(back.dataBits == p.dataBits && back.stopBits == p.stopBits);
    FUZZ_CHECK(back.sendChar == p.sendChar && back.dtr == p.dtr && back.rts == p.rts);
    FUZZ_CHECK(back.raisesDtr() == p.raisesDtr() && back.raisesRts() == p.raisesRts());
    return 0;
}
