// Gathers the bytes that a serial port delivers, in whatever pieces they
// arrive, into the frames of one decoder, without ever waiting: the caller
// feeds bytes with their arrival time and asks again when the open frame's
// bound has passed.
//
// Bounds for a device that stops in the middle of a frame:
// - VC-820 and UT70B: a frame is closed 80 ms after its first byte with
//   the bytes it has; later bytes start the next frame.
// - MS8250D: after 80 ms a frame is closed as soon as no byte has come for
//   10 ms, so a frame still arriving is not cut.
// - UT70B: a line feed arriving as the second byte more than 10 ms after
//   the first closes a one-byte frame and is dropped (the tail of a frame
//   that was joined late).
// - ADW-16 lines and text frames: a frame is closed when no byte has come
//   for 250 ms; an ADW-16 line is also closed at 256 bytes.
// A frame closed early decodes from the bytes it has.
#pragma once

#include "measurement/core/instrumentkind.h"

#include <QByteArray>
#include <QList>

class FrameCollector
{
public:
    static constexpr qint64 byteFrameBoundMs = 80;
    static constexpr qint64 quietGapMs = 10;
    static constexpr qint64 lateLineFeedMs = 10;
    static constexpr qint64 textGapMs = 250;
    static constexpr int maxLineBytes = 256;

    explicit FrameCollector(DecoderKind kind);

    // Bytes that arrived at `nowMs` (any monotonic millisecond clock).
    // Returns the frames they complete, in order, after the open frame if
    // its bound had already passed.
    QList<QByteArray> feed(const QByteArray &bytes, qint64 nowMs);
    // Closes the open frame if its bound has passed at `nowMs`.
    QList<QByteArray> expire(qint64 nowMs);
    // Last moment (ms) at which the open frame still waits for bytes;
    // -1 if no frame is open.
    qint64 deadline() const;
    bool hasOpenFrame() const { return !buffer.isEmpty(); }
    DecoderKind decoderKind() const { return kind; }

private:
    bool frameComplete() const;

    DecoderKind kind;
    QByteArray buffer;
    qint64 startMs = 0;
    qint64 lastByteMs = 0;
};
