// Gathers the bytes that a serial port delivers, in whatever pieces they
// arrive, into the frames of one decoder, without ever waiting: the caller
// feeds bytes as it reads them and asks again when the open frame's bound
// has passed.
//
// Bytes that are read together continue the open frame, however late they
// are read: they waited in the port while the program was busy. Frames are
// found by their content where the protocol allows it, so a stream that is
// out of step (a reader that joined in the middle of a frame, a lost or
// damaged byte, stray bytes on the line) finds its step again at the next
// whole frame:
// - VC-820: the high nibble of every byte holds its position 1..14; a byte
//   with position 1 starts a frame, a byte out of order drops the frame.
// - UT70B: a frame is the 11 bytes that end with carriage return and line
//   feed; fewer bytes before a line feed are dropped.
// - MS8250D: 18 bytes counted (its bytes carry no position).
// - ADW-16: a line up to its line feed, at most 256 bytes.
// - Text frames: a line up to a carriage return or line feed, at most 256
//   bytes; zero bytes are padding and are not kept; empty lines are no frame.
// Bounds for a device that stops in the middle of a frame:
// - VC-820 and UT70B: 80 ms after the frame's first byte, MS8250D: 80 ms
//   and 10 ms without a byte. A byte frame that is not whole by then is
//   dropped: its digits would make a wrong reading.
// - ADW-16 lines and text frames: 250 ms without a byte; the line is
//   closed with what it has (an instrument of the user's own may send no
//   line end at all).
#pragma once

#include "measurement/core/instrumentkind.h"

#include <QByteArray>
#include <QList>

class FrameCollector
{
public:
    static constexpr qint64 byteFrameBoundMs = 80;
    static constexpr qint64 quietGapMs = 10;
    static constexpr qint64 textGapMs = 250;
    static constexpr int maxLineBytes = 256;

    explicit FrameCollector(DecoderKind kind);

    // Bytes read at `nowMs` (any monotonic millisecond clock). Returns the
    // frames they complete, in order.
    QList<QByteArray> feed(const QByteArray &bytes, qint64 nowMs);
    // Closes the open frame if its bound has passed at `nowMs`: a line is
    // returned, an unfinished byte frame is dropped.
    QList<QByteArray> expire(qint64 nowMs);
    // Last moment (ms) at which the open frame still waits for bytes;
    // -1 if no frame is open.
    qint64 deadline() const;
    bool hasOpenFrame() const { return !buffer.isEmpty(); }
    int openBytes() const { return buffer.size(); }
    // Bytes dropped so far because they made no whole frame.
    qint64 discardedBytes() const { return discarded; }
    DecoderKind decoderKind() const { return kind; }

private:
    void take(char byte, qint64 nowMs, QList<QByteArray> &frames);
    void takeVc820(char byte, qint64 nowMs, QList<QByteArray> &frames);
    void takeUt70b(char byte, qint64 nowMs, QList<QByteArray> &frames);
    void takeLine(char byte, qint64 nowMs, QList<QByteArray> &frames);
    void startFrame(qint64 nowMs);
    void dropOpenFrame();
    void close(QList<QByteArray> &frames);

    DecoderKind kind;
    QByteArray buffer;
    qint64 startMs = 0;
    qint64 lastByteMs = 0;
    qint64 discarded = 0;
};
