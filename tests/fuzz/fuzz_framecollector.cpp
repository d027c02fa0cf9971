// The frame collector fed any byte stream with any timing. Input: the
// first byte chooses the decoder; then records of a timing byte (bit 7:
// the frame timer fires first; bits 0..6: milliseconds since the last
// record, times three), a length byte (0..31) and that many bytes read
// from the port. Every frame handed out has the shape its decoder expects.
#include "fuzzcheck.h"
#include "measurement/core/framecollector.h"
#include "measurement/core/instrumentkind.h"
#include "measurement/core/ms8250ddecoder.h"
#include "measurement/core/ut70bdecoder.h"
#include "measurement/core/vc820decoder.h"

#include <cmath>

namespace {

struct Counts {
    qint64 fedBytes = 0;
    qint64 frameBytes = 0;
};

void checkFrame(DecoderKind kind, const QByteArray &frame)
{
    FUZZ_CHECK(!frame.isEmpty());
    switch (kind) {
    case DecoderKind::Vc820:
        FUZZ_CHECK(frame.size() == Vc820::frameSize);
        for (int i = 0; i < frame.size(); ++i)
            FUZZ_CHECK((uchar(frame.at(i)) >> 4) == i + 1);
        break;
    case DecoderKind::Ut70b:
        FUZZ_CHECK(frame.size() == Ut70b::frameSize);
        FUZZ_CHECK(frame.endsWith("\r\n"));
        FUZZ_CHECK(frame.indexOf('\n') == Ut70b::frameSize - 1);
        break;
    case DecoderKind::Ms8250d:
        FUZZ_CHECK(frame.size() == Ms8250d::frameSize);
        break;
    case DecoderKind::Adw16Line: {
        FUZZ_CHECK(frame.size() <= FrameCollector::maxLineBytes);
        const int lineFeed = frame.indexOf('\n');
        FUZZ_CHECK(lineFeed < 0 || lineFeed == frame.size() - 1);
        break;
    }
    case DecoderKind::TextFrame: {
        FUZZ_CHECK(frame.size() <= FrameCollector::maxLineBytes);
        FUZZ_CHECK(!frame.contains('\0'));
        for (int i = 0; i + 1 < frame.size(); ++i)
            FUZZ_CHECK(frame.at(i) != '\r' && frame.at(i) != '\n');
        // A line end alone is no frame.
        FUZZ_CHECK(!(frame.size() == 1 && (frame.at(0) == '\r' || frame.at(0) == '\n')));
        break;
    }
    }
    const FrameReading reading = readFrame(kind, frame);
    FUZZ_CHECK(std::isfinite(reading.value));
}

void take(DecoderKind kind, const QList<QByteArray> &frames, Counts &counts)
{
    for (const QByteArray &frame : frames) {
        checkFrame(kind, frame);
        counts.frameBytes += frame.size();
    }
}

void checkState(const FrameCollector &c, qint64 discardedBefore)
{
    FUZZ_CHECK(c.hasOpenFrame() == (c.deadline() >= 0));
    FUZZ_CHECK(c.discardedBytes() >= discardedBefore);
    FUZZ_CHECK(c.openBytes() >= 0 && c.openBytes() <= FrameCollector::maxLineBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const DecoderKind kinds[] = {DecoderKind::Adw16Line, DecoderKind::TextFrame, DecoderKind::Vc820,
                                 DecoderKind::Ut70b, DecoderKind::Ms8250d};
    const DecoderKind kind = kinds[data[0] % 5];
    const bool byteFrames = kind == DecoderKind::Vc820 || kind == DecoderKind::Ut70b
                            || kind == DecoderKind::Ms8250d;
    FrameCollector collector(kind);
    FUZZ_CHECK(collector.decoderKind() == kind);
    Counts counts;
    qint64 now = 0;
    size_t pos = 1;
    while (pos + 2 <= size) {
        const uint8_t timing = data[pos];
        const int length = data[pos + 1] % 32;
        pos += 2;
        const int available = int(qMin<size_t>(size_t(length), size - pos));
        const QByteArray bytes(reinterpret_cast<const char *>(data + pos), available);
        pos += size_t(available);
        const qint64 discardedBefore = collector.discardedBytes();
        const qint64 newNow = now + 3 * (timing & 0x7f);
        if (timing & 0x80) {
            // The frame timer: due at the deadline, maybe late.
            const qint64 due = collector.deadline();
            const qint64 fired = due >= 0 ? qMax(now, qMin(newNow, due + 1)) : newNow;
            const bool pastBound = collector.hasOpenFrame() && fired > collector.deadline();
            take(kind, collector.expire(fired), counts);
            if (pastBound)
                FUZZ_CHECK(!collector.hasOpenFrame());
        }
        now = newNow;
        counts.fedBytes += bytes.size();
        take(kind, collector.feed(bytes, now), counts);
        checkState(collector, discardedBefore);
        if (byteFrames) {
            // Every byte fed is in a frame, dropped, or in the open frame.
            FUZZ_CHECK(counts.fedBytes
                       == counts.frameBytes + collector.discardedBytes() + collector.openBytes());
        } else {
            FUZZ_CHECK(counts.fedBytes >= counts.frameBytes + collector.openBytes());
        }
    }
    take(kind, collector.expire(now + 10000), counts);
    FUZZ_CHECK(!collector.hasOpenFrame());
    return 0;
}
