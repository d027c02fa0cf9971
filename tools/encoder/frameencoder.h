// Builds the frames that the supported instruments send for a value, so
// that the instrument emulator and the tests can speak each protocol. It
// is support for them, not part of the program. The value is given in the
// base unit; byte-frame instruments show it with four digits and a prefix
// where needed, as a meter would. A value beyond what the display can
// show, and one that is no number (inf, NaN), gives the overload frame of
// that instrument, always of the instrument's frame size.
#pragma once

#include "measurement/core/instrumentkind.h"

#include <QByteArray>

namespace FrameEncoder {

QByteArray adw16Line(double value);    // e.g. "   12.5000\r\n"
QByteArray textFrame(double value);    // e.g. "DC -1.234   V\r" (14 bytes)
QByteArray vc820(double value);        // 14 bytes
QByteArray ut70b(double value);        // 11 bytes, voltage function
QByteArray ms8250d(double value);      // 18 bytes
QByteArray frameFor(DecoderKind kind, double value);

// The frame of an overload as each instrument shows it: "OL" in a text
// frame, "0.L" in the segment frames, the overload bit of the UT70B. The
// ADW-16 has no overload: its frame is an empty line.
QByteArray overloadFrame(DecoderKind kind);

} // namespace FrameEncoder
