// Builds the frames that the supported instruments send for a value, so
// that the instrument emulator (and tests) can speak each protocol. The
// value is given in the base unit; byte-frame instruments show it with
// four digits and a prefix where needed, as a meter would.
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

} // namespace FrameEncoder
