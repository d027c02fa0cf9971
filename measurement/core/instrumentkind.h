// Which decoder serves an instrument, and whether it sends unasked: both
// follow from substrings of the instrument's display name.
#pragma once

#include "measurement/core/framereading.h"

#include <QByteArray>
#include <QString>

enum class DecoderKind { Adw16Line, TextFrame, Vc820, Ut70b, Ms8250d };

// Searched case-sensitively: "ADW-16", "VC-820", "UT70B", "MS8250D";
// any other name is served by the text-frame decoder.
DecoderKind decoderForName(const QString &name);
// A continuous instrument sends its readings unasked: its port is opened
// read-only and nothing is ever written to it.
bool isContinuousInstrument(const QString &name);
// What one frame says, read with the decoder of `kind`.
FrameReading readFrame(DecoderKind kind, const QByteArray &frame);
// Decodes one frame with the decoder of `kind`: the number, or 0 for an
// overload or a frame without a number.
double decodeFrame(DecoderKind kind, const QByteArray &frame);
// What one frame says with the converter factor (1, 10, 100 or 1000)
// applied: a number that the factor makes too large for a double (1e306
// times 1000) is no reading.
FrameReading scaledReading(DecoderKind kind, const QByteArray &frame, int converterFactor);
// The current reading of one frame: the number of scaledReading(), 0 for
// an overload or nothing.
double readingFromFrame(DecoderKind kind, const QByteArray &frame, int converterFactor);
