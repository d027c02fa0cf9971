// The frame encoder of the emulator and the tests against the decoders:
// any double (the input's first eight bytes) encoded for each instrument
// and decoded again gives the value to the display's digits, or the
// instrument's overload, in a frame of the instrument's size.
#include "fuzzcheck.h"
#include "measurement/core/framecollector.h"
#include "measurement/core/instrumentkind.h"
#include "measurement/core/ms8250ddecoder.h"
#include "measurement/core/ut70bdecoder.h"
#include "measurement/core/vc820decoder.h"
#include "tools/encoder/frameencoder.h"

#include <cmath>
#include <cstring>

namespace {

// Four significant digits and a prefix down to nano.
void checkSegmentDisplay(double value, const FrameReading &r)
{
    const double a = std::fabs(value);
    if (!std::isfinite(value) || a >= 1e10) {
        FUZZ_CHECK(r.kind == FrameReading::Kind::Overload);
        return;
    }
    if (a < 9.999e9) {
        FUZZ_CHECK(r.isNumber());
        FUZZ_CHECK(fuzz::within(r.value, value, 5.0001e-4 * a + 5.0001e-13));
    } else {
        FUZZ_CHECK(r.kind == FrameReading::Kind::Overload
                   || fuzz::within(r.value, value, 5.0001e-4 * a));
    }
}

// d.ddd to dddd V, below 1 V ddd.d mV.
void checkUt70b(double value, const FrameReading &r)
{
    const double a = std::fabs(value);
    if (!std::isfinite(value) || a >= 9999.5) {
        FUZZ_CHECK(r.kind == FrameReading::Kind::Overload);
        return;
    }
    if (a < 9999.4) {
        FUZZ_CHECK(r.isNumber());
        FUZZ_CHECK(fuzz::within(r.value, value, 5.0001e-4 * a + 5.0001e-5));
    }
}

// Six characters of sign, digits and point, at most three decimals.
void checkText(double value, const FrameReading &r)
{
    const double a = std::fabs(value);
    if (!std::isfinite(value) || a >= 1e6) {
        FUZZ_CHECK(r.kind == FrameReading::Kind::Overload);
        return;
    }
    if (a < 99999) {
        FUZZ_CHECK(r.isNumber());
        FUZZ_CHECK(fuzz::within(r.value, value, 5.0001e-4 * a + 5.0001e-4));
    }
}

// Four decimals; no overload: beyond its places an empty line.
void checkAdw16(double value, const FrameReading &r)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e9) {
        FUZZ_CHECK(r.kind == FrameReading::Kind::Nothing);
        return;
    }
    FUZZ_CHECK(r.isNumber());
    FUZZ_CHECK(fuzz::within(r.value, value, 5.0001e-5 + 1e-15 * std::fabs(value)));
}

int fixedSize(DecoderKind kind)
{
    switch (kind) {
    case DecoderKind::Vc820: return Vc820::frameSize;
    case DecoderKind::Ut70b: return Ut70b::frameSize;
    case DecoderKind::Ms8250d: return Ms8250d::frameSize;
    default: return 0;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    for (DecoderKind kind : {DecoderKind::Adw16Line, DecoderKind::TextFrame, DecoderKind::Vc820,
                             DecoderKind::Ut70b, DecoderKind::Ms8250d}) {
        const QByteArray frame = FrameEncoder::frameFor(kind, value);
        if (fixedSize(kind) > 0)
            FUZZ_CHECK(frame.size() == fixedSize(kind));
        else
            FUZZ_CHECK(frame.size() <= FrameCollector::maxLineBytes && frame.endsWith('\r') != frame.endsWith('\n'));
        // The frame arrives whole through the collector.
        FrameCollector collector(kind);
        const QList<QByteArray> collected = collector.feed(frame, 0);
        FUZZ_CHECK(collected.size() == 1 && collected.first() == frame);

        const FrameReading r = readFrame(kind, frame);
        switch (kind) {
        case DecoderKind::Vc820:
        case DecoderKind::Ms8250d: checkSegmentDisplay(value, r); break;
        case DecoderKind::Ut70b: checkUt70b(value, r); break;
        case DecoderKind::TextFrame: checkText(value, r); break;
        case DecoderKind::Adw16Line: checkAdw16(value, r); break;
        }
        // A negative value keeps its sign unless it shows as zero.
        if (r.isNumber() && value < 0)
            FUZZ_CHECK(r.value <= 0);
        FUZZ_CHECK(readFrame(kind, FrameEncoder::overloadFrame(kind)).kind
                   == (kind == DecoderKind::Adw16Line ? FrameReading::Kind::Nothing
                                                      : FrameReading::Kind::Overload));
    }
    return 0;
}
