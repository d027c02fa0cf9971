// UNI-T UT70B multimeter (ASCII digit protocol).
//
// Frame: 11 bytes, sent continuously without a request, the last two
// being carriage return and line feed.
// Serial settings: 2400 baud, 7 data bits, odd parity, 1 stop bit; DTR
// raised, RTS lowered (they power the optical interface).
// Bytes (numbered from 0; a byte that was not received counts as 0):
//   0      range, an ASCII digit; with the function it gives the place
//          of the decimal point and the prefix
//   1..4   the four display digits as ASCII digits
//   5      function: "1" diode, "2" frequency, "3" resistance,
//          "4" temperature, "6" capacitance, "9" mA, ";" voltage,
//          "=" uA, "?" A
//   6      status: bit 2 minus sign, bit 0 overload
//   7..8   options
//   9..10  carriage return, line feed
// The number is delivered in the base unit of the range.
#pragma once

#include "measurement/core/framereading.h"

#include <QByteArray>

namespace Ut70b {

constexpr int frameSize = 11;

// The number shown by one frame times its factor, an overload (status
// bit 0), or nothing when the digits are no number.
FrameReading read(const QByteArray &frame);
// The number of read(), 0 for an overload or nothing.
double decode(const QByteArray &frame);

} // namespace Ut70b
