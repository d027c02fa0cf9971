// Varnek ADW-16 analogue-to-digital converter.
//
// Frame: one text line, ended by a line feed (usually preceded by a
// carriage return), sent as the answer to the request character.
// Serial settings (as shipped in adw16.dat): 9600 baud, 8 data bits, no
// parity, 1 stop bit, DTR raised, RTS lowered; request character "D".
// Content: the measured number as displayed, possibly surrounded and
// interspersed by blanks, e.g. "  12.5 \r\n"; no unit, no prefix.
#pragma once

#include "measurement/core/framereading.h"

#include <QByteArray>

namespace Adw16 {

// Length of the first complete line in `buffer` (up to and including the
// line feed), or 0 while no line feed has arrived.
int lineLength(const QByteArray &buffer);

// The number of one line taken as Latin-1 text: blanks, carriage returns
// and line feeds are removed, the rest is read with a decimal point; an
// empty line or text that is not a number is nothing.
FrameReading read(const QByteArray &line);
// The number of read(), 0 for nothing.
double decode(const QByteArray &line);

} // namespace Adw16
