// Text frames of Metex-type multimeters: Voltcraft ME-42, M-3850D,
// M-3610D and instruments of the user's own.
//
// Frame: ASCII text answering the request character (usually "D"),
// 13 or 14 characters ended by a carriage return, e.g. "DC  -1.234  mV\r".
// Serial settings (Metex): 1200 baud (ME-42: 600 baud), 7 data bits, no
// parity, 2 stop bits, DTR raised, RTS lowered (the interface takes its
// power from DTR).
// Content: function, sign, digits with decimal point, prefix and unit.
// The frame is taken in pieces of four bytes; letters (function, prefix,
// unit) are dropped, so the number is delivered as displayed.
#pragma once

#include <QByteArray>

namespace TextFrame {

// Frames end when 14 characters are collected.
constexpr int maxCharacters = 14;

// Length of the first complete frame in `buffer`, or 0 while it is still
// incomplete. A piece is four bytes, cut short after a carriage return;
// the piece that holds the carriage return ends the frame, and so does the
// piece after which 14 or more characters are collected.
int frameLength(const QByteArray &buffer);

// The number of one frame: each piece is decoded as UTF-8 up to its first
// zero byte; a piece holding a carriage return is dropped (a frame made of
// that piece alone is empty text, value 0); letters are removed, then line
// feeds, and the rest is read with a decimal point (not a number: 0).
double decode(const QByteArray &frame);

} // namespace TextFrame
