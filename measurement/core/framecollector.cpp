/*
 * Cuts a serial byte stream into frames with one shared buffer, whose being non-empty is what
 * marks a frame as open. feed() passes each byte to the rule of the decoder kind, which extends,
 * closes or drops the open frame. expire() handles a sender that falls silent, so the caller has
 * to keep asking it, with times from the same clock as feed().
 */
#include "measurement/core/framecollector.h"

#include "measurement/core/ms8250ddecoder.h"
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
        // Both bounds must pass: a frame begun at 0 ms whose last byte came at 75 ms waits until
        // 85 ms, not 80.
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
    // At the deadline itself the frame still waits; it expires one millisecond later.
    if (buffer.isEmpty() || nowMs <= deadline())
        return frames;
    if (kind == DecoderKind::Adw16Line || kind == DecoderKind::TextFrame)
        close(frames);
    else
        dropOpenFrame();
    return frames;
}

QList<QByteArray> FrameCollector::feed(const QByteArray &bytes, qint64 nowMs)
{
    QList<QByteArray> frames;
    for (const char b : bytes)
        take(b, nowMs, frames);
    return frames;
}

void FrameCollector::startFrame(qint64 nowMs)
{
    buffer.clear();
    startMs = nowMs;
}

void FrameCollector::dropOpenFrame()
{
    discarded += buffer.size();
    buffer.clear();
}

void FrameCollector::close(QList<QByteArray> &frames)
{
    frames << buffer;
    buffer.clear();
}

void FrameCollector::take(char b, qint64 nowMs, QList<QByteArray> &frames)
{
    switch (kind) {
    case DecoderKind::Vc820:
        takeVc820(b, nowMs, frames);
        break;
    case DecoderKind::Ut70b:
        takeUt70b(b, nowMs, frames);
        break;
    case DecoderKind::Ms8250d:
        if (buffer.isEmpty())
            startFrame(nowMs);
        buffer += b;
        if (buffer.size() == Ms8250d::frameSize)
            close(frames);
        break;
    case DecoderKind::Adw16Line:
    case DecoderKind::TextFrame:
        takeLine(b, nowMs, frames);
        break;
    }
    // Also set for bytes that were dropped or skipped, so zero padding inside an open text frame
    // prolongs its wait.
    lastByteMs = nowMs;
}

void FrameCollector::takeVc820(char b, qint64 nowMs, QList<QByteArray> &frames)
{
    // Without the cast a signed char from 0x80 up would shift to a negative position; 0xE5 must
    // give 14.
    const int position = uchar(b) >> 4;
    // Position 1 restarts even in the middle of a frame. Otherwise the byte must be the next in
    // turn: with three bytes held, only position 4 fits.
    if (position == 1) {
        dropOpenFrame();
        startFrame(nowMs);
    } else if (buffer.isEmpty() || position != buffer.size() + 1) {
        dropOpenFrame();   // out of order: the frame and this byte go
        ++discarded;
        return;
    }
    buffer += b;
    if (buffer.size() == Vc820::frameSize)
        close(frames);
}

void FrameCollector::takeUt70b(char b, qint64 nowMs, QList<QByteArray> &frames)
{
    if (b != '\n') {
        if (buffer.isEmpty())
            startFrame(nowMs);
        buffer += b;
        // Ten bytes come before a frame's line feed; older ones are stray.
        if (buffer.size() > Ut70b::frameSize - 1) {
            // The window slides by one byte, keeping the newest ten. The time bound starts again
            // because the frame now has a different first byte.
            buffer.remove(0, 1);
            ++discarded;
            startMs = nowMs;
        }
        return;
    }
    buffer += b;
    // The line feed is already in the buffer, so the carriage return must be the last byte but
    // one.
    if (buffer.size() == Ut70b::frameSize && buffer.at(Ut70b::frameSize - 2) == '\r')
        close(frames);
    else
        dropOpenFrame();
}

void FrameCollector::takeLine(char b, qint64 nowMs, QList<QByteArray> &frames)
{
    const bool text = kind == DecoderKind::TextFrame;
    if (text && b == '\0')
        return;   // padding
    const bool lineEnd = b == '\n' || (text && b == '\r');
    if (buffer.isEmpty()) {
        // Carriage return plus line feed thus ends one text frame, not two. For an ADW-16 line a
        // lone line feed does become a frame.
        if (text && lineEnd)
            return;   // an empty line (or the line feed after a carriage return)
        startFrame(nowMs);
    }
    buffer += b;
    // At the size limit the line is handed over as it stands, and the next byte opens a new frame.
    if (lineEnd || buffer.size() >= maxLineBytes)
        close(frames);
}
