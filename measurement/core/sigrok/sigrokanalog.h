// One analog packet of libsigrok as a reading of Lumetra: the newest
// sample of the packet in the base unit, the unit as Lumetra writes it, the
// prefix the meter would show, and overloads.
#pragma once

#include "measurement/core/instrumentreading.h"

#include <QString>

struct sr_datafeed_analog;

// The newest sample of the packet's first channel. Infinite samples (what
// the meter drivers report for "OL") are an overload, NaN (a blank or
// unreadable display) is nothing, and so is a packet without samples or
// without a channel.
InstrumentReading readingFromAnalog(const sr_datafeed_analog &analog);

// The unit text of a libsigrok unit (enum sr_unit), for the Y axis and the
// measurement files: "V", "°C", "%", ...; empty for unitless numbers (hFE,
// pH reported without a unit) and units unknown to this version.
QString unitText(int sigrokUnit);
// Whether a unit is written with SI prefixes (mV, kΩ) rather than as is (°C, %).
bool unitTakesPrefix(int sigrokUnit);
