// Mastech MS8250D multimeter (display-segment protocol).
//
// Frame: 18 bytes, sent continuously without a request.
// Serial settings: 2400 baud, 8 data bits, no parity, 1 stop bit; DTR
// raised, RTS lowered (they power the optical interface).
// Bytes (numbered from 0; a byte that was not received counts as 0):
//   2 bit 0        minus sign
//   2..3 (A)       first digit     3 bit 6: decimal point after it
//   4..5 (B)       second digit    5 bit 6: decimal point after it
//   5..6 (A)       third digit     7 bit 2: decimal point after it
//   7..8 (B)       fourth digit
//   8              bit 4 micro, bit 5 nano, bit 6 mega
//   9              bit 1 kilo, bit 0 or bit 5 milli
// A digit's 7-bit segment code is gathered from two bytes a and b:
//   layout A: code bits 0..6 = b5 b4 b2 b1 b0 a5 a4
//   layout B: code bits 0..6 = b1 b0 a6 a5 a4 a1 a0
// The number is delivered in the base unit of the range; a digit showing
// "L" is an overload.
#pragma once

#include "measurement/core/framereading.h"

#include <QByteArray>

namespace Ms8250d {

constexpr int frameSize = 18;

// The number shown by one frame times its prefix, an overload, or nothing.
FrameReading read(const QByteArray &frame);
// The number of read(), 0 for an overload or nothing.
double decode(const QByteArray &frame);

} // namespace Ms8250d
