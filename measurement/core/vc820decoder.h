// Voltcraft VC-820 multimeter (display-segment protocol of the FS9721
// chip).
//
// Frame: 14 bytes, sent continuously (about two per second) without a
// request; the high nibble of each byte holds its position 1..14.
// Serial settings: 2400 baud, 8 data bits, no parity, 1 stop bit; DTR
// raised, RTS lowered (they power the optical interface).
// Bytes (numbered from 0; a byte that was not received counts as 0):
//   1 bit 3    minus sign
//   1..8       four digits: low 3 bits of the odd byte and low nibble of
//              the following byte form the segment code of one digit
//   3, 5, 7    bit 3: decimal point before the digit of that byte pair
//   9          bit 1 kilo, bit 2 nano, bit 3 micro
//   10         bit 1 mega, bit 3 milli
// The number is delivered in the base unit of the range; a digit showing
// "L" (the display's "0.L") is an overload.
#pragma once

#include "measurement/core/framereading.h"

#include <QByteArray>

namespace Vc820 {

constexpr int frameSize = 14;

// The number shown by one frame times its prefix, an overload, or nothing
// (blank or unknown digits); a frame cut short decodes from the bytes it has.
FrameReading read(const QByteArray &frame);
// The number of read(), 0 for an overload or nothing.
double decode(const QByteArray &frame);

} // namespace Vc820
