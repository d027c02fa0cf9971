// The five instrument decoders on any bytes taken as one frame, and the
// one number reader on the same bytes taken as text: a reading is a
// finite number, an overload or nothing, never inf or NaN.
#include "app/core/numberreader.h"
#include "chemistry/core/chemnumbers.h"
#include "fuzzcheck.h"
#include "measurement/core/adw16decoder.h"
#include "measurement/core/instrumentkind.h"
#include "measurement/core/textframedecoder.h"

#include <cmath>

// Each input goes through two independent halves: the raw bytes as a frame for the five
// DecoderKind values, then the same bytes as UTF-8 text for the number, pK and concentration
// readers. In the frame half readFrame supplies the reference reading that decodeFrame,
// scaledReading and readingFromFrame are compared with. No state is carried from one input to the
// next, and a failed check aborts the process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    const QByteArray frame(reinterpret_cast<const char *>(data), int(size));
    for (DecoderKind kind : {DecoderKind::Adw16Line, DecoderKind::TextFrame, DecoderKind::Vc820,
                             DecoderKind::Ut70b, DecoderKind::Ms8250d}) {
        const FrameReading reading = readFrame(kind, frame);
        FUZZ_CHECK(std::isfinite(reading.value));
        if (!reading.isNumber())
            FUZZ_CHECK(reading.value == 0);
        const double decoded = decodeFrame(kind, frame);
        // The comparison is exact, without tolerance, so both entry points have to arrive at the
        // same double.
        FUZZ_CHECK(decoded == reading.value || (decoded == 0 && reading.value == 0));
        for (int factor : {1, 10, 100, 1000}) {
            const FrameReading scaled = scaledReading(kind, frame, factor);
            FUZZ_CHECK(std::isfinite(scaled.value));
            // Scaling may lose a reading (Nothing), but it must not turn an overload into a number
            // or a number into an overload.
            FUZZ_CHECK(scaled.kind == reading.kind || scaled.kind == FrameReading::Kind::Nothing);
            FUZZ_CHECK(readingFromFrame(kind, frame, factor) == scaled.value);
        }
    }
    // The results are dropped: these two calls only have to return normally on arbitrary bytes.
    Adw16::lineLength(frame);
    TextFrame::frameText(frame);

    const QString text = QString::fromUtf8(frame);
    for (DecimalSeparator separator : {DecimalSeparator::PointOrComma, DecimalSeparator::Point}) {
        bool ok = false;
        const double v = readNumber(text, &ok, separator);
        FUZZ_CHECK(std::isfinite(v));
        FUZZ_CHECK(ok || v == 0);
    }
    const chem::PkInput pk = chem::readPk(text);
    FUZZ_CHECK(!pk.valid || (std::isfinite(pk.value) && std::fabs(pk.value) <= chem::pKLimit));
    const chem::Concentration c = chem::readConcentration(text);
    // Zero is no valid concentration, whereas a pK may be zero or negative within its limit.
    FUZZ_CHECK(!c.valid || (std::isfinite(c.value) && c.value > 0));
    return 0;
}
