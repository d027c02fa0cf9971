// Text frames of Metex-type multimeters: Voltcraft ME-42, M-3850D,
// M-3610D and instruments of the user's own.
//
// Frame: one line of text answering the request character (usually "D"),
// e.g. "DC  -1.234  mV" ended by a carriage return (some instruments end
// with a line feed or both).
// Serial settings (Metex): 1200 baud (ME-42: 600 baud), 7 data bits, no
// parity, 2 stop bits, DTR raised, RTS lowered (the interface takes its
// power from DTR).
// Content: function, sign, digits with decimal point, prefix and unit.
// Letters (function, prefix, unit) are dropped, so the number is delivered
// as displayed. An overload shows as "OL" (also "0L", "L", with points).
#pragma once

#include "measurement/core/framereading.h"

#include <QByteArray>
#include <QString>

namespace TextFrame {

// The text of one frame: the bytes before its line end, zero bytes left
// out, read as UTF-8 if they are valid UTF-8, else as Latin-1 with only
// "µ" and "°" above ASCII; so a "µ" arrives as a letter in either code,
// and other bytes above ASCII stay as damage (no letter, no digit).
QString frameText(const QByteArray &frame);

// The number of one frame, or an overload, or nothing (an empty line, a
// line that holds no number).
FrameReading read(const QByteArray &frame);
// The number of read(), 0 for an overload or nothing.
double decode(const QByteArray &frame);

} // namespace TextFrame
