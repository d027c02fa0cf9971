// Port settings taken from the texts of an instrument profile, as plain
// data: the widget layer turns them into serial port settings.
#pragma once

#include "measurement/core/instrumentprofile.h"

enum class SerialParity { None, Odd, Even };
enum class SerialStopBits { One, OneAndHalf, Two };

struct SerialSettings {
    // The port's defaults stay for every text that names no known value.
    int baudRate = 9600;
    int dataBits = 8;
    SerialParity parity = SerialParity::None;
    SerialStopBits stopBits = SerialStopBits::One;

    bool operator==(const SerialSettings &o) const
    {
        return baudRate == o.baudRate && dataBits == o.dataBits && parity == o.parity
            && stopBits == o.stopBits;
    }
};

// Each text is searched for its known values in a fixed order and the first
// value it contains wins ("9600" before "600", "1.5" before "1",
// "ungerade" before "gerade").
SerialSettings serialSettingsFor(const InstrumentProfile &profile);
