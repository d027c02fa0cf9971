#include "measurement/core/framecollector.h"

#include "measurement/core/adw16decoder.h"
#include "measurement/core/ms8250ddecoder.h"
#include "measurement/core/textframedecoder.h"
#include "measurement/core/ut70bdecoder.h"
#include "measurement/core/vc820decoder.h"

FrameCollector::FrameCollector(DecoderKind k)
    : kind(k)
{
}

qint64 FrameCollector::deadline() const
{
    if (buffer.isEmpty())
        return -1;
    switch (kind) {
    case DecoderKind::Vc820:
    case DecoderKind::Ut70b:
        return startMs + byteFrameBoundMs;
    case DecoderKind::Ms8250d:
        return qMax(startMs + byteFrameBoundMs, lastByteMs + quietGapMs);
    case DecoderKind::Adw16Line:
    case DecoderKind::TextFrame:
        return lastByteMs + textGapMs;
    }
    return startMs;
}

QList<QByteArray> FrameCollector::expire(qint64 nowMs)
{
    QList<QByteArray> frames;
    if (!buffer.isEmpty() && nowMs > deadline()) {
        frames << buffer;
        buffer.clear();
    }
    return frames;
}

bool FrameCollector::frameComplete() const
{
    switch (kind) {
    case DecoderKind::Vc820:
        return buffer.size() >= Vc820::frameSize;
    case DecoderKind::Ut70b:
        return buffer.size() >= Ut70b::frameSize;
    case DecoderKind::Ms8250d:
        return buffer.size() >= Ms8250d::frameSize;
    case DecoderKind::Adw16Line:
        return Adw16::lineLength(buffer) > 0 || buffer.size() >= maxLineBytes;
    case DecoderKind::TextFrame:
        return TextFrame::frameLength(buffer) > 0;
    }
    return true;
}

QList<QByteArray> FrameCollector::feed(const QByteArray &bytes, qint64 nowMs)
{
    QList<QByteArray> frames = expire(nowMs);
    for (const char b : bytes) {
        if (buffer.isEmpty())
            startMs = nowMs;
        if (kind == DecoderKind::Ut70b && buffer.size() == 1 && b == '\n'
            && nowMs - startMs > lateLineFeedMs) {
            frames << buffer;
            buffer.clear();
            continue;
        }
        buffer.append(b);
        lastByteMs = nowMs;
        // Bytes are taken one by one, so a complete frame is the whole buffer.
        if (frameComplete()) {
            frames << buffer;
            buffer.clear();
        }
    }
    return frames;
}
